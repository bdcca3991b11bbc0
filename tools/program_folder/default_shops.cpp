/*
 * Writes the shopping list's two files from the default tables, each line ending in CRLF. The
 * shops file has one line per shop as id;postal code;name and address;site, and the products file
 * has one line per template picture or tint followed by its comma-joined shop ids.
 */
#include "default_shops.h"

#include <string>

#include "default_products.h"
#include "platform/atomic_file.h"
#include "templates/shop_list.h"

namespace lumena::tools {

namespace {

// A comma goes only before ids after the first, so {"2", "6"} gives 2,6 and an empty list gives an
// empty text.
std::string JoinedIds(const std::vector<std::string_view>& ids) {
  std::string text;
  for (std::string_view id : ids) text += (text.empty() ? "" : ",") + std::string(id);
  return text;
}

std::string ShopsText() {
  std::string text = "# The shops: id;postal code;name and address;internet address\r\n";
  for (const DefaultShop& shop : kDefaultShops)
    text += std::string(shop.id) + ";" + std::string(shop.postalCode) + ";" + std::string(shop.nameAndAddress) + ";" +
            std::string(shop.site) + "\r\n";
  return text;
}

std::string ProductsText() {
  std::string text = "# What the shops sell: a template's picture or a tint as red,green,blue; then the shop ids\r\n";
  for (const DefaultProduct& product : kDefaultProducts)
    text += std::string(product.templatePath) + ";" + JoinedIds(product.shops) + "\r\n";
  // Each tint's name goes on a "# " line above its data line, for example 185,55,20;6,2.
  for (const DefaultTintProduct& tint : kDefaultTintProducts)
    text += "# " + std::string(tint.name) + "\r\n" + std::string(tint.colour) + ";" + JoinedIds(tint.shops) + "\r\n";
  return text;
}

}  // namespace

void WriteDefaultShops(const std::filesystem::path& programFolder) {
  WriteFileAtomically(programFolder / kShopsFileName, ShopsText());
  WriteFileAtomically(programFolder / kProductShopsFileName, ProductsText());
}

}  // namespace lumena::tools
