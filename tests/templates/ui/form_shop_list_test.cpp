// The shopping list window on its own: its rows for the desk's layers, the
// shops of the typed postal code in green, the address under a press
// opened (and nothing else), and the list printed into a PDF read back.
#include "templates/ui/form_shop_list.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <functional>

#include "interface/interface_context.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/picture_control.h"
#include "platform/shell_open.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/print_target.h"
#include "shell/main_window_layout.h"
#include "support/temp_folder.h"
#include "templates/shop_list_window_layout.h"
#include "work/work_desk_test_host.h"

namespace lumena {
namespace {

namespace fs = std::filesystem;

// The print button shows the main window's own print cells.
constexpr const ControlLayout* kMainPrint = kMainWindowLayout.Control("ButtonPrint");
// The shop list's own print button; the static_assert below fails the build if its picture key,
// top cell, width or icon drift from the main window's print button.
constexpr const ControlLayout* kShopPrint = kShopListWindowLayout.Control("ButtonPrint");
static_assert(kMainPrint->pictureKey == kShopPrint->pictureKey && kMainPrint->cells.top == kShopPrint->cells.top &&
              kMainPrint->cells.width == kShopPrint->cells.width && kMainPrint->icon == kShopPrint->icon);

// Fields are id, postal code, name and address, with a header line starting with '#'. Shops 2 and
// 7 share 20095, shop 7 has a file: address and shop 8 has none; the tests below depend on each of
// these.
constexpr std::string_view kShops =
    "# id;postal code;name;address\r\n"
    "2;20095;Curl and Colour Studio;https://curl-colour.example.com\r\n"
    "6;99501;Tint Supply Company;https://tintsupply.example.com\r\n"
    "7;20095;Corner Chemist;file:///etc/passwd\r\n"
    "8;12345;Market Stall;\r\n";
// Each line is a key, either a source path or an R,G,B colour, followed by the ids of the shops
// that sell it, in order. The hair picture is sold by 2 then 6 and the auburn colour by 6 then 2,
// so the two rows list the same shops in opposite orders.
constexpr std::string_view kProducts =
    "Hair\\hair_curls_auburn.psd;2,6\r\n"
    "185,55,20;6,2\r\n"
    "Lips\\lips_odd.psd;7,8\r\n";
// Matches the "185,55,20" key above, so a layer tinted with it also gets a colour row.
constexpr uint32_t kAuburn = ColorValue(185, 55, 20);
// The x where column 2, the addresses, starts: the sum of the widths of columns 0 and 1.
constexpr int kAddressLeft = kShopGridColumns[0] + kShopGridColumns[1];

// Margins of 40 and 80 keep grey, anti-aliased text from counting as a highlight colour; dark
// means all three channels below 90, which is plain text.
bool IsGreen(QRgb c) { return qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 40; }
bool IsBlue(QRgb c) { return qBlue(c) > qRed(c) + 80 && qBlue(c) > qGreen(c) + 80; }
bool IsDark(QRgb c) { return qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90; }

// Both bounds are inclusive, as QRect's right() and bottom() are, and the scan stops at the first
// pixel that passes; an empty rectangle gives false.
bool AnyPixel(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (test(image.pixel(x, y))) return true;
  return false;
}

class FormShopListTest : public ::testing::Test {
 protected:
  // Any message box is answered with 7 and never shown. The opaque grey picture is wide enough for
  // four cells of kShopPrintSide and tall enough for a cell starting at kShopPrintCellTop, so the
  // print button always has cells to draw from.
  FormShopListTest() {
    // No skin in the test's folder: the window keeps its built-in look.
    SetBoxHandler([](BoxKind, const std::string&) { return 7; });
    CurrentInterface().AppFolder = folder_.Path();
    Picture cells(4 * kShopPrintSide, kShopPrintCellTop + kShopPrintSide);
    for (Pixel& p : cells.Pixels()) p = {60, 60, 60, 255};
    systemButtons_.SetPicture(std::move(cells));
    folder_.Write("shops.txt", kShops);
    folder_.Write("partshops.txt", kProducts);
  }
  // Clears the PDF variable, the interface context and the box handler so that no state carries
  // over into the next test.
  ~FormShopListTest() override {
    qunsetenv("LUMENA_PRINT_TO_PDF");
    CurrentInterface() = InterfaceContext();
    SetBoxHandler(nullptr);
  }

