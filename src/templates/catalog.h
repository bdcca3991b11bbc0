#pragma once
// The catalog index "Catalog.txt": which page of the catalog folder belongs
// to a ready solution, a palette or a template. One entry a line,
// "kind;key;page", the page needing no ";" after it.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumena {

inline constexpr std::string_view kCatalogIndexFileName = "Catalog.txt";
// Lines beyond this many entries are not read.
inline constexpr size_t kMaxCatalogEntries = 65536;

enum class CatalogKind { Model, Palette, Template };

struct TCatalogInfo {
  CatalogKind kind = CatalogKind::Template;
  // Upper case with the national letters (as UTF-8), "\" between names.
  std::string key;
  // Upper case (Latin letters, so the file stays findable), ".htm" added
  // when it has no extension.
  std::string page;
  friend bool operator==(const TCatalogInfo&, const TCatalogInfo&) = default;
};

using TCatalogIndex = std::vector<TCatalogInfo>;

// One line; nothing for blanks, comments, an unknown kind letter and lines
// without a key or a page.
std::optional<TCatalogInfo> ParseCatalogLine(std::string_view line);
TCatalogIndex ParseCatalogIndex(std::string_view text);
// "Catalog.txt" of the program folder, in any letter case; a missing file
// gives an empty index, an unreadable one throws EFileError.
TCatalogIndex LoadCatalogIndex(const std::filesystem::path& programFolder);

// The page of the first entry of that kind whose key matches `name`: a model
// or palette by its whole name, a template when either of its path and the
// key contains the other (a full path finds the key of its relative path).
// Case is ignored and "/" is "\"; an empty name finds nothing.
std::optional<std::string> FindCatalogPage(const TCatalogIndex& index, CatalogKind kind, std::string_view name);

// The file a page names below the catalog folder (".htm" added when it has
// no extension), in any letter case; nothing when there is no such file.
std::optional<std::filesystem::path> ResolveCatalogPage(const std::filesystem::path& catalogFolder,
                                                        std::string_view page);

}  // namespace lumena
