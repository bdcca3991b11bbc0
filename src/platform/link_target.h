#pragma once
// Where a link followed in a page viewer (help, tips, catalog, queries,
// publisher messages) or clicked in the shopping list goes, decided in one
// place so that no window opens more than the others do.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/stored_path.h"

namespace lumena {

enum class LinkTarget {
  Desktop,  // a web or mail address, for the user's default program
  Clip,     // a video clip, played in a clip window
  Viewer,   // anything else, followed inside the viewer
};

// Desktop only for a link beginning with "http://", "https://" or "mailto:"
// (any case, blanks around ignored); Clip for one holding ".mpg" or ".avi".
LinkTarget ClassifyLink(std::string_view link);

// The file a clip link names: its last name, whichever separator it uses.
std::string_view ClipFileName(std::string_view link);

// The local file a viewer may load for `target`: a path relative to its base
// folder or a data root, or an absolute one below them. Only regular files
// up to the data-file cap that stay inside their folder once links are
// followed; nothing for a ".." step, anything elsewhere, devices and pipes.
std::optional<std::filesystem::path> ResolveViewerFile(std::string_view target, const std::filesystem::path& baseFolder,
                                                       const DataRoots& dataRoots);

}  // namespace lumena
