/*
 * Decides whether a template's tags fit the answers given to the query groups of its type. Groups
 * are first narrowed to those whose type list names the type as a whole number. Each tag key that
 * such a group asks about must then have one of its values chosen. Each answered group's keys must
 * all be named by the tags.
 */
#include "templates/query_filter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/interface_token.h"
#include "templates/query_answers.h"

namespace lumena {

namespace {

using GroupList = std::vector<const TQueryGroupRecord*>;

bool SeparatesTypes(char c) {
  return static_cast<unsigned char>(c) <= ' ' || c == ',' || c == ';' || c == '\'' || c == '"';
}

// Only whole numbers match: in "1, 12;3", type 2 is not listed but type 12 is.
bool ListsType(std::string_view types, std::string_view number) {
  for (size_t start = 0; start < types.size();) {
    if (SeparatesTypes(types[start])) {
      ++start;
      continue;
    }
    size_t end = start;
    while (end < types.size() && !SeparatesTypes(types[end])) ++end;
    if (types.substr(start, end - start) == number) return true;
    start = end;
  }
  return false;
}

GroupList GroupsForType(std::span<const TQueryGroupRecord> groups, int32_t type) {
  const std::string number = std::to_string(type);
  GroupList found;
  for (const TQueryGroupRecord& group : groups)
    if (ListsType(group.GroupTypes, number)) found.push_back(&group);
  return found;
}

bool SomeGroupAsks(const GroupList& groups, std::string_view key) {
  // The key is searched with "=" after it, so a group asking "?SIZE2=" is not taken as asking key
  // "SIZE".
  const std::string question = '?' + std::string(key) + '=';
  return std::ranges::any_of(
      groups, [&](const TQueryGroupRecord* g) { return g->GroupAnswers.find(question) != std::string::npos; });
}

bool SomeGroupChooses(const GroupList& groups, const TagGroup& tag) {
  return std::ranges::any_of(tag.Values, [&](const std::string& value) {
    return std::ranges::any_of(
        groups, [&](const TQueryGroupRecord* g) { return AnswersChoose(g->GroupAnswers, tag.Key, value); });
  });
}

// "?" + key as a whole key of the tags: "?LEN" is not found in "?LENGTH=".
bool TagsName(std::string_view tags, std::string_view key) {
  const std::string mark = '?' + std::string(key);
  for (size_t at = tags.find(mark); at != std::string_view::npos; at = tags.find(mark, at + 1)) {
    const size_t end = at + mark.size();
    if (end == tags.size() || IsInterfaceDelimiter(tags[end])) return true;
  }
  return false;
}

// Every key the answers hold is a question the tags must speak to. A control
// without a name asks nothing a tag could name.
bool TagsAnswerEveryKey(std::string_view tags, std::string_view answers) {
  for (size_t mark = answers.find('?'); mark != std::string_view::npos; mark = answers.find('?', mark + 1)) {
    const std::string key = NextInterfaceToken(answers.substr(mark + 1)).text;
    if (!key.empty() && !TagsName(tags, key)) return false;
  }
  return true;
}

}  // namespace

bool TemplatePassesFilter(std::span<const TQueryGroupRecord> groups, int32_t type, std::string_view tags) {
  const GroupList forType = GroupsForType(groups, type);
  // When no group is for the type, no query restricts it, so the template passes.
  if (forType.empty()) return true;
  for (const TagGroup& tag : ReadTagGroups(tags))
    if (SomeGroupAsks(forType, tag.Key) && !SomeGroupChooses(forType, tag)) return false;
  return std::ranges::all_of(forType, [&](const TQueryGroupRecord* g) {
    // The second rule runs from the answers' side, so a group's answered key with no tag naming it
    // rejects the template.
    return IsUnanswered(g->GroupAnswers) || TagsAnswerEveryKey(tags, g->GroupAnswers);
  });
}

}  // namespace lumena
