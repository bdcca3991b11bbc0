/*
 * Writes the catalog: HTML pages, their pictures and an index file. Each default product gets a
 * 160-pixel PNG of its template, fitted on white, and a page with its shops and the ready looks
 * that wear it. Each written look gets a 200-pixel JPEG and a page listing its elements, linking
 * those that are products. A contents page groups the looks by model type, then lists products and
 * shops. Last comes the index that maps template paths and look keys to page names. The looks must
 * come from WriteDefaultModels, and every product's template must already exist on disk.
 */
#include "default_catalog.h"

#include <QPainter>
#include <stdexcept>
#include <string>

#include "default_products.h"
#include "default_ready_looks.h"
#include "images/element_picture.h"
#include "images/ui/qt_picture.h"
#include "platform/atomic_file.h"
#include "platform/stored_path.h"
#include "platform/text.h"
#include "templates/catalog.h"

namespace lumena::tools {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCatalogFolder = "Catalog";
// Every page links back to this one through Document.
constexpr std::string_view kContentsPage = "Index.htm";
// The side of a product's picture in pixels, used both for fitting the picture and in its img tag.
constexpr int kProductPictureSide = 160;
// The side of a look's picture in pixels; the composed look is scaled down to this size.
constexpr int kLookPictureSide = 200;

std::string PageFile(std::string_view page) { return std::string(page) + ".htm"; }
// For example, the key PARTY_POP gives "look_party_pop", which is the stem of both that look's
// page and its picture.
std::string LookPage(const DefaultModel& model) { return "look_" + ToLower(model.key); }

// Both strings go into the markup as given.
std::string Link(std::string_view target, std::string_view text) {
  return "<a href=\"" + std::string(target) + "\">" + std::string(text) + "</a>";
}

// Each page repeats its title as a heading under the contents link.
std::string Document(std::string_view title, const std::string& body) {
  return "<html><head><title>" + std::string(title) + "</title></head><body>\r\n<p>" + Link(kContentsPage, "Contents") +
         "</p>\r\n<h2>" + std::string(title) + "</h2>\r\n" + body + "</body></html>\r\n";
}

// Width and height are both set to the side, matching the square pictures.
std::string Image(std::string_view file, int side) {
  return "<p><img src=\"" + std::string(file) + "\" width=\"" + std::to_string(side) + "\" height=\"" +
         std::to_string(side) + "\"></p>\r\n";
}

const DefaultShop& ShopOf(std::string_view id) {
  for (const DefaultShop& shop : kDefaultShops)
    if (shop.id == id) return shop;
  // A product naming a shop id that the shop table lacks throws.
  throw std::logic_error("a product sold by no shop: " + std::string(id));
}

// Returns nullptr for a template that no product covers; LookBody then shows the element's name
// without a link.
const DefaultProduct* ProductOf(std::string_view templatePath) {
  for (const DefaultProduct& product : kDefaultProducts)
    if (Iequals(product.templatePath, templatePath)) return &product;
  return nullptr;
}

// Compares file names ignoring case, as ProductOf does, so both directions between a product and a
// look agree.
bool Wears(const WrittenLook& look, std::string_view templatePath) {
  for (const ModelElement& element : look.read.elements)
    if (Iequals(element.element.FileName, templatePath)) return true;
  return false;
}

// An empty list still yields "<ul>" and "</ul>".
std::string List(const std::vector<std::string>& items) {
  std::string text = "<ul>\r\n";
  for (const std::string& item : items) text += "<li>" + item + "</li>\r\n";
  return text + "</ul>\r\n";
}

// The template's own picture on white, fitted into the square.
QImage ProductPicture(const fs::path& programFolder, std::string_view templatePath) {
  const std::optional<fs::path> file = ResolveStoredPath(programFolder, templatePath);
  // Throws a logic_error when the template's stored path cannot be resolved.
  if (!file) throw std::logic_error("a product without its template: " + std::string(templatePath));
  Picture picture;
  LoadElementPicture(picture, *file);
  // The picture keeps its proportions inside 160 by 160.
  const QImage drawn =
      ToQImage(picture).scaled(kProductPictureSide, kProductPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QImage square(kProductPictureSide, kProductPictureSide, QImage::Format_ARGB32);
  square.fill(Qt::white);
  QPainter painter(&square);
  // Centres the fitted picture. A 160×120 picture, for example, is drawn at (0,20), leaving white
  // bands above and below.
  painter.drawImage((kProductPictureSide - drawn.width()) / 2, (kProductPictureSide - drawn.height()) / 2, drawn);
  return square;
}

void Save(const QImage& image, const fs::path& file, const char* format) {
  // Throws a runtime_error when saving fails.
  if (!image.save(QString::fromStdString(file.string()), format))
    throw std::runtime_error("cannot write " + file.string());
}

std::string ProductBody(const DefaultProduct& product, std::span<const WrittenLook> looks) {
  std::vector<std::string> shops, wornIn;
  for (std::string_view id : product.shops) {
    const DefaultShop& shop = ShopOf(id);
    // Each shop is a link to its site, followed by its postal code in brackets.
    shops.push_back(Link(shop.site, shop.nameAndAddress) + " (" + std::string(shop.postalCode) + ")");
  }
  for (const WrittenLook& look : looks)
    if (Wears(look, product.templatePath)) wornIn.push_back(Link(PageFile(LookPage(*look.model)), look.model->caption));
  std::string body = Image(std::string(product.page) + ".png", kProductPictureSide) + "<p>" +
                     std::string(product.description) + "</p>\r\n<h3>Where to buy</h3>\r\n" + List(shops);
  // The heading appears only when at least one look wears the product.
  if (!wornIn.empty()) body += "<h3>Worn in the ready looks</h3>\r\n" + List(wornIn);
  return body;
}

std::string LookBody(const WrittenLook& look) {
  std::vector<std::string> elements;
  for (const ModelElement& element : look.read.elements) {
    const DefaultProduct* product = ProductOf(element.element.FileName);
    elements.push_back(product ? Link(PageFile(product->page), element.element.Name) : element.element.Name);
  }
  return Image(LookPage(*look.model) + ".jpg", kLookPictureSide) + "<p>" + std::string(look.model->description) +
         "</p>\r\n<h3>In this look</h3>\r\n" + List(elements);
}

std::string ContentsBody(std::span<const WrittenLook> looks) {
  std::string body;
  // Every model type gets a heading, even one with no looks, whose list is then empty.
  for (const DefaultModelType& type : kDefaultModelTypes) {
    std::vector<std::string> items;
    for (const WrittenLook& look : looks)
      if (look.model->type == type.id) items.push_back(Link(PageFile(LookPage(*look.model)), look.model->caption));
    body += "<h3>" + std::string(type.caption) + "</h3>\r\n" + List(items);
  }
  std::vector<std::string> products, shops;
  for (const DefaultProduct& product : kDefaultProducts)
    products.push_back(Link(PageFile(product.page), product.title));
  for (const DefaultShop& shop : kDefaultShops) shops.push_back(Link(shop.site, shop.nameAndAddress));
  // The shops here are linked without their postal codes.
  return body + "<h3>Products</h3>\r\n" + List(products) + "<h3>Our shops</h3>\r\n" + List(shops);
}

std::string IndexText(std::span<const WrittenLook> looks) {
  std::string text = "# The catalog's pages: kind;key;page. T a template's picture, M a ready look's key.\r\n";
  // T lines come before M lines, in table order.
  for (const DefaultProduct& product : kDefaultProducts)
    text += "T;" + std::string(product.templatePath) + ";" + std::string(product.page) + "\r\n";
  for (const WrittenLook& look : looks)
    text += "M;" + std::string(look.model->key) + ";" + LookPage(*look.model) + "\r\n";
  return text;
}

}  // namespace

void WriteDefaultCatalog(const fs::path& programFolder, std::span<const WrittenLook> looks) {
  const fs::path folder = programFolder / kCatalogFolder;
  fs::create_directories(folder);
  for (const DefaultProduct& product : kDefaultProducts) {
    // The picture and the page share the stem product.page, which matches the image name in
    // ProductBody.
    Save(ProductPicture(programFolder, product.templatePath), folder / (std::string(product.page) + ".png"), "PNG");
    WriteFileAtomically(folder / PageFile(product.page), Document(product.title, ProductBody(product, looks)));
  }
  for (const WrittenLook& look : looks) {
    const std::string page = LookPage(*look.model);
    const QImage picture =
        look.look.scaled(kLookPictureSide, kLookPictureSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Save(picture, folder / (page + ".jpg"), "JPEG");
    WriteFileAtomically(folder / PageFile(page), Document(look.model->caption, LookBody(look)));
  }
  // The contents page is written after every page it links to.
  WriteFileAtomically(folder / kContentsPage, Document("Lumena catalog", ContentsBody(looks)));
  // The index lies in the program folder, not the catalog folder, and names pages by stem without
  // ".htm".
  WriteFileAtomically(programFolder / kCatalogIndexFileName, IndexText(looks));
}

}  // namespace lumena::tools
