#pragma once
// The query groups and quizzes with their recorded answers, and which page the
// queries window shows. The lists outlive the window (the templates window's
// filter reads the groups), and answers read from a page go to that page's
// own group or quiz alone.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lumena {

// The answers of a group or quiz whose page was never shown.
inline constexpr std::string_view kUnanswered = "???";
bool IsUnanswered(std::string_view answers);

struct TQueryGroupRecord {
  std::string GroupId;  // upper case
  std::string GroupName;
  std::string GroupTypes;  // template type numbers: "12 14"
  std::string GroupAnswers{kUnanswered};
  bool Present = true;  // declared in the last reading of the file
  friend bool operator==(const TQueryGroupRecord&, const TQueryGroupRecord&) = default;
};

struct TQuizRecord {
  std::string QuizId;  // upper case
  std::string QuizName;
  std::string QuizAnswers{kUnanswered};
  bool Present = true;
  friend bool operator==(const TQuizRecord&, const TQuizRecord&) = default;
};

// What the window's viewer holds.
enum class QueryPageKind { None, Group, Quiz, QuizResult };
struct QueryPage {
  QueryPageKind Kind = QueryPageKind::None;
  std::string Id;  // the group's or quiz's
  friend bool operator==(const QueryPage&, const QueryPage&) = default;
};

class QueryState {
 public:
  // Re-reads the groups of "QUERIES.TXT": a group still declared gets its new
  // name and types and keeps its answers, a new one comes unanswered, the
  // others are dropped; when the file fails part way, the groups declared
  // before the error count as declared. The current group stays when still
  // listed, otherwise the first group becomes current. The viewer is emptied
  // (no page shown). Throws EErrorInQueryFile or EFileError once the list is
  // tidied.
  void ReadQueryGroups(const std::filesystem::path& file);
  // The same for the quizzes of "QUIZES.TXT" (EErrorInQuizFile).
  void ReadQuizzes(const std::filesystem::path& file);

  const std::vector<TQueryGroupRecord>& Groups() const { return groups_; }
  const std::vector<TQuizRecord>& Quizzes() const { return quizzes_; }
  const std::string& CurrentGroupId() const { return currentGroupId_; }
  const std::string& CurrentQuizId() const { return currentQuizId_; }
  const TQueryGroupRecord* CurrentGroup() const;
  const TQuizRecord* CurrentQuiz() const;
  // Makes a listed group or quiz current; false (nothing changes) for an id
  // not listed.
  bool ChooseGroup(std::string_view id);
  bool ChooseQuiz(std::string_view id);

  // The window tells what its viewer holds after loading or clearing it, and
  // no page once it is closed.
  void SetShownPage(QueryPage page) { shownPage_ = std::move(page); }
  const QueryPage& ShownPage() const { return shownPage_; }
  // Records answers read from the page into the group whose page is shown;
  // nothing (false) while a quiz, a result or no page is shown, so that a
  // filter switched from the templates window never stores a quiz's answers
  // in a group.
  bool RecordShownGroupAnswers(std::string_view answers);
  // Likewise into the quiz whose questions are shown (not its result page).
  bool RecordShownQuizAnswers(std::string_view answers);

  bool TemplateFilterOn() const { return templateFilterOn_; }
  void SetTemplateFilterOn(bool on) { templateFilterOn_ = on; }

 private:
  std::vector<TQueryGroupRecord> groups_;
  std::vector<TQuizRecord> quizzes_;
  std::string currentGroupId_;
  std::string currentQuizId_;
  QueryPage shownPage_;
  bool templateFilterOn_ = false;
};

}  // namespace lumena
