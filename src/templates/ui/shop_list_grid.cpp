/*
 * Builds the shopping list's rows from the desk's layers and draws them as a grid widget, one
 * header row then one row per product. Row heights follow each product's entry count, and
 * GridRowTop sums them from the top, so painting, hit testing and repaint regions all walk the
 * rows in order. DrawGridRow serves both paintEvent, with the screen columns, and printing, with
 * widths from PrintColumns. Mouse moves pass AddressAt's result to Highlight, which repaints only
 * the old and new rows, and a left press reports its address through OnOpenAddress.
 */
#include "templates/ui/shop_list_grid.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <numeric>

#include "images/ui/qt_picture.h"
#include "platform/text.h"
#include "platform/ui/qt_text.h"
#include "templates/shop_list_window_layout.h"
#include "work/work_desk.h"

namespace lumena {

namespace {

// Printing scales the rows: the text keeps its size in pixels of the row.
constexpr int kFontPixels = 13;
// PrintColumns counts each indent twice, leaving the same room at a column's right as at its left.
constexpr int kHeaderIndent = 5, kLineIndent = 10;
// Above and below the header's text.
constexpr int kHeaderPad = 3;
// Only this column is hit-tested and drawn blue; column 1 holds names and column 3 postal codes.
constexpr int kAddressColumn = 2;
const QColor kGreen(0, 128, 0), kBlue(0, 0, 255), kGridLine(192, 192, 192);

// A negative Color parameter means the layer has no tint.
std::optional<uint32_t> TintOf(const TLayer& layer) {
  const int32_t colour = layer.Params().Color;
  if (colour < 0) return std::nullopt;
  return static_cast<uint32_t>(colour);
}

// Columns 0 and 3 both reach the default, but callers pass only 1 to 3, since column 0 holds the
// picture.
const std::vector<std::string>& ColumnLines(const TShopListRow& row, int column) {
  switch (column) {
    case 1:
      return row.names;
    case kAddressColumn:
      return row.addresses;
    default:
      return row.postalCodes;
  }
}

// Sums the widths before the column: widths {60, 100, 200, 80} put column 2 at 160.
int ColumnLeft(const ShopGridColumns& columns, int column) {
  return std::accumulate(columns.begin(), columns.begin() + column, 0);
}

// A cell's ground and its grid lines at the right and the bottom.
void DrawCell(QPainter& painter, const QRect& cell, const QColor& ground) {
  painter.fillRect(cell, ground);
  painter.setPen(kGridLine);
  painter.drawLine(cell.topRight(), cell.bottomRight());
  painter.drawLine(cell.bottomLeft(), cell.bottomRight());
}

}  // namespace

// Gathers each layer's source path and tint in desk order, so a row's layer index points into both
// facts and the desk.
std::vector<ShopGridRow> ShopGridRowsOf(const TWorkDesk& desk, const TShopFiles& files) {
  std::vector<ShopLayerFacts> facts;
  for (int i = 0; i < desk.Count(); ++i) facts.push_back({desk.Layer(i).SourcePath(), TintOf(desk.Layer(i))});
  std::vector<ShopGridRow> rows;
  for (TShopListRow& row : BuildShopListRows(files, facts)) {
    // A colour row reads its layer's tint as present. The picture is made before the row is moved
    // into the result.
    const Picture picture = row.picture == ShopRowPicture::Layer
                                ? ShopLayerPicture(desk.Layer(static_cast<int>(row.layer)).DeskRendering().Image)
                                : ShopColourPicture(*facts[row.layer].tint);
    rows.push_back({std::move(row), ToQImage(picture)});
  }
  return rows;
}

// textHeight_ must be set before setFixedSize, because GridRowTop reaches GridRowHeight, which
// reads it.
TShopListGrid::TShopListGrid(std::vector<ShopGridRow> rows, ShopGridHeaders headers, QWidget* parent)
    : QWidget(parent), rows_(std::move(rows)), headers_(std::move(headers)), font_("Arial") {
  font_.setPixelSize(kFontPixels);
  setFont(font_);
  textHeight_ = QFontMetrics(font_).height();
  // Tracking delivers moves without a pressed button, which the hover highlight needs.
  setMouseTracking(true);
  setFixedSize(std::accumulate(kShopGridColumns.begin(), kShopGridColumns.end(), 0), GridRowTop(GridRows()));
}

// Trimmed, so " 1234 " matches "1234"; the whole widget repaints because any row's green lines may
// change.
void TShopListGrid::SetTyped(const QString& typed) {
  typed_ = typed.trimmed().toStdString();
  update();
}

int TShopListGrid::GridRowHeight(int gridRow) const {
  // With a text height of 16 the header is 22: the text plus the padding above and below.
  if (gridRow == 0) return textHeight_ + 2 * kHeaderPad;
  return ShopRowHeight(textHeight_, static_cast<int>(rows_[static_cast<size_t>(gridRow - 1)].row.Entries()));
}

// Linear in the row index; GridRowTop(GridRows()) is the height of the whole grid.
int TShopListGrid::GridRowTop(int gridRow) const {
  int top = 0;
  for (int r = 0; r < gridRow; ++r) top += GridRowHeight(r);
  return top;
}

// Each column starts at its header's width; column 0 must also hold the picture, and columns 1 to
// 3 widen to their longest line.
ShopGridColumns TShopListGrid::PrintColumns() const {
  const QFontMetrics metrics(font_);
  ShopGridColumns columns{};
  for (int c = 0; c < kShopGridColumnCount; ++c)
    columns[c] = metrics.horizontalAdvance(headers_[c]) + 2 * kHeaderIndent;
  columns[0] = std::max(columns[0], kShopPictureSide + 2 * kHeaderIndent);
  for (const ShopGridRow& r : rows_)
    for (int c = 1; c < kShopGridColumnCount; ++c)
      for (const std::string& line : ColumnLines(r.row, c))
        columns[c] = std::max(columns[c], metrics.horizontalAdvance(ToQString(line)) + 2 * kLineIndent);
  return columns;
}

void TShopListGrid::DrawGridRow(QPainter& painter, int gridRow, const ShopGridColumns& columns,
                                std::optional<ShopGridEntry> highlighted) const {
  // Save and restore keep the font and pen changes off the caller's painter, which printing goes
  // on using.
  painter.save();
  painter.setFont(font_);
  if (gridRow == 0)
    DrawHeader(painter, columns);
  else
    DrawProduct(painter, gridRow - 1, columns, highlighted);
  painter.restore();
}

void TShopListGrid::DrawHeader(QPainter& painter, const ShopGridColumns& columns) const {
  const int height = GridRowHeight(0);
  for (int c = 0; c < kShopGridColumnCount; ++c) {
    const QRect cell(ColumnLeft(columns, c), 0, columns[c], height);
    // The header takes the application palette's button colour.
    DrawCell(painter, cell, QApplication::palette().color(QPalette::Button));
    painter.setPen(Qt::black);
    painter.drawText(cell.adjusted(kHeaderIndent, kHeaderPad, 0, 0), Qt::AlignLeft | Qt::AlignTop, headers_[c]);
  }
}

void TShopListGrid::DrawProduct(QPainter& painter, int row, const ShopGridColumns& columns,
                                std::optional<ShopGridEntry> highlighted) const {
  const ShopGridRow& product = rows_[static_cast<size_t>(row)];
  const int height = GridRowHeight(row + 1);
  const QRect pictureCell(0, 0, columns[0], height);
  DrawCell(painter, pictureCell, Qt::white);
  // Centres the picture by moving its centre onto the cell's centre.
  painter.drawImage(pictureCell.center() - product.picture.rect().center(), product.picture);
  // One flag per entry line, used for the lines of every column.
  const std::vector<bool> green = GreenEntries(product.row, typed_);
  for (int c = 1; c < kShopGridColumnCount; ++c) {
    const QRect cell(ColumnLeft(columns, c), 0, columns[c], height);
    DrawCell(painter, cell, Qt::white);
    painter.save();
    // The grid lines lie on the cell's right and bottom pixels; the clip stops one short, so long
    // text cannot draw over them.
    painter.setClipRect(cell.adjusted(0, 0, -1, -1));
    const std::vector<std::string>& lines = ColumnLines(product.row, c);
    for (int k = 0; k < static_cast<int>(lines.size()); ++k) {
      // Blue only for the highlighted line of the address column, and blue wins over green.
      const bool underMouse = c == kAddressColumn && highlighted == ShopGridEntry{row, k};
      painter.setPen(underMouse ? kBlue : green[static_cast<size_t>(k)] ? kGreen : Qt::black);
      painter.drawText(QRect(cell.left() + kLineIndent, k * textHeight_, cell.width() - kLineIndent, textHeight_),
                       Qt::AlignLeft | Qt::AlignTop, ToQString(lines[static_cast<size_t>(k)]));
    }
    painter.restore();
  }
}

std::optional<ShopGridEntry> TShopListGrid::AddressAt(QPoint point) const {
  // Uses the screen widths, so it matches what paintEvent draws, not the print columns.
  const int left = ColumnLeft(kShopGridColumns, kAddressColumn);
  if (point.x() < left || point.x() >= left + kShopGridColumns[kAddressColumn]) return std::nullopt;
  for (int gridRow = 1; gridRow < GridRows(); ++gridRow) {
    const int top = GridRowTop(gridRow);
    if (point.y() < top || point.y() >= top + GridRowHeight(gridRow)) continue;
    const TShopListRow& row = rows_[static_cast<size_t>(gridRow - 1)].row;
    const int entries = static_cast<int>(row.Entries());
    // The lines stand one text height apart: the one drawn under the point.
    const std::optional<int> entry = AddressEntryAt(textHeight_ * entries, entries, point.y() - top);
    // Rows do not overlap, so the row holding the point decides: a blank address or a gap between
    // lines gives no entry.
    if (!entry || TrimView(row.addresses[static_cast<size_t>(*entry)]).empty()) return std::nullopt;
    return ShopGridEntry{gridRow - 1, *entry};
  }
  return std::nullopt;
}

void TShopListGrid::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  for (int gridRow = 0; gridRow < GridRows(); ++gridRow) {
    const int top = GridRowTop(gridRow);
    // Rows outside the repainted region are skipped.
    if (!event->rect().intersects(QRect(0, top, width(), GridRowHeight(gridRow)))) continue;
    painter.save();
    // Moves the origin to the row's top, because DrawGridRow draws every row from (0, 0).
    painter.translate(0, top);
    DrawGridRow(painter, gridRow, kShopGridColumns, highlighted_);
    painter.restore();
  }
}

