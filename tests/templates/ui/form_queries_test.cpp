// The queries window on its own: the two modes over their files, answers
// recorded per group and quiz, the filter shared with the templates
// window, the quiz's result printed, and the copy keys.
#include "templates/ui/form_queries.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "images/element_picture.h"
#include "interface/interface_context.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/html_viewer.h"
#include "platform/shell_open.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/message_boxes.h"
#include "support/temp_folder.h"
#include "templates/queries_window_layout.h"

namespace fs = std::filesystem;

namespace lumena {
namespace {

// Groups sit between the main header and footer lines. The "#" line is a comment, $GROUP_HEADER
// gives a name, a listed title and a quoted number, and $QUERY names group and query. The HTML
// lines form a group's page, wrapped in the main header and footer text.
constexpr std::string_view kQueries =
    "# Hair and lips\r\n"
    "$MAIN_HEADER\r\n"
    "<html><body>\r\n"
    "$GROUP_HEADER HAIR Hairstyles '1'\r\n"
    "<h2>Hair</h2>\r\n"
    "$QUERY HAIR LENGTH\r\n"
    "<p><input type=checkbox name=length value=short checked> short\r\n"
    "<input type=checkbox name=length value=long checked> long</p>\r\n"
    "$GROUP_FOOTER HAIR\r\n"
    "$GROUP_HEADER LIPS Lips '4'\r\n"
    "<h2>Lips</h2>\r\n"
    "$QUERY LIPS TONE\r\n"
    "<p><input type=radio name=tone value=warm> warm <input type=radio name=tone value=cool checked> cool</p>\r\n"
    "$GROUP_FOOTER LIPS\r\n"
    "$MAIN_FOOTER\r\n"
    "</body></html>\r\n";

// One quiz, SEASON, whose radio buttons start with none checked.
constexpr std::string_view kQuizzes =
    "$QUIZ_HEADER SEASON 'Your season'\r\n"
    "$QUERY SEASON UNDERTONE\r\n"
    "<p><input type=radio name=undertone value=warm> warm <input type=radio name=undertone value=cool> cool</p>\r\n"
    "$QUIZ_FOOTER SEASON\r\n";

// Each $ANSWER names the quiz, an answer and a condition on the recorded answers. The result page
// keeps only answers whose condition holds, so the cool answer shows Silver tones and not Golden
// tones.
constexpr std::string_view kQuizResults =
    "$QUIZ_HEADER SEASON\r\n"
    "<h2>Your season</h2>\r\n"
    "$ANSWER SEASON WARM ?UNDERTONE=WARM\r\n"
    "<p>Golden tones</p>\r\n"
    "$ANSWER SEASON COOL ?UNDERTONE=COOL\r\n"
    "<p>Silver tones</p>\r\n"
    "$QUIZ_FOOTER SEASON\r\n";

class FormQueriesTest : public ::testing::Test {
 protected:
  FormQueriesTest() {
    // Boxes are recorded with their kind and answered with 7.
    SetBoxHandler([this](BoxKind kind, const std::string& text) {
      boxes_.push_back({kind, text});
      return 7;
    });
    CurrentInterface().AppFolder = folder_.Path();
    // A window-sized skin and an opaque button sheet four cells wide and six high are written.
    SaveInterfacePicture(kQueriesWindowLayout.skinDefault, kQueriesWidth, kQueriesHeight);
    // Opaque button cells, so that the buttons take clicks.
    SaveInterfacePicture(kQueriesSheet.file, 4 * kQueriesButtonSide, 6 * kQueriesButtonSide);
    folder_.Write("Queries/QUERIES.TXT", kQueries);
    folder_.Write("Queries/quizes.txt", kQuizzes);
    folder_.Write("Queries/QUIZRES.TXT", kQuizResults);
  }
  ~FormQueriesTest() override {
    // The form is destroyed before the interface context and box handler it was built with are
    // reset.
    form_.reset();
    CurrentInterface() = InterfaceContext();
    SetBoxHandler(nullptr);
  }

  void SaveInterfacePicture(std::string_view name, int width, int height) {
    std::string file = CurrentInterface().DefaultInterfaceFile(1, std::string(name));
    std::ranges::replace(file, '\\', '/');
    fs::create_directories((folder_ / file).parent_path());
    Picture picture(width, height);
    for (Pixel& p : picture.Pixels()) p = {60, 60, 60, 255};
    SaveElementPicture(picture, folder_ / file);
  }

