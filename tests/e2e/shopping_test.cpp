// The shopping list as a user meets it: the auburn curls laid on the
// adjusted sample and tinted auburn from the palette give two rows, the
// look's and the tint's; the postal code typed turns one shop green; a click
// on a web address hands it to the browser; the list prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "e2e/support/looks.h"
#include "platform/shell_open.h"
#include "templates/shop_list_window_layout.h"

namespace lumena::e2e {
namespace {

namespace fs = std::filesystem;

// The auburn curls: the hairstyles' sixth cell, after the type's own.
constexpr int kAuburnCurlsCell = 5;
// The natural hair palette's auburn, the fourth swatch; the default shops
// sell it as a product of its own.
constexpr int kAuburnSwatch = 4;
// The shops column and the addresses column of the grid.
constexpr int kShopsLeft = kShopGridColumns[0], kAddressLeft = kShopGridColumns[0] + kShopGridColumns[1];

bool IsGreen(QRgb c) { return qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 40; }

class ShoppingTest : public LooksTest {
 protected:
  ScreenRect WaitForShopList() {
    std::optional<ShownWindow> shown;
    EXPECT_TRUE(WaitUntil([&] { return (shown = screen_.Window(kShopListWindowLayout)).has_value(); }))
        << "the shopping list never showed";
    EXPECT_TRUE(shown && WaitUntil([&] { return screen_.Drawn(shown->rect) && x_.HasKeyboardFocus(shown->id); }));
    if (shown) id_ = shown->id;
    return shown ? shown->rect : ScreenRect{};
  }

  // The lines of a column of the grid that show a pixel passing `test`, as
  // the screen rows where each begins.
  std::vector<int> LinesIn(const ScreenRect& window, int left, int width, const std::function<bool(QRgb)>& test) {
    const QImage screen = x_.GrabScreen();
    const int from = window.left + kShopGridBox.left + left + 4, to = from + width - 8;
    const auto shows = [&](int y) {
      for (int x = from; x < to; ++x)
        if (test(screen.pixel(x, y))) return true;
      return false;
    };
    std::vector<int> lines;
    bool inLine = false;
    for (int y = window.top + kShopGridBox.top; y < window.top + kShopGridBox.top + kShopGridBox.height; ++y) {
      const bool found = shows(y);
      if (found && !inLine) lines.push_back(y);
      inLine = found;
    }
    return lines;
  }

