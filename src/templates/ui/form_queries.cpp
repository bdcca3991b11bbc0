/*
 * Runs the queries window, which lists the query groups or the quizzes from files in one folder
 * and shows the chosen one's page in an HTML viewer. SetMode reads a list through ReadGroupList or
 * ReadQuizList, which fill the combo box and show the current entry's page through ShowPage.
 * ChooseEntry and the buttons then switch pages. RecordShownAnswers copies a page's checks into
 * the QueryState before the page is left, and TakeAnswers copies them back after one is shown, so
 * the state keeps the answers between pages and openings. In filter mode ApplyQueryGroup tells the
 * templates window through onFilterChanged.
 */
#include "templates/ui/form_queries.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <system_error>

#include "interface/interface_context.h"
#include "interface/ui/apply_interface_info.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/html_viewer.h"
#include "interface/ui/layout_builder.h"
#include "platform/file_error.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/qt_text.h"
#include "templates/queries_file.h"
#include "templates/queries_window_layout.h"
#include "templates/query_answers.h"

namespace fs = std::filesystem;

namespace lumena {

namespace {

// These overloads let FillList read the name and id of both record kinds the same way.
const std::string& NameOf(const TQueryGroupRecord& group) { return group.GroupName; }
const std::string& NameOf(const TQuizRecord& quiz) { return quiz.QuizName; }
const std::string& IdOf(const TQueryGroupRecord& group) { return group.GroupId; }
const std::string& IdOf(const TQuizRecord& quiz) { return quiz.QuizId; }

// Fills the list in the records' order and selects the record whose id is current. With two such
// records the later one stays selected, since each match sets the index again.
template <typename Record>
void FillList(QComboBox& list, const std::vector<Record>& records, const std::string& current) {
  list.clear();
  for (const Record& record : records) {
    list.addItem(ToQString(NameOf(record)));
    if (IdOf(record) == current) list.setCurrentIndex(list.count() - 1);
  }
}

// The list's syntax errors are warnings: the groups or quizzes read before
// the error are offered.
template <typename SyntaxError, typename Step>
void WarningOnSyntaxError(Step step) {
  // Only SyntaxError is caught here, so SetMode still sees file and format errors.
  try {
    step();
  } catch (const SyntaxError& e) {
    ShowWarningBox(e.what());
  }
}

// The error_code overload makes a missing or unreadable path give false instead of throwing.
bool FileExists(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error);
}

// Each line ends with a newline, the last one too: {"a", "b"} gives "a\nb\n", and no lines give an
// empty text.
QString PageSourceText(const std::vector<std::string>& lines) {
  QString text;
  for (const std::string& line : lines) text += ToQString(line) + '\n';
  return text;
}

}  // namespace

// viewer_ is built from services_.roots, which works because services_ is declared, and so
// initialized, before viewer_.
TFormQueries::TFormQueries(QueriesWindowServices services, const TGraphicButton& mainMinimize,
                           const TGraphicButton& mainExit, TGraphicButton& queriesButton)
    : TSkinnedForm(ToQString(kQueriesWindowLayout.name)),
      services_(std::move(services)),
      queriesButton_(queriesButton),
      list_(new QComboBox(this)),
      viewer_(new HtmlViewer(this, services_.roots)) {
  resize(kQueriesWindowLayout.width, kQueriesWindowLayout.height);
  TPictureControl* buttons = ImageButtons();
  // Every control the layout names takes its image from the same buttons picture.
  BuildLayoutControls(this, kQueriesWindowLayout, [buttons](std::string_view) { return buttons; });
  list_->setObjectName("ComboBox");
  PlaceControl(*list_, kQueriesListBox);
  // activated comes only from the user's choice, so refilling the list in code does not reach
  // ChooseEntry.
  connect(list_, &QComboBox::activated, this, [this](int index) { ChooseEntry(index); });
  viewer_->setObjectName("HTMLViewer");
  PlaceControl(*viewer_, kQueriesPageBox);
  viewer_->OnControlClicked = [this](size_t) { ControlClicked(); };
  Button("ButtonFilterMode").OnClick = [this] { SetMode(Mode::Filter); };
  Button("ButtonQuizMode").OnClick = [this] { SetMode(Mode::Quiz); };
  Button("ButtonSetTemplatesFilter").OnClick = [this] { ButtonSetTemplatesFilterClick(); };
  Button("ButtonResetHTMLControls").OnClick = [this] { ButtonResetHTMLControlsClick(); };
  Button("ButtonViewQuizResult").OnClick = [this] { ButtonViewQuizResultClick(); };
  Button("ButtonPrintQuizResult").OnClick = [this] { ButtonPrintQuizResultClick(); };
  CopyCaptionButtons(mainMinimize, mainExit);
  if (QWidget* main = MainForm()) move(main->mapToGlobal(QPoint(40, 130)));
  ApplyInterfaceInfo(this);
  setWindowTitle(ToQString(GetTermin("ProductName", "")));
  CaptionBar()->SetCaption(ToQString(GetTermin("FormQueriesCaption", "Queries")));
}

