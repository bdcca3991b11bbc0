/*
 * Reads the three queries-window files as numbered lines and turns them either into declared
 * groups and quizzes or into one assembled page. WalkLines applies the shared lexical rules and
 * sends each line to a directive handler or to a text handler. DirectiveTokens pulls a directive's
 * required tokens and throws the file's own error type when one is absent. Page assembly keeps one
 * include flag that each directive sets and each text line reads. The result page also passes the
 * list of accepted answer ids through its $ANSWER lines, so their order in the file matters.
 */
#include "templates/queries_file.h"

#include <algorithm>

#include "platform/interface_token.h"
#include "platform/stored_path.h"
#include "platform/text.h"
#include "platform/text_file.h"
#include "templates/query_answers.h"

namespace lumena {

namespace {

constexpr std::string_view kMainHeader = "$MAIN_HEADER";
constexpr std::string_view kMainFooter = "$MAIN_FOOTER";
constexpr std::string_view kQuery = "$QUERY";
constexpr std::string_view kAnswer = "$ANSWER";
constexpr std::string_view kAccepted = "$ACCEPTED";
constexpr std::string_view kRejected = "$REJECTED";
constexpr char kMissingTypes[] = "Definition of template types is missing";
constexpr char kMissingQueryId[] = "Query identifier is missing";
constexpr char kMissingAnswerId[] = "Answer identifier is missing";

// The directives that declare and close the entries of a list file.
struct ListFile {
  std::string_view header;
  std::string_view footer;
  // These are the messages thrown when a directive lacks its id, or a header lacks its name;
  // missingName is read only when declared groups or quizzes are read.
  const char* missingId;
  const char* missingName;
};

constexpr ListFile kGroupList{"$GROUP_HEADER", "$GROUP_FOOTER", "Query group identifier is missing",
                              "Query group name is missing"};
constexpr ListFile kQuizList{"$QUIZ_HEADER", "$QUIZ_FOOTER", "Quiz identifier is missing", "Quiz name is missing"};

std::string_view WithoutLeadingBlanks(std::string_view line) {
  size_t start = 0;
  while (start < line.size() && static_cast<unsigned char>(line[start]) <= ' ') ++start;
  return line.substr(start);
}

struct Directive {
  std::string keyword;    // upper case
  std::string_view rest;  // after the keyword, trimmed
  // This is the physical line number, counted from 1 including skipped lines, so an error names
  // the line an editor shows.
  int line = 0;
};

// The lexical rules of the three files: blank, comment and delimiter-only
// lines are skipped; a line whose first token is one of `keywords` is a
// directive, every other line page text. Every physical line is numbered.
template <typename OnDirective, typename OnText>
void WalkLines(std::span<const std::string> lines, std::span<const std::string_view> keywords, OnDirective onDirective,
               OnText onText) {
  int number = 0;
  for (const std::string& raw : lines) {
    ++number;
    const std::string_view line = WithoutLeadingBlanks(raw);
    if (line.empty() || line.front() == '#') continue;
    const InterfaceToken first = NextInterfaceToken(line);
    if (first.text.empty()) continue;
    // Keywords match in any letter case, while the text handler gets the line with only its
    // leading blanks removed and its case kept.
    std::string keyword = ToUpper(first.text);
    if (std::ranges::find(keywords, keyword) == keywords.end())
      onText(line);
    else
      onDirective(Directive{std::move(keyword), DeleteUsedAndTrim(line, first.used), number});
  }
}

// The tokens after a directive's keyword; a missing one stops the reading
// with the file's own error.
template <typename Error>
class DirectiveTokens {
 public:
  DirectiveTokens(std::string_view rest, int line) : rest_(rest), line_(line) {}

