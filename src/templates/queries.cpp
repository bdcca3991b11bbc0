/*
 * Keeps the query groups and quizzes across re-readings of their files. The same templates serve
 * both lists, through ListFields, which names each record type's id and answers members. A re-read
 * first marks every record absent. Each entry the reader declares replaces or appends a record,
 * and records left absent are then dropped. Recorded answers live in the records, so they outlast
 * re-reads. They are written only for the page QueryState notes as shown.
 */
#include "templates/queries.h"

#include <algorithm>

#include "templates/queries_file.h"

namespace lumena {

namespace {

// Groups and quizzes are kept by the same rules, through these fields.
template <typename Record>
struct ListFields;

template <>
struct ListFields<TQueryGroupRecord> {
  static constexpr auto kId = &TQueryGroupRecord::GroupId;
  static constexpr auto kAnswers = &TQueryGroupRecord::GroupAnswers;
};

template <>
struct ListFields<TQuizRecord> {
  static constexpr auto kId = &TQuizRecord::QuizId;
  static constexpr auto kAnswers = &TQuizRecord::QuizAnswers;
};

template <typename List>
auto Find(List& list, std::string_view id) {
  using Fields = ListFields<std::ranges::range_value_t<List>>;
  // The projection compares each record's id with `id`. Through a const list the pointer returned
  // is const too.
  const auto found = std::ranges::find(list, id, Fields::kId);
  return found == list.end() ? nullptr : &*found;
}

// A declared entry takes the place of the listed one with its id, keeping
// the answers recorded for it; a new one comes unanswered.
template <typename Record>
void Declare(std::vector<Record>& list, Record declared) {
  using Fields = ListFields<Record>;
  Record* listed = Find(list, declared.*Fields::kId);
  if (listed == nullptr) {
    list.push_back(std::move(declared));
    return;
  }
  // The answers move from the old record into the declared one, so a re-read keeps what was
  // answered. The whole record is then replaced, Present included.
  declared.*Fields::kAnswers = std::move(listed->*Fields::kAnswers);
  *listed = std::move(declared);
}

template <typename Record>
void DropAbsent(std::vector<Record>& list, std::string& currentId) {
  std::erase_if(list, [](const Record& r) { return !r.Present; });
  if (Find(list, currentId) == nullptr) currentId.clear();
  // With an empty list the current id stays empty. Otherwise the first surviving record becomes
  // current. For example, old A, B with A current and a file declaring B, C leaves B, C with B
  // current.
  if (currentId.empty() && !list.empty()) currentId = list.front().*ListFields<Record>::kId;
}

// The entries declared before a failure count, so the list is tidied before
// the error goes on.
template <typename Record, typename ReadDeclared>
void RereadList(std::vector<Record>& list, std::string& currentId, const std::filesystem::path& file,
                ReadDeclared readDeclared) {
  // Everything starts absent, so a record the file no longer declares is dropped by DropAbsent.
  for (Record& r : list) r.Present = false;
  try {
    readDeclared(ReadQueryFileLines(file), [&](Record declared) { Declare(list, std::move(declared)); });
  } catch (...) {
    DropAbsent(list, currentId);
    throw;
  }
  DropAbsent(list, currentId);
}

template <typename Record>
bool Choose(const std::vector<Record>& list, std::string& currentId, std::string_view id) {
  if (Find(list, id) == nullptr) return false;
  currentId = id;
  return true;
}

template <typename Record>
bool RecordAnswers(std::vector<Record>& list, const QueryPage& shown, QueryPageKind kind, std::string_view answers) {
  // The shown page must be of this kind and name a listed record. A quiz page never passes a
  // group's answers, and a record dropped since the page was shown gets nothing.
  Record* record = shown.Kind == kind ? Find(list, shown.Id) : nullptr;
  if (record == nullptr) return false;
  record->*ListFields<Record>::kAnswers = answers;
  return true;
}

}  // namespace

bool IsUnanswered(std::string_view answers) { return answers == kUnanswered; }

void QueryState::ReadQueryGroups(const std::filesystem::path& file) {
  // The page on view may name a record that the re-read drops, so the shown page is forgotten
  // first.
  shownPage_ = {};
  RereadList(groups_, currentGroupId_, file, ReadDeclaredGroups);
}

void QueryState::ReadQuizzes(const std::filesystem::path& file) {
  shownPage_ = {};
  RereadList(quizzes_, currentQuizId_, file, ReadDeclaredQuizzes);
}

const TQueryGroupRecord* QueryState::CurrentGroup() const { return Find(groups_, currentGroupId_); }

const TQuizRecord* QueryState::CurrentQuiz() const { return Find(quizzes_, currentQuizId_); }

bool QueryState::ChooseGroup(std::string_view id) { return Choose(groups_, currentGroupId_, id); }

bool QueryState::ChooseQuiz(std::string_view id) { return Choose(quizzes_, currentQuizId_, id); }

bool QueryState::RecordShownGroupAnswers(std::string_view answers) {
  return RecordAnswers(groups_, shownPage_, QueryPageKind::Group, answers);
}

bool QueryState::RecordShownQuizAnswers(std::string_view answers) {
  return RecordAnswers(quizzes_, shownPage_, QueryPageKind::Quiz, answers);
}

}  // namespace lumena
