#pragma once
// The three files of the queries window ("QUERIES.TXT", "QUIZES.TXT",
// "QUIZRES.TXT"): lines of HTML between "$" directives. The group and quiz
// lists come from the directives' headers; a page is the text lines that the
// directives switch on for one group or quiz.
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_error.h"
#include "templates/queries.h"

namespace lumena {

inline constexpr std::string_view kQueriesFileName = "QUERIES.TXT";
inline constexpr std::string_view kQuizzesFileName = "QUIZES.TXT";
inline constexpr std::string_view kQuizResultsFileName = "QUIZRES.TXT";

// A directive without a token it needs. what() is the warning box's text: the
// file and line on the first line, the message after a CR.
class EQueryFilesError : public EFormatError {
 public:
  EQueryFilesError(std::string_view fileName, int line, const std::string& detail);
  int Line() const { return line_; }
  const std::string& Detail() const { return detail_; }

 private:
  int line_;
  std::string detail_;
};

class EErrorInQueryFile : public EQueryFilesError {
 public:
  EErrorInQueryFile(int line, const std::string& detail) : EQueryFilesError(kQueriesFileName, line, detail) {}
};

class EErrorInQuizFile : public EQueryFilesError {
 public:
  EErrorInQuizFile(int line, const std::string& detail) : EQueryFilesError(kQuizzesFileName, line, detail) {}
};

class EErrorInQuizResFile : public EQueryFilesError {
 public:
  EErrorInQuizResFile(int line, const std::string& detail) : EQueryFilesError(kQuizResultsFileName, line, detail) {}
};

// One of the three files in the queries folder, in whatever letter case it
// has there.
std::filesystem::path QueryFilePath(const std::filesystem::path& queriesFolder, std::string_view fileName);
// The lines of a file; EFileError ("File ... is missing") when it cannot be
// opened.
std::vector<std::string> ReadQueryFileLines(const std::filesystem::path& file);

// The groups that "$GROUP_HEADER" lines declare (id upper case, name, types),
// handed on one at a time in file order, so that after an error
// (EErrorInQueryFile) the caller has those declared before it.
void ReadDeclaredGroups(std::span<const std::string> lines, const std::function<void(TQueryGroupRecord)>& declared);
// The quizzes of "$QUIZ_HEADER" lines (id, name); EErrorInQuizFile.
void ReadDeclaredQuizzes(std::span<const std::string> lines, const std::function<void(TQuizRecord)>& declared);

// The page of one group of "QUERIES.TXT" or one quiz of "QUIZES.TXT": the
// text lines the directives switch on, without their leading blanks.
std::vector<std::string> AssembleGroupPage(std::span<const std::string> lines, std::string_view groupId);
std::vector<std::string> AssembleQuizPage(std::span<const std::string> lines, std::string_view quizId);

struct QuizResultPage {
  std::vector<std::string> Lines;
  std::vector<std::string> Accepted;  // answer ids, in the order accepted
};

// The result page of a quiz from "QUIZRES.TXT". "$ANSWER" lines accept answer
// ids by conditions over the quiz's answers; a sub-answer ("A.B") is weighed
// only once its parent ("A") was accepted above it. A quiz not among
// `quizzes` meets no condition. Throws EErrorInQuizResFile.
QuizResultPage AssembleQuizResultPage(std::span<const std::string> lines, std::string_view quizId,
                                      std::span<const TQuizRecord> quizzes);

}  // namespace lumena
