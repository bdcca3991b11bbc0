#pragma once
// The platform's colour dialog, titled from the text table.
#include <cstdint>
#include <optional>

class QWidget;

namespace lumena {

// The colour chosen (red + green * 256 + blue * 65536), starting from
// `initial`; nothing when the dialog is cancelled.
std::optional<uint32_t> AskColour(QWidget* parent, uint32_t initial);

}  // namespace lumena
