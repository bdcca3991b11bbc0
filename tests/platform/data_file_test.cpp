/*
 * Checks reading whole data files. ReadDataFile returns the bytes, OpenDataFile an open file
 * handle, and TryReadDataFile an empty optional instead of throwing. Failures throw EFileError
 * carrying an errno value and the path. ReadError turns a read into that value for table-driven
 * cases covering size limits, folders, pipes, devices and links to them.
 */
#include "platform/data_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <string>

#include "platform/file_error.h"
#include "support/temp_folder.h"

namespace lumena {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// The errno value a read fails with, 0 when it succeeds.
int ReadError(const fs::path& path, uint64_t limit) {
  try {
    // Both readers must accept the file; if the first throws, the second is never reached and the
    // first one's error is what gets checked.
    ReadDataFile(path, limit);
    OpenDataFile(path, limit);
    return 0;
  } catch (const EFileError& e) {
    EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
    EXPECT_EQ(e.Path(), path);
    return e.Code();
  }
}

TEST(DataFile, ReadsRegularFilesWhole) {
  TempFolder dir;
  // The length is given so the embedded NUL is kept; the CR LF must come back unchanged.
  const std::string text("a\0b\r\nc", 6);
  const auto file = dir.Write("a.bin", text);
  const auto bytes = ReadDataFile(file);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);
  EXPECT_EQ(ReadDataFile(dir.Write("empty", "")).size(), 0u);
  const UniqueFile opened = OpenDataFile(file);
  EXPECT_EQ(std::fgetc(opened.get()), 'a');
}

TEST(DataFile, TryingGivesTheBytesOrNothing) {
  TempFolder dir;
  const auto file = dir.Write("a.txt", "abc");
  EXPECT_EQ(TryReadDataFile(file), (std::vector<uint8_t>{'a', 'b', 'c'}));
  EXPECT_EQ(TryReadDataFile(dir / "missing"), std::nullopt);
  EXPECT_EQ(TryReadDataFile(file, 2), std::nullopt) << "beyond the limit";
  EXPECT_EQ(TryReadDataFile(dir.Path()), std::nullopt) << "a folder";
}

// Nothing but a regular file within the cap is read; a pipe without a writer
// is refused at once instead of blocking.
TEST(DataFile, RefusesWhatIsNotARegularFileWithinTheCap) {
  TempFolder dir;
  dir.Write("ten.bin", "0123456789");
  fs::create_directories(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  // Links are judged by what they point at: the link to the device and the one to the pipe fail
  // like their targets.
  fs::create_symlink("/dev/zero", dir / "zero.psd");
  fs::create_symlink(dir / "pipe", dir / "pipe.txt");
  struct Case {
    const char* name;
    uint64_t limit;
    int error;
  };
  const Case cases[] = {
      {"ten.bin", 10, 0},    {"ten.bin", 9, EFBIG},     {"missing", 100, ENOENT},  {"folder", 100, EISDIR},
      {"pipe", 100, ENODEV}, {"pipe.txt", 100, ENODEV}, {"zero.psd", 100, ENODEV},
  };
  const auto start = std::chrono::steady_clock::now();
  for (const Case& c : cases) EXPECT_EQ(ReadError(dir / c.name, c.limit), c.error) << c.name << " " << c.limit;
  EXPECT_EQ(ReadError("/dev/zero", kDataFileSizeLimit), ENODEV);
  // Together the reads must finish within 2 seconds, which fails if opening the writerless pipe
  // blocked or /dev/zero was read on and on.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// A sparse file just over 256 MiB takes no disk space and must not be read.
TEST(DataFile, FilesBeyondTheDefaultCapAreRefused) {
  TempFolder dir;
  const auto file = dir.Write("huge.psd", "8BPS");
  // (256 << 20) + 1 is 268,435,457 bytes, one byte over 256 MiB.
  fs::resize_file(file, (uint64_t{256} << 20) + 1);
  EXPECT_EQ(ReadError(file, kDataFileSizeLimit), EFBIG);
  // Cut to 16 bytes, the same file is within the cap and reads.
  fs::resize_file(file, 16);
  EXPECT_EQ(ReadError(file, kDataFileSizeLimit), 0);
}

}  // namespace
}  // namespace lumena