// The button must have been built by the layout, because the pointer is dereferenced without a
// check.
TGraphicButton& TFormQueries::Button(std::string_view name) const { return *ChildByName<TGraphicButton>(*this, name); }

fs::path TFormQueries::FilePath(std::string_view fileName) const { return QueryFilePath(services_.folder, fileName); }

void TFormQueries::FormShow() {
  LoadSkin("FormQueries.Skin", kQueriesWindowLayout.skinDefault);
  KeepOnScreen();
  LoadButtonsPicture(kQueriesSheet.key, kQueriesSheet.file, true);
  Button("ButtonSetTemplatesFilter").SetPressed(services_.state.TemplateFilterOn());
  queriesButton_.SetPressed(true);
  const bool queries = FileExists(FilePath(kQueriesFileName));
  const bool quizzes = FileExists(FilePath(kQuizzesFileName));
  // The two mode buttons show only when both the queries file and the quizzes file exist; with one
  // file there is only one mode to be in.
  for (const char* mode : {"ButtonFilterMode", "ButtonQuizMode"}) Button(mode).setVisible(queries && quizzes);
  // The mode of the last opening comes back first. Otherwise the window takes filter mode when the
  // queries file exists, then quiz mode. With neither file it opens with no mode and an empty
  // page.
  if (lastMode_ != Mode::None)
    SetMode(lastMode_);
  else if (queries)
    SetMode(Mode::Filter);
  else if (quizzes)
    SetMode(Mode::Quiz);
}

void TFormQueries::FormClose() {
  // Answers are recorded before ClearPage empties the viewer's controls and the shown page that
  // recording reads from.
  RecordShownAnswers();
  lastMode_ = mode_;
  // mode_ goes to None so that SetMode(lastMode_) at the next opening is not skipped as the same
  // mode.
  mode_ = Mode::None;
  ClearPage();
  queriesButton_.SetPressed(false);
  FreeButtonsPicture();
  FreeSkin();
}

void TFormQueries::SetMode(Mode mode) {
  // Choosing the mode already active does nothing, so its page and checks stay as they are.
  if (mode == mode_) return;
  RecordShownAnswers();
  mode_ = mode;
  // On a file or format error the window ends with no mode and neither mode button pressed, and
  // the error is shown. ShowModeButtons is then skipped.
  const auto leave = [this](const char* error) {
    mode_ = Mode::None;
    for (const char* button : {"ButtonFilterMode", "ButtonQuizMode"}) Button(button).SetPressed(false);
    ShowErrorBox(error);
  };
  try {
    // A syntax error only warns. The entries read before it are listed and the mode stays.
    if (mode == Mode::Filter) WarningOnSyntaxError<EErrorInQueryFile>([this] { ReadGroupList(); });
    if (mode == Mode::Quiz) WarningOnSyntaxError<EErrorInQuizFile>([this] { ReadQuizList(); });
  } catch (const EFileError& e) {
    return leave(e.what());
  } catch (const EFormatError& e) {
    return leave(e.what());
  }
  ShowModeButtons();
}

void TFormQueries::ShowModeButtons() {
  // Filter mode shows the filter and reset buttons. Quiz mode shows the result-view button and
  // leaves reset and print to ShowResultButtons.
  const bool filter = mode_ == Mode::Filter;
  Button("ButtonFilterMode").SetPressed(filter);
  Button("ButtonQuizMode").SetPressed(!filter);
  Button("ButtonSetTemplatesFilter").setVisible(filter);
  Button("ButtonViewQuizResult").setVisible(!filter);
  if (!filter) return ShowResultButtons();
  Button("ButtonResetHTMLControls").setVisible(true);
  Button("ButtonPrintQuizResult").setVisible(false);
}

void TFormQueries::ShowResultButtons() {
  // Reset and print never show together: the quiz page offers reset, the result page offers print.
  // The tooltip names the view a click leads to.
  Button("ButtonResetHTMLControls").setVisible(!showingResult_);
  Button("ButtonPrintQuizResult").setVisible(showingResult_);
  TGraphicButton& view = Button("ButtonViewQuizResult");
  view.SetPressed(showingResult_);
  view.setToolTip(ToQString(showingResult_ ? GetTermin("ButtonViewQuizQueriesHint", "View quiz queries")
                                           : GetTermin("ButtonViewQuizResultHint", "View quiz result")));
}

