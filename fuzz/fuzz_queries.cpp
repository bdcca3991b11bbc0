// The files of the queries window on arbitrary text: every line read as a
// line of "QUERIES.TXT", "QUIZES.TXT" and "QUIZRES.TXT", the first line's
// first token as the group or quiz wanted, each quiz answered by a line
// counted from the last. Only the files' own errors may leave a reading; a
// page holds only text lines of the input, in order; an accepted sub-answer's
// parent was accepted before it. The filter then runs with every line as a
// group's answers and as a template's tags.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/interface_token.h"
#include "platform/text.h"
#include "templates/queries_file.h"
#include "templates/query_filter.h"

namespace {

using namespace lumena;

// Enough lines to reach every directive, few enough to stay fast.
constexpr size_t kFilterLines = 32;

std::string_view WithoutLeadingBlanks(std::string_view line) {
  while (!line.empty() && static_cast<unsigned char>(line.front()) <= ' ') line.remove_prefix(1);
  return line;
}

void CheckPageLines(const std::vector<std::string>& lines, const std::vector<std::string>& page) {
  auto next = lines.begin();
  for (const std::string& pageLine : page) {
    next = std::find_if(next, lines.end(), [&](const std::string& l) { return WithoutLeadingBlanks(l) == pageLine; });
    if (next == lines.end() || pageLine.empty() || NextInterfaceToken(pageLine).text.empty()) std::abort();
    ++next;
  }
}

void CheckAnswerTree(const std::vector<std::string>& accepted) {
  for (auto id = accepted.begin(); id != accepted.end(); ++id) {
    const size_t dot = id->rfind('.');
    if (dot != std::string::npos && std::find(accepted.begin(), id, id->substr(0, dot)) == id) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string id = lines.empty() ? std::string() : ToUpper(NextInterfaceToken(lines[0]).text);
  std::vector<TQueryGroupRecord> groups;
  std::vector<TQuizRecord> quizzes;
  try {
    ReadDeclaredGroups(lines, [&](TQueryGroupRecord g) { groups.push_back(std::move(g)); });
  } catch (const EErrorInQueryFile&) {
  }
  try {
    ReadDeclaredQuizzes(lines, [&](TQuizRecord q) { quizzes.push_back(std::move(q)); });
  } catch (const EErrorInQuizFile&) {
  }
  try {
    CheckPageLines(lines, AssembleGroupPage(lines, id));
  } catch (const EErrorInQueryFile&) {
  }
  try {
    CheckPageLines(lines, AssembleQuizPage(lines, id));
  } catch (const EErrorInQuizFile&) {
  }
  for (size_t i = 0; i < quizzes.size(); ++i)
    quizzes[i].QuizAnswers = ToUpper(lines[lines.size() - 1 - i % lines.size()]);
  try {
    const QuizResultPage result = AssembleQuizResultPage(lines, id, quizzes);
    CheckPageLines(lines, result.Lines);
    CheckAnswerTree(result.Accepted);
  } catch (const EErrorInQuizResFile&) {
  }
  const size_t filterLines = std::min(lines.size(), kFilterLines);
  for (size_t i = 0; i < filterLines; ++i) {
    for (TQueryGroupRecord& g : groups) g.GroupAnswers = ToUpper(lines[i]);
    for (size_t t = 0; t < filterLines; ++t)
      TemplatePassesFilter(groups, static_cast<int32_t>(lines[t].size() % 16), ToUpper(lines[t]));
  }
  return 0;
}
