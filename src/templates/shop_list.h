#pragma once
// The shopping list: where the products behind the work's layers are sold.
// "shops.txt" holds one shop a line (id; postal code; name; internet
// address), "partshops.txt" one product a line (key; shop ids by ","), the
// key being a template path as a layer's source path or a tint as
// "red,green,blue".
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "images/picture.h"

namespace lumena {

inline constexpr std::string_view kShopsFileName = "shops.txt";
inline constexpr std::string_view kProductShopsFileName = "partshops.txt";
// More ids of a product are ignored, and so are lines beyond the count.
inline constexpr size_t kMaxShopsPerProduct = 100;
inline constexpr size_t kMaxShopFileLines = 65536;
inline constexpr int kShopPictureSide = 50;
// What a row or a line of it shows for a missing shop or an empty field.
inline constexpr std::string_view kNoShopText = " ";

struct TShop {
  std::string id;
  std::string postalCode;
  std::string name;
  std::string address;
  friend bool operator==(const TShop&, const TShop&) = default;
};

struct TProductShops {
  std::string key;
  std::vector<std::string> shopIds;
  friend bool operator==(const TProductShops&, const TProductShops&) = default;
};

struct TShopFiles {
  std::vector<TShop> shops;
  std::vector<TProductShops> products;  // in file order
};

// Nothing for blanks, comments and lines without an id or key.
std::optional<TShop> ParseShopLine(std::string_view line);
std::optional<TProductShops> ParseProductLine(std::string_view line);
TShopFiles ParseShopFiles(std::string_view shopsText, std::string_view productsText);
// Both files of the program folder, in any letter case; nothing unless both
// exist. An unreadable file throws EFileError.
TShopFiles LoadShopFiles(const std::filesystem::path& programFolder);

// What the list needs of a layer of the work.
struct ShopLayerFacts {
  std::string sourcePath;
  std::optional<uint32_t> tint;  // red + green * 256 + blue * 65536; none untinted
};

enum class ShopRowPicture { Layer, Colour };

struct TShopListRow {
  ShopRowPicture picture = ShopRowPicture::Layer;
  size_t layer = 0;  // which of the layer facts: its rendering, or its tint
  // One entry per shop id of the product, in the order of the ids.
  std::vector<std::string> names;
  std::vector<std::string> addresses;
  std::vector<std::string> postalCodes;
  size_t Entries() const { return names.size(); }
};

// The rows of the layers in desk order: for a layer with a source path, its
// product's row and then its tint's row, each when "partshops.txt" has it.
std::vector<TShopListRow> BuildShopListRows(const TShopFiles& files, std::span<const ShopLayerFacts> layers);

// Whether the typed postal code is some shop's; a blank code is nobody's.
bool PostalCodeMatchesAnyShop(const TShopFiles& files, std::string_view typed);
// Which entries of a row are drawn green: those of a shop with that code.
std::vector<bool> GreenEntries(const TShopListRow& row, std::string_view typed);

// A grid row's height for `entries` lines of text.
int ShopRowHeight(int textHeight, int entries);
// The entry under `y` pixels from the row's top; a place below the last
// entry is the first. Nothing for a row without entries.
std::optional<int> AddressEntryAt(int rowHeight, int entries, int y);

// The layer's rendering in proportion, centred on a white square.
Picture ShopLayerPicture(const Picture& rendering);
// A square of the tint.
Picture ShopColourPicture(uint32_t colour);

}  // namespace lumena
