// The query filter: which templates of a type the recorded answers let the
// templates window offer.
#include "templates/query_filter.h"

#include <gtest/gtest.h>

namespace lumena {
namespace {

TQueryGroupRecord Group(const char* types, const char* answers) { return {"G", "Group", types, answers, true}; }

TEST(QueryFilter, Templates) {
  const struct {
    std::vector<TQueryGroupRecord> groups;
    int32_t type;
    const char* tags;
    bool passes;
  } cases[] = {
      // The types "12 14" are 12 and 14, no other.
      {{Group("12 14", "?LENGTH=LONG;")}, 12, "", false},
      {{Group("12 14", "?LENGTH=LONG;")}, 14, "", false},
      {{Group("12 14", "?LENGTH=LONG;")}, 13, "", true},
      {{Group("12 14", "?LENGTH=LONG;")}, 1, "", true},
      {{Group("12 14", "?LENGTH=LONG;")}, 4, "", true},
      {{Group("'3';\"12\",7", "?LENGTH=LONG;")}, 12, "", false},
      // A tag passes when one of its values is chosen.
      {{Group("12", "?LENGTH=LONG;")}, 12, "?LENGTH=SHORT,LONG;", true},
      {{Group("12", "?LENGTH=MEDIUM;")}, 12, "?LENGTH=SHORT,LONG;", false},
      {{Group("12", "?LENGTH=LONG;")}, 12, "?LENGTH=LON;", false},
      {{Group("12", "?COLOUR=RED;?COLOUR=BLUE;")}, 12, "?COLOUR=GREEN,BLUE;", true},
      // A template silent on an answered question fails; one it is not asked passes.
      {{Group("12", "?LENGTH=LONG;")}, 12, "?STYLE=CLASSIC;", false},
      {{Group("12", "?LENGTH=LONG;")}, 12, "?LENGTH=LONG;?STYLE=PUNK;", true},
      // Keys compare whole.
      {{Group("12", "?LEN=5;")}, 12, "?LENGTH=LONG;", false},
      {{Group("12", "?LENGTH=LONG;")}, 12, "?LEN=5;?LENGTHY=LONG;", false},
      {{Group("12", "?LENGTH=LONG;")}, 12, "?LEN=5;?LENGTH=LONG;", true},
      // Every group for the type counts.
      {{Group("12", "?LENGTH=LONG;"), Group("12", "?STYLE=CLASSIC;")}, 12, "?LENGTH=LONG;?STYLE=CLASSIC;", true},
      {{Group("12", "?LENGTH=LONG;"), Group("12", "?STYLE=CLASSIC;")}, 12, "?LENGTH=LONG;", false},
      {{Group("12", "?LENGTH=LONG;"), Group("3", "?SHAPE=ROUND;")}, 12, "?LENGTH=LONG;", true},
      // Unanswered groups and empty answers ask nothing.
      {{Group("12", "???")}, 12, "?LENGTH=SHORT;", true},
      {{Group("12", "???")}, 12, "", true},
      {{Group("12", "")}, 12, "?LENGTH=SHORT;", true},
      {{}, 12, "?LENGTH=SHORT;", true},
      // A "?" without a key ends the tags, which still speak to LENGTH.
      {{Group("12", "?LENGTH=LONG;")}, 12, "?'';?LENGTH=SHORT;", true},
  };
  for (const auto& c : cases) {
    const std::string answers = c.groups.empty() ? "" : c.groups.front().GroupAnswers;
    EXPECT_EQ(TemplatePassesFilter(c.groups, c.type, c.tags), c.passes)
        << "type " << c.type << ", tags " << c.tags << ", answers " << answers;
  }
}

}  // namespace
}  // namespace lumena
