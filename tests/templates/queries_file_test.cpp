// The three files of the queries window: their errors with file and line,
// the pages of groups and quizzes, and the quiz results' answer tree.
#include "templates/queries_file.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "support/temp_folder.h"

namespace lumena {
namespace {

using testing::TempFolder;

// Chooses which of the five readers Read runs.
enum class Reading { GroupList, GroupPage, QuizList, QuizPage, ResultPage };

// Groups and quizzes are read as "HAIR" and "STYLE".
void Read(Reading reading, std::string_view text) {
  // The text is split into lines and the reader's result is dropped, so only whether and what it
  // throws matters to the tests.
  const std::vector<std::string> lines = SplitLines(text);
  switch (reading) {
    case Reading::GroupList:
      ReadDeclaredGroups(lines, [](TQueryGroupRecord) {});
      break;
    case Reading::GroupPage:
      AssembleGroupPage(lines, "HAIR");
      break;
    case Reading::QuizList:
      ReadDeclaredQuizzes(lines, [](TQuizRecord) {});
      break;
    case Reading::QuizPage:
      AssembleQuizPage(lines, "STYLE");
      break;
    case Reading::ResultPage:
      // The result page is read with one listed quiz, STYLE, whose answers are "?LOOK=CLASSIC;".
      AssembleQuizResultPage(lines, "STYLE", std::vector<TQuizRecord>{{"STYLE", "Style", "?LOOK=CLASSIC;", true}});
      break;
  }
}

// Tests the error's dynamic type, so each table row can name the subclass it expects through a
// plain function pointer.
template <typename Error>
bool IsA(const EQueryFilesError& e) {
  return dynamic_cast<const Error*>(&e) != nullptr;
}

TEST(QueryFileErrors, NameTheFileTheLineAndTheMissingToken) {
  const struct {
    Reading reading;
    const char* text;
    bool (*isRightError)(const EQueryFilesError&);
    const char* what;
  } cases[] = {
      {Reading::GroupPage, "$MAIN_HEADER\r\n\r\n   # a comment\r\n<p>Hair</p>\r\n  $QUERY\r\n", IsA<EErrorInQueryFile>,
       "Error in contents of file QUERIES.TXT (line #5)\rQuery group identifier is missing"},
      {Reading::GroupPage, "$QUERY HAIR\r\n", IsA<EErrorInQueryFile>,
       "Error in contents of file QUERIES.TXT (line #1)\rQuery identifier is missing"},
      {Reading::GroupPage, "$QUERY NAILS\n$Group_Footer ,;\n", IsA<EErrorInQueryFile>,
       "Error in contents of file QUERIES.TXT (line #2)\rQuery group identifier is missing"},
      {Reading::GroupPage, "<p>\r\n$GROUP_HEADER ''\r\n", IsA<EErrorInQueryFile>,
       "Error in contents of file QUERIES.TXT (line #2)\rQuery group identifier is missing"},
      {Reading::GroupList, "$GROUP_HEADER\r\n", IsA<EErrorInQueryFile>,
       "Error in contents of file QUERIES.TXT (line #1)\rQuery group identifier is missing"},
      {Reading::GroupList, "$GROUP_HEADER HAIR 'Hair' 12\r\n$GROUP_HEADER NAILS\r\n", IsA<EErrorInQueryFile>,
       "Error in contents of file QUERIES.TXT (line #2)\rQuery group name is missing"},
      {Reading::GroupList, "\r\n\r\n$GROUP_HEADER HAIR 'Hair styles'\r\n", IsA<EErrorInQueryFile>,
       "Error in contents of file QUERIES.TXT (line #3)\rDefinition of template types is missing"},
      {Reading::QuizList, "$QUIZ_HEADER\r\n", IsA<EErrorInQuizFile>,
       "Error in contents of file QUIZES.TXT (line #1)\rQuiz identifier is missing"},
      {Reading::QuizList, "#\r\n$QUIZ_HEADER STYLE\r\n", IsA<EErrorInQuizFile>,
       "Error in contents of file QUIZES.TXT (line #2)\rQuiz name is missing"},
      {Reading::QuizPage, "$QUERY STYLE\r\n", IsA<EErrorInQuizFile>,
       "Error in contents of file QUIZES.TXT (line #1)\rQuery identifier is missing"},
      {Reading::QuizPage, "$QUIZ_FOOTER\r\n", IsA<EErrorInQuizFile>,
       "Error in contents of file QUIZES.TXT (line #1)\rQuiz identifier is missing"},
      {Reading::ResultPage, "$ANSWER\r\n", IsA<EErrorInQuizResFile>,
       "Error in contents of file QUIZRES.TXT (line #1)\rQuiz identifier is missing"},
      {Reading::ResultPage, "\r\n$ANSWER STYLE\r\n", IsA<EErrorInQuizResFile>,
       "Error in contents of file QUIZRES.TXT (line #2)\rAnswer identifier is missing"},
      {Reading::ResultPage, "$ANSWER OTHER\r\n", IsA<EErrorInQuizResFile>,
       "Error in contents of file QUIZRES.TXT (line #1)\rAnswer identifier is missing"},
      {Reading::ResultPage, "$QUIZ_HEADER\r\n", IsA<EErrorInQuizResFile>,
       "Error in contents of file QUIZRES.TXT (line #1)\rQuiz identifier is missing"},
  };
  // Every case must throw. A return without one is a failure. The catch takes the base class, so
  // the subclass is checked separately.
  for (const auto& c : cases) {
    try {
      Read(c.reading, c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const EQueryFilesError& e) {
      EXPECT_EQ(e.what(), std::string(c.what)) << c.text;
      EXPECT_TRUE(c.isRightError(e)) << c.text;
    }
  }
}

// A reader checks only the lines it uses. "$QUERY NAILS" passes while the HAIR page is built,
// though "$QUERY HAIR" alone fails, and likewise "$QUERY OTHER" passes for the STYLE quiz page.
// Directives that belong to other files are ignored.
TEST(QueryFileErrors, OnlyWhatEachReadingNeedsIsChecked) {
  const struct {
    Reading reading;
    const char* text;
  } cases[] = {
      {Reading::GroupList, "$QUERY\r\n$GROUP_FOOTER\r\n$ANSWER\r\n"},
      {Reading::GroupPage, "$QUERY NAILS\r\n$GROUP_HEADER HAIR\r\n$QUIZ_HEADER\r\n"},
      {Reading::QuizList, "$QUERY\r\n$QUIZ_FOOTER\r\n$GROUP_HEADER\r\n"},
      {Reading::QuizPage, "$QUERY OTHER\r\n$QUIZ_HEADER STYLE\r\n"},
      {Reading::ResultPage, "$QUERY\r\n$GROUP_HEADER\r\n$ANSWER OTHER A\r\n"},
  };
  for (const auto& c : cases) EXPECT_NO_THROW(Read(c.reading, c.text)) << c.text;
}

// The quiz errors are caught here as EFormatError, their common base.
TEST(QueryFileErrors, AreFormatErrors) { EXPECT_THROW(Read(Reading::QuizList, "$QUIZ_HEADER"), EFormatError); }

// Lines before $MAIN_HEADER and # lines are dropped. Leading blanks are cut and trailing ones
// kept. The lines after a group's $GROUP_FOOTER belong to that group until the next directive, so
// <hr> shows only on the HAIR page and "after the groups" only on the NAILS page.
constexpr char kQueries[] =
    "<p>before any header</p>\r\n"
    "# the sample's queries\r\n"
    "$MAIN_HEADER\r\n"
    "  \t<html><body>\r\n"
    "$GROUP_HEADER HAIR 'Hair' '12 14'\r\n"
    "<h1>Hair</h1>  \r\n"
    "$QUERY HAIR LENGTH\r\n"
    "<input type=radio name=length value=short checked>\r\n"
    "  <>, ; //\r\n"
    "$GROUP_FOOTER HAIR\r\n"
    "<hr>\r\n"
    "$group_header nails 'Nails' 3\r\n"
    "<h1>Nails</h1>\r\n"
    "$QUERY NAILS SHAPE\r\n"
    "<input type=checkbox name=shape value=round>\r\n"
    "$QUIZ_HEADER STYLE\r\n"
    "$GROUP_FOOTER NAILS\r\n"
    "<p>after the groups</p>\r\n"
    "$MAIN_FOOTER\r\n"
    "</body></html>\r\n";

// A group with no header of its own, or an empty name, gets only the main header and footer lines.
// The unknown $QUIZ_HEADER line passes through as text on the NAILS page.
TEST(QueryPages, TheDirectivesSwitchEachGroupsLinesOnAndOff) {
  const std::vector<std::string> lines = SplitLines(kQueries);
  const struct {
    const char* group;
    std::vector<std::string> page;
  } cases[] = {
      {"HAIR",
       {"<html><body>", "<h1>Hair</h1>  ", "<input type=radio name=length value=short checked>", "<hr>",
        "</body></html>"}},
      {"NAILS",
       {"<html><body>", "<h1>Nails</h1>", "<input type=checkbox name=shape value=round>", "$QUIZ_HEADER STYLE",
        "<p>after the groups</p>", "</body></html>"}},
      {"OTHER", {"<html><body>", "</body></html>"}},
      {"", {"<html><body>", "</body></html>"}},
  };
  for (const auto& c : cases) EXPECT_EQ(AssembleGroupPage(lines, c.group), c.page) << c.group;
}

TEST(QueryPages, QuizPagesFollowTheirOwnDirectives) {
  const std::vector<std::string> lines = SplitLines(
      "$MAIN_HEADER\r\n<form>\r\n$QUIZ_HEADER STYLE 'Your style'\r\n<p>Style</p>\r\n$GROUP_HEADER HAIR\r\n"
      "$QUERY STYLE LOOK\r\n<input type=radio name=look value=classic>\r\n$QUERY COLOUR TONE\r\n<p>Tone</p>\r\n"
      "$QUIZ_FOOTER STYLE\r\n</form>\r\n");
  // For STYLE, the $GROUP_HEADER line stays as text. "$QUERY COLOUR TONE" switches the lines off
  // until $QUIZ_FOOTER STYLE brings in </form>. COLOUR gets its query's lines even without a quiz
  // header, but not STYLE's footer.
  EXPECT_EQ(AssembleQuizPage(lines, "STYLE"),
            (std::vector<std::string>{"<form>", "<p>Style</p>", "$GROUP_HEADER HAIR",
                                      "<input type=radio name=look value=classic>", "</form>"}));
  EXPECT_EQ(AssembleQuizPage(lines, "COLOUR"), (std::vector<std::string>{"<form>", "<p>Tone</p>"}));
}

// Records arrive in file order with upper-case identifiers. A name may be quoted or
// comma-separated, and leading blanks before a directive are allowed. FACE has no name, so the
// reader throws after HAIR and NAILS have been delivered, and LATER is never read.
TEST(QueryLists, DeclarationsInFileOrderUpToAnError) {
  const std::vector<std::string> lines = SplitLines(
      "$GROUP_HEADER hair 'Hair styles' '12 14'\r\n$QUERY HAIR LENGTH\r\n"
      "  $GROUP_HEADER NAILS,Nails,3\r\n$GROUP_HEADER FACE\r\n$GROUP_HEADER LATER Later 1\r\n");
  std::vector<TQueryGroupRecord> declared;
  EXPECT_THROW(ReadDeclaredGroups(lines, [&](TQueryGroupRecord g) { declared.push_back(std::move(g)); }),
               EErrorInQueryFile);
  EXPECT_EQ(declared, (std::vector<TQueryGroupRecord>{{"HAIR", "Hair styles", "12 14", "???", true},
                                                      {"NAILS", "Nails", "3", "???", true}}));
}

TEST(QueryLists, FilesAreFoundInAnyLetterCase) {
  TempFolder folder;
  folder.Write("queries.txt", "$GROUP_HEADER HAIR Hair 12\r\n<p>\r\n");
  // The lower-case queries.txt is found under the upper-case file name. A missing QUIZES.TXT is
  // reported with its upper-case path.
  EXPECT_EQ(ReadQueryFileLines(QueryFilePath(folder.Path(), kQueriesFileName)),
            (std::vector<std::string>{"$GROUP_HEADER HAIR Hair 12", "<p>"}));
  try {
    ReadQueryFileLines(QueryFilePath(folder.Path(), kQuizzesFileName));
    ADD_FAILURE() << "a missing file was read";
  } catch (const EFileError& e) {
    EXPECT_EQ(e.what(), "File " + (folder / "QUIZES.TXT").string() + " is missing");
  }
}

// One "$ANSWER" line weighed after A (accepted) and B (rejected).
bool ConditionAccepts(std::string_view condition, std::string_view answers) {
  // A is accepted because LOOK=CLASSIC matches, and B is rejected because SPORTY does not. The
  // condition given then decides X, whose line must appear exactly when X is accepted.
  const std::vector<std::string> lines = {"$ANSWER STYLE A ?LOOK=CLASSIC", "$ANSWER STYLE B ?LOOK=SPORTY",
                                          "$ANSWER STYLE X " + std::string(condition), "<p>X</p>"};
  const QuizResultPage page =
      AssembleQuizResultPage(lines, "STYLE", std::vector<TQuizRecord>{{"STYLE", "Style", std::string(answers), true}});
  const bool accepted = std::ranges::find(page.Accepted, "X") != page.Accepted.end();
  EXPECT_EQ(accepted, page.Lines == std::vector<std::string>{"<p>X</p>"}) << condition;
  return accepted;
}

// Every answer listed after $ACCEPTED or $REJECTED must be in that state, and an empty list fails.
// "?KEY=" accepts any one of its comma-separated values, whole and in any case. Each further "?"
// group must match as well. A condition without "?" or "=" accepts nothing.
TEST(QuizResults, Conditions) {
  const struct {
    const char* condition;
    bool accepted;
  } cases[] = {
      {"$ACCEPTED", false},
      {"$ACCEPTED A", true},
      {"$accepted a", true},
      {"$ACCEPTED A B", false},
      {"$REJECTED", false},
      {"$REJECTED B", true},
      {"$REJECTED A B", false},
      {"?LOOK=SPORTY,CLASSIC", true},
      {"?look=classic", true},
      {"?LOOK=SPORTY", false},
      {"?LOOK=CLASS", false},
      {"?LOOK", false},
      {"", false},
      {"LOOK=CLASSIC", false},
      {"?LOOK=CLASSIC ?TIME=EVENING", true},
      {"?LOOK=CLASSIC ?TIME=MORNING", false},  // "?" starts a group of its own
      {"?LOOK=SPORTY # CLASSIC", false},       // "#" ends the values
      {"?LOOK=SPORTY,#,CLASSIC", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ConditionAccepts(c.condition, "?LOOK=CLASSIC;?TIME=EVENING;"), c.accepted);
}

constexpr char kQuizResults[] =
    "$MAIN_HEADER\r\n"
    "<h1>Result</h1>\r\n"
    "$QUIZ_HEADER STYLE\r\n"
    "<p>Your style</p>\r\n"
    "$ANSWER STYLE CLASSIC ?LOOK=CLASSIC,ELEGANT\r\n"
    "<p>Classic</p>\r\n"
    "$ANSWER STYLE classic.evening ?time=evening\r\n"
    "<p>Classic evening</p>\r\n"
    "$ANSWER STYLE SPORTY.EVENING ?TIME=EVENING\r\n"
    "<p>Sporty evening</p>\r\n"
    "$ANSWER STYLE LATE.EVENING ?TIME=EVENING\r\n"
    "<p>Late evening</p>\r\n"
    "$ANSWER STYLE LATE ?TIME=EVENING\r\n"
    "<p>Late</p>\r\n"
    "$ANSWER STYLE OTHER $REJECTED CLASSIC\r\n"
    "<p>Not classic</p>\r\n"
    "$ANSWER STYLE CLASSIC $REJECTED CLASSIC\r\n"
    "<p>Classic again</p>\r\n"
    "$ANSWER HAIR CLASSIC ?LOOK=CLASSIC\r\n"
    "<p>Hair quiz</p>\r\n"
    "$QUIZ_FOOTER STYLE\r\n"
    "<p>End of style</p>\r\n"
    "$QUIZ_HEADER HAIR\r\n"
    "<p>Hair</p>\r\n"
    "$MAIN_FOOTER\r\n"
    "<p>Footer</p>\r\n";

// CLASSIC is accepted through ELEGANT. classic.evening is accepted as CLASSIC.EVENING because its
// parent is. SPORTY.EVENING has no accepted parent. LATE.EVENING comes before LATE is accepted, so
// it fails. OTHER fails because CLASSIC is not rejected. The second CLASSIC block still shows its
// line, while Accepted names CLASSIC once. Neither the HAIR answer nor the HAIR section's line
// appears on the STYLE page.
TEST(QuizResults, SubAnswersOnlyUnderAnAcceptedParent) {
  const QuizResultPage page = AssembleQuizResultPage(
      SplitLines(kQuizResults), "STYLE",
      std::vector<TQuizRecord>{{"HAIR", "Hair", "", true}, {"STYLE", "Style", "?LOOK=ELEGANT;?TIME=EVENING;", true}});
  EXPECT_EQ(page.Accepted, (std::vector<std::string>{"CLASSIC", "CLASSIC.EVENING", "LATE"}));
  EXPECT_EQ(page.Lines, (std::vector<std::string>{"<h1>Result</h1>", "<p>Your style</p>", "<p>Classic</p>",
                                                  "<p>Classic evening</p>", "<p>Late</p>", "<p>Classic again</p>",
                                                  "<p>End of style</p>", "<p>Footer</p>"}));
}

// STYLE is not among the listed quizzes, so none of its answers is accepted. Only the main and
// STYLE header and footer lines remain.
TEST(QuizResults, AQuizNotListedMeetsNoCondition) {
  const QuizResultPage page = AssembleQuizResultPage(
      SplitLines(kQuizResults), "STYLE", std::vector<TQuizRecord>{{"HAIR", "Hair", "?LOOK=CLASSIC;", true}});
  EXPECT_TRUE(page.Accepted.empty());
  EXPECT_EQ(page.Lines,
            (std::vector<std::string>{"<h1>Result</h1>", "<p>Your style</p>", "<p>End of style</p>", "<p>Footer</p>"}));
}

}  // namespace
}  // namespace lumena