void TFormQueries::ReadGroupList() {
  // List and page are emptied first, so a failing read leaves neither the old entries nor the old
  // page.
  list_->clear();
  ClearPage();
  QueryState& state = services_.state;
  state.ReadQueryGroups(FilePath(kQueriesFileName));
  FillList(*list_, state.Groups(), state.CurrentGroupId());
  const TQueryGroupRecord* group = state.CurrentGroup();
  // With no current group the list is filled but no page shows.
  if (!group) return;
  ShowGroupPage(group->GroupId);
  TakeAnswers(state.CurrentGroup()->GroupAnswers);
  // With the filter on, the answers just taken are recorded and the templates window is told at
  // once.
  if (state.TemplateFilterOn()) ApplyQueryGroup();
}

void TFormQueries::ReadQuizList() {
  list_->clear();
  ClearPage();
  QueryState& state = services_.state;
  state.ReadQuizzes(FilePath(kQuizzesFileName));
  FillList(*list_, state.Quizzes(), state.CurrentQuizId());
  const TQuizRecord* quiz = state.CurrentQuiz();
  if (!quiz) return;
  // In the result view the current quiz's result page shows instead, and no answers are taken into
  // it.
  if (showingResult_) return ShowQuizResult(quiz->QuizId);
  ShowQuizPage(quiz->QuizId);
  TakeAnswers(state.CurrentQuiz()->QuizAnswers);
}

void TFormQueries::ChooseEntry(int index) {
  // Brings the combo box to the index when the call comes from code rather than from the list.
  if (list_->currentIndex() != index) list_->setCurrentIndex(index);
  QueryState& state = services_.state;
  RunShowingErrors([&] {
    // An index outside the list, or no mode, changes nothing.
    if (mode_ == Mode::Filter && index >= 0 && static_cast<size_t>(index) < state.Groups().size()) {
      const std::string id = state.Groups()[static_cast<size_t>(index)].GroupId;
      // Choosing the shown group again leaves its page and checks untouched.
      if (id == state.CurrentGroupId()) return;
      RecordShownAnswers();
      state.ChooseGroup(id);
      ShowGroupPage(id);
      TakeAnswers(state.CurrentGroup()->GroupAnswers);
      if (state.TemplateFilterOn()) ApplyQueryGroup();
    } else if (mode_ == Mode::Quiz && index >= 0 && static_cast<size_t>(index) < state.Quizzes().size()) {
      const std::string id = state.Quizzes()[static_cast<size_t>(index)].QuizId;
      // In the result view the new quiz's result shows at once, and the result page's checks are
      // not recorded.
      if (showingResult_) {
        state.ChooseQuiz(id);
        return ShowQuizResult(id);
      }
      // The order is: record the old page's answers, make the quiz current, show its page, then
      // check it from its stored answers.
      RecordShownAnswers();
      state.ChooseQuiz(id);
      ShowQuizPage(id);
      TakeAnswers(state.CurrentQuiz()->QuizAnswers);
    }
  });
}

void TFormQueries::ShowPage(QueryPage page, const std::function<Lines(std::span<const std::string>)>& assemble,
                            std::string_view fileName) {
  // On any exception the viewer and page source are emptied, and the exception goes on to the
  // caller, which shows it.
  try {
    pageSource_ = assemble(ReadQueryFileLines(FilePath(fileName)));
  } catch (...) {
    ClearPage();
    throw;
  }
  // The page's pictures and links resolve against the queries folder. The state then learns which
  // page is shown, which decides where later answers are recorded.
  viewer_->LoadLines(pageSource_, services_.folder);
  services_.state.SetShownPage(std::move(page));
}

void TFormQueries::ShowGroupPage(const std::string& id) {
  // The lambda holds id by reference, which stays valid because ShowPage calls it before
  // returning.
  ShowPage(
      {QueryPageKind::Group, id}, [&](std::span<const std::string> lines) { return AssembleGroupPage(lines, id); },
      kQueriesFileName);
}

void TFormQueries::ShowQuizPage(const std::string& id) {
  ShowPage(
      {QueryPageKind::Quiz, id}, [&](std::span<const std::string> lines) { return AssembleQuizPage(lines, id); },
      kQuizzesFileName);
}

void TFormQueries::ShowQuizResult(const std::string& id) {
  ShowPage(
      {QueryPageKind::QuizResult, id},
      [&](std::span<const std::string> lines) {
        // The result page is assembled from the results file with every quiz's record passed in,
        // and only its lines are kept.
        return AssembleQuizResultPage(lines, id, services_.state.Quizzes()).Lines;
      },
      kQuizResultsFileName);
}

void TFormQueries::ClearPage() {
  pageSource_.clear();
  // The state's shown page is reset too, so no group or quiz is named as shown afterwards.
  viewer_->LoadText({}, services_.folder);
  services_.state.SetShownPage({});
}

