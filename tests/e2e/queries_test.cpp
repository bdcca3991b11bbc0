// Questions and quizzes as a user answers them: the main window's queries
// button opens the window; answered questions, with the filter on, narrow
// the hairstyles the templates window offers; a quiz's answers make its
// result page, which prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/support/looks.h"
#include "platform/shell_open.h"
#include "support/temp_folder.h"
#include "templates/queries_window_layout.h"

namespace lumena::e2e {
namespace {

namespace fs = std::filesystem;

// The page's radio buttons and check boxes are glyphs drawn in the links'
// blue, one at the start of each answer's line.
struct Glyph {
  ScreenRect rect;
  int pixels = 0;  // how much of it is drawn: a checked glyph has more
};

bool LinkBlue(QRgb c) { return qBlue(c) - std::max(qRed(c), qGreen(c)) > 80; }

// The hairstyles page asks the face shape (five answers) before the lengths:
// medium, long and put up follow short.
constexpr size_t kLengthMedium = 6, kLengthUpdo = 8;
// The season quiz: the undertone, the contrast, the eyes and the lips, two
// answers each.
constexpr size_t kQuizAnswers = 8, kUndertoneCool = 1, kContrastStrong = 3, kLipsBold = 7;

class QueriesTest : public LooksTest {
 protected:
  ScreenRect OpenQueries() {
    screen_.ClickControl(screen_.MainWindow(), kMainWindowLayout, "ButtonQueries");
    std::optional<ShownWindow> shown;
    EXPECT_TRUE(WaitUntil([&] { return (shown = screen_.Window(kQueriesWindowLayout)).has_value(); }))
        << "the queries window never showed";
    return shown ? shown->rect : ScreenRect{};
  }

  // The glyphs shown in the viewer, in page order: each band of rows with
  // blue in it is one answer's glyph.
  std::vector<Glyph> Glyphs(const ScreenRect& window) const {
    // Inside the viewer's frame, which may show its focus in a blue of its own.
    const ScreenRect page{window.left + kQueriesPageBox.left + 4, window.top + kQueriesPageBox.top + 4,
                          kQueriesPageBox.width - 8, kQueriesPageBox.height - 8};
    const QImage shot = x_.GrabScreen().copy(page.left, page.top, page.width, page.height);
    std::vector<Glyph> glyphs;
    bool inGlyph = false;
    for (int y = 0; y < shot.height(); ++y) {
      int left = shot.width(), right = -1, pixels = 0;
      for (int x = 0; x < shot.width(); ++x)
        if (LinkBlue(shot.pixel(x, y))) {
          left = std::min(left, x);
          right = std::max(right, x);
          ++pixels;
        }
      if (pixels == 0) {
        inGlyph = false;
        continue;
      }
      if (!inGlyph) glyphs.push_back({{page.left + left, page.top + y, 0, 0}, 0});
      inGlyph = true;
      Glyph& glyph = glyphs.back();
      const int glyphRight = std::max(glyph.rect.left + glyph.rect.width - 1, page.left + right);
      glyph.rect.left = std::min(glyph.rect.left, page.left + left);
      glyph.rect.width = glyphRight - glyph.rect.left + 1;
      glyph.rect.height = page.top + y - glyph.rect.top + 1;
      glyph.pixels += pixels;
    }
    return glyphs;
  }

  // Clicks an answer's glyph and waits until it is drawn the other way.
  void Answer(const ScreenRect& window, size_t index) {
    std::vector<Glyph> glyphs = Glyphs(window);
    ASSERT_LT(index, glyphs.size()) << "no glyph " << index;
    const Glyph before = glyphs[index];
    x_.MoveTo(before.rect.CentreX(), before.rect.CentreY());
    x_.Click(before.rect.CentreX(), before.rect.CentreY());
    ASSERT_TRUE(WaitUntil([&] {
      glyphs = Glyphs(window);
      return index < glyphs.size() && glyphs[index].pixels != before.pixels;
    })) << "the glyph "
        << index << " kept its look";
  }

