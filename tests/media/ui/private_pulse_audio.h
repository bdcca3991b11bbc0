#pragma once
// A PulseAudio server of the test program's own with one null sink, so
// that music really plays (and ends) on a machine without a sound card. It
// runs in a private runtime folder that the program's sound clients find
// through XDG_RUNTIME_DIR, set before any of them starts.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>

#include "support/temp_folder.h"

namespace lumena::testing {

class PrivatePulseAudio : public ::testing::Environment {
 public:
  static bool Running() { return running_; }

  void SetUp() override {
    if (QStandardPaths::findExecutable("pulseaudio").isEmpty()) return;
    std::filesystem::permissions(folder_.Path(), std::filesystem::perms::owner_all);
    const QString runtime = QString::fromStdString(folder_.Path().string());
    ::setenv("XDG_RUNTIME_DIR", runtime.toUtf8().constData(), 1);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", runtime);
    server_.setProcessEnvironment(env);
    server_.setProgram("pulseaudio");
    server_.setArguments({"--daemonize=no", "--exit-idle-time=-1", "-n", "--load=module-null-sink sink_name=nullsink",
                          "--load=module-native-protocol-unix", "--log-target=stderr"});
    server_.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    server_.setStandardErrorFile(QProcess::nullDevice());
    server_.start();
    if (!server_.waitForStarted(5000)) return;
    // Ready once its socket is there.
    const std::filesystem::path socket = folder_.Path() / "pulse" / "native";
    QElapsedTimer clock;
    clock.start();
    while (!std::filesystem::exists(socket) && clock.elapsed() < 10000) server_.waitForFinished(50);
    running_ = std::filesystem::exists(socket);
  }

  void TearDown() override {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    if (!server_.waitForFinished(5000)) server_.kill();
    server_.waitForFinished(2000);
    running_ = false;
  }

 private:
  TempFolder folder_;
  QProcess server_;
  static inline bool running_ = false;
};

}  // namespace lumena::testing
