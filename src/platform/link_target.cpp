/*
 * Decides where a followed link goes and which local file a viewer link may load. ClassifyLink
 * sorts links by scheme prefix, then by clip extension. ResolveViewerFile refuses empty targets
 * and any ".." step. It then tries the base folder and each data root in order. It returns the
 * first file found by ResolveStoredPath that is a regular file within kDataFileSizeLimit.
 */
#include "platform/link_target.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/data_file.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace lumena {

namespace {

constexpr std::array<std::string_view, 3> kDesktopSchemes = {"http://", "https://", "mailto:"};

bool HasParentStep(std::string_view target) {
  std::string names(target);
  // Backslashes count as separators too, so "a\..\b" is refused like "a/../b".
  std::ranges::replace(names, '\\', '/');
  return std::ranges::any_of(SplitAt(names, '/'), [](const std::string& name) { return name == ".."; });
}

// The base folder first: a page's own pictures and pages win.
std::vector<fs::path> ViewerRoots(const fs::path& baseFolder, const DataRoots& dataRoots) {
  std::vector<fs::path> roots{baseFolder};
  roots.insert(roots.end(), dataRoots.Roots().begin(), dataRoots.Roots().end());
  // An unset root holds nothing, never the current folder.
  std::erase_if(roots, [](const fs::path& root) { return root.empty(); });
  return roots;
}

// An absolute target as a path inside `root`, when it lies below it.
std::optional<std::string> RelativeToRoot(const fs::path& root, std::string_view target) {
  // Purely lexical, with no file access: root "/data" and target "/data/pics/a.png" give
  // "pics/a.png", while "/other/a.png" gives "../other/a.png" and is rejected below.
  const fs::path relative = fs::path(target).lexically_normal().lexically_relative(root.lexically_normal());
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
  return relative.string();
}

std::optional<fs::path> FindBelow(const fs::path& root, std::string_view target) {
  // Only a target starting with '/' is taken as absolute; any other is resolved relative to the
  // root.
  if (!target.starts_with('/')) return ResolveStoredPath(root, target);
  const std::optional<std::string> relative = RelativeToRoot(root, target);
  return relative ? ResolveStoredPath(root, *relative) : std::nullopt;
}

bool IsLoadableFile(const fs::path& file) {
  std::error_code ec;
  // Any error, a missing file included, answers false instead of throwing; a non-regular file is
  // also refused.
  if (!fs::is_regular_file(file, ec)) return false;
  const uintmax_t size = fs::file_size(file, ec);
  // A size that cannot be read refuses the file as well.
  return !ec && size <= kDataFileSizeLimit;
}

}  // namespace

LinkTarget ClassifyLink(std::string_view link) {
  const std::string_view text = TrimView(link);
  if (std::ranges::any_of(kDesktopSchemes, [&](std::string_view scheme) { return IstartsWith(text, scheme); }))
    return LinkTarget::Desktop;
  const std::string lower = ToLower(text);
  // A substring match anywhere, so "a.mpga" or "x.avi?y" count as clips.
  if (lower.find(".mpg") != std::string::npos || lower.find(".avi") != std::string::npos) return LinkTarget::Clip;
  return LinkTarget::Viewer;
}

std::string_view ClipFileName(std::string_view link) {
  const size_t slash = link.find_last_of("/\\");
  // "clips\intro.mpg" gives "intro.mpg"; a link without separators is returned whole.
  return slash == std::string_view::npos ? link : link.substr(slash + 1);
}

std::optional<fs::path> ResolveViewerFile(std::string_view target, const fs::path& baseFolder,
                                          const DataRoots& dataRoots) {
  if (target.empty() || HasParentStep(target)) return std::nullopt;
  for (const fs::path& root : ViewerRoots(baseFolder, dataRoots))
    if (std::optional<fs::path> file = FindBelow(root, target); file && IsLoadableFile(*file)) return file;
  return std::nullopt;
}

}  // namespace lumena
