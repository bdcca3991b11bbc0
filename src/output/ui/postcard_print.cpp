/*
 * Prints one postcard on a printer chosen through OpenPrintTarget, in portrait orientation. The
 * printable rectangle is read in millimetres and reduced by the margins with PrintAreaOf. FitInto
 * then fits the card's size into that area, and TenthsToDevice converts the box at the printer's
 * resolution. The card, drawn without its outline, is painted into that box.
 */
#include "output/ui/postcard_print.h"

#include <QPainter>
#include <QPrinter>

#include "images/ui/qt_picture.h"
#include "output/postcard.h"
#include "output/print_layout.h"
#include "platform/ui/print_target.h"

namespace lumena {

bool PrintPostcard(const TPostcard& card, QWidget* parent, int leftRightMargin, int topBottomMargin) {
  const std::unique_ptr<QPrinter> printer = OpenPrintTarget(parent);
  // No printer means nothing is printed, and the caller gets false rather than an exception.
  if (!printer) return false;
  printer->setPageOrientation(QPageLayout::Portrait);
  const QRectF printable = printer->pageLayout().paintRect(QPageLayout::Millimeter);
  const PrintArea area = PrintAreaOf(static_cast<int>(printable.width()), static_cast<int>(printable.height()),
                                     leftRightMargin, topBottomMargin);
  const PageBox tenths = FitInto(card.CardWidth(), card.CardHeight(), PageBox{0, 0, area.width, area.height});
  const PageBox place = TenthsToDevice(tenths, printer->resolution(), printer->resolution());
  QPainter painter;
  if (!painter.begin(printer.get())) ThrowPrintError(*printer);
  painter.drawImage(QRect(place.left, place.top, place.width, place.height),
                    ToQImage(card.DrawnCard(CardOutline::Hidden)));
  // A failure to finish the page throws as well, so true means the painter began and ended without
  // error.
  if (!painter.end()) ThrowPrintError(*printer);
  return true;
}

}  // namespace lumena