void TFormQueries::TakeAnswers(std::string answers) {
  // A group or quiz never answered takes the page's own initial checks as its answers, instead of
  // having them set.
  if (IsUnanswered(answers)) return RecordShownAnswers();
  const std::span<const HtmlControl> controls = viewer_->Controls();
  // Controls are matched to the answers one by one, by their place in the page. Controls of kind
  // Other are left alone.
  for (size_t i = 0; i < controls.size(); ++i)
    if (controls[i].kind != HtmlControl::Kind::Other) viewer_->SetChecked(i, AnswersCheck(answers, controls[i]));
}

std::string TFormQueries::PageAnswers() const { return AnswersFromControls(viewer_->Controls()); }

void TFormQueries::RecordShownAnswers() {
  const std::string answers = PageAnswers();
  // Both records get the same text; which group or quiz takes it follows the state's shown page.
  services_.state.RecordShownGroupAnswers(answers);
  services_.state.RecordShownQuizAnswers(answers);
}

void TFormQueries::ControlClicked() {
  // In filter mode with the filter on, each click narrows the templates at once; otherwise the
  // click is only recorded.
  if (mode_ == Mode::Filter && services_.state.TemplateFilterOn())
    ApplyQueryGroup();
  else
    RecordShownAnswers();
}

void TFormQueries::ApplyQueryGroup() {
  services_.state.RecordShownGroupAnswers(PageAnswers());
  if (onFilterChanged) onFilterChanged();
  Button("ButtonSetTemplatesFilter").SetPressed(services_.state.TemplateFilterOn());
}

void TFormQueries::ButtonSetTemplatesFilterClick() {
  // Flips the flag, then records and notifies, so the templates window refills with or without the
  // filter.
  services_.state.SetTemplateFilterOn(!services_.state.TemplateFilterOn());
  ApplyQueryGroup();
}

void TFormQueries::ButtonResetHTMLControlsClick() {
  QueryState& state = services_.state;
  RunShowingErrors([&] {
    // Reloading the page from its file brings back its initial checks. In filter mode they are
    // recorded at once and the filter is reapplied when on; in quiz mode they are recorded only
    // when the page is left.
    if (mode_ == Mode::Filter && state.CurrentGroup()) {
      ShowGroupPage(state.CurrentGroupId());
      ControlClicked();
    } else if (mode_ == Mode::Quiz && state.CurrentQuiz()) {
      ShowQuizPage(state.CurrentQuizId());
    }
  });
}

void TFormQueries::ButtonViewQuizResultClick() {
  if (mode_ != Mode::Quiz) return;
  // The view flips and its buttons change even with no current quiz; only the page then stays as
  // it is.
  showingResult_ = !showingResult_;
  ShowResultButtons();
  const TQuizRecord* quiz = services_.state.CurrentQuiz();
  if (!quiz) return;
  const std::string id = quiz->QuizId;
  RunShowingErrors([&] {
    if (showingResult_) {
      // The quiz's answers are recorded before its result is assembled, so the result comes from
      // the checks on screen.
      RecordShownAnswers();
      return ShowQuizResult(id);
    }
    // Back from the result, the quiz page is shown and checked from its stored answers.
    ShowQuizPage(id);
    TakeAnswers(services_.state.CurrentQuiz()->QuizAnswers);
  });
}

void TFormQueries::ButtonPrintQuizResultClick() {
  // Only file errors from printing become a warning; any other error goes on.
  try {
    viewer_->Print();
  } catch (const EFileError& e) {
    ShowWarningBox(e.what());
  }
}

// The page would take Ctrl+Insert for a copy of its selection: the window
// takes both copy keys first, wherever its keyboard focus is.
bool TFormQueries::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses aimed at a widget of this window, while it is visible, are looked at. A copy
  // key is then consumed, so the page never sees it.
  if (event->type() == QEvent::KeyPress && isVisible()) {
    const auto* target = qobject_cast<QWidget*>(watched);
    if (target && target->window() == this && CopyKey(*static_cast<QKeyEvent*>(event))) return true;
  }
  return TSkinnedForm::eventFilter(watched, event);
}

bool TFormQueries::CopyKey(const QKeyEvent& key) {
  if (key.key() != Qt::Key_Insert) return false;
  // The keypad flag is masked off, so the keypad's Insert key counts as well.
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  // Ctrl+Insert copies the viewer's whole page, and Ctrl+Shift+Insert copies the assembled source
  // lines. Any other Insert combination, such as Shift+Insert, passes through.
  if (modifiers == Qt::ControlModifier) {
    viewer_->CopyAll();
    return true;
  }
  if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
    QGuiApplication::clipboard()->setText(PageSourceText(pageSource_));
    return true;
  }
  return false;
}

}  // namespace lumena
