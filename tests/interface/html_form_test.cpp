// The form controls of a page: read from its tags, shown as glyph links,
// radio groups kept exclusive.
#include "interface/html_form.h"

#include <gtest/gtest.h>

namespace lumena {
namespace {

using Kind = HtmlControl::Kind;

// Each case puts one tag inside a paragraph, so the tag is found among other markup, and checks
// the single control read from it. The cases cover double, single and missing quotes, upper-case
// tag and attribute names, a `>` inside a quoted value, a closing slash, tab and newline as
// separators, a text input kept as Other, and a missing value read as empty.
TEST(HtmlFormTest, ReadsEachInputTagsKindNameValueAndCheck) {
  struct Case {
    std::string_view tag;
    Kind kind;
    std::string_view name, value;
    bool checked;
  };
  const Case cases[] = {
      {R"(<input type="radio" name="len" value="short">)", Kind::Radio, "len", "short", false},
      {R"(<INPUT TYPE=CheckBox NAME=tone VALUE=warm CHECKED>)", Kind::CheckBox, "tone", "warm", true},
      {R"(<input type='radio' value='a > b' name='q1' checked/>)", Kind::Radio, "q1", "a > b", true},
      {R"(<input name="who" type="text" value="x">)", Kind::Other, "who", "x", false},
      {"<input\ttype=checkbox\nname=n>", Kind::CheckBox, "n", "", false},
  };
  for (const Case& c : cases) {
    const HtmlForm form(std::string("<p>") + std::string(c.tag) + "</p>");
    // Inside the loop this ASSERT returns from the whole test, so a case that yields no control
    // hides every case after it.
    ASSERT_EQ(form.Controls().size(), 1u) << c.tag;
    const HtmlControl& control = form.Controls()[0];
    EXPECT_EQ(control.kind, c.kind) << c.tag;
    EXPECT_EQ(control.name, c.name) << c.tag;
    EXPECT_EQ(control.value, c.value) << c.tag;
    EXPECT_EQ(control.checked, c.checked) << c.tag;
  }
}

// The pages are a tag name that only begins with "input", the word as plain text, an input tag
// with no closing `>`, and a bare `<`. Each must give no control and come back from Html() byte
// for byte.
TEST(HtmlFormTest, TagsThatAreNotInputsOrNeverEndStayText) {
  for (std::string_view page : {"<inputs type=radio>", "<p>input</p>", "<input type=radio name=x", "a < b"}) {
    const HtmlForm form(page);
    EXPECT_TRUE(form.Controls().empty()) << page;
    EXPECT_EQ(form.Html(), page);
  }
}

// Controls 0 and 1 fall in one radio group because "len" and "LEN" compare without case. Control 2
// is alone in its group. Control 3 is a check box that shares a name with the group but is outside
// it.
TEST(HtmlFormTest, RadioGroupsStayExclusiveAndCheckBoxesToggle) {
  HtmlForm form(
      "<input type=radio name=len value=short checked>"
      "<input type=radio name=LEN value=long checked>"
      "<input type=radio name=tone value=warm checked>"
      "<input type=checkbox name=len value=extra>");
  // Builds one character per control, in page order: '1' when checked and '0' when not.
  auto checks = [&] {
    std::string s;
    for (const HtmlControl& c : form.Controls()) s += c.checked ? '1' : '0';
    return s;
  };
  // Controls 0 and 1 are both marked checked, so 1 wins and 0 is cleared. Control 2 keeps its
  // check, and control 3 was never checked.
  EXPECT_EQ(checks(), "0110") << "the last check of a group wins, names without case";
  form.Click(0);
  EXPECT_EQ(checks(), "1010");
  form.Click(0);
  EXPECT_EQ(checks(), "1010") << "a click keeps a radio checked";
  form.Click(3);
  EXPECT_EQ(checks(), "1011") << "a check box is in no radio group";
  form.Click(3);
  EXPECT_EQ(checks(), "1010");
  // SetChecked can clear a radio directly, which a click on it never does.
  form.SetChecked(2, false);
  EXPECT_EQ(checks(), "1000");
}

// The radio becomes a link to its index and shows the empty glyph &#9675;. The text input shows
// nothing, so two spaces stay between "text" and "end".
TEST(HtmlFormTest, ShowsControlsAsGlyphLinksThatComeBackToThem) {
  HtmlForm form("<p>Short <input type=radio name=len value=s> text <input type=text name=t> end</p>");
  EXPECT_EQ(form.Html(),
            "<p>Short <a href=\"lumena-control:0\" style=\"text-decoration:none\">&#9675;</a> text  end</p>");
  form.Click(0);
  // Once clicked, the radio shows the filled glyph instead.
  EXPECT_NE(form.Html().find("&#9673;"), std::string::npos);
  EXPECT_EQ(form.ControlOfLink(HtmlForm::ControlLink(0)), 0u);
  // Refused: index 1, which belongs to the text input that has no glyph; an index past the
  // controls; an empty index; trailing characters after the number; and links that do not use the
  // control scheme.
  for (std::string_view link : {"lumena-control:1", "lumena-control:7", "lumena-control:", "lumena-control:0x",
                                "http://example.com/", "page.htm"})
    EXPECT_FALSE(form.ControlOfLink(link)) << link;
}

}  // namespace
}  // namespace lumena
