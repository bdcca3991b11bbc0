// The answers string of a page of questions and the tag groups of templates
// and result rules.
#include "templates/query_answers.h"

#include <gtest/gtest.h>

namespace lumena {
namespace {

using Kind = HtmlControl::Kind;

// Names and values are in mixed case; the checked text control and the unchecked "lon" box test
// that only checked radios and boxes count and that values compare whole.
std::vector<HtmlControl> SomePage() {
  return {{Kind::Radio, "Length", "short", true},   {Kind::Radio, "Length", "long", false},
          {Kind::Other, "comment", "text", true},   {Kind::CheckBox, "colour", "Red", true},
          {Kind::CheckBox, "colour", "blue", true}, {Kind::CheckBox, "colour", "lon", false},
          {Kind::Radio, "Shape", "round", false}};
}

std::vector<bool> CheckedBy(std::string_view answers, const std::vector<HtmlControl>& controls) {
  std::vector<bool> checked;
  for (const HtmlControl& c : controls) checked.push_back(AnswersCheck(answers, c));
  return checked;
}

TEST(QueryAnswers, CheckedRadioButtonsAndCheckBoxesInPageOrder) {
  // Each checked radio button or check box gives "?NAME=VALUE;" in upper case, in page order; a
  // checked Other control adds nothing.
  EXPECT_EQ(AnswersFromControls(SomePage()), "?LENGTH=SHORT;?COLOUR=RED;?COLOUR=BLUE;");
  std::vector<HtmlControl> page = SomePage();
  for (HtmlControl& c : page) c.checked = c.kind == Kind::Other;
  EXPECT_EQ(AnswersFromControls(page), "");
}

// A radio or box is ticked only when its upper-cased name and value appear as a pair:
// "COMMENT=TEXT" never ticks the text control, "LON" does not tick "long", and lower-case answers
// match nothing.
TEST(QueryAnswers, CheckTheControlsTheyName) {
  const struct {
    const char* answers;
    std::vector<bool> checked;
  } cases[] = {
      {"?LENGTH=SHORT;?COLOUR=RED;?COLOUR=BLUE;", {true, false, false, true, true, false, false}},
      {"?LENGTH=LONG;?COLOUR=BLUE;?COMMENT=TEXT;", {false, true, false, false, true, false, false}},
      {"?COLOUR=LONG;?LENGTH=LON;?SHAPE=ROUNDED;", {false, false, false, false, false, false, false}},
      {"?length=long;", {false, false, false, false, false, false, false}},  // recorded answers are upper case
      {"???", {false, false, false, false, false, false, false}},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckedBy(c.answers, SomePage()), c.checked) << c.answers;
}

// Text before the first "?" is skipped, a space ends a group's values, quotes keep spaces, empty
// values are dropped, a key without "=" has no values, and a "?" inside a value stays there yet
// still starts the next group.
TEST(QueryAnswers, TagGroups) {
  const struct {
    const char* text;
    std::vector<TagGroup> groups;
  } cases[] = {
      {"?LENGTH=SHORT,LONG;?STYLE=CLASSIC;", {{"LENGTH", {"SHORT", "LONG"}}, {"STYLE", {"CLASSIC"}}}},
      {"?A=1 #2 3 ?B=4,'5 6'", {{"A", {"1"}}, {"B", {"4", "5 6"}}}},
      {"NAME ?A=1,'',2;?B", {{"A", {"1"}}, {"B", {}}}},
      {"?A=1;?'';?B=2;", {{"A", {"1"}}}},  // a "?" without a key ends them
      {"?A=X?B;", {{"A", {"X?B"}}, {"B", {}}}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadTagGroups(c.text), c.groups) << c.text;
}

}  // namespace
}  // namespace lumena
