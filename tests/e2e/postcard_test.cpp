// The postcard as a user makes it from the internet menu: the work's image
// sized by a corner, stretched by a middle, moved and turned on the card;
// a shadowed text typed in; elements dragged onto each other in the list
// changing which lies in front; a tiled picture for the background chosen by
// typing its name; Esc asks before a changed card goes and No keeps it; the
// card saved as PNG is the card on the screen.
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <thread>

#include "e2e/support/work_on_desk.h"
#include "internet/inet_modes_window_layout.h"
#include "output/postcard_back_window_layout.h"
#include "output/postcard_text_window_layout.h"
#include "platform/shell_open.h"

namespace lumena::e2e {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBackgroundDialog = "A picture for the background";
constexpr std::string_view kSavePostcardDialog = "Save the postcard";
constexpr QRgb kWhite = 0xFFFFFF, kTextBlack = 0, kShadowGrey = 0x808080, kTileGreen = 0x00A000,
               kTileMagenta = 0xE000E0;
constexpr int kTileWidth = 200;

QRgb Rgb(QRgb c) { return c & 0xFFFFFFu; }

class PostcardTest : public WorkOnDeskTest {
 protected:
  // The two-layer work's full image is 200 x 200, centred on the card at
  // (141, 140); the postcard shows once the image's blue corner is drawn.
  ScreenRect OpenPostcard() {
    ClickWhenShown("ButtonInternet");
    const auto menu = WaitForWindow(kInetModesWindowLayout);
    if (!menu) return {};
    screen_.Screenshot("postcard-internet-menu");
    screen_.ClickControl(menu->rect, kInetModesWindowLayout, "ButtonPostcard");
    const auto card = WaitForWindow(kPostCardWindowLayout);
    if (!card) return {};
    card_ = card->rect;
    EXPECT_TRUE(WaitUntil([&] { return Near(CardPixel(150, 150), kBlueShown); })) << "the card shows no work";
    EXPECT_FALSE(screen_.Window(kInetModesWindowLayout)) << "the menu stays under the postcard";
    return card_;
  }
  QPoint OnCard(int x, int y) const { return {card_.left + kCardPlace.left + x, card_.top + kCardPlace.top + y}; }
  QRgb CardPixel(int x, int y) const {
    const QPoint p = OnCard(x, y);
    return Rgb(screen_.PixelAt(p.x(), p.y()));
  }
  QImage CardShown() const {
    return x_.GrabScreen().copy(card_.left + kCardPlace.left, card_.top + kCardPlace.top, kCardPlace.width,
                                kCardPlace.height);
  }
  // Drags across the card in steps of (dx, dy), each given time to arrive
  // as a hand's movement does.
  void DragOnCard(QPoint from, int steps, int dx, int dy) {
    const QPoint start = OnCard(from.x(), from.y());
    x_.MoveTo(start.x(), start.y());
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    x_.Press(1);
    for (int i = 1; i <= steps; ++i) {
      x_.MoveTo(start.x() + i * dx, start.y() + i * dy);
      std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    x_.Release(1);
  }
  // The middle of a row of the element list (rows 14 pixels high).
  QPoint ListRow(int row) const {
    return {card_.left + kElementListBox.left + 40, card_.top + kElementListBox.top + 9 + row * 14};
  }
  void DragInList(int from, int to) {
    const QPoint start = ListRow(from), end = ListRow(to);
    x_.MoveTo(start.x(), start.y());
    x_.Press(1);
    x_.MoveTo(end.x(), (start.y() + end.y()) / 2);
    x_.MoveTo(end.x(), end.y());
    x_.Release(1);
  }
  static int DifferingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) count += Rgb(a.pixel(x, y)) != Rgb(b.pixel(x, y));
    return count;
  }
  // Counts the card's pixels of a colour inside a rectangle of the card.
  int CountOnCard(const QImage& card, QRect area, QRgb colour) const {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) count += Rgb(card.pixel(x, y)) == colour;
    return count;
  }
  // A picture 200 x 150 of green with a magenta band down its left 10 pixels.
  fs::path WriteTile() const {
    QImage tile(kTileWidth, 150, QImage::Format_RGB32);
    tile.fill(QColor::fromRgb(kTileGreen));
    for (int y = 0; y < tile.height(); ++y)
      for (int x = 0; x < 10; ++x) tile.setPixel(x, y, kTileMagenta);
    const fs::path file = run_.Home() / "tile.png";
    EXPECT_TRUE(tile.save(QString::fromStdString(file.string())));
    return file;
  }

  QImage Grab(const ScreenRect& r) const { return x_.GrabScreen().copy(r.left, r.top, r.width, r.height); }
  // Text shows inside a box's frame.
  int DarkPixels(const ScreenRect& r) const {
    const QImage shown = Grab({r.left + 4, r.top + 4, r.width - 8, r.height - 8});
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) count += qGray(shown.pixel(x, y)) < 80;
    return count;
  }

  ScreenRect card_;
};

