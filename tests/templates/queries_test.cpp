// The query groups and quizzes kept across readings of their files, and the
// answers recorded only into the page that is shown.
#include "templates/queries.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "templates/queries_file.h"

namespace lumena {
namespace {

using testing::TempFolder;

// Collects the ids in the order Groups() holds them, so the comparisons below check order as well
// as which groups are present.
std::vector<std::string> GroupIds(const QueryState& state) {
  std::vector<std::string> ids;
  for (const TQueryGroupRecord& g : state.Groups()) ids.push_back(g.GroupId);
  return ids;
}

TEST(QueryState, RereadingGroupsKeepsAnswersOfGroupsStillDeclared) {
  TempFolder folder;
  const auto file = folder / "QUERIES.TXT";
  // A quoted field keeps its spaces, so HAIR's types are the single text "12 14".
  folder.Write(
      "QUERIES.TXT",
      "$GROUP_HEADER HAIR 'Hair' '12 14'\r\n$GROUP_HEADER NAILS 'Nails' 3\r\n$GROUP_HEADER MAKEUP 'Make-up' 20\r\n");
  QueryState state;
  state.ReadQueryGroups(file);
  EXPECT_EQ(GroupIds(state), (std::vector<std::string>{"HAIR", "NAILS", "MAKEUP"}));
  EXPECT_EQ(state.CurrentGroupId(), "HAIR") << "the first group when none was current";
  for (const char* id : {"HAIR", "NAILS"}) {
    // Answers go only into the group whose page is shown, so each group's page is set before its
    // answers are recorded.
    state.SetShownPage({QueryPageKind::Group, id});
    EXPECT_TRUE(state.RecordShownGroupAnswers(std::string("?ANSWER=") + id + ";"));
  }
  ASSERT_TRUE(state.ChooseGroup("NAILS"));

  folder.Write("QUERIES.TXT",
               "$GROUP_HEADER FACE 'Face' 1\r\n$GROUP_HEADER NAILS 'Nail designs' '3,4'\r\n"
               "$GROUP_HEADER MAKEUP 'Make-up' 20\r\n");
  state.ReadQueryGroups(file);
  EXPECT_EQ(state.Groups(), (std::vector<TQueryGroupRecord>{{"NAILS", "Nail designs", "3,4", "?ANSWER=NAILS;", true},
                                                            {"MAKEUP", "Make-up", "20", "???", true},
                                                            {"FACE", "Face", "1", "???", true}}));
  EXPECT_EQ(state.CurrentGroupId(), "NAILS");
  EXPECT_EQ(state.ShownPage(), QueryPage{}) << "the viewer is emptied";

  // The groups declared before an error stay; the current one is gone.
  folder.Write("QUERIES.TXT", "$GROUP_HEADER MAKEUP 'Make-up' 20\r\n$GROUP_HEADER FACE\r\n$GROUP_HEADER NAILS N 3\r\n");
  // The bare "$GROUP_HEADER FACE" line throws, so MAKEUP, read before it, stays and the NAILS line
  // after it is never read.
  EXPECT_THROW(state.ReadQueryGroups(file), EErrorInQueryFile);
  EXPECT_EQ(GroupIds(state), (std::vector<std::string>{"MAKEUP"}));
  // NAILS, the current group, was not read this time, so the first remaining group becomes
  // current.
  EXPECT_EQ(state.CurrentGroupId(), "MAKEUP");

  std::filesystem::remove(file);
  // A missing file throws a different exception from a bad line and leaves no groups and no
  // current group, seen both as an empty id and as a null pointer.
  EXPECT_THROW(state.ReadQueryGroups(file), EFileError);
  EXPECT_TRUE(state.Groups().empty());
  EXPECT_EQ(state.CurrentGroupId(), "");
  EXPECT_EQ(state.CurrentGroup(), nullptr);
}

TEST(QueryState, RereadingQuizzesFollowsTheSameRules) {
  TempFolder folder;
  const auto file = folder / "QUIZES.TXT";
  folder.Write("QUIZES.TXT", "$QUIZ_HEADER STYLE 'Your style'\r\n$QUIZ_HEADER COLOUR 'Your colours'\r\n");
  QueryState state;
  state.ReadQuizzes(file);
  // COLOUR is current while STYLE's page is shown, and the answers below land in STYLE, the page
  // shown.
  ASSERT_TRUE(state.ChooseQuiz("COLOUR"));
  state.SetShownPage({QueryPageKind::Quiz, "STYLE"});
  ASSERT_TRUE(state.RecordShownQuizAnswers("?LOOK=CLASSIC;"));

  folder.Write("QUIZES.TXT", "$QUIZ_HEADER SEASON Season\r\n$QUIZ_HEADER STYLE 'Style'\r\n");
  state.ReadQuizzes(file);
  EXPECT_EQ(state.Quizzes(),
            (std::vector<TQuizRecord>{{"STYLE", "Style", "?LOOK=CLASSIC;", true}, {"SEASON", "Season", "???", true}}));
  EXPECT_EQ(state.CurrentQuizId(), "STYLE") << "the current quiz was dropped";
  EXPECT_FALSE(state.ChooseQuiz("COLOUR"));
  EXPECT_EQ(state.CurrentQuiz()->QuizName, "Style");
}

// Only a Group page of a group that was read takes group answers, and only a Quiz page takes quiz
// answers; a quiz result, a closed window or an unknown id take neither, and both calls return
// false.
TEST(QueryState, AnswersFromThePageGoOnlyToThePageShown) {
  TempFolder folder;
  folder.Write("QUERIES.TXT", "$GROUP_HEADER HAIR Hair 12\r\n");
  folder.Write("QUIZES.TXT", "$QUIZ_HEADER STYLE Style\r\n");
  const struct {
    QueryPage shown;
    bool group;
    bool quiz;
  } cases[] = {
      {{QueryPageKind::Group, "HAIR"}, true, false},
      {{QueryPageKind::Quiz, "STYLE"}, false, true},
      {{QueryPageKind::QuizResult, "STYLE"}, false, false},
      {{QueryPageKind::None, ""}, false, false},  // the window is closed
      {{QueryPageKind::Group, "GONE"}, false, false},
  };
  for (const auto& c : cases) {
    // Each case reads into a fresh state, so answers from one case cannot reach the next.
    QueryState state;
    state.ReadQueryGroups(folder / "QUERIES.TXT");
    state.ReadQuizzes(folder / "QUIZES.TXT");
    state.SetShownPage(c.shown);
    EXPECT_EQ(state.RecordShownGroupAnswers("?PAGE=ANSWER;"), c.group) << c.shown.Id;
    EXPECT_EQ(state.RecordShownQuizAnswers("?PAGE=ANSWER;"), c.quiz) << c.shown.Id;
    EXPECT_EQ(state.Groups()[0].GroupAnswers, c.group ? "?PAGE=ANSWER;" : "???") << c.shown.Id;
    EXPECT_EQ(state.Quizzes()[0].QuizAnswers, c.quiz ? "?PAGE=ANSWER;" : "???") << c.shown.Id;
  }
}

}  // namespace
}  // namespace lumena