  // A new layer goes in front: the list shows it first.
  TLayer& AddLayer(const std::string& source, std::optional<uint32_t> tint = std::nullopt) {
    // The layer is 80 by 40, wider than it is tall; the first test relies on this when it expects
    // white above the picture.
    TLayer& layer = desk_.Add(380, 300, 80, 40, {200, 120, 40, 255});
    layer.SetSourcePath(source);
    // The tint is stored as a signed 32-bit colour parameter; without it the layer gives only a
    // picture row.
    if (tint) layer.SetParameter(ColourField::Color, static_cast<int32_t>(*tint));
    return layer;
  }

  // tell records each message in told_, and open records each address in opened_ and reports
  // success, so no address is really opened.
  ShopListServices Services() {
    return {desk_.desk,
            folder_.Path(),
            5,
            10,
            [this](const std::string& text) { told_.push_back(text); },
            [this](std::string_view address) {
              opened_.emplace_back(address);
              return true;
            }};
  }
  // shopping_'s pressed state shows whether the list counts as open.
  ShopListMainParts MainParts() { return {exit_, shopping_, &systemButtons_}; }

  // Rows are built from the desk and the shop files at the moment of the call, so layers and files
  // must already be in place; a second call replaces the earlier form.
  TFormShopList& Shown() {
    form_ = std::make_unique<TFormShopList>(Services(), ShopGridRowsOf(desk_.desk, LoadShopFiles(folder_.Path())),
                                            MainParts());
    form_->show();
    return *form_;
  }
  // Valid only after Shown().
  TShopListGrid& Grid() const { return *form_->Grid(); }
  int TextHeight() const { return QFontMetrics(Grid().font()).height(); }
  // The middle of an address line of a product row.
  QPoint Address(int row, int entry) const {
    // Grid row 0 is the header, so product row r is grid row r + 1. For row 0, entry 1 the point
    // is GridRowTop(1) + 1.5 text heights down and 30 px into the address column.
    return {kAddressLeft + 30, Grid().GridRowTop(row + 1) + entry * TextHeight() + TextHeight() / 2};
  }
  // A line of a column of a product row, as the grid shows it.
  QRect Line(int row, int entry, int column) const {
    // The column's left edge is the sum of the widths of the columns before it; for column 2 that
    // is kAddressLeft. The rectangle is inset 10 px on the left and 2 px on the right.
    int left = 0;
    for (int c = 0; c < column; ++c) left += kShopGridColumns[c];
    return {left + 10, Grid().GridRowTop(row + 1) + entry * TextHeight(), kShopGridColumns[column] - 12, TextHeight()};
  }
  // Only a press is sent, with no release.
  void Press(QPoint at) { QTest::mousePress(&Grid(), Qt::LeftButton, {}, at); }
  // The move is sent straight to the grid with no button held, which is how the hover highlight is
  // reached.
  void Move(QPoint to) {
    QMouseEvent move(QEvent::MouseMove, to, Grid().mapToGlobal(to), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&Grid(), &move);
  }

  testing::TempFolder folder_;
  testing::DeskFixture desk_;
  TGraphicButton exit_, shopping_;
  TPictureControl systemButtons_;
  std::unique_ptr<TFormShopList> form_;
  std::vector<std::string> told_, opened_;
};

// "Portrait" is sold by no shop and adds no row; the hair source matches its product key despite
// the different case.
TEST_F(FormShopListTest, ATintedTemplateGivesItsPictureRowThenItsColourRow) {
  AddLayer("Portrait");
  AddLayer("hair\\HAIR_CURLS_AUBURN.PSD", kAuburn);
  const std::vector<ShopGridRow> rows = ShopGridRowsOf(desk_.desk, LoadShopFiles(folder_.Path()));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].row.picture, ShopRowPicture::Layer);
  EXPECT_EQ(rows[0].row.names, (std::vector<std::string>{"Curl and Colour Studio", "Tint Supply Company"}));
  EXPECT_EQ(rows[1].row.picture, ShopRowPicture::Colour);
  // The colour row follows its own key's order, 6 then 2, which gives 99501 and then 20095.
  EXPECT_EQ(rows[1].row.postalCodes, (std::vector<std::string>{"99501", "20095"}));
  for (const ShopGridRow& row : rows) EXPECT_EQ(row.picture.size(), QSize(kShopPictureSide, kShopPictureSide));
  // At pixel (25, 3), near the top of the square picture, the wide layer has left white margin.
  EXPECT_EQ(rows[0].picture.pixel(25, 3), qRgb(255, 255, 255)) << "the wide layer fits on white";
  EXPECT_NE(rows[0].picture.pixel(25, 25), qRgb(255, 255, 255)) << "the layer as the desk shows it";
  EXPECT_EQ(rows[1].picture.pixel(25, 25), qRgb(185, 55, 20));

