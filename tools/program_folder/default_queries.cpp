/*
 * Writes the queries window's three text files from constant tables: the filter groups, the season
 * quiz and its result rules. QuestionsFile builds the lines for a set of pages. AddPage wraps each
 * page in its header and footer directives, and AddControls gives the HTML inputs that follow each
 * $QUERY line. QuizResultsFile turns each rule into an $ANSWER line plus its HTML, and WriteLines
 * joins the lines and writes them.
 */
#include "default_queries.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"
#include "templates/queries_file.h"

namespace lumena::tools {

namespace {

// The value is what the input carries, the label is the text after it, and checked says whether it
// starts selected.
struct Choice {
  std::string_view value;
  std::string_view label;
  bool checked;
};

// All choices of a question share its id as their input name.
struct Question {
  std::string_view id;  // the controls' name: the tag key it answers
  std::string_view title;
  bool several;  // check boxes rather than radio buttons
  std::vector<Choice> choices;
};

struct QuestionPage {
  std::string_view id;
  std::string_view name;
  std::string_view types;  // the template types a group filters; none for a quiz
  std::string_view intro;
  std::vector<Question> questions;
};

// Every answer checked at first lets every template through, so that the
// filter narrows only what the user changes.
const QuestionPage kGroups[] = {
    {"HAIR",
     "Hairstyles",
     "1",
     "Tell us about your face and your hair, and the templates window offers the hairstyles that suit you.",
     {{"FACE",
       "The shape of your face",
       false,
       {{"oval", "Oval", true},
        {"round", "Round", false},
        {"square", "Square", false},
        {"heart", "Heart-shaped", false},
        {"oblong", "Long and narrow", false}}},
      {"LENGTH",
       "Lengths you would wear",
       true,
       {{"short", "Short", true}, {"medium", "Medium", true}, {"long", "Long", true}, {"updo", "Put up", true}}},
      {"TEXTURE",
       "Your hair falls",
       true,
       {{"straight", "Straight", true}, {"wavy", "In waves", true}, {"curly", "In curls", true}}}}},
    {"LIPS",
     "Lips",
     "4",
     "Choose where you are going and the tones you like, and see the lip colours for it.",
     {{"OCCASION",
       "The occasion",
       true,
       {{"day", "Day", true}, {"evening", "Evening", true}, {"party", "Party", true}}},
      {"TONE",
       "Tones you like",
       true,
       {{"warm", "Warm: coral, nude, mocha", true},
        {"cool", "Cool: rose, berry, red", true},
        {"neutral", "Neutral", true}}}}},
};

// With no types, the quiz header carries only id and name; the undertone, contrast and eye
// questions start with nothing checked, while the lips question starts on the soft colour.
const QuestionPage kSeasonQuiz = {
    "SEASON",
    "Your colour season",
    {},
    "Answer in daylight, without make-up, and learn which colours flatter you.",
    {{"UNDERTONE",
      "The veins on your wrist look",
      false,
      {{"warm", "Green: gold jewellery flatters you", false}, {"cool", "Blue or purple: silver flatters you", false}}},
     {"CONTRAST",
      "Between your hair, skin and eyes the contrast is",
      false,
      {{"soft", "Soft", false}, {"strong", "Strong", false}}},
     {"EYES", "Your eyes are", false, {{"light", "Light", false}, {"deep", "Deep", false}}},
     {"LIPS", "On your lips you like", false, {{"soft", "A soft colour", true}, {"bold", "A bold colour", false}}}}};

// An answer id, its condition over the quiz's answers and what it shows.
struct ResultRule {
  // A dotted id such as WARM.SPRING marks a sub-answer of WARM.
  std::string_view answer;
  // Either ?KEY=VALUE over the quiz's answers, or $ACCEPTED and $REJECTED over other answer ids,
  // written out as it stands.
  std::string_view condition;
  std::string_view html;
};

// A season's sub-answer is weighed only once its undertone was accepted.
const ResultRule kSeasonResults[] = {
    {"WARM", "?UNDERTONE=WARM", "<p>Your colouring is <b>warm</b>: golden and peachy tones bring it to life.</p>"},
    {"WARM.SPRING", "?CONTRAST=SOFT ?EYES=LIGHT",
     "<h3>Spring</h3><p>Clear, light and warm. Try the coral shine or the nude satin lips, a peach blush and "
     "honey waves.</p>"},
    {"WARM.AUTUMN", "$REJECTED WARM.SPRING",
     "<h3>Autumn</h3><p>Rich and warm. Try the mocha lips, golden lids and chestnut or copper hair.</p>"},
    {"COOL", "?UNDERTONE=COOL", "<p>Your colouring is <b>cool</b>: rosy and blue-based tones suit it.</p>"},
    {"COOL.SUMMER", "?CONTRAST=SOFT",
     "<h3>Summer</h3><p>Soft and cool. Try the rose gloss or the soft pink lips and a platinum bob.</p>"},
    {"COOL.WINTER", "$REJECTED COOL.SUMMER",
     "<h3>Winter</h3><p>Clear and striking. Try the berry matte lips, a smoky eye and the blue-black bob.</p>"},
    {"COOL.WINTER.RED", "?LIPS=BOLD", "<p>You carry a bold lip well: the classic red is yours.</p>"},
    {"NONE", "$REJECTED WARM COOL", "<p>Tell us how the veins on your wrist look to learn your season.</p>"},
    {"GOLD", "$ACCEPTED WARM", "<h3>Jewellery</h3><p>Gold hoops and pearls on gold.</p>"},
    {"SILVER", "$ACCEPTED COOL", "<h3>Jewellery</h3><p>Silver hoops and sapphires on silver.</p>"},
};

// The HTML that follows $MAIN_HEADER and $MAIN_FOOTER in all three files.
constexpr std::string_view kPageHead = "<html><body>";
constexpr std::string_view kPageFoot = "</body></html>";

// Header directives take names and types in single quotes, so Hairstyles becomes 'Hairstyles'.
std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// For the LENGTH question's first choice this gives <input type="checkbox" name="LENGTH"
// value="short" checked> Short<br>; when several is false the inputs are radio buttons, so only
// one choice at a time can be selected.
void AddControls(std::vector<std::string>& lines, const Question& question) {
  lines.push_back("<p><b>" + std::string(question.title) + "</b><br>");
  for (const Choice& choice : question.choices)
    lines.push_back("<input type=\"" + std::string(question.several ? "checkbox" : "radio") + "\" name=\"" +
                    std::string(question.id) + "\" value=\"" + std::string(choice.value) + "\"" +
                    (choice.checked ? " checked" : "") + "> " + std::string(choice.label) + "<br>");
  lines.push_back("</p>");
}

// One page between its header and footer directives: "GROUP" or "QUIZ".
void AddPage(std::vector<std::string>& lines, std::string_view kind, const QuestionPage& page) {
  // For HAIR this gives $GROUP_HEADER HAIR 'Hairstyles' '1'; the season quiz, with no types, gets
  // $QUIZ_HEADER SEASON 'Your colour season'.
  std::string header = "$" + std::string(kind) + "_HEADER " + std::string(page.id) + " " + Quoted(page.name);
  if (!page.types.empty()) header += " " + Quoted(page.types);
  lines.push_back(header);
  lines.push_back("<h2>" + std::string(page.name) + "</h2>");
  lines.push_back("<p>" + std::string(page.intro) + "</p>");
  for (const Question& question : page.questions) {
    // Each $QUERY line, such as $QUERY HAIR FACE, names the page and the question and comes before
    // that question's controls.
    lines.push_back("$QUERY " + std::string(page.id) + " " + std::string(question.id));
    AddControls(lines, question);
  }
  lines.push_back("$" + std::string(kind) + "_FOOTER " + std::string(page.id));
}

// The pages share one form in one document.
std::vector<std::string> QuestionsFile(std::string_view comment, std::string_view kind,
                                       std::span<const QuestionPage> pages) {
  std::vector<std::string> lines = {"# " + std::string(comment), "$MAIN_HEADER", std::string(kPageHead), "<form>"};
  for (const QuestionPage& page : pages) AddPage(lines, kind, page);
  // $MAIN_FOOTER comes before the closing form and page tags, just as $MAIN_HEADER comes before
  // the opening ones.
  lines.insert(lines.end(), {"$MAIN_FOOTER", "</form>", std::string(kPageFoot)});
  return lines;
}

// Only the season quiz gets results: after its header and heading, each rule gives an $ANSWER line
// such as $ANSWER SEASON WARM ?UNDERTONE=WARM, with its HTML on the next line.
std::vector<std::string> QuizResultsFile() {
  const std::string id(kSeasonQuiz.id);
  std::vector<std::string> lines = {
      "# The result page of each quiz: an $ANSWER shows what follows it when its condition holds.", "$MAIN_HEADER",
      std::string(kPageHead), "$QUIZ_HEADER " + id, "<h2>" + std::string(kSeasonQuiz.name) + "</h2>"};
  // Rules keep the table's order, in which each rule that names other answers through $ACCEPTED or
  // $REJECTED comes after those answers.
  for (const ResultRule& rule : kSeasonResults) {
    lines.push_back("$ANSWER " + id + " " + std::string(rule.answer) + " " + std::string(rule.condition));
    lines.push_back(std::string(rule.html));
  }
  lines.insert(lines.end(),
               {"$QUIZ_FOOTER " + id, "<p>Find these looks in the templates window and among the ready looks.</p>",
                "$MAIN_FOOTER", std::string(kPageFoot)});
  return lines;
}

// Every line, the last one too, ends with CRLF, and the whole text goes to WriteFileAtomically in
// one call.
void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  WriteFileAtomically(file, text);
}

}  // namespace

void WriteDefaultQueries(const std::filesystem::path& queriesFolder) {
  // The folder and its parents are made first so that the three writes find it; create_directories
  // throws if it cannot make them.
  std::filesystem::create_directories(queriesFolder);
  WriteLines(queriesFolder / kQueriesFileName,
             QuestionsFile("Questions that narrow the templates window to what suits you.", "GROUP", kGroups));
  WriteLines(queriesFolder / kQuizzesFileName,
             QuestionsFile("Quizzes; their results are in QUIZRES.TXT.", "QUIZ", std::span(&kSeasonQuiz, 1)));
  WriteLines(queriesFolder / kQuizResultsFileName, QuizResultsFile());
}

}  // namespace lumena::tools
