/*
 * Opens Qt's own colour dialog at the given packed colour and returns the accepted choice packed
 * the same way, or nothing when it is cancelled or the selection is invalid.
 */
#include "interface/ui/colour_dialog.h"

#include <QColorDialog>

#include "images/picture.h"
#include "interface/interface_context.h"
#include "platform/ui/qt_text.h"

namespace lumena {

std::optional<uint32_t> AskColour(QWidget* parent, uint32_t initial) {
  QColorDialog dialog(QColor(ColorRed(initial), ColorGreen(initial), ColorBlue(initial)), parent);
  dialog.setObjectName("ColorDialog");
  // DontUseNativeDialog makes Qt show its widget dialog rather than the platform's.
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  dialog.setWindowTitle(ToQString(GetTermin("ColorDialogCaption", "Choose a colour")));
  if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid()) return std::nullopt;
  const QColor chosen = dialog.selectedColor();
  return ColorValue(static_cast<uint8_t>(chosen.red()), static_cast<uint8_t>(chosen.green()),
                    static_cast<uint8_t>(chosen.blue()));
}

}  // namespace lumena
