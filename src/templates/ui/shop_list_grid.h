#pragma once
// The shopping list's grid: a header row, then a row per product with its
// picture and its shops' names, internet addresses and postal codes, one
// line per shop. The shops of the typed postal code show green, the address
// under the mouse blue. The rows draw the same on the screen and on paper.
#include <QFont>
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "templates/shop_list.h"

namespace lumena {

class TWorkDesk;

inline constexpr int kShopGridColumnCount = 4;
using ShopGridColumns = std::array<int, kShopGridColumnCount>;
using ShopGridHeaders = std::array<QString, kShopGridColumnCount>;

struct ShopGridRow {
  TShopListRow row;
  QImage picture;  // 50 by 50
};

// The rows for the layers of the desk, in desk order, with their pictures.
std::vector<ShopGridRow> ShopGridRowsOf(const TWorkDesk& desk, const TShopFiles& files);

// An address line of a product row.
struct ShopGridEntry {
  int row = 0;  // of the products, from 0
  int entry = 0;
  friend bool operator==(const ShopGridEntry&, const ShopGridEntry&) = default;
};

class TShopListGrid : public QWidget {
  Q_OBJECT

 public:
  TShopListGrid(std::vector<ShopGridRow> rows, ShopGridHeaders headers, QWidget* parent = nullptr);

  // Told the address under a press.
  std::function<void(const std::string& address)> OnOpenAddress;

  // The postal code typed by the user.
  void SetTyped(const QString& typed);
  const std::vector<ShopGridRow>& Rows() const { return rows_; }
  // Grid rows: the header first, then the products.
  int GridRows() const { return static_cast<int>(rows_.size()) + 1; }
  int GridRowHeight(int gridRow) const;
  // The top of a grid row on the widget.
  int GridRowTop(int gridRow) const;
  // The widths that show each column's header and lines whole.
  ShopGridColumns PrintColumns() const;
  // Draws a grid row with its top left at (0, 0) of the painter.
  void DrawGridRow(QPainter& painter, int gridRow, const ShopGridColumns& columns,
                   std::optional<ShopGridEntry> highlighted = std::nullopt) const;
  // The non-blank address line under a point of the widget, if any.
  std::optional<ShopGridEntry> AddressAt(QPoint point) const;
  std::optional<ShopGridEntry> Highlighted() const { return highlighted_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void DrawHeader(QPainter& painter, const ShopGridColumns& columns) const;
  void DrawProduct(QPainter& painter, int row, const ShopGridColumns& columns,
                   std::optional<ShopGridEntry> highlighted) const;
  void Highlight(std::optional<ShopGridEntry> entry);
  void UpdateGridRow(std::optional<ShopGridEntry> entry);

  std::vector<ShopGridRow> rows_;
  ShopGridHeaders headers_;
  QFont font_;
  int textHeight_;
  std::string typed_;
  std::optional<ShopGridEntry> highlighted_;
};

}  // namespace lumena
