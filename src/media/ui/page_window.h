#pragma once
// What the help and tips windows share: their page viewer's look, the page
// comparison that keeps a shown page from loading again, and the caption
// taken from the text table.
#include <filesystem>
#include <string_view>

#include "interface/window_layout.h"
#include "platform/stored_path.h"

class QKeyEvent;

namespace lumena {

class HtmlViewer;
class TSkinnedForm;

// A viewer with a white ground and no border in the window's box.
HtmlViewer* MakePageViewer(TSkinnedForm& window, const ControlPlace& box, DataRoots roots);

// True when the viewer shows this file already (names compared ignoring case).
bool ShowsPage(const HtmlViewer& viewer, const std::filesystem::path& file);

// A link that names a help page ("help://" anywhere, any case).
bool IsHelpLink(std::string_view link);

// Backspace outside the viewer steps back; the viewer steps back itself
// when it has the keyboard.
void StepBackOnBackspace(HtmlViewer& viewer, const QKeyEvent* event);

// An empty caption text leaves the window's title on its caption bar;
// another becomes both.
void ApplyCaptionText(TSkinnedForm& window, std::string_view captionKey);

}  // namespace lumena
