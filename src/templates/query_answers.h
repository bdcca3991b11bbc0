#pragma once
// The answers of a page of questions (its HtmlForm's controls): "?NAME=VALUE;"
// for each checked radio button and check box, in page order. Template tags
// and the result rules speak the same language: "?KEY=V1,V2;" groups.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interface/html_form.h"

namespace lumena {

// The answers string of a page; empty when nothing is checked.
std::string AnswersFromControls(std::span<const HtmlControl> controls);
// Whether the answers check a radio button or check box: they hold its
// answer. Other controls are never checked by them.
bool AnswersCheck(std::string_view answers, const HtmlControl& control);

// Whether the answers choose `value` for `key` (both upper case):
// "?KEY=VALUE;" occurs in them.
bool AnswersChoose(std::string_view answers, std::string_view key, std::string_view value);

struct TagGroup {
  std::string Key;
  std::vector<std::string> Values;
  friend bool operator==(const TagGroup&, const TagGroup&) = default;
};

// The "?KEY=V1,V2;" groups of a text, in order: each "?" is followed by a key
// token and value tokens up to an empty token or one beginning with "#" or
// "?". A "?" without a key ends the list.
std::vector<TagGroup> ReadTagGroups(std::string_view text);

}  // namespace lumena