TEST_F(PostcardTest, TheWorkIsShapedOnACardWithATextAndATiledBackgroundAndSavedAsShown) {
  const fs::path pdf = run_.Home() / "card.pdf";
  run_.SetEnvironment("LUMENA_PRINT_TO_PDF", pdf.string());
  StartOnTwoLayers();
  OpenPostcard();
  ASSERT_NE(card_, ScreenRect{});
  EXPECT_EQ(CardPixel(20, 20), kWhite);
  screen_.Screenshot("postcard-opened");

  // The bottom-right corner dragged 50 pixels out along the diagonal: 250 x 250.
  ASSERT_EQ(CardPixel(380, 378), kWhite);
  DragOnCard({341, 340}, 10, 5, 5);
  ASSERT_TRUE(WaitUntil([&] { return Near(CardPixel(380, 378), kBlueShown); })) << "the corner did not size the image";
  // The right side's middle dragged 50 pixels right: 300 wide.
  ASSERT_EQ(CardPixel(430, 200), kWhite);
  DragOnCard({391, 265}, 10, 5, 0);
  ASSERT_TRUE(WaitUntil([&] { return Near(CardPixel(430, 200), kBlueShown); })) << "the middle did not stretch it";
  // Moved by (-60, -50) from inside: (81, 90) to (381, 340).
  DragOnCard({291, 265}, 10, -6, -5);
  ASSERT_TRUE(WaitUntil([&] { return Near(CardPixel(100, 100), kBlueShown) && CardPixel(420, 370) == kWhite; }))
      << "the image did not follow the mouse";
  // Six steps of 5 pixels down right of the centre turn it 30 degrees
  // clockwise about (231, 215): the top-left corner leaves its place and
  // the top-right corner swings out to the right.
  ASSERT_EQ(CardPixel(405, 195), kWhite);
  DragOnCard({460, 215}, 6, 0, 5);
  EXPECT_TRUE(WaitUntil([&] { return Near(CardPixel(405, 195), kBlueShown) && CardPixel(88, 97) == kWhite; }))
      << "the image did not turn";
  screen_.Screenshot("postcard-image-shaped");

  // A text typed with the largest shadow, added at the card's top left.
  screen_.ClickControl(card_, kPostCardWindowLayout, "ButtonAddText");
  const auto text = WaitForWindow(kPostCardTextWindowLayout);
  ASSERT_TRUE(text);
  ASSERT_TRUE(WaitUntil([&] { return x_.HasKeyboardFocus(text->id); })) << "the text window has no keyboard";
  const ScreenRect memo{text->rect.left + kMemoTextBox.left, text->rect.top + kMemoTextBox.top, kMemoTextBox.width,
                        kMemoTextBox.height};
  ClickAt({memo.CentreX(), memo.CentreY()});
  x_.Type("Hello");
  ASSERT_TRUE(WaitUntil([&] { return DarkPixels(memo) > 20; })) << "nothing was typed";
  const ScreenRect shadow = LumenaScreen::Control(text->rect, kPostCardTextWindowLayout, "SliderShadowSize");
  const QImage unshadowed = Grab(shadow);
  ClickAt({shadow.left + shadow.width - 10, shadow.CentreY()});
  ASSERT_TRUE(WaitUntil([&] { return Grab(shadow) != unshadowed; })) << "the shadow slider did not move";
  screen_.Screenshot("postcard-text-window");
  screen_.ClickControl(text->rect, kPostCardTextWindowLayout, "ButtonOK");
  ASSERT_TRUE(WaitUntil([&] { return !screen_.Window(kPostCardTextWindowLayout); })) << "the text window stayed";
  ASSERT_TRUE(WaitUntil([&] {
    const QImage card = CardShown();
    return CountOnCard(card, {0, 0, 120, 60}, kTextBlack) > 20 && CountOnCard(card, {0, 0, 120, 60}, kShadowGrey) > 20;
  })) << "no black text with a grey shadow at the top left";

  // The image dragged onto the background in the list goes behind it, and
  // the background dragged back onto the image brings it to the front again.
  ASSERT_TRUE(Near(CardPixel(231, 215), kBlueShown));
  DragInList(1, 0);
  ASSERT_TRUE(WaitUntil([&] { return CardPixel(231, 215) == kWhite; })) << "the background does not cover the image";
  DragInList(1, 0);
  ASSERT_TRUE(WaitUntil([&] { return Near(CardPixel(231, 215), kBlueShown); })) << "the image did not come back";

  // The background, double-clicked in the list, takes a tiled picture.
  const QPoint background = ListRow(0);
  x_.MoveTo(background.x(), background.y());
  x_.Click(background.x(), background.y());
  x_.Click(background.x(), background.y());
  const auto back = WaitForWindow(kPostCardBackWindowLayout);
  ASSERT_TRUE(back);
  screen_.ClickControl(back->rect, kPostCardBackWindowLayout, "ButtonTile");
  screen_.ClickControl(back->rect, kPostCardBackWindowLayout, "ButtonLoadImage");
  ASSERT_TRUE(TypeFileName(kBackgroundDialog, WriteTile().string())) << "the open dialog stayed";
  EXPECT_TRUE(WaitUntil([&] {
    return CardPixel(5, 460) == kTileMagenta && CardPixel(205, 460) == kTileMagenta &&
           CardPixel(405, 460) == kTileMagenta && CardPixel(100, 460) == kTileGreen;
  })) << "the picture is not tiled at x = 0, 200 and 400";
  screen_.Screenshot("postcard-background-window");
  screen_.ClickControl(back->rect, kPostCardBackWindowLayout, "ButtonExit");
  ASSERT_TRUE(WaitUntil([&] { return !screen_.Window(kPostCardBackWindowLayout); })) << "the window stayed";
  screen_.Screenshot("postcard-finished");

  // Esc asks about the changed card; No keeps it as it is. The window has
  // the keyboard again once clicked, below the list's elements.
  const QImage before = CardShown();
  ClickAt({card_.left + kElementListBox.left + 40, card_.top + kElementListBox.top + kElementListBox.height - 20});
  ASSERT_TRUE(WaitUntil([&] { return x_.HasKeyboardFocus(screen_.Window(kPostCardWindowLayout)->id); }));
  x_.Key("Escape");
  screen_.ClickControl(WaitForMessage(), kMessageWindowLayout, "ButtonNo");
  ASSERT_TRUE(WaitUntil([&] { return MessageGone(); }));
  ASSERT_TRUE(screen_.Window(kPostCardWindowLayout)) << "No closed the postcard";
  // The windows that went leave the card to be drawn again.
  EXPECT_TRUE(WaitUntil([&] { return DifferingPixels(CardShown(), before) == 0; }))
      << DifferingPixels(CardShown(), before) << " pixels changed";

  // Saved as PNG, the file holds what the card shows (no outline: the
  // background is the selected element).
  const fs::path saved = run_.Home() / "card.png";
  screen_.ClickControl(card_, kPostCardWindowLayout, "ButtonSave");
  ASSERT_TRUE(TypeFileName(kSavePostcardDialog, saved.string())) << "the save dialog stayed";
  ASSERT_TRUE(WaitUntil([&] { return fs::is_regular_file(saved); })) << "nothing was saved";
  QImage file;
  ASSERT_TRUE(WaitUntil([&] { return file.load(QString::fromStdString(saved.string()), "PNG"); }))
      << "the file is no PNG";
  ASSERT_EQ(file.size(), QSize(kCardPlace.width, kCardPlace.height));
  EXPECT_TRUE(WaitUntil([&] { return DifferingPixels(CardShown(), file) == 0; }))
      << DifferingPixels(CardShown(), file) << " pixels differ";

  // Printed, the card fills the page's width inside the margins, its tiled
  // background's green on paper, and stands in the page's middle.
  screen_.ClickControl(card_, kPostCardWindowLayout, "ButtonPrint");
  const fs::path printed = fs::path(LUMENA_BINARY_DIR) / "screenshots" / "e2e-postcard-page";
  ASSERT_TRUE(WaitUntil([&] {
    return fs::exists(pdf) &&
           RunAndWait({"pdftoppm", "-r", "30", "-singlefile", "-png", pdf.string(), printed.string()}) == 0;
  })) << "nothing was printed";
  const QImage page(QString::fromStdString(printed.string() + ".png"));
  ASSERT_FALSE(page.isNull());
  EXPECT_GT(page.height(), page.width()) << "not portrait";
  QRect green;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGreen(page.pixel(x, y)) > 120 && qRed(page.pixel(x, y)) < 60) green |= QRect(x, y, 1, 1);
  ASSERT_FALSE(green.isNull()) << "the card is not printed";
  EXPECT_GT(green.width(), page.width() * 3 / 4) << "the card does not fill the page's width";
  EXPECT_NEAR(green.center().y(), page.height() / 2, page.height() / 10) << "the card is not in the middle";

  // Saved and unchanged since: Esc closes without a question.
  ClickAt({card_.left + kElementListBox.left + 40, card_.top + kElementListBox.top + kElementListBox.height - 20});
  ASSERT_TRUE(WaitUntil([&] { return x_.HasKeyboardFocus(screen_.Window(kPostCardWindowLayout)->id); }));
  x_.Key("Escape");
  EXPECT_TRUE(WaitUntil([&] { return !screen_.Window(kPostCardWindowLayout); })) << "the postcard stayed";
  EXPECT_TRUE(MessageGone());
}

}  // namespace
}  // namespace lumena::e2e