  TFormShopList& form = Shown();
  EXPECT_TRUE(shopping_.Pressed()) << "the main window's button stays down while the list is open";
  // One header row plus the two product rows.
  EXPECT_EQ(Grid().GridRows(), 3);
  // Each row holds two shops, so it is two text lines high unless that is under 55, plus 6.
  EXPECT_EQ(Grid().GridRowHeight(1), std::max(55, 2 * TextHeight()) + 6);
  EXPECT_EQ(form.ZipEdit()->objectName(), "ZipEdit");
  form.close();
  EXPECT_FALSE(shopping_.Pressed());
}

// Each case leaves nothing to list, so the click shows only the message and never presses the
// button.
TEST_F(FormShopListTest, WithoutRowsTheButtonTellsSoAndShowsNoWindow) {
  const struct {
    const char* what;
    std::vector<std::string> sources;
    bool withFiles;
  } cases[] = {
      {"no layer is sold", {"Hair\\other.psd"}, true},
      {"a layer without a source, untinted", {""}, true},
      {"no shop files", {"Hair\\hair_curls_auburn.psd"}, false},
  };
  // The message key maps to this text, which tell then receives.
  CurrentInterface().Termins = {{"MessageShopListEmpty", "Nothing to buy"}};
  for (const auto& c : cases) {
    testing::TempFolder empty;
    ShopListServices services = Services();
    // Without shop files, a fresh empty folder stands as the program folder.
    if (!c.withFiles) services.programFolder = empty.Path();
    testing::DeskFixture desk;
    for (const std::string& source : c.sources) desk.Add(0, 0, 10, 10, {1, 2, 3, 255}).SetSourcePath(source);
    // The same callbacks, but on this case's own desk, so the fixture's desk_ plays no part.
    ShopListServices onDesk{desk.desk, services.programFolder, 5, 10, services.tell, services.open};
    told_.clear();
    ButtonShoppingClick(onDesk, MainParts());
    EXPECT_EQ(told_, std::vector<std::string>{"Nothing to buy"}) << c.what;
    EXPECT_FALSE(shopping_.Pressed()) << c.what;
  }
}

TEST_F(FormShopListTest, TheButtonRunsTheListUntilItIsClosed) {
  AddLayer("Hair\\hair_curls_auburn.psd");
  bool shown = false;
  // The zero timer fires only inside an event loop. It runs while ButtonShoppingClick is still
  // waiting, finds the visible list, records whether it holds one row with the button down, and
  // closes it; only then does the click return.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* list = qobject_cast<TFormShopList*>(w); list && list->isVisible()) {
        // An untinted hair layer gives only its picture row.
        shown = list->Grid()->Rows().size() == 1 && shopping_.Pressed();
        list->close();
      }
  });
  ButtonShoppingClick(Services(), MainParts());
  EXPECT_TRUE(shown);
  EXPECT_TRUE(told_.empty());
  EXPECT_FALSE(shopping_.Pressed());
}

TEST_F(FormShopListTest, TypingAPostalCodeTurnsThatShopGreenInEveryColumn) {
  AddLayer("Hair\\hair_curls_auburn.psd", kAuburn);
  TFormShopList& form = Shown();
  const auto greenLines = [&] {
    // The grid is grabbed again on each call, so the image follows the current text in the edit.
    const QImage shown = Grid().grab().toImage();
    // Per row, entry and column (shops, addresses, postal codes).
    std::vector<std::vector<int>> green;
    // The flags come in the order row 0 entry 0, row 0 entry 1, row 1 entry 0, row 1 entry 1, each
    // holding columns 1 to 3.
    for (int row = 0; row < 2; ++row)
      for (int entry = 0; entry < 2; ++entry) {
        std::vector<int> columns;
        for (int column = 1; column <= 3; ++column) {
          const QRect line = Line(row, entry, column);
          // Every line must show some drawn text, so a line with no green is known to be drawn and
          // not simply missed by the rectangle.
          EXPECT_TRUE(AnyPixel(shown, line, [](QRgb c) { return IsGreen(c) || IsDark(c); })) << "a line is drawn";
          columns.push_back(AnyPixel(shown, line, IsGreen));
        }
        green.push_back(columns);
      }
    return green;
  };
  const std::vector<int> none{0, 0, 0}, all{1, 1, 1};
  EXPECT_EQ(greenLines(), (std::vector<std::vector<int>>{none, none, none, none}));
  // The spaces around the code are ignored.
  QTest::keyClicks(form.ZipEdit(), " 20095 ");
  // Curl and Colour is the hair's first shop and the tint's second.
  EXPECT_EQ(greenLines(), (std::vector<std::vector<int>>{all, none, none, all}));
  // A prefix of the code matches no shop: only the whole code turns a shop green.
  form.ZipEdit()->setText("2009");
  EXPECT_EQ(greenLines(), (std::vector<std::vector<int>>{none, none, none, none}));
}

