#pragma once
// The queries window: pages of questions in two modes. In filter mode the
// answers of the query groups narrow what the templates window offers; in
// quiz mode a quiz's answers make its result page, which can be printed.
// The main window's queries button opens it and stays pressed while it is.
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interface/ui/skinned_form.h"
#include "platform/stored_path.h"
#include "templates/queries.h"

class QComboBox;

namespace lumena {

class HtmlViewer;

struct QueriesWindowServices {
  // The groups, quizzes and filter flag the templates window shares.
  QueryState& state;
  // The folder of the three files, the base of the pages' pictures and links.
  std::filesystem::path folder;
  DataRoots roots;
};

class TFormQueries : public TSkinnedForm {
  Q_OBJECT

 public:
  enum class Mode { None, Filter, Quiz };

  TFormQueries(QueriesWindowServices services, const TGraphicButton& mainMinimize, const TGraphicButton& mainExit,
               TGraphicButton& queriesButton);

  Mode QueryMode() const { return mode_; }
  bool ShowingResult() const { return showingResult_; }
  void SetMode(Mode mode);
  // The group or quiz at this place of the list becomes the page shown.
  void ChooseEntry(int index);
  // Records the group's answers from the page, then tells the templates
  // window; both filter buttons show the flag.
  void ApplyQueryGroup();
  void ButtonSetTemplatesFilterClick();
  void ButtonResetHTMLControlsClick();
  void ButtonViewQuizResultClick();
  void ButtonPrintQuizResultClick();

  HtmlViewer& Viewer() const { return *viewer_; }
  // The lines of the page last assembled.
  const std::vector<std::string>& PageSource() const { return pageSource_; }

  // The filter's flag or answers changed.
  std::function<void()> onFilterChanged;

 protected:
  void FormShow() override;
  void FormClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Lines = std::vector<std::string>;
  TGraphicButton& Button(std::string_view name) const;
  std::filesystem::path FilePath(std::string_view fileName) const;
  void ShowModeButtons();
  void ShowResultButtons();
  // The groups or quizzes read again, the current one's page shown.
  void ReadGroupList();
  void ReadQuizList();
  void ShowGroupPage(const std::string& id);
  void ShowQuizPage(const std::string& id);
  void ShowQuizResult(const std::string& id);
  // Assembles a page from its file into the page source and shows it; on an
  // error the viewer is emptied and the error goes on.
  void ShowPage(QueryPage page, const std::function<Lines(std::span<const std::string>)>& assemble,
                std::string_view fileName);
  void ClearPage();
  // The answers of the group or quiz just shown check its controls; a page
  // never answered gives its own checks as the answers.
  void TakeAnswers(std::string answers);
  std::string PageAnswers() const;
  // Into the group or quiz whose questions are shown.
  void RecordShownAnswers();
  void ControlClicked();
  // Ctrl+Insert copies the page, Ctrl+Shift+Insert its source; true when
  // the key was one of them.
  bool CopyKey(const QKeyEvent& key);

  QueriesWindowServices services_;
  TGraphicButton& queriesButton_;
  QComboBox* list_;
  HtmlViewer* viewer_;
  Lines pageSource_;
  Mode mode_ = Mode::None;
  Mode lastMode_ = Mode::None;
  bool showingResult_ = false;
};

}  // namespace lumena