  // Built once and reused. onFilterChanged counts each change that reaches the templates filter.
  TFormQueries& Window() {
    if (!form_) {
      form_ = std::make_unique<TFormQueries>(QueriesWindowServices{state_, folder_ / "Queries", {}}, minimize_, exit_,
                                             queriesButton_);
      form_->onFilterChanged = [this] { ++filterChanges_; };
    }
    return *form_;
  }
  TFormQueries& Shown() {
    TFormQueries& form = Window();
    form.show();
    // Waits until the window is exposed, so the viewer's layout is ready for cursorRect and
    // anchorAt in ClickControl.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    return form;
  }

  TGraphicButton& Button(std::string_view name) { return *ChildByName<TGraphicButton>(*form_, name); }
  void Click(std::string_view name) {
    TGraphicButton& button = Button(name);
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
  }
  bool Visible(std::string_view name) { return Button(name).isVisibleTo(form_.get()); }

  // A click inside the glyph of the page's control.
  void ClickControl(size_t control) {
    // Walks every text fragment for the anchor that ControlLink gives the control. It then clicks
    // 3 pixels right of the centre of the cursor at the fragment's start, after asserting that
    // this point maps back to that link.
    HtmlViewer& viewer = form_->Viewer();
    const QString link = QString::fromStdString(HtmlForm::ControlLink(control));
    for (QTextBlock block = viewer.document()->begin(); block.isValid(); block = block.next())
      for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().anchorHref() == link) {
          QTextCursor cursor(viewer.document());
          cursor.setPosition(it.fragment().position());
          const QPoint at = viewer.cursorRect(cursor).center() + QPoint(3, 0);
          ASSERT_EQ(viewer.anchorAt(at), link);
          QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, at);
          return;
        }
    FAIL() << "no glyph for control " << control;
  }
  // One character per control in page order: '1' checked, '0' not.
  std::string Checks() const {
    std::string checks;
    for (const HtmlControl& control : form_->Viewer().Controls()) checks += control.checked ? '1' : '0';
    return checks;
  }
  std::string Page() const { return form_->Viewer().toPlainText().toStdString(); }

  struct Box {
    BoxKind kind;
    std::string text;
  };

  testing::TempFolder folder_;
  QueryState state_;
  TGraphicButton minimize_, exit_, queriesButton_;
  std::unique_ptr<TFormQueries> form_;
  std::vector<Box> boxes_;
  int filterChanges_ = 0;
};

TEST_F(FormQueriesTest, ShowingEntersFilterModeOnTheFirstGroupWhoseOwnChecksBecomeItsAnswers) {
  TFormQueries& form = Shown();
  EXPECT_EQ(form.QueryMode(), TFormQueries::Mode::Filter);
  EXPECT_TRUE(queriesButton_.Pressed());
  auto* list = ChildByName<QComboBox>(form, "ComboBox");
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->currentText(), "Hairstyles");
  EXPECT_EQ(list->itemText(1), "Lips");
  EXPECT_EQ(form.PageSource(),
            (std::vector<std::string>{
                "<html><body>", "<h2>Hair</h2>", "<p><input type=checkbox name=length value=short checked> short",
                "<input type=checkbox name=length value=long checked> long</p>", "</body></html>"}));
  // Showing records the page's own checks as answers: each checked value, upper-cased, as
  // "?NAME=VALUE;". Both length boxes give "?LENGTH=SHORT;?LENGTH=LONG;".
  EXPECT_EQ(state_.Groups()[0].GroupAnswers, "?LENGTH=SHORT;?LENGTH=LONG;");
  EXPECT_TRUE(IsUnanswered(state_.Groups()[1].GroupAnswers)) << "the lips' page was never shown";
  EXPECT_TRUE(Button("ButtonFilterMode").Pressed());
  EXPECT_FALSE(Button("ButtonQuizMode").Pressed());
  for (const char* shown :
       {"ButtonFilterMode", "ButtonQuizMode", "ButtonSetTemplatesFilter", "ButtonResetHTMLControls"})
    EXPECT_TRUE(Visible(shown)) << shown;
  for (const char* hidden : {"ButtonViewQuizResult", "ButtonPrintQuizResult"}) EXPECT_FALSE(Visible(hidden)) << hidden;

  // Unchecks "long", leaving only SHORT recorded.
  ClickControl(1);
  form.close();
  EXPECT_FALSE(queriesButton_.Pressed());
  EXPECT_EQ(state_.Groups()[0].GroupAnswers, "?LENGTH=SHORT;");
  // The templates window's button, while this one is closed, records nothing.
  state_.SetTemplateFilterOn(true);
  form.ApplyQueryGroup();
  EXPECT_EQ(state_.Groups()[0].GroupAnswers, "?LENGTH=SHORT;");
  // The single change comes from ApplyQueryGroup with the filter on. The earlier click came while
  // the filter was off and counted nothing.
  EXPECT_EQ(filterChanges_, 1);

  Shown();
  EXPECT_EQ(Checks(), "10") << "the page shows the answers kept";
  // On reopening, the button follows the filter state set on state_.
  EXPECT_TRUE(Button("ButtonSetTemplatesFilter").Pressed());
}

