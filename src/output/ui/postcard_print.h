#pragma once
// The card printed on the run's printer (OpenPrintTarget).
class QWidget;

namespace lumena {

class TPostcard;

// Prints the card without outline in portrait orientation, fitted to the
// printable area less the margins (percent, the settings LeftRightMargin
// and TopBottomMargin), centred vertically. False when the user cancelled
// the printer choice; throws EFileError (ThrowPrintError) when printing
// fails.
bool PrintPostcard(const TPostcard& card, QWidget* parent, int leftRightMargin, int topBottomMargin);

}  // namespace lumena
