/*
 * Reads the two shop files into shop and product records and turns a work's layer facts into
 * shopping-list rows, with the helpers the window uses to highlight, size, hit-test and picture
 * those rows. LoadShopFiles finds both files in the program folder and hands their text to
 * ParseShopFiles, which runs each line through ParseShopLine or ParseProductLine under the record
 * cap. BuildShopListRows looks up each layer's source path and tint among the products, then
 * resolves each product's shop ids against the shops. Rows hold a layer index and a picture kind,
 * so their pictures are built separately from a rendering or a tint.
 */
#include "templates/shop_list.h"

#include <algorithm>

#include "images/stretch.h"
#include "platform/data_file.h"
#include "platform/stored_path.h"
#include "platform/text.h"
#include "work/region_thumbnails.h"

namespace lumena {

namespace {

// The ";"-separated fields of a record line; nothing for blanks and comments.
std::optional<std::vector<std::string>> RecordFields(std::string_view raw) {
  // Trimming first means an indented "#" still marks a comment and a line of spaces counts as
  // blank.
  const std::string_view line = TrimView(raw);
  if (line.empty() || line.front() == '#') return std::nullopt;
  return SplitAt(line, ';');
}

// Field n from 0, trimmed; the last one needs no ";" after it.
std::string_view FieldOf(const std::vector<std::string>& fields, size_t n) {
  // Missing fields read as empty, so a short line such as "7;12345" still gives a shop, with an
  // empty name and address.
  return n < fields.size() ? TrimView(fields[n]) : std::string_view{};
}

// Empty pieces are skipped and the cap counts kept ids, so "a,, b ," gives "a" and "b", and at
// most kMaxShopsPerProduct non-empty ids are kept.
std::vector<std::string> ShopIdsOf(std::string_view field) {
  std::vector<std::string> ids;
  for (const std::string& piece : SplitAt(field, ',')) {
    if (ids.size() == kMaxShopsPerProduct) break;
    if (const std::string_view id = TrimView(piece); !id.empty()) ids.emplace_back(id);
  }
  return ids;
}

// The cap counts kept records, so blank and comment lines do not use it up.
template <typename Record, typename Parse>
std::vector<Record> ParseRecords(std::string_view text, Parse parse) {
  std::vector<Record> records;
  for (const std::string& line : SplitLines(text)) {
    if (records.size() == kMaxShopFileLines) break;
    if (auto record = parse(line)) records.push_back(std::move(*record));
  }
  return records;
}

std::string ReadText(const std::filesystem::path& file) {
  const std::vector<uint8_t> bytes = ReadDataFile(file);
  return {bytes.begin(), bytes.end()};
}

// The first shop with the id wins, so a later duplicate id is never shown; the id comparison is
// exact.
const TShop* FindShop(const std::vector<TShop>& shops, std::string_view id) {
  const auto it = std::ranges::find(shops, id, &TShop::id);
  return it == shops.end() ? nullptr : &*it;
}

std::string EntryText(std::string_view field) { return std::string(field.empty() ? kNoShopText : field); }

// The three lists grow together, one entry per id, so they stay equal in length; an id with no
// shop still gets a kNoShopText entry in each.
TShopListRow RowOf(const TShopFiles& files, const TProductShops& product, ShopRowPicture picture, size_t layer) {
  TShopListRow row;
  row.picture = picture;
  row.layer = layer;
  for (const std::string& id : product.shopIds) {
    const TShop* shop = FindShop(files.shops, id);
    row.names.push_back(EntryText(shop ? shop->name : ""));
    row.addresses.push_back(EntryText(shop ? shop->address : ""));
    row.postalCodes.push_back(EntryText(shop ? shop->postalCode : ""));
  }
  return row;
}

// The key a tint is listed under.
std::string TintKey(uint32_t tint) {
  // For red 10, green 20 and blue 30 this gives "10,20,30"; product keys are trimmed only at their
  // ends, so a key written "10, 20, 30" never matches.
  return std::to_string(ColorRed(tint)) + ',' + std::to_string(ColorGreen(tint)) + ',' +
         std::to_string(ColorBlue(tint));
}

template <typename Matches>
const TProductShops* FindProduct(const TShopFiles& files, Matches matches) {
  // The first product whose key matches wins; later products with the same key are ignored.
  const auto it = std::ranges::find_if(files.products, [&](const TProductShops& p) { return matches(p.key); });
  return it == files.products.end() ? nullptr : &*it;
}

// A blank typed code matches nothing, so shops with an empty postal code are never marked.
bool IsTypedCode(std::string_view code, std::string_view typed) { return !typed.empty() && code == typed; }

}  // namespace

std::optional<TShop> ParseShopLine(std::string_view line) {
  const auto fields = RecordFields(line);
  if (!fields || FieldOf(*fields, 0).empty()) return std::nullopt;
  return TShop{std::string(FieldOf(*fields, 0)), std::string(FieldOf(*fields, 1)), std::string(FieldOf(*fields, 2)),
               std::string(FieldOf(*fields, 3))};
}

// Fields after the second are ignored.
std::optional<TProductShops> ParseProductLine(std::string_view line) {
  const auto fields = RecordFields(line);
  if (!fields || FieldOf(*fields, 0).empty()) return std::nullopt;
  return TProductShops{std::string(FieldOf(*fields, 0)), ShopIdsOf(FieldOf(*fields, 1))};
}

TShopFiles ParseShopFiles(std::string_view shopsText, std::string_view productsText) {
  return {ParseRecords<TShop>(shopsText, ParseShopLine), ParseRecords<TProductShops>(productsText, ParseProductLine)};
}

TShopFiles LoadShopFiles(const std::filesystem::path& programFolder) {
  const auto shops = ResolveStoredPath(programFolder, kShopsFileName);
  if (!shops) return {};
  const auto products = ResolveStoredPath(programFolder, kProductShopsFileName);
  // Either file missing gives empty lists for both.
  if (!products) return {};
  return ParseShopFiles(ReadText(*shops), ReadText(*products));
}

std::vector<TShopListRow> BuildShopListRows(const TShopFiles& files, std::span<const ShopLayerFacts> layers) {
  std::vector<TShopListRow> rows;
  // The loop index goes into each row as its layer, so the caller can find the rendering or tint
  // again; a layer yields zero, one or two rows.
  for (size_t i = 0; i < layers.size(); ++i) {
    const ShopLayerFacts& layer = layers[i];
    // A layer without a source path gets no rows at all, not even a tint row.
    if (layer.sourcePath.empty()) continue;
    if (const auto* product = FindProduct(files, [&](std::string_view key) { return Iequals(key, layer.sourcePath); }))
      rows.push_back(RowOf(files, *product, ShopRowPicture::Layer, i));
    // An untinted layer has no colour to sell.
    if (!layer.tint) continue;
    // Tints match product keys exactly, while source paths above match without regard to letter
    // case.
    const std::string tintKey = TintKey(*layer.tint);
    if (const auto* product = FindProduct(files, [&](std::string_view key) { return key == tintKey; }))
      rows.push_back(RowOf(files, *product, ShopRowPicture::Colour, i));
  }
  return rows;
}

bool PostalCodeMatchesAnyShop(const TShopFiles& files, std::string_view typed) {
  const std::string_view code = TrimView(typed);
  return std::ranges::any_of(files.shops, [&](const TShop& shop) { return IsTypedCode(shop.postalCode, code); });
}

std::vector<bool> GreenEntries(const TShopListRow& row, std::string_view typed) {
  const std::string_view code = TrimView(typed);
  std::vector<bool> green;
  green.reserve(row.postalCodes.size());
  for (const std::string& postalCode : row.postalCodes) green.push_back(IsTypedCode(postalCode, code));
  return green;
}

// With text 16 pixels high: 2 entries give max(55, 32) + 6 = 61, and 5 entries give max(55, 80) +
// 15 = 95.
int ShopRowHeight(int textHeight, int entries) { return std::max(55, textHeight * entries) + 3 * entries; }

std::optional<int> AddressEntryAt(int rowHeight, int entries, int y) {
  if (entries <= 0) return std::nullopt;
  // With a row 61 high and 2 entries, each entry is 30 high: y 45 gives entry 1, y 65 gives 2,
  // which is past the last and so gives 0.
  const int entryHeight = rowHeight / entries;
  if (entryHeight <= 0 || y < 0) return 0;
  const int entry = y / entryHeight;
  return entry < entries ? entry : 0;
}

Picture ShopColourPicture(uint32_t colour) {
  Picture square(kShopPictureSide, kShopPictureSide);
  // The channels go in blue, green, red order with full opacity.
  std::ranges::fill(square.Pixels(), Pixel{ColorBlue(colour), ColorGreen(colour), ColorRed(colour), 255});
  return square;
}

Picture ShopLayerPicture(const Picture& rendering) {
  Picture square = ShopColourPicture(ColorValue(255, 255, 255));
  const Rect place = ThumbnailPlace(rendering.Width(), rendering.Height(), kShopPictureSide);
  // When ThumbnailPlace gives an empty rectangle, the square stays plain white.
  if (!place.Empty()) StretchThumbnail(square, place, rendering);
  return square;
}

}  // namespace lumena
