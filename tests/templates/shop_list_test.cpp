// The shopping list's files, rows, postal codes and grid arithmetic.
#include "templates/shop_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/temp_folder.h"

namespace lumena {
namespace {

using testing::TempFolder;
using Texts = std::vector<std::string>;

// Lines are CR LF ended and fields are separated by ';'. The shops text has a '#' comment line, a
// blank line, a name that contains a comma, and shop 3 with every field empty.
constexpr std::string_view kShops =
    "# id;postal code;name;address\r\n"
    "1;10115;Hair & Co, Berlin;http://hair.example/;\r\n"
    "2;80331;Colour World;\r\n"
    "\r\n"
    "3;;;\r\n";
// The first field of a product line is either a picture path or an R,G,B triple, and the second
// field lists shop ids. The spaces in " 9 " and the commented line test trimming and skipping.
constexpr std::string_view kProducts =
    "Hair\\hair_017.psd;1,2;\r\n"
    "# 1,2,3;1\r\n"
    "200,30,60;2, 9 ,3\r\n"
    "255,255,255;1\r\n";

// Parses both texts afresh on each call, so each test gets its own copy.
TShopFiles Files() { return ParseShopFiles(kShops, kProducts); }

// A trailing ';' is optional, fields are trimmed, and missing fields come out empty. An empty id,
// a leading '#' or a blank line gives no shop.
TEST(ShopFiles, ShopLines) {
  const struct {
    const char* line;
    std::optional<TShop> shop;
  } cases[] = {
      {"1;10115;Hair & Co;http://hair.example/;", TShop{"1", "10115", "Hair & Co", "http://hair.example/"}},
      {"1;10115;Hair & Co;http://hair.example/", TShop{"1", "10115", "Hair & Co", "http://hair.example/"}},
      {" 4 ; 123 ; Name ; www ;", TShop{"4", "123", "Name", "www"}},
      {"5", TShop{"5", "", "", ""}},
      {";10115;No id;", std::nullopt},
      {"#1;10115;x;y;", std::nullopt},
      {"  ", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseShopLine(c.line), c.shop) << c.line;
}

TEST(ShopFiles, ProductLines) {
  // Builds "k;1,2,...,101," with one id more than the cap allows.
  std::string manyIds = "k;";
  for (int id = 1; id <= 101; ++id) manyIds += std::to_string(id) + ",";
  const struct {
    std::string line;
    std::optional<TProductShops> product;
  } cases[] = {
      {"Hair\\a.psd;1,2,3;", TProductShops{"Hair\\a.psd", {"1", "2", "3"}}},
      {" 200,30,60 ; 1, ,2,; ", TProductShops{"200,30,60", {"1", "2"}}},
      {"k", TProductShops{"k", {}}},
      {";1,2", std::nullopt},
      {"#k;1", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseProductLine(c.line), c.product) << c.line;
  // The ids are kept in order up to kMaxShopsPerProduct, so the last one kept is "100" and "101"
  // is dropped.
  const auto capped = ParseProductLine(manyIds);
  ASSERT_TRUE(capped);
  EXPECT_EQ(capped->shopIds.size(), kMaxShopsPerProduct);
  EXPECT_EQ(capped->shopIds.back(), "100");
}

// Shops are loaded only when the products file is also present. The shops file is found under the
// upper-case name written here.
TEST(ShopFiles, LoadsOnlyWhenBothFilesExist) {
  TempFolder folder;
  EXPECT_TRUE(LoadShopFiles(folder.Path()).shops.empty());
  folder.Write("SHOPS.TXT", kShops);
  EXPECT_TRUE(LoadShopFiles(folder.Path()).shops.empty());
  folder.Write("PartShops.txt", kProducts);
  const TShopFiles files = LoadShopFiles(folder.Path());
  EXPECT_EQ(files.shops, Files().shops);
  EXPECT_EQ(files.products, Files().products);

  TempFolder productsOnly;
  // A products file with no shops file loads nothing either.
  productsOnly.Write("partshops.txt", kProducts);
  EXPECT_TRUE(LoadShopFiles(productsOnly.Path()).products.empty());
}

// The layer path matches the product key whatever its letter case. The tint 200,30,60 matches the
// colour line, so a picture row for shops 1 and 2 comes first and a colour row follows.
TEST(ShopListRows, PictureRowThenColourRowWithShopsInIdOrder) {
  const ShopLayerFacts layers[] = {{"hair\\HAIR_017.PSD", ColorValue(200, 30, 60)}};
  const std::vector<TShopListRow> rows = BuildShopListRows(Files(), layers);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].picture, ShopRowPicture::Layer);
  EXPECT_EQ(rows[0].names, (Texts{"Hair & Co, Berlin", "Colour World"}));
  // An empty field is shown as a single space, not as an empty text.
  EXPECT_EQ(rows[0].addresses, (Texts{"http://hair.example/", " "}));
  EXPECT_EQ(rows[0].postalCodes, (Texts{"10115", "80331"}));
  // Shop 9 is not in "shops.txt"; shop 3 has every field empty.
  EXPECT_EQ(rows[1].picture, ShopRowPicture::Colour);
  // The colour row points back to the layer it was built from, here layer 0.
  EXPECT_EQ(rows[1].layer, 0u);
  EXPECT_EQ(rows[1].names, (Texts{"Colour World", " ", " "}));
  EXPECT_EQ(rows[1].addresses, (Texts{" ", " ", " "}));
  EXPECT_EQ(rows[1].postalCodes, (Texts{"80331", " ", " "}));
}

// Rows follow the layers' order on the desk. A layer with no tint gets no colour row, even when
// white is listed. A layer with no source path gets no row at all. A layer whose path and tint are
// both unlisted gets nothing.
TEST(ShopListRows, FollowDeskOrderAndSkipLayersWithoutProducts) {
  const ShopLayerFacts layers[] = {
      {"Hair\\hair_017.psd", std::nullopt},            // untinted: no white row
      {"", ColorValue(200, 30, 60)},                   // no source path: no row at all
      {"Body\\dress.psd", ColorValue(255, 255, 255)},  // a real white tint has its row
      {"Body\\shoes.psd", ColorValue(1, 2, 3)},        // nothing listed
  };
  const std::vector<TShopListRow> rows = BuildShopListRows(Files(), layers);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].picture, ShopRowPicture::Layer);
  EXPECT_EQ(rows[0].layer, 0u);
  EXPECT_EQ(rows[1].picture, ShopRowPicture::Colour);
  EXPECT_EQ(rows[1].layer, 2u);
  EXPECT_EQ(rows[1].names, (Texts{"Hair & Co, Berlin"}));
  // With no shop files, no rows are built.
  EXPECT_TRUE(BuildShopListRows(TShopFiles{}, layers).empty());
}