TEST_F(FormQueriesTest, AnswersGoToTheirOwnGroupAndWithTheFilterOnTheTemplatesFollow) {
  TFormQueries& form = Shown();
  // Unchecking "short" leaves only LONG.
  ClickControl(0);
  EXPECT_EQ(state_.Groups()[0].GroupAnswers, "?LENGTH=LONG;");
  EXPECT_EQ(filterChanges_, 0) << "the filter is off";

  // Turning the filter on counts one change, and each answer after it counts another.
  Click("ButtonSetTemplatesFilter");
  EXPECT_TRUE(state_.TemplateFilterOn());
  EXPECT_TRUE(Button("ButtonSetTemplatesFilter").Pressed());
  EXPECT_EQ(filterChanges_, 1);
  ClickControl(0);
  EXPECT_EQ(state_.Groups()[0].GroupAnswers, "?LENGTH=SHORT;?LENGTH=LONG;");
  EXPECT_EQ(filterChanges_, 2);

  ClickControl(1);
  // The Lips page's pre-checked "cool" radio is recorded on first showing. Count 2 → 4 is the
  // earlier click plus the group change.
  form.ChooseEntry(1);
  EXPECT_EQ(ChildByName<QComboBox>(form, "ComboBox")->currentIndex(), 1);
  EXPECT_NE(Page().find("Lips"), std::string::npos);
  EXPECT_EQ(state_.Groups()[1].GroupAnswers, "?TONE=COOL;");
  EXPECT_EQ(filterChanges_, 4) << "the click and the group chosen";
  form.ChooseEntry(0);
  // Returning to Hair shows the kept answers, not the page's own checks.
  EXPECT_EQ(Checks(), "10");
  EXPECT_EQ(state_.Groups()[0].GroupAnswers, "?LENGTH=SHORT;");

  // Reset restores the page's own checks and records them. Count 4 → 6 covers choosing group 0 and
  // the reset.
  Click("ButtonResetHTMLControls");
  EXPECT_EQ(Checks(), "11") << "the page's own checks";
  EXPECT_EQ(state_.Groups()[0].GroupAnswers, "?LENGTH=SHORT;?LENGTH=LONG;");
  EXPECT_EQ(filterChanges_, 6);
}

class QuizResultTest : public FormQueriesTest {
 protected:
  // Clears the print variable so later tests print normally.
  ~QuizResultTest() override { qunsetenv("LUMENA_PRINT_TO_PDF"); }
};

