/*
 * Shows the shops for the work's layers in a grid inside a scroll area, with a postal code field
 * that the grid follows as the user types, and prints the grid row by row. ButtonShoppingClick
 * builds the rows from the shop files. Only when there are some does it make the window and run it
 * modally, and the window is destroyed when RunModal returns. PrintList asks PlaceShopPrintRows
 * where each row goes and on which page, then draws the row there with the grid's own drawing.
 */
#include "templates/ui/form_shop_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <numeric>

#include "interface/interface_context.h"
#include "interface/ui/apply_interface_info.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/layout_builder.h"
#include "platform/file_error.h"
#include "platform/link_target.h"
#include "platform/text.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/print_target.h"
#include "platform/ui/qt_text.h"
#include "templates/shop_list_print.h"
#include "templates/shop_list_window_layout.h"

namespace lumena {

namespace {

const QColor kPrintFrame(128, 128, 128);

// Column captions come by text key, each with an English fallback.
ShopGridHeaders Headers() {
  return {ToQString(GetTermin("FormShopListHeaderTemplates", "Look")),
          ToQString(GetTermin("FormShopListHeaderShops", "Shops")),
          ToQString(GetTermin("FormShopListHeaderInetURLs", "Internet")),
          ToQString(GetTermin("FormShopListHeaderZipPostal", "Postal code"))};
}

}  // namespace

// grid_ is made without a parent; setWidget on the scroll area takes it over.
TFormShopList::TFormShopList(ShopListServices services, std::vector<ShopGridRow> rows, const ShopListMainParts& main)
    : TSkinnedForm(ToQString(kShopListWindowLayout.name)),
      services_(std::move(services)),
      shopping_(main.shopping),
      grid_(new TShopListGrid(std::move(rows), Headers())),
      zipEdit_(new QLineEdit(this)) {
  resize(kShopListWindowLayout.width, kShopListWindowLayout.height);
  // Every layout control takes its image from the main window's system buttons picture.
  BuildLayoutControls(this, kShopListWindowLayout, [&main](std::string_view) { return main.systemButtons; });
  auto* box = new QScrollArea(this);
  box->setObjectName("ScrollBoxShops");
  box->setWidget(grid_);
  PlaceControl(*box, kShopGridBox);
  grid_->setObjectName("GridShops");
  grid_->OnOpenAddress = [this](const std::string& address) { OpenAddress(address); };
  zipEdit_->setObjectName("ZipEdit");
  PlaceControl(*zipEdit_, kZipEditBox);
  // Every change of the text reaches the grid, not only a finished entry.
  connect(zipEdit_, &QLineEdit::textChanged, grid_, &TShopListGrid::SetTyped);
  ChildByName<TGraphicButton>(*this, "ButtonPrint")->OnClick = [this] { ButtonPrintClick(); };
  CopyExitButton(main.exit);
  // Centered over the main window.
  if (QWidget* form = MainForm())
    move(form->mapToGlobal(QPoint((form->width() - width()) / 2, (form->height() - height()) / 2)));
  ApplyInterfaceInfo(this);
  setWindowTitle(ToQString(GetTermin("ProductName", "")));
  CaptionBar()->SetCaption(ToQString(GetTermin("FormShopListCaption", "Shopping list")));
  auto* label = ChildByName<QLabel>(*this, "LabelZip");
  ShowInCaptionStyle(*label, 12);
  label->setText(ToQString(GetTermin("FormShopListLabelZipCaption", "Your postal code")));
}

void TFormShopList::FormShow() {
  shopping_.SetPressed(true);
  LoadSkin("FormShopList.Skin", kShopListWindowLayout.skinDefault);
  KeepOnScreen();
  zipEdit_->setFocus();
}

// The button picture is the main window's: it stays loaded.
void TFormShopList::FormClose() {
  FreeSkin();
  shopping_.SetPressed(false);
}

// Nothing opens when no open function is given, and the address is passed trimmed.
void TFormShopList::OpenAddress(const std::string& address) const {
  // Only web and mail addresses leave the program.
  if (ClassifyLink(address) == LinkTarget::Desktop && services_.open) services_.open(TrimView(address));
}

void TFormShopList::ButtonPrintClick() {
  // A null printer ends the print with nothing told.
  const std::unique_ptr<QPrinter> printer = OpenPrintTarget(this);
  if (!printer) return;
  try {
    PrintList(*printer);
  } catch (const EFileError& e) {
    // Only file errors reach the message window; any other error goes on.
    if (services_.tell) services_.tell(e.what());
  }
}

void TFormShopList::PrintList(QPrinter& printer) const {
  const ShopGridColumns columns = grid_->PrintColumns();
  // The row width is the sum of the print columns: columns of 200, 150 and 250 give 600.
  const int rowWidth = std::accumulate(columns.begin(), columns.end(), 0);
  std::vector<int> heights;
  for (int r = 0; r < grid_->GridRows(); ++r) heights.push_back(grid_->GridRowHeight(r));
  // The printable area is in device pixels, and the placement divides it among the rows after the
  // percent margins.
  const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
  const std::vector<PrintedShopRow> places = PlaceShopPrintRows(
      rowWidth, heights, {area.width(), area.height(), services_.leftRightMargin, services_.topBottomMargin});
  QPainter painter;
  if (!painter.begin(&printer)) ThrowPrintError(printer);
  int page = 0;
  for (size_t r = 0; r < places.size(); ++r) {
    const PrintedShopRow& place = places[r];
    // Pages follow the order of places. Each change of page number starts a new sheet, and page 0
    // needs none.
    if (place.page != page) {
      printer.newPage();
      page = place.page;
    }
    // The row is drawn as on the screen, framed, and scaled onto the paper.
    painter.save();
    painter.translate(place.place.left, place.place.top);
    // Scales the screen row to its printed place: a 600-wide row placed 1200 wide is drawn at a
    // factor of 2.
    painter.scale(static_cast<double>(place.place.Width()) / rowWidth,
                  static_cast<double>(place.place.Height()) / heights[r]);
    grid_->DrawGridRow(painter, static_cast<int>(r), columns);
    painter.setPen(QPen(kPrintFrame, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel offset keeps the 1-pixel frame inside the row's edges.
    painter.drawRect(QRectF(0.5, 0.5, rowWidth - 1, heights[r] - 1));
    painter.restore();
  }
  painter.end();
  // Errors during printing show only in the printer state after end.
  if (printer.printerState() == QPrinter::Error) ThrowPrintError(printer);
}

void ButtonShoppingClick(const ShopListServices& services, const ShopListMainParts& main) {
  std::vector<ShopGridRow> rows;
  try {
    // A file error is told and no window opens.
    rows = ShopGridRowsOf(services.desk, LoadShopFiles(services.programFolder));
  } catch (const EFileError& e) {
    if (services.tell) services.tell(e.what());
    return;
  }
  if (rows.empty()) {
    if (services.tell) services.tell(GetTermin("MessageShopListEmpty", "No shop sells the looks of this work"));
    return;
  }
  // RunModal blocks until the window closes, and the window lives on this stack frame.
  TFormShopList window(services, std::move(rows), main);
  window.RunModal();
}

}  // namespace lumena
