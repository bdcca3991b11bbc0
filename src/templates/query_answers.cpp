/*
 * Encodes checked radio buttons and check boxes as "?NAME=VALUE;" answer strings and tests them by
 * plain substring search. ReadTagGroups parses the same "?"-led form out of tag and condition
 * texts into key and value lists, which callers test with AnswersChoose.
 */
#include "templates/query_answers.h"

#include "platform/interface_token.h"
#include "platform/text.h"

namespace lumena {

namespace {

bool IsAnswerControl(const HtmlControl& control) { return control.kind != HtmlControl::Kind::Other; }

std::string ControlAnswer(const HtmlControl& control) {
  // Name and value are upper-cased, so name "q1" with value "yes" gives "?Q1=YES;"; the "?" and
  // ";" keep it from matching inside "?Q11=YES;" or "?Q1=YESNO;".
  return '?' + ToUpper(control.name) + '=' + ToUpper(control.value) + ';';
}

bool EndsValues(std::string_view token) { return token.empty() || token.front() == '#' || token.front() == '?'; }

}  // namespace

std::string AnswersFromControls(std::span<const HtmlControl> controls) {
  std::string answers;
  for (const HtmlControl& control : controls)
    if (IsAnswerControl(control) && control.checked) answers += ControlAnswer(control);
  return answers;
}

bool AnswersCheck(std::string_view answers, const HtmlControl& control) {
  return IsAnswerControl(control) && answers.find(ControlAnswer(control)) != std::string_view::npos;
}

bool AnswersChoose(std::string_view answers, std::string_view key, std::string_view value) {
  const std::string answer = '?' + std::string(key) + '=' + std::string(value) + ';';
  return answers.find(answer) != std::string_view::npos;
}

std::vector<TagGroup> ReadTagGroups(std::string_view text) {
  std::vector<TagGroup> groups;
  for (size_t mark = text.find('?'); mark != std::string_view::npos;) {
    const std::string_view afterMark = text.substr(mark + 1);
    const InterfaceToken key = NextInterfaceToken(afterMark);
    // A "?" with no key ends parsing, and any groups after it are dropped.
    if (key.text.empty()) break;
    TagGroup group{key.text, {}};
    std::string_view rest = afterMark.substr(key.used);
    // A value token is consumed only once it is known not to end the list, so the stopping token
    // stays in rest.
    for (InterfaceToken value = NextInterfaceToken(rest); !EndsValues(value.text); value = NextInterfaceToken(rest)) {
      rest.remove_prefix(value.used);
      group.Values.push_back(std::move(value.text));
    }
    groups.push_back(std::move(group));
    // On from the key: the values ended at the next group's "?".
    mark = text.find('?', mark + 1 + key.used);
  }
  return groups;
}

}  // namespace lumena
