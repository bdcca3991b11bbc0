/*
 * Turns the catalog index text into entries and looks pages up in it. Each line is trimmed and
 * split at ";" into kind, key and page. The kind is its first letter, the key is trimmed and
 * upper-cased with its national letters and gets "\" for "/", and the page is upper-cased and
 * given ".htm" when it has no extension. Lookups run the name through the same key form, so case
 * and slash style never decide a match. Only then is the page resolved to a file in the catalog
 * folder.
 */
#include "templates/catalog.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <cctype>

#include "platform/data_file.h"
#include "platform/stored_path.h"
#include "platform/text.h"

namespace lumena {

namespace {

// The code point at `at` of valid UTF-8; `at` moves past it.
char32_t NextCodePoint(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  // The lead byte's high bits give the length: 0xF0 and up means three continuation bytes, 0xE0 up
  // means two, anything else one. The mask 0x3F >> extra keeps the lead's payload bits, so 0xC3
  // 0x89 gives 0x03 << 6 | 0x09 = 0xC9.
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t code = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) code = code << 6 | (static_cast<unsigned char>(text[at++]) & 0x3F);
  return code;
}

void AppendCodePoint(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
    return;
  }
  constexpr unsigned char kLeads[] = {0xC0, 0xE0, 0xF0};
  // Inverse of NextCodePoint: 0xC9 is below 0x800, so one continuation byte; the lead is 0xC0 |
  // 0xC9 >> 6 = 0xC3, then 0x80 | 0x09 = 0x89.
  const int extra = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  out += static_cast<char>(kLeads[extra - 1] | code >> (6 * extra));
  for (int k = extra - 1; k >= 0; --k) out += static_cast<char>(0x80 | ((code >> (6 * k)) & 0x3F));
}

// Keys name templates, palettes and models in the user's language, so their
// national letters are upper-cased too: by code point, the text read as the
// data files' 8-bit text. Without the Unicode tables only Latin letters are.
std::string NationalUpper(std::string_view text) {
  // Made once for the whole run; a null locale means it could not be created, and every call then
  // falls back to ToUpper.
  static const locale_t unicode = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  const std::string utf8 = AnsiTextToUtf8(text);
  if (unicode == locale_t{}) return ToUpper(utf8);
  std::string upper;
  upper.reserve(utf8.size());
  for (size_t at = 0; at < utf8.size();)
    AppendCodePoint(upper, static_cast<char32_t>(::towupper_l(static_cast<wint_t>(NextCodePoint(utf8, at)), unicode)));
  return upper;
}

// The form keys are kept and names compared in.
std::string KeyForm(std::string_view text) {
  std::string key = NationalUpper(TrimView(text));
  std::ranges::replace(key, '/', '\\');
  return key;
}

std::string WithPageExtension(std::string_view page) {
  std::string file(page);
  // Lower-case ".htm" is appended after the caller's ToUpper, so "intro" is stored as "INTRO.htm".
  if (StoredExtension(file).empty()) file += ".htm";
  return file;
}

std::optional<CatalogKind> KindOf(std::string_view field) {
  const std::string_view kind = TrimView(field);
  if (kind.empty()) return std::nullopt;
  // Only the first letter counts, in either case: "t", "Template" and "TPL" are all templates.
  switch (std::toupper(static_cast<unsigned char>(kind.front()))) {
    case 'M':
      return CatalogKind::Model;
    case 'P':
      return CatalogKind::Palette;
    case 'T':
      return CatalogKind::Template;
    default:
      return std::nullopt;
  }
}

bool KeyMatches(CatalogKind kind, std::string_view key, std::string_view name) {
  if (kind != CatalogKind::Template) return key == name;
  return name.find(key) != std::string_view::npos || key.find(name) != std::string_view::npos;
}

}  // namespace

std::optional<TCatalogInfo> ParseCatalogLine(std::string_view raw) {
  const std::string_view line = TrimView(raw);
  if (line.empty() || line.front() == '#') return std::nullopt;
  const std::vector<std::string> fields = SplitAt(line, ';');
  // Fields after the third are ignored, so a trailing ";" does no harm.
  if (fields.size() < 3) return std::nullopt;
  const std::optional<CatalogKind> kind = KindOf(fields[0]);
  const std::string_view key = TrimView(fields[1]);
  const std::string_view page = TrimView(fields[2]);
  if (!kind || key.empty() || page.empty()) return std::nullopt;
  // For example, "t; Faces/Round ;intro" gives a Template keyed "FACES\ROUND" with page
  // "INTRO.htm".
  return TCatalogInfo{*kind, KeyForm(key), WithPageExtension(ToUpper(page))};
}

TCatalogIndex ParseCatalogIndex(std::string_view text) {
  TCatalogIndex index;
  for (const std::string& line : SplitLines(text)) {
    // The limit counts kept entries, not lines, so comments and blank lines never use it up.
    if (index.size() == kMaxCatalogEntries) break;
    if (auto entry = ParseCatalogLine(line)) index.push_back(std::move(*entry));
  }
  return index;
}

TCatalogIndex LoadCatalogIndex(const std::filesystem::path& programFolder) {
  const std::optional<std::filesystem::path> file = ResolveStoredPath(programFolder, kCatalogIndexFileName);
  if (!file) return {};
  const std::vector<uint8_t> bytes = ReadDataFile(*file);
  return ParseCatalogIndex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::string> FindCatalogPage(const TCatalogIndex& index, CatalogKind kind, std::string_view name) {
  const std::string wanted = KeyForm(name);
  // A blank name trims to empty. It must stop here, because an empty string would be contained in
  // every template key.
  if (wanted.empty()) return std::nullopt;
  for (const TCatalogInfo& entry : index)
    if (entry.kind == kind && KeyMatches(kind, entry.key, wanted)) return entry.page;
  return std::nullopt;
}

std::optional<std::filesystem::path> ResolveCatalogPage(const std::filesystem::path& catalogFolder,
                                                        std::string_view page) {
  if (TrimView(page).empty()) return std::nullopt;
  std::optional<std::filesystem::path> file = ResolveStoredPath(catalogFolder, WithPageExtension(TrimView(page)));
  std::error_code ec;
  // The error_code form turns a failing check into false instead of an exception. A folder with
  // the page's name is not accepted.
  if (!file || !std::filesystem::is_regular_file(*file, ec)) return std::nullopt;
  return file;
}

}  // namespace lumena