  // The grid's cell shows a look: the grid is white where it shows none.
  bool CellDrawn(const QImage& shot, const ScreenRect& templates, int index) const {
    const ScreenRect grid = LumenaScreen::Control(templates, kTemplatesWindowLayout, "ResImage");
    const int cellWidth = kGridWidth / 2, cellHeight = kGridHeight / 4;
    const int left = grid.left + index % 2 * cellWidth + 8, top = grid.top + index / 2 * cellHeight + 12;
    for (int y = top; y < top + cellHeight - 16; ++y)
      for (int x = left; x < left + cellWidth - 16; ++x)
        if ((shot.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) return true;
    return false;
  }
  // The first `count` cells of the grid show looks and the others none.
  bool GridShows(const ScreenRect& templates, int count) const {
    const QImage shot = x_.GrabScreen();
    for (int index = 0; index < 8; ++index)
      if (CellDrawn(shot, templates, index) != (index < count)) return false;
    return true;
  }
  QImage ShownCounter(const ScreenRect& templates) const {
    const ScreenRect label = LumenaScreen::Control(templates, kTemplatesWindowLayout, "LabelNumPartsShow");
    return x_.GrabScreen().copy(label.left, label.top, label.width, label.height);
  }

  // The text of the printed PDF once it is whole; empty before.
  std::string PrintedText(const fs::path& pdf) const {
    const fs::path text = run_.Home() / "printed.txt";
    if (!fs::exists(pdf) || RunAndWait({"pdftotext", "-q", pdf.string(), text.string()}) != 0) return {};
    return testing::ReadFile(text);
  }
};

TEST_F(QueriesTest, ShortHairAnsweredNarrowsTheHairstylesAndTheQuizResultPrints) {
  const fs::path pdf = run_.Home() / "quiz-result.pdf";
  run_.SetEnvironment("LUMENA_PRINT_TO_PDF", pdf.string());
  StartLumena();
  ScreenRect templates = OpenType(0);
  ASSERT_TRUE(WaitUntil([&] { return GridShows(templates, 8); })) << "the hairstyles fill the grid";
  const QImage allCounted = ShownCounter(templates);

  const ScreenRect queries = OpenQueries();
  ASSERT_TRUE(WaitUntil([&] { return Glyphs(queries).size() > kLengthUpdo; })) << "the hair questions never showed";
  screen_.Screenshot("queries-filter-mode");
  // Short alone: the other lengths, checked at first, are taken off.
  for (size_t length = kLengthMedium; length <= kLengthUpdo; ++length) Answer(queries, length);
  EXPECT_TRUE(GridShows(templates, 8)) << "the filter is still off";

  screen_.ClickControl(queries, kQueriesWindowLayout, "ButtonSetTemplatesFilter");
  EXPECT_TRUE(WaitUntil([&] { return GridShows(templates, 4); })) << "four short hairstyles";
  EXPECT_TRUE(WaitUntil([&] { return ShownCounter(templates) != allCounted; })) << "the counter kept its number";
  screen_.Screenshot("queries-short-hairstyles");

  // Opened again on the hairstyles, the templates window offers the same four.
  screen_.ClickControl(templates, kTemplatesWindowLayout, "ButtonExit");
  ASSERT_TRUE(WaitUntil([&] { return !screen_.Window(kTemplatesWindowLayout); }));
  templates = OpenType(0);
  EXPECT_TRUE(WaitUntil([&] { return GridShows(templates, 4); })) << "the filter stayed on";

  // The season quiz: cool veins, strong contrast and a bold lip make a winter.
  screen_.ClickControl(queries, kQueriesWindowLayout, "ButtonQuizMode");
  ASSERT_TRUE(WaitUntil([&] { return Glyphs(queries).size() == kQuizAnswers; })) << "the quiz never showed";
  for (const size_t answer : {kUndertoneCool, kContrastStrong, kLipsBold}) Answer(queries, answer);
  screen_.Screenshot("queries-quiz-answered");
  screen_.ClickControl(queries, kQueriesWindowLayout, "ButtonViewQuizResult");
  ASSERT_TRUE(WaitUntil([&] { return Glyphs(queries).empty(); })) << "the result never showed";
  screen_.Screenshot("queries-quiz-result");

  screen_.ClickControl(queries, kQueriesWindowLayout, "ButtonPrintQuizResult");
  std::string printed;
  ASSERT_TRUE(WaitUntil([&] { return (printed = PrintedText(pdf)).find("Jewellery") != std::string::npos; }))
      << "nothing was printed";
  EXPECT_NE(printed.find("Winter"), std::string::npos) << printed;
  EXPECT_NE(printed.find("the classic red is yours"), std::string::npos) << printed;
  EXPECT_NE(printed.find("Silver hoops"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("Summer"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("Spring"), std::string::npos) << printed;
  ExitByMouse();
}

}  // namespace
}  // namespace lumena::e2e