  std::string Required(const char* missing) {
    InterfaceToken token = NextInterfaceToken(rest_);
    // The error carries the directive's own line number; on success the token and the blanks after
    // it leave rest_.
    if (token.text.empty()) throw Error(line_, missing);
    rest_ = DeleteUsedAndTrim(rest_, token.used);
    return std::move(token.text);
  }
  // Ids are upper-cased for comparison, so an id passed by a caller must be upper case to match.
  std::string RequiredId(const char* missing) { return ToUpper(Required(missing)); }
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
  int line_;
};

bool IsMain(std::string_view keyword) { return keyword == kMainHeader || keyword == kMainFooter; }

template <typename Error>
std::vector<std::string> AssembleListPage(std::span<const std::string> lines, const ListFile& file,
                                          std::string_view id) {
  // Only these five keywords are directives here, so any other "$" word on a line falls through as
  // page text.
  const std::string_view keywords[] = {kMainHeader, kMainFooter, file.header, file.footer, kQuery};
  std::vector<std::string> page;
  // Text before the first directive is dropped, because inclusion starts off.
  bool include = false;
  WalkLines(
      lines, keywords,
      [&](const Directive& d) {
        // Main header and footer switch inclusion on for every id, so their text appears on each
        // page.
        if (IsMain(d.keyword)) {
          include = true;
          return;
        }
        DirectiveTokens<Error> tokens(d.rest, d.line);
        // Any other directive (header, footer or $QUERY) sets inclusion to whether its id equals
        // `id`; on the page of G2, "$GROUP_HEADER G1" turns text off and "$QUERY G2" turns it on.
        include = tokens.RequiredId(file.missingId) == id;
        // A $QUERY line of the wanted id must also carry a query id, or reading stops with
        // kMissingQueryId; the token is only checked for presence.
        if (include && d.keyword == kQuery) tokens.Required(kMissingQueryId);
      },
      [&](std::string_view text) {
        if (include) page.emplace_back(text);
      });
  return page;
}

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
  return std::ranges::find(ids, id) != ids.end();
}

// True only when the condition holds at least one group and every group has some value the answers
// choose; answers "?AGE=B;?SEX=M;" meet groups AGE with A or B and SEX with M.
bool AnswersMeetTags(std::string_view answers, std::string_view condition) {
  const std::vector<TagGroup> groups = ReadTagGroups(condition);
  return !groups.empty() && std::ranges::all_of(groups, [&](const TagGroup& group) {
    return std::ranges::any_of(group.Values,
                               [&](const std::string& v) { return AnswersChoose(answers, group.Key, v); });
  });
}

bool ConditionHolds(std::string_view condition, std::string_view answers, const std::vector<std::string>& accepted) {
  const InterfaceToken first = NextInterfaceToken(condition);
  // A condition that does not start with $ACCEPTED or $REJECTED is read as tag groups; the keyword
  // comparison is case-sensitive, which AnswerIncluded covers by upper-casing the whole rest
  // first.
  if (first.text != kAccepted && first.text != kRejected) return AnswersMeetTags(answers, condition);
  const std::vector<std::string> ids = InterfaceTokenList(DeleteUsedAndTrim(condition, first.used));
  const bool wanted = first.text == kAccepted;
  // An empty id list never holds; "$ACCEPTED A B" needs both ids accepted on earlier lines, and
  // "$REJECTED A B" needs neither.
  return !ids.empty() &&
         std::ranges::all_of(ids, [&](const std::string& id) { return Contains(accepted, id) == wanted; });
}

// Whether an "$ANSWER" line switches the page on; an answer whose condition
// holds joins `accepted`.
bool AnswerIncluded(const Directive& d, std::string_view quizId, const TQuizRecord* quiz,
                    std::vector<std::string>& accepted) {
  // The rest is upper-cased once, so quiz id, answer id and condition all compare in upper case.
  const std::string rest = ToUpper(d.rest);
  DirectiveTokens<EErrorInQuizResFile> tokens(rest, d.line);
  // Both ids are required before the quiz is compared, so a malformed $ANSWER line stops reading
  // even when it belongs to another quiz.
  const std::string quizOfLine = tokens.Required(kQuizList.missingId);
  std::string answer = tokens.Required(kMissingAnswerId);
  if (quizOfLine != quizId) return false;
  // An id already accepted switches its text on again without re-testing its condition and without
  // being added twice.
  if (Contains(accepted, answer)) return true;
  const size_t dot = answer.rfind('.');
  // A sub-answer's parent is the part before the last dot, so "A.B.C" needs "A.B" accepted on an
  // earlier line.
  if (dot != std::string::npos && !Contains(accepted, std::string_view(answer).substr(0, dot))) return false;
  // Without a listed quiz there are no answers to test, so no new id is accepted.
  if (quiz == nullptr || !ConditionHolds(tokens.Rest(), quiz->QuizAnswers, accepted)) return false;
  // Accepted ids feed the $ACCEPTED and $REJECTED conditions of later lines.
  accepted.push_back(std::move(answer));
  return true;
}

}  // namespace