  std::string PrintedText(const fs::path& pdf) const {
    const fs::path text = run_.Home() / "shopping.txt";
    if (!fs::exists(pdf) || RunAndWait({"pdftotext", "-layout", pdf.string(), text.string()}) != 0) return {};
    std::ifstream in(text);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  XWindowId id_ = 0;
};

TEST_F(ShoppingTest, AUserFindsTheShopsOfTintedCurlsNearbyOpensOneAndPrintsTheList) {
  const fs::path pdf = run_.Home() / "shopping.pdf";
  run_.SetEnvironment("LUMENA_PRINT_TO_PDF", pdf.string());
  ASSERT_NO_FATAL_FAILURE(LayTheSampleFace());
  ASSERT_NO_FATAL_FAILURE(LayAHairstyle(kAuburnCurlsCell));
  const QRgb laid = ShownAt(kSampleHair);
  ASSERT_TRUE(WaitUntil([&] {
    return screen_.PixelAt(Swatch(kAuburnSwatch).x(), Swatch(kAuburnSwatch).y()) == (qRgb(185, 55, 20) & 0xFFFFFFu);
  })) << "the auburn swatch never showed";
  x_.MoveTo(Swatch(kAuburnSwatch).x(), Swatch(kAuburnSwatch).y());
  x_.Click(Swatch(kAuburnSwatch).x(), Swatch(kAuburnSwatch).y());
  ASSERT_TRUE(WaitUntil([&] { return !Near(ShownAt(kSampleHair), laid); })) << "the hair kept its colour";

  ClickWhenShown("ButtonShopping");
  const ScreenRect window = WaitForShopList();
  // The tint's row shows its colour as a square.
  const auto auburn = [](QRgb c) { return (c & 0xFFFFFFu) == (qRgb(185, 55, 20) & 0xFFFFFFu); };
  EXPECT_EQ(LinesIn(window, 0, kShopGridColumns[0], auburn).size(), 1u) << "the tint's square";
  const auto dark = [](QRgb c) { return qGray(c) < 100; };
  ASSERT_TRUE(WaitUntil([&] { return LinesIn(window, kShopsLeft, kShopGridColumns[1], dark).size() >= 5; }))
      << "the header and two shops in each of the two rows";
  EXPECT_TRUE(LinesIn(window, kShopsLeft, kShopGridColumns[1], IsGreen).empty());
  screen_.Screenshot("shopping-list");

  // Curl and Colour, at 20095, sells the curls (first) and the tint (second).
  const ScreenRect zip{window.left + kZipEditBox.left, window.top + kZipEditBox.top, kZipEditBox.width,
                       kZipEditBox.height};
  x_.MoveTo(zip.CentreX(), zip.CentreY());
  x_.Click(zip.CentreX(), zip.CentreY());
  ASSERT_TRUE(WaitUntil([&] { return x_.HasKeyboardFocus(id_); }));
  x_.Type("20095");
  std::vector<int> green;
  ASSERT_TRUE(WaitUntil([&] {
    return (green = LinesIn(window, kShopsLeft, kShopGridColumns[1], IsGreen)).size() == 2;
  })) << "one shop's line in each row";
  EXPECT_EQ(LinesIn(window, kAddressLeft, kShopGridColumns[2], IsGreen), green);
  EXPECT_EQ(LinesIn(window, kAddressLeft + kShopGridColumns[2], kShopGridColumns[3], IsGreen), green);
  screen_.Screenshot("shopping-list-postal-code");

  // The shop's web address, clicked, goes to the browser.
  const QPoint address{window.left + kShopGridBox.left + kAddressLeft + 40, green.front() + 4};
  x_.MoveTo(address.x(), address.y());
  x_.Click(address.x(), address.y());
  const std::vector<std::string> opened{"xdg-open https://curl-colour.example.com"};
  EXPECT_TRUE(WaitUntil([&] { return run_.OutsideProgramCalls("xdg-open") == opened; }))
      << "the browser never got the shop's address";
  const auto blue = [](QRgb c) { return qBlue(c) > qRed(c) + 80 && qBlue(c) > qGreen(c) + 80; };
  EXPECT_EQ(LinesIn(window, kAddressLeft, kShopGridColumns[2], blue), std::vector<int>{green.front()})
      << "the address under the pointer shows blue";
  screen_.Screenshot("shopping-list-address");

  // Printed, the list keeps its two rows in order.
  screen_.ClickControl(window, kShopListWindowLayout, "ButtonPrint");
  std::string text;
  ASSERT_TRUE(WaitUntil([&] { return (text = PrintedText(pdf)).find("Tint Supply") != std::string::npos; }))
      << "nothing was printed";
  std::vector<size_t> at;
  for (const char* line : {"Postal code", "Curl and Colour Studio", "Tint Supply Company", "Tint Supply Company",
                           "Curl and Colour Studio"})
    at.push_back(text.find(line, at.empty() ? 0 : at.back() + 1));
  EXPECT_TRUE(std::ranges::none_of(at, [](size_t p) { return p == std::string::npos; }) && std::ranges::is_sorted(at))
      << text;
  EXPECT_EQ(text.find("Curl and Colour Studio", at.back() + 1), std::string::npos) << "no third row\n" << text;
  // The printed page beside the screenshots, to look at.
  const fs::path printed = fs::path(LUMENA_BINARY_DIR) / "screenshots" / "e2e-shopping-printed";
  EXPECT_EQ(RunAndWait({"pdftoppm", "-r", "60", "-singlefile", "-png", pdf.string(), printed.string()}), 0);

  screen_.ClickControl(window, kShopListWindowLayout, "ButtonExit");
  EXPECT_TRUE(WaitUntil([&] { return !screen_.Window(kShopListWindowLayout); })) << "the list stayed";
}

}  // namespace
}  // namespace lumena::e2e
