// The catalog as a user reads it: the catalog icon of a ready solution
// opens its page, a link of the page shows another one, Backspace goes back,
// an element's icon opens its product's page, whose shop link goes to the
// desktop's browser, and the main window's catalog button closes the window.
#include "templates/catalog.h"

#include <gtest/gtest.h>

#include "e2e/support/looks.h"
#include "interface/catalog_icon.h"
#include "platform/ini_file.h"
#include "templates/catalog_window_layout.h"
#include "templates/ready_solutions.h"
#include "templates/ready_solutions_window_layout.h"

namespace lumena::e2e {
namespace {

class CatalogTest : public LooksTest {
 protected:
  static ScreenRect Viewer(const ScreenRect& window) {
    return {window.left + kCatalogViewerBox.left, window.top + kCatalogViewerBox.top, kCatalogViewerBox.width,
            kCatalogViewerBox.height};
  }
  QImage Grab(const ScreenRect& r) const { return x_.GrabScreen().copy(r.left, r.top, r.width, r.height); }
  static bool Blank(const QImage& shown) {
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if ((shown.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) return false;
    return true;
  }
  // The page the viewer shows once it stays the same between two looks,
  // other than `before`; a null picture when it never does.
  QImage PageShown(const ScreenRect& viewer, const QImage& before = {}) const {
    QImage last, shown;
    const bool settled = WaitUntil([&] {
      shown = Grab(viewer);
      const bool same = shown == last;
      last = shown;
      return same && !Blank(shown) && shown != before;
    });
    return settled ? shown : QImage();
  }
  // The first point of a link's blue text, from the top of the page.
  static std::optional<QPoint> FirstLink(const QImage& page) {
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x) {
        const QColor c = page.pixelColor(x, y);
        if (c.blue() > 180 && c.red() < 90 && c.green() < 90) return QPoint(x, y);
      }
    return std::nullopt;
  }
  // The catalog icon in a preview's bottom-right corner.
  static QPoint IconIn(const ScreenRect& preview) {
    return {preview.left + preview.width - kCatalogIconSide / 2, preview.top + preview.height - kCatalogIconSide / 2};
  }
  static ScreenRect ModelPreview(const ScreenRect& window) {
    return {window.left + kModelsBox.left, window.top + kModelsBox.top + 2, kModelPreviewSide, kModelPreviewSide};
  }
  // The n-th element's preview; a model of one element fills the box.
  static ScreenRect ElementPreview(const ScreenRect& window, size_t n, size_t count) {
    const ScreenRect box{window.left + kModelPartsBox.left, window.top + kModelPartsBox.top, kModelPartsBox.width,
                         kModelPartsBox.height};
    if (count == 1) return box;
    const int side = kModelPreviewSide;
    return {box.left + static_cast<int>(n % 2) * (side + 1), box.top + static_cast<int>(n / 2) * (side + 1), side,
            side};
  }
};

TEST_F(CatalogTest, IconsOpenPagesWhoseLinksLeadOnBackAndToTheShop) {
  StartLumena();
  const TCatalogIndex index = LoadCatalogIndex(run_.ProgramFolder());
  const std::vector<ModelTypeEntry> entries =
      LoadModelTypeEntries(IniFile(run_.ProgramFolder() / "Lumena.ini"), run_.ProgramFolder());
  ASSERT_FALSE(entries.empty());
  const ReadyModel& model = entries.front().models.front();
  ASSERT_TRUE(FindCatalogPage(index, CatalogKind::Model, model.header.CatalogKey)) << "the first look has no page";
  // The first of the look's elements (in the box's first two rows) with a product page.
  size_t product = 0;
  while (product < std::min<size_t>(model.elements.size(), 4) &&
         !FindCatalogPage(index, CatalogKind::Template, model.elements[product].element.FileName))
    ++product;
  ASSERT_LT(product, std::min<size_t>(model.elements.size(), 4)) << "no element of the first look has a page";

  const ScreenRect mask = OpenType(kDefaultTemplateButtons.size() - 1, kMaskWindowLayout);
  ASSERT_TRUE(WaitUntil([&] { return screen_.Drawn(ModelPreview(mask)); })) << "the models' previews never showed";
  screen_.Screenshot("catalog-ready-solutions-icons");

  ClickAt(IconIn(ModelPreview(mask)));
  std::optional<ShownWindow> catalog;
  ASSERT_TRUE(WaitUntil([&] { return (catalog = screen_.Window(kCatalogWindowLayout)).has_value(); }))
      << "the catalog window never showed";
  const ScreenRect viewer = Viewer(catalog->rect);
  const QImage lookPage = PageShown(viewer);
  ASSERT_FALSE(lookPage.isNull()) << "the look's page never showed";
  screen_.Screenshot("catalog-look-page");

  const std::optional<QPoint> link = FirstLink(lookPage);
  ASSERT_TRUE(link) << "the page shows no link";
  ClickAt({viewer.left + link->x(), viewer.top + link->y()});
  ASSERT_FALSE(PageShown(viewer, lookPage).isNull()) << "the link showed no other page";
  screen_.Screenshot("catalog-linked-page");

  ASSERT_TRUE(WaitUntil([&] { return x_.HasKeyboardFocus(catalog->id); })) << "the catalog has no keyboard";
  x_.Key("BackSpace");
  EXPECT_TRUE(WaitUntil([&] { return Grab(viewer) == lookPage; })) << "Backspace did not go back";

  // The element's icon, over the look's elements, opens its product's page.
  ClickAt({ModelPreview(mask).CentreX(), ModelPreview(mask).CentreY()});
  const ScreenRect element = ElementPreview(mask, product, model.elements.size());
  ASSERT_TRUE(WaitUntil([&] { return screen_.Drawn(element); })) << "the elements never showed";
  ClickAt(IconIn(element));
  const QImage productPage = PageShown(viewer, lookPage);
  ASSERT_FALSE(productPage.isNull()) << "the product's page never showed";
  screen_.Screenshot("catalog-product-page");

  // Its second link is its first shop's address.
  ASSERT_TRUE(WaitUntil([&] { return x_.HasKeyboardFocus(catalog->id); }));
  x_.Key("Tab");
  x_.Key("Tab");
  x_.Key("Return");
  ASSERT_TRUE(WaitUntil([&] { return !run_.OutsideProgramCalls("xdg-open").empty(); })) << "no browser was asked";
  const std::string call = run_.OutsideProgramCalls("xdg-open").front();
  EXPECT_TRUE(call.starts_with("xdg-open https://")) << call;

  screen_.ClickControl(screen_.MainWindow(), kMainWindowLayout, "ButtonCatalog");
  EXPECT_TRUE(WaitUntil([&] { return !screen_.Window(kCatalogWindowLayout); })) << "the catalog button left it open";
  screen_.Screenshot("catalog-closed-by-its-button");
}

}  // namespace
}  // namespace lumena::e2e