TEST_F(QuizResultTest, TheQuizsAnswersMakeItsResultWhichPrints) {
  TFormQueries& form = Shown();
  Click("ButtonQuizMode");
  ASSERT_EQ(form.QueryMode(), TFormQueries::Mode::Quiz);
  EXPECT_FALSE(Visible("ButtonSetTemplatesFilter"));
  EXPECT_TRUE(Visible("ButtonViewQuizResult"));
  EXPECT_TRUE(Visible("ButtonResetHTMLControls"));
  EXPECT_FALSE(Visible("ButtonPrintQuizResult"));
  // A quiz nobody has answered records an empty string, not the unanswered mark groups get.
  EXPECT_EQ(state_.Quizzes()[0].QuizAnswers, "");
  ClickControl(1);
  EXPECT_EQ(state_.Quizzes()[0].QuizAnswers, "?UNDERTONE=COOL;");
  // The templates window's filter button leaves a quiz's page alone.
  form.ApplyQueryGroup();
  EXPECT_EQ(state_.Groups()[0].GroupAnswers, "?LENGTH=SHORT;?LENGTH=LONG;");

  // The result page is built from QUIZRES.TXT using the answers recorded for SEASON.
  Click("ButtonViewQuizResult");
  ASSERT_TRUE(form.ShowingResult());
  EXPECT_NE(Page().find("Silver tones"), std::string::npos);
  EXPECT_EQ(Page().find("Golden tones"), std::string::npos);
  EXPECT_TRUE(Button("ButtonViewQuizResult").Pressed());
  EXPECT_EQ(Button("ButtonViewQuizResult").toolTip(), "View quiz queries");
  EXPECT_TRUE(Visible("ButtonPrintQuizResult"));
  EXPECT_FALSE(Visible("ButtonResetHTMLControls"));

  const fs::path pdf = folder_ / "result.pdf";
  // With LUMENA_PRINT_TO_PDF set, printing writes a PDF at that path. pdftotext then extracts its
  // text for checking.
  qputenv("LUMENA_PRINT_TO_PDF", QByteArray::fromStdString(pdf.string()));
  Click("ButtonPrintQuizResult");
  ASSERT_EQ(RunAndWait({"pdftotext", pdf.string(), (folder_ / "result.txt").string()}), 0);
  EXPECT_NE(testing::ReadFile(folder_ / "result.txt").find("Silver tones"), std::string::npos);
  // A path inside a folder that does not exist makes the print fail.
  qputenv("LUMENA_PRINT_TO_PDF", QByteArray::fromStdString((folder_ / "missing" / "result.pdf").string()));
  Click("ButtonPrintQuizResult");
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].kind, BoxKind::Warning) << "a printer that fails is told";

  Click("ButtonViewQuizResult");
  EXPECT_FALSE(form.ShowingResult());
  // Back on the quiz page the recorded answer shows: warm off, cool on.
  EXPECT_EQ(Checks(), "01");
  EXPECT_EQ(Button("ButtonViewQuizResult").toolTip(), "View quiz result");
  Click("ButtonFilterMode");
  EXPECT_NE(Page().find("Hair"), std::string::npos);
  EXPECT_FALSE(Visible("ButtonViewQuizResult"));
}

TEST_F(FormQueriesTest, TheCopyKeysTakeThePageOrItsSource) {
  TFormQueries& form = Shown();
  form.Viewer().setFocus();
  // Ctrl+Insert copies the plain page text. Adding Shift copies the page source, lines joined with
  // '\n' and one trailing '\n'.
  QTest::keyClick(&form.Viewer(), Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), Page());
  QTest::keyClick(&form.Viewer(), Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            "<html><body>\n<h2>Hair</h2>\n<p><input type=checkbox name=length value=short checked> short\n"
            "<input type=checkbox name=length value=long checked> long</p>\n</body></html>\n");
}

TEST_F(FormQueriesTest, ASyntaxErrorIsAWarningAndAMissingFileEndsTheMode) {
  folder_.Write("Queries/QUERIES.TXT",
                "$GROUP_HEADER HAIR Hairstyles '1'\r\n\r\n$GROUP_HEADER LIPS\r\n$GROUP_HEADER NAILS Nails '5'\r\n");
  fs::remove(folder_ / "Queries" / "quizes.txt");
  TFormQueries& form = Shown();
  // Without the quiz file, both mode buttons are hidden.
  EXPECT_FALSE(Visible("ButtonFilterMode")) << "with one file missing, one mode is all there is";
  EXPECT_FALSE(Visible("ButtonQuizMode"));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].kind, BoxKind::Warning);
  EXPECT_EQ(boxes_[0].text, "Error in contents of file QUERIES.TXT (line #3)\rQuery group name is missing");
  EXPECT_EQ(form.QueryMode(), TFormQueries::Mode::Filter);
  ASSERT_EQ(state_.Groups().size(), 1u) << "the group read before the error";

  // Forcing quiz mode with its file missing raises an error box, ends in Mode::None and releases
  // both mode buttons.
  form.SetMode(TFormQueries::Mode::Quiz);
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[1].kind, BoxKind::Error);
  EXPECT_NE(boxes_[1].text.find("is missing"), std::string::npos);
  EXPECT_EQ(form.QueryMode(), TFormQueries::Mode::None);
  EXPECT_FALSE(Button("ButtonFilterMode").Pressed());
  EXPECT_FALSE(Button("ButtonQuizMode").Pressed());
}

}  // namespace
}  // namespace lumena
