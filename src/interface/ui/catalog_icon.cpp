/*
 * Finds a window's pattern picture control by a layout's name, loads or frees its picture from the
 * skin, and lays copies of it as small clickable widgets over other widgets. Each copy reads the
 * pattern's picture, size and tooltip once, at creation, so the pattern must be loaded before
 * AddCatalogIcon or AddInfoIcon is called. RemoveCatalogIcons deletes the copies that are direct
 * children of a parent.
 */
#include "interface/ui/catalog_icon.h"

#include <QMouseEvent>
#include <QPainter>

#include "images/ui/qt_picture.h"
#include "interface/catalog_icon.h"
#include "interface/skin_picture.h"
#include "interface/ui/picture_control.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/message_boxes.h"

namespace lumena {

namespace {

// Adapts the error box to the callback form that LoadSkinPicture takes.
void ShowError(const std::string& message) { ShowErrorBox(message); }

}  // namespace

TPictureControl* CatalogIconPattern(const QWidget& window, const ControlLayout& etalon) {
  return ChildByName<TPictureControl>(window, etalon.name);
}

void LoadCatalogIcon(const QWidget& window, const ControlLayout& etalon) {
  TPictureControl* pattern = CatalogIconPattern(window, etalon);
  // Without a pattern there is nothing to load into, so the skin is not read.
  if (!pattern) return;
  Picture picture;
  LoadSkinPicture(picture, etalon.pictureKey, etalon.pictureDefault, true, ShowError);
  pattern->SetPicture(std::move(picture));
}

void FreeCatalogIcon(const QWidget& window, const ControlLayout& etalon) {
  if (TPictureControl* pattern = CatalogIconPattern(window, etalon)) pattern->ClearPicture();
}

TCatalogInfoImage::TCatalogInfoImage(QWidget* parent, const TPictureControl& pattern)
    : QWidget(parent), picture_(pattern.GetPicture().Empty() ? QImage() : ToQImage(pattern.GetPicture())) {
  resize(pattern.size());
  setToolTip(pattern.toolTip());
}

void TCatalogInfoImage::paintEvent(QPaintEvent*) {
  if (!picture_.isNull()) QPainter(this).drawImage(rect(), picture_);
}

// Press and double-click are accepted so that they do not pass to the widget beneath the icon.
void TCatalogInfoImage::mousePressEvent(QMouseEvent* event) { event->accept(); }

void TCatalogInfoImage::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void TCatalogInfoImage::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // The click fires on release, only for the left button and only while the pointer is still
  // inside the icon, so moving off before release cancels it.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick) onClick();
}

TCatalogInfoImage* AddCatalogIcon(const QWidget& window, QWidget* parent, QPoint corner, std::function<void()> open,
                                  const std::function<QCursor(int number)>& cursors) {
  return AddInfoIcon(window, kCatalogInfoEtalon, kCatalogIconCursor, parent, corner, std::move(open), cursors);
}

TCatalogInfoImage* AddInfoIcon(const QWidget& window, const ControlLayout& etalon, int cursor, QWidget* parent,
                               QPoint corner, std::function<void()> open,
                               const std::function<QCursor(int number)>& cursors) {
  const TPictureControl* pattern = CatalogIconPattern(window, etalon);
  if (!pattern) return nullptr;
  // When `parent` is given, it owns the icon through Qt's parent-child tree, and
  // RemoveCatalogIcons or the parent's destruction deletes it.
  auto* icon = new TCatalogInfoImage(parent, *pattern);
  // "ImageCatalogInfoEtalon" makes "CatalogInfoImage".
  std::string_view name = etalon.name;
  if (name.starts_with("Image")) name.remove_prefix(5);
  if (name.ends_with("Etalon")) name.remove_suffix(6);
  icon->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) + "Image");
  // Moving back by the icon's own size puts its bottom-right corner at `corner`; a 16 by 16 icon
  // with corner (100, 50) sits at (84, 34).
  icon->move(corner - QPoint(icon->width(), icon->height()));
  if (cursors) icon->setCursor(cursors(cursor));
  icon->onClick = std::move(open);
  icon->show();
  // Raised above its siblings so that it stays over the preview it marks.
  icon->raise();
  return icon;
}

void RemoveCatalogIcons(QWidget& parent) {
  // Only direct children are found, so icons on nested widgets stay. The list is gathered before
  // any deletion, so deleting does not disturb the loop.
  for (TCatalogInfoImage* icon : parent.findChildren<TCatalogInfoImage*>(Qt::FindDirectChildrenOnly)) delete icon;
}

}  // namespace lumena
