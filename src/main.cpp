#include <QApplication>
#include <iostream>
#include <stdexcept>

#include "platform/ui/message_boxes.h"
#include "shell/ui/startup.h"

int main(int argc, char** argv) {
  // The windows paint without OpenGL; left on, video frames are converted
  // through a GL context, which without a graphics card stalls the player
  // long enough for it to give up on the clip.
  if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
  QApplication app(argc, argv);
  lumena::StartupOptions options;
  try {
    options = lumena::ParseCommandLine(QApplication::arguments().mid(1));
  } catch (const std::invalid_argument& e) {
    std::cerr << "lumena: " << e.what() << "\nusage: lumena [--program-folder DIR] [--no-intro] [WORK]\n";
    return 2;
  }
  // Whatever start-up did not expect ends the program with its reason, never
  // with an abort.
  try {
    return lumena::RunLumena(options);
  } catch (const std::exception& e) {
    lumena::ShowErrorBox(std::string(e.what()) + "\rProgram terminated.");
    return 1;
  }
}
