#pragma once
// The catalog icons of a window: the hidden pattern's picture, loaded while
// the window shows, and its copies laid over previews, each opening a page.
#include <QCursor>
#include <QImage>
#include <QWidget>
#include <functional>

#include "interface/catalog_icon.h"

namespace lumena {

class TPictureControl;

// The window's pattern ("ImageCatalogInfoEtalon", or another icon's);
// nothing when its layout has none.
TPictureControl* CatalogIconPattern(const QWidget& window, const ControlLayout& etalon = kCatalogInfoEtalon);
// The pattern's picture from the interface, and its freeing.
void LoadCatalogIcon(const QWidget& window, const ControlLayout& etalon = kCatalogInfoEtalon);
void FreeCatalogIcon(const QWidget& window, const ControlLayout& etalon = kCatalogInfoEtalon);

// A copy of the pattern: its size, picture and hint. A click on it is its
// own: what lies under it never hears of it.
class TCatalogInfoImage : public QWidget {
  Q_OBJECT

 public:
  TCatalogInfoImage(QWidget* parent, const TPictureControl& pattern);

  std::function<void()> onClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
};

// A copy of the window's pattern on `parent`, its right and bottom edges
// ending at `corner`, with the hand cursor when `cursors` gives one; a click
// calls `open`. Nothing when the window has no pattern.
TCatalogInfoImage* AddCatalogIcon(const QWidget& window, QWidget* parent, QPoint corner, std::function<void()> open,
                                  const std::function<QCursor(int number)>& cursors);
// The same for another icon's pattern and cursor.
TCatalogInfoImage* AddInfoIcon(const QWidget& window, const ControlLayout& etalon, int cursor, QWidget* parent,
                               QPoint corner, std::function<void()> open,
                               const std::function<QCursor(int number)>& cursors);
// Frees the icons laid on `parent`.
void RemoveCatalogIcons(QWidget& parent);

}  // namespace lumena
