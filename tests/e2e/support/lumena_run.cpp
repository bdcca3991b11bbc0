/*
 * Sets up and drives one run of the program as a child process for the end-to-end tests. The
 * constructor copies the program folder into a temporary folder and creates a home with a private
 * runtime folder. SetEnvironment records overrides, and Start lays them over the environment built
 * by ChildEnvironment before forking and executing the binary. When the run is for the
 * unprivileged user, Start goes through setpriv after handing the home to that user. WaitForExit
 * polls the child without blocking and keeps its status, which Running and the destructor depend
 * on.
 */
#include "e2e/support/lumena_run.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "support/unprivileged.h"

extern char** environ;

namespace fs = std::filesystem;

namespace lumena::e2e {

namespace {

// The outside programs the program may start are stubs that note each call
// in the home's "outside-calls.log".
const fs::path kStubs = fs::path(LUMENA_SOURCE_DIR) / "tests" / "stubs";

// The environment of the child: ours, with a private home and the stubs
// first on the path.
std::vector<std::string> ChildEnvironment(const fs::path& home) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) {
    const std::string value = *entry;
    const std::string name = value.substr(0, value.find('='));
    // These names are dropped here so that the values pushed below are the only ones, with no
    // duplicate names in the child's environment.
    if (name == "HOME" || name.starts_with("XDG_") || name == "PATH" || name == "LUMENA_PROGRAM_FOLDER") continue;
    env.push_back(value);
  }
  const char* path = std::getenv("PATH");
  // The stubs come first so they shadow the real programs of the same name; an unset PATH falls
  // back to the system folders.
  env.push_back("PATH=" + kStubs.string() + ":" + (path ? path : "/usr/bin:/bin"));
  env.push_back("HOME=" + home.string());
  env.push_back("XDG_CONFIG_HOME=" + (home / ".config").string());
  env.push_back("XDG_DATA_HOME=" + (home / ".local/share").string());
  env.push_back("XDG_RUNTIME_DIR=" + (home / "runtime").string());
  env.push_back("QT_QPA_PLATFORM=xcb");
  return env;
}

// Gives the run's home, and a copy of the X authority, to the unprivileged
// user; the folders above it become passable.
void HandOverToUnprivileged(const fs::path& folder, const fs::path& home, std::vector<std::string>& env) {
  // Group and others get execute permission without read, so user 65534 can pass through to the
  // home without listing the folder.
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  if (const char* auth = std::getenv("XAUTHORITY"); auth && fs::exists(auth)) {
    fs::copy_file(auth, home / ".Xauthority", fs::copy_options::overwrite_existing);
    // The inherited entry is replaced so the child points at the copy in its own home, which the
    // chown below hands over.
    std::erase_if(env, [](const std::string& entry) { return entry.starts_with("XAUTHORITY="); });
    env.push_back("XAUTHORITY=" + (home / ".Xauthority").string());
  }
  auto own = [](const fs::path& p) {
    if (::chown(p.c_str(), lumena::testing::kUnprivilegedId, lumena::testing::kUnprivilegedId) != 0)
      throw std::runtime_error("cannot chown " + p.string());
  };
  own(home);
  // This runs after the copy so that .Xauthority and runtime are owned by the new user as well.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home)) own(entry.path());
}

// The pointers point into `strings`, so `strings` must outlive the result and not be resized; the
// trailing null ends the array as execve requires.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (std::string& s : strings) result.push_back(s.data());
  result.push_back(nullptr);
  return result;
}

}  // namespace

// folder_ is declared first in the class, so it is built before these paths derive from it.
LumenaRun::LumenaRun() : programFolder_(folder_ / "program-folder"), home_(folder_ / "home") {
  fs::copy(LUMENA_PROGRAM_FOLDER, programFolder_, fs::copy_options::recursive);
  fs::create_directories(home_ / "runtime");
  // The XDG base directory rules expect the runtime folder to be owner-only (0700).
  fs::permissions(home_ / "runtime", fs::perms::owner_all);
}

LumenaRun::~LumenaRun() {
  // Only a started child whose status was never collected is killed; waitpid then reaps it.
  if (pid_ > 0 && !status_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

void LumenaRun::MakeProgramFolderReadOnly() {
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const auto passable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(programFolder_))
    fs::permissions(entry.path(), entry.is_directory() ? readOnly | passable : readOnly);
  fs::permissions(programFolder_, readOnly | passable);
}

void LumenaRun::SetEnvironment(const std::string& name, const std::string& value) {
  // The "=" in the prefix keeps name "A" from removing an entry "AB=...".
  std::erase_if(environment_, [&](const std::string& entry) { return entry.starts_with(name + "="); });
  environment_.push_back(name + "=" + value);
}

void LumenaRun::Start(const std::vector<std::string>& arguments, User user) {
  std::vector<std::string> argv;
  std::vector<std::string> env = ChildEnvironment(home_);
  for (const std::string& entry : environment_) {
    // The prefix keeps the "=", for example "PATH=", so our own entries override inherited ones,
    // even PATH or HOME.
    const std::string prefix = entry.substr(0, entry.find('=') + 1);
    std::erase_if(env, [&](const std::string& inherited) { return inherited.starts_with(prefix); });
    env.push_back(entry);
  }
  // Only root can switch users; otherwise the run stays under the current user.
  if (user == User::Unprivileged && ::geteuid() == 0) {
    HandOverToUnprivileged(folder_.Path(), home_, env);
    argv = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
  }
  for (std::string word : {std::string(LUMENA_BINARY_DIR "/bin/lumena"), std::string("--program-folder"),
                           programFolder_.string(), std::string("--no-intro")})
    argv.push_back(word);
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> argp = Pointers(argv), envp = Pointers(env);
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("cannot start lumena");
  if (pid_ == 0) {
    ::execve(argp[0], argp.data(), envp.data());
    ::_exit(127);
  }
}

// A timeout of 0 checks the child once, without waiting.
bool LumenaRun::Running() { return !WaitForExit(0); }

std::optional<int> LumenaRun::WaitForExit(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!status_ && pid_ > 0) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      // A death by a signal becomes 128 plus the signal number, so SIGKILL (9) gives 137.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return status_;
}

std::vector<std::string> LumenaRun::OutsideProgramCalls(std::string_view program) const {
  std::ifstream in(home_ / "outside-calls.log");
  std::vector<std::string> calls;
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(std::string(program) + " ")) calls.push_back(line);
  return calls;
}

}  // namespace lumena::e2e