TEST_F(FormShopListTest, APressOpensOnlyTheWebAddressUnderIt) {
  // The lips layer goes in first and ends up behind, so the hair is row 0 and the lips, whose
  // shops 7 and 8 have a file: address and a blank one, are row 1.
  AddLayer("Lips\\lips_odd.psd");
  AddLayer("Hair\\hair_curls_auburn.psd");
  Shown();
  // Four pixels below row 0's two address lines but still inside row 0, as the assertion checks; a
  // press there counts as the last line above it.
  const int below = Grid().GridRowTop(1) + 2 * TextHeight() + 4;
  ASSERT_LT(below, Grid().GridRowTop(2));
  const struct {
    const char* what;
    QPoint at;
    std::vector<std::string> opened;
  } cases[] = {
      {"the first address", Address(0, 0), {"https://curl-colour.example.com"}},
      {"the second address", Address(0, 1), {"https://tintsupply.example.com"}},
      {"below the lines: the first", {kAddressLeft + 30, below}, {"https://curl-colour.example.com"}},
      {"the shop's name", {kAddressLeft - 30, Address(0, 0).y()}, {}},
      {"the header", {kAddressLeft + 30, 4}, {}},
      {"a file address stays inside", Address(1, 0), {}},
      {"a blank address", Address(1, 1), {}},
  };
  for (const auto& c : cases) {
    opened_.clear();
    Press(c.at);
    EXPECT_EQ(opened_, c.opened) << c.what;
  }

  // The address under the mouse shows blue; a press elsewhere does not
  // open it.
  Move(Address(0, 1));
  // The move alone highlights the second address of row 0.
  ASSERT_EQ(Grid().Highlighted(), (ShopGridEntry{0, 1}));
  const QImage shown = Grid().grab().toImage();
  EXPECT_TRUE(AnyPixel(shown, Line(0, 1, 2), IsBlue));
  EXPECT_FALSE(AnyPixel(shown, Line(0, 0, 2), IsBlue));
  opened_.clear();
  // A press in the name column clears the highlight and opens nothing.
  Press({kAddressLeft - 30, Address(0, 1).y()});
  EXPECT_TRUE(opened_.empty());
  EXPECT_FALSE(Grid().Highlighted());
}

class ShopListPrintTest : public FormShopListTest {
 protected:
  // The print target reads LUMENA_PRINT_TO_PDF, so pointing it at list.pdf before the click sends
  // the page to that file.
  fs::path PrintToPdf() {
    const fs::path pdf = folder_ / "list.pdf";
    qputenv("LUMENA_PRINT_TO_PDF", QByteArray::fromStdString(pdf.string()));
    auto* print = ChildByName<TGraphicButton>(*form_, "ButtonPrint");
    QTest::mouseClick(print, Qt::LeftButton, {}, print->rect().center());
    return pdf;
  }
  std::string Text(const fs::path& pdf) {
    const fs::path text = folder_ / "list.txt";
    // -layout keeps each grid row's columns on one text line, which the first print test depends
    // on.
    EXPECT_EQ(RunAndWait({"pdftotext", "-layout", pdf.string(), text.string()}), 0);
    return testing::ReadFile(text);
  }
  QImage Page(const fs::path& pdf) {
    // Page 1 only, at 60 dpi; pdftoppm adds a page number to the "page" prefix, so the folder is
    // searched for the file.
    EXPECT_EQ(
        RunAndWait({"pdftoppm", "-r", "60", "-f", "1", "-l", "1", "-png", pdf.string(), (folder_ / "page").string()}),
        0);
    for (const auto& entry : fs::directory_iterator(folder_.Path()))
      if (entry.path().filename().string().starts_with("page")) return QImage(QString::fromStdString(entry.path()));
    return {};
  }
};