// The typed code is trimmed before it is compared, and an empty code matches no shop, even shop 3
// with its empty code. GreenEntries marks each entry of a row whose postal code equals the typed
// one. The " " placeholder never counts as a code.
TEST(ShopListRows, TypedPostalCodeTurnsItsShopsLinesGreen) {
  const TShopFiles files = Files();
  const ShopLayerFacts layers[] = {{"Hair\\hair_017.psd", ColorValue(200, 30, 60)}};
  const std::vector<TShopListRow> rows = BuildShopListRows(files, layers);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(PostalCodeMatchesAnyShop(files, "80331"));
  EXPECT_TRUE(PostalCodeMatchesAnyShop(files, " 10115 "));
  EXPECT_FALSE(PostalCodeMatchesAnyShop(files, "99999"));
  EXPECT_FALSE(PostalCodeMatchesAnyShop(files, ""));  // shop 3's empty code is no code
  EXPECT_EQ(GreenEntries(rows[0], "80331"), (std::vector<bool>{false, true}));
  EXPECT_EQ(GreenEntries(rows[1], "80331"), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(GreenEntries(rows[1], " "), (std::vector<bool>{false, false, false}));
}

// Each case here equals the larger of 55 + 3 × entries and entries × (textHeight + 3). For
// example, 13 with 5 entries gives max(70, 80) = 80, and 20 with 3 entries gives max(64, 69) = 69.
TEST(ShopListGrid, RowHeights) {
  const struct {
    int textHeight, entries, height;
  } cases[] = {{13, 0, 55}, {13, 1, 58}, {13, 4, 67}, {13, 5, 80}, {20, 3, 69}};
  for (const auto& c : cases) EXPECT_EQ(ShopRowHeight(c.textHeight, c.entries), c.height) << c.entries;
}

// With row height 61 and 2 entries, each entry covers 30 pixels: 0–29 is entry 0 and 30–59 is
// entry 1. Pixel 60 lies below both and falls back to entry 0. A row with no entries has no entry
// under the mouse.
TEST(ShopListGrid, AddressUnderTheMouse) {
  const struct {
    int rowHeight, entries, y;
    std::optional<int> entry;
  } cases[] = {
      {61, 2, 0, 0},  {61, 2, 29, 0},
      {61, 2, 30, 1}, {61, 2, 59, 1},
      {61, 2, 60, 0},  // below the last entry: the first
      {58, 1, 57, 0}, {55, 0, 10, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(AddressEntryAt(c.rowHeight, c.entries, c.y), c.entry) << c.y;
}

// Pixels are stored blue, green, red, alpha, so ColorValue(200, 30, 60) fills the square with {60,
// 30, 200, 255}.
TEST(ShopListPictures, ColourSquareAndLayerFittedOnWhite) {
  const Picture colour = ShopColourPicture(ColorValue(200, 30, 60));
  ASSERT_EQ(colour.Width(), kShopPictureSide);
  ASSERT_EQ(colour.Height(), kShopPictureSide);
  EXPECT_TRUE(std::ranges::all_of(colour.Pixels(), [](Pixel p) { return p == Pixel{60, 30, 200, 255}; }));

  constexpr Pixel kRed{0, 0, 255, 255};
  Picture wide(100, 50);
  std::ranges::fill(wide.Pixels(), kRed);
  // A 100 × 50 picture is scaled to 50 × 25 to fit the square. It is centred at (50 − 25) / 2 = 12
  // on white, so rows 12 to 36 are red and it reaches both side edges.
  const Picture fitted = ShopLayerPicture(wide);
  ASSERT_EQ(fitted.Width(), kShopPictureSide);
  // 50 x 25, centred from row 12.
  for (int y = 0; y < kShopPictureSide; ++y) EXPECT_EQ(fitted.At(25, y), y >= 12 && y < 37 ? kRed : kOpaqueWhite) << y;
  EXPECT_EQ(fitted.At(0, 20), kRed);
  EXPECT_EQ(fitted.At(49, 20), kRed);
  // An empty picture gives the same white square as a white colour tint.
  EXPECT_EQ(ShopLayerPicture(Picture{}), ShopColourPicture(ColorValue(255, 255, 255)));
}

}  // namespace
}  // namespace lumena