EQueryFilesError::EQueryFilesError(std::string_view fileName, int line, const std::string& detail)
    : EFormatError("Error in contents of file " + std::string(fileName) + " (line #" + std::to_string(line) + ")\r" +
                   detail),
      line_(line),
      detail_(detail) {}

std::filesystem::path QueryFilePath(const std::filesystem::path& queriesFolder, std::string_view fileName) {
  // When the stored-path lookup finds nothing, the plain joined path is returned.
  return ResolveStoredPath(queriesFolder, fileName).value_or(queriesFolder / fileName);
}

std::vector<std::string> ReadQueryFileLines(const std::filesystem::path& file) {
  TextFile text = OpenTextFileChecked(file, TextFileMode::Read);
  std::vector<std::string> lines;
  // Lines are collected until ReadLine reports the end; each is copied because the buffer string
  // is reused.
  for (std::string line; text.ReadLine(line);) lines.push_back(line);
  return lines;
}

void ReadDeclaredGroups(std::span<const std::string> lines, const std::function<void(TQueryGroupRecord)>& declared) {
  // Only $GROUP_HEADER is a directive here, so footers, $QUERY lines and page text all go to the
  // text handler, which ignores them.
  const std::string_view keywords[] = {kGroupList.header};
  WalkLines(
      lines, keywords,
      [&](const Directive& d) {
        DirectiveTokens<EErrorInQueryFile> tokens(d.rest, d.line);
        TQueryGroupRecord group;
        // Tokens are taken in the order id, name, types, and the first absent one throws after the
        // earlier groups were already handed on.
        group.GroupId = tokens.RequiredId(kGroupList.missingId);
        group.GroupName = tokens.Required(kGroupList.missingName);
        group.GroupTypes = tokens.Required(kMissingTypes);
        declared(std::move(group));
      },
      [](std::string_view) {});
}

void ReadDeclaredQuizzes(std::span<const std::string> lines, const std::function<void(TQuizRecord)>& declared) {
  // Only $QUIZ_HEADER lines are read; each needs an id and a name token.
  const std::string_view keywords[] = {kQuizList.header};
  WalkLines(
      lines, keywords,
      [&](const Directive& d) {
        DirectiveTokens<EErrorInQuizFile> tokens(d.rest, d.line);
        TQuizRecord quiz;
        quiz.QuizId = tokens.RequiredId(kQuizList.missingId);
        quiz.QuizName = tokens.Required(kQuizList.missingName);
        declared(std::move(quiz));
      },
      [](std::string_view) {});
}

std::vector<std::string> AssembleGroupPage(std::span<const std::string> lines, std::string_view groupId) {
  return AssembleListPage<EErrorInQueryFile>(lines, kGroupList, groupId);
}

std::vector<std::string> AssembleQuizPage(std::span<const std::string> lines, std::string_view quizId) {
  return AssembleListPage<EErrorInQuizFile>(lines, kQuizList, quizId);
}

QuizResultPage AssembleQuizResultPage(std::span<const std::string> lines, std::string_view quizId,
                                      std::span<const TQuizRecord> quizzes) {
  // This is the first record whose QuizId equals quizId exactly; its answers decide the
  // conditions, and none are tested when it is absent.
  const auto listed = std::ranges::find(quizzes, quizId, &TQuizRecord::QuizId);
  const TQuizRecord* quiz = listed == quizzes.end() ? nullptr : &*listed;
  const std::string_view keywords[] = {kMainHeader, kMainFooter, kQuizList.header, kQuizList.footer, kAnswer};
  QuizResultPage page;
  bool include = false;
  WalkLines(
      lines, keywords,
      [&](const Directive& d) {
        // Main directives switch text on, $ANSWER lines decide by their condition, and quiz
        // headers or footers decide by their id, as on list pages.
        if (IsMain(d.keyword))
          include = true;
        else if (d.keyword == kAnswer)
          include = AnswerIncluded(d, quizId, quiz, page.Accepted);
        else
          include = DirectiveTokens<EErrorInQuizResFile>(d.rest, d.line).RequiredId(kQuizList.missingId) == quizId;
      },
      [&](std::string_view text) {
        if (include) page.Lines.emplace_back(text);
      });
  return page;
}

}  // namespace lumena