void TShopListGrid::mouseMoveEvent(QMouseEvent* event) { Highlight(AddressAt(event->position().toPoint())); }

// The address under the press itself: a link highlighted by an earlier move
// never opens from somewhere else.
void TShopListGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const std::optional<ShopGridEntry> entry = AddressAt(event->position().toPoint());
  Highlight(entry);
  if (entry && OnOpenAddress)
    OnOpenAddress(rows_[static_cast<size_t>(entry->row)].row.addresses[static_cast<size_t>(entry->entry)]);
}

// Without this a line would stay blue after the mouse leaves the grid.
void TShopListGrid::leaveEvent(QEvent*) { Highlight(std::nullopt); }

void TShopListGrid::Highlight(std::optional<ShopGridEntry> entry) {
  // Same entry: no repaint. Otherwise the old row repaints first so its blue clears, then the new
  // row.
  if (entry == highlighted_) return;
  UpdateGridRow(highlighted_);
  highlighted_ = entry;
  UpdateGridRow(highlighted_);
}

void TShopListGrid::UpdateGridRow(std::optional<ShopGridEntry> entry) {
  // entry->row counts products from 0, so its grid row is one lower, below the header.
  if (entry) update(QRect(0, GridRowTop(entry->row + 1), width(), GridRowHeight(entry->row + 1)));
}

}  // namespace lumena