TEST_F(ShopListPrintTest, TheListPrintsAsShownFromTheTopLeftAtThePrintableWidth) {
  AddLayer("Hair\\hair_curls_auburn.psd", kAuburn);
  TFormShopList& form = Shown();
  QTest::keyClicks(form.ZipEdit(), "20095");
  const fs::path pdf = PrintToPdf();
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_TRUE(told_.empty());

  // The header, then the hair's shops, then the tint's, each line across.
  const std::string text = Text(pdf);
  std::vector<size_t> at;
  // Each search starts just after the previous find, so the repeated names are found in order: the
  // header, the hair's two shops, then the tint's two shops reversed.
  for (const char* line : {"Postal code", "Curl and Colour Studio", "Tint Supply Company", "Tint Supply Company",
                           "Curl and Colour Studio"})
    at.push_back(text.find(line, at.empty() ? 0 : at.back() + 1));
  for (size_t i = 0; i < at.size(); ++i) ASSERT_NE(at[i], std::string::npos) << i << "\n" << text;
  EXPECT_TRUE(std::ranges::is_sorted(at)) << text;
  // The text line that holds the first shop name must also carry its address and postal code.
  const size_t lineStart = text.rfind('\n', at[1]) + 1;
  const std::string firstLine = text.substr(lineStart, text.find('\n', at[1]) - lineStart);
  EXPECT_NE(firstLine.find("https://curl-colour.example.com"), std::string::npos) << firstLine;
  EXPECT_NE(firstLine.find("20095"), std::string::npos) << firstLine;

  const QImage page = Page(pdf);
  ASSERT_FALSE(page.isNull());
  // Pictures go into the PDF as JPEG: their colours come back close.
  const auto auburn = [](QRgb c) {
    // Allows a difference of up to 10 in each channel after JPEG compression.
    return std::abs(qRed(c) - 185) < 10 && std::abs(qGreen(c) - 55) < 10 && std::abs(qBlue(c) - 20) < 10;
  };
  EXPECT_TRUE(AnyPixel(page, page.rect(), auburn)) << "the tint's square";
  EXPECT_TRUE(AnyPixel(page, page.rect(), IsGreen)) << "the typed code's shop";
  // The rows span 95 % of the printable width from its left edge.
  const std::unique_ptr<QPrinter> printer = OpenPrintTarget(nullptr);
  const QPageLayout layout = printer->pageLayout();
  const QRectF paper = layout.fullRectPoints(), area = layout.paintRectPoints();
  // A pixel column counts as inked if any pixel in it has a grey value below 200.
  const auto inked = [&](int x) {
    return AnyPixel(page, {x, 0, 1, page.height()}, [](QRgb c) { return qGray(c) < 200; });
  };
  int left = 0, right = page.width() - 1;
  while (left < page.width() && !inked(left)) ++left;
  while (right > 0 && !inked(right)) --right;
  // For example, a 600 pt page whose printable area starts at 30 pt, rendered 500 px wide, should
  // have ink starting at 25 px, within 2 px.
  EXPECT_NEAR(left, area.left() / paper.width() * page.width(), 2);
  // right + 1 is the first blank column after the ink, which should lie at 95 % of the printable
  // width from its left edge.
  EXPECT_NEAR(right + 1, (area.left() + 0.95 * area.width()) / paper.width() * page.width(), 2);
}

TEST_F(ShopListPrintTest, ALongListGoesOnToFurtherPagesInOrder) {
  std::string shops, products;
  // Shops 49 down to 10, each with postal code n000 and a product sold only by itself. Layer 10 is
  // added last and so lies in front, which puts the list in the order 10 to 49.
  for (int i = 49; i >= 10; --i) {
    const std::string n = std::to_string(i);
    shops += n + ";" + n + "000;Shop number " + n + ";https://shop" + n + ".example.com\r\n";
    products += "Look\\look_" + n + ".psd;" + n + "\r\n";
    AddLayer("Look\\look_" + n + ".psd");
  }
  folder_.Write("shops.txt", shops);
  folder_.Write("partshops.txt", products);
  Shown();
  ASSERT_EQ(Grid().Rows().size(), 40u);
  const std::string text = Text(PrintToPdf());
  size_t from = 0;
  // Each search starts from the previous match, so the names must appear in ascending order.
  for (int i = 10; i < 50; ++i) {
    from = text.find("Shop number " + std::to_string(i), from);
    ASSERT_NE(from, std::string::npos) << i;
  }
  // pdftotext ends each page with a form feed.
  EXPECT_GE(std::ranges::count(text, '\f'), 2) << "at least two pages";
}

TEST_F(ShopListPrintTest, APrinterThatCannotWriteIsTold) {
  AddLayer("Hair\\hair_curls_auburn.psd");
  Shown();
  // The "missing" folder is never created, so the PDF cannot be written there.
  qputenv("LUMENA_PRINT_TO_PDF", QByteArray::fromStdString((folder_ / "missing/list.pdf").string()));
  form_->ButtonPrintClick();
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_NE(told_[0].find("missing/list.pdf"), std::string::npos) << told_[0];
}

}  // namespace
}  // namespace lumena
