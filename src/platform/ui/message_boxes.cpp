/*
 * Shows error, warning and question boxes with QMessageBox, unless a handler set through
 * SetBoxHandler takes them. Every public call goes through Show. RunShowingErrors reports a step's
 * file and format errors in the error box.
 */
#include "platform/ui/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/answers.h"
#include "platform/file_error.h"
#include "platform/ui/qt_text.h"

namespace lumena {

namespace {

BoxHandler& Handler() {
  // A function-local static holds one handler for the whole program, made on first use.
  static BoxHandler h;
  return h;
}

int Show(BoxKind kind, std::string_view text) {
  // A set handler replaces the box completely, and its return value is the answer for every kind.
  if (Handler()) return Handler()(kind, std::string(text));
  const QString title = QApplication::applicationDisplayName();
  switch (kind) {
    case BoxKind::Error:
      QMessageBox::critical(nullptr, title, ToQStringWithLineBreaks(text));
      // Error and warning boxes have no choice, so they answer yes.
      return kAnswerYes;
    case BoxKind::Warning:
      QMessageBox::warning(nullptr, title, ToQStringWithLineBreaks(text));
      return kAnswerYes;
    case BoxKind::Question:
      return QMessageBox::question(nullptr, title, ToQStringWithLineBreaks(text)) == QMessageBox::Yes ? kAnswerYes
                                                                                                      : kAnswerNo;
  }
  // Reached only for a value outside the three kinds.
  return kAnswerNo;
}

}  // namespace

void SetBoxHandler(BoxHandler h) { Handler() = std::move(h); }
void ShowErrorBox(std::string_view text) { Show(BoxKind::Error, text); }
void ShowWarningBox(std::string_view text) { Show(BoxKind::Warning, text); }
int AskQuestionBox(std::string_view text) { return Show(BoxKind::Question, text); }

// Exceptions other than EFileError and EFormatError propagate to the caller.
void RunShowingErrors(const std::function<void()>& step) {
  try {
    step();
  } catch (const EFileError& e) {
    ShowErrorBox(e.what());
  } catch (const EFormatError& e) {
    ShowErrorBox(e.what());
  }
}

}  // namespace lumena
