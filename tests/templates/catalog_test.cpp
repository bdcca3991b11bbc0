// The catalog index "Catalog.txt" and the pages it finds.
#include "templates/catalog.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace lumena {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Kind words and letters match in any case. Keys and pages are trimmed and upper-cased, / becomes
// \\, fields after the third are ignored, and a page with no .htm or .html ending gets ".htm". For
// example, "t;hair\\;x" gives Template, "HAIR\\", "X.htm". An unknown kind, a missing or blank
// field, or a leading # gives no entry.
TEST(CatalogIndex, Lines) {
  const struct {
    const char* line;
    std::optional<TCatalogInfo> entry;
  } cases[] = {
      {"t;hair\\;x", TCatalogInfo{CatalogKind::Template, "HAIR\\", "X.htm"}},
      {"T;Hair\\hair_017.psd;hair017", TCatalogInfo{CatalogKind::Template, "HAIR\\HAIR_017.PSD", "HAIR017.htm"}},
      {"Model;Blonde summer;blonde;", TCatalogInfo{CatalogKind::Model, "BLONDE SUMMER", "BLONDE.htm"}},
      {"  MODEL ; x ; y.htm ", TCatalogInfo{CatalogKind::Model, "X", "Y.HTM"}},
      {"m;a;b;more", TCatalogInfo{CatalogKind::Model, "A", "B.htm"}},
      {"Palette;Autumn;autumn.html", TCatalogInfo{CatalogKind::Palette, "AUTUMN", "AUTUMN.HTML"}},
      {"p;Autumn;pages\\autumn", TCatalogInfo{CatalogKind::Palette, "AUTUMN", "PAGES\\AUTUMN.htm"}},
      {"T;Nails/Red;nails.x.HTML", TCatalogInfo{CatalogKind::Template, "NAILS\\RED", "NAILS.X.HTML"}},
      // Keys upper-case their national letters, in UTF-8 or Windows-1252.
      {"P;\xC3\xA9t\xC3\xA9 \xC5\x93il;ete",
       TCatalogInfo{CatalogKind::Palette, "\xC3\x89T\xC3\x89 \xC5\x92IL", "ETE.htm"}},
      {"P;\xE9t\xE9;ete", TCatalogInfo{CatalogKind::Palette, "\xC3\x89T\xC3\x89", "ETE.htm"}},
      // A page keeps its national letters as they are, so the file is found.
      {"T;a;caf\xC3\xA9", TCatalogInfo{CatalogKind::Template, "A", "CAF\xC3\xA9.htm"}},
      {"X;a;b", std::nullopt},
      {"Query;a;b", std::nullopt},
      {";a;b", std::nullopt},
      {"T;a", std::nullopt},
      {"T;;page", std::nullopt},
      {"T;a;", std::nullopt},
      {"T;a; ;", std::nullopt},
      {"# T;a;b", std::nullopt},
      {"   ", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseCatalogLine(c.line), c.entry) << c.line;
}

TEST(CatalogIndex, KeepsFileOrderUpToItsCap) {
  // Lines may end in \r\n, \r or \n. The comment, the blank line and "bad line" are skipped, and
  // the three good lines keep their file order.
  const TCatalogIndex index = ParseCatalogIndex("# pages\r\nT;b;1\r\n\r\nbad line\rM;a;2\nP;c;3");
  ASSERT_EQ(index.size(), 3u);
  EXPECT_EQ(index[0].key, "B");
  EXPECT_EQ(index[1].kind, CatalogKind::Model);
  EXPECT_EQ(index[2].page, "3.htm");

  std::string many;
  // The loop writes kMaxCatalogEntries + 1 lines, and only the first kMaxCatalogEntries are kept.
  for (size_t i = 0; i <= kMaxCatalogEntries; ++i) many += "T;k;p\n";
  EXPECT_EQ(ParseCatalogIndex(many).size(), kMaxCatalogEntries);
}

TEST(CatalogIndex, LoadsTheProgramFoldersFileInAnyCase) {
  TempFolder folder;
  // With no catalog file the index is empty. The upper-case CATALOG.TXT written next is still
  // found.
  EXPECT_TRUE(LoadCatalogIndex(folder.Path()).empty());
  folder.Write("CATALOG.TXT", "T;Hair\\;hair\r\n");
  const TCatalogIndex index = LoadCatalogIndex(folder.Path());
  ASSERT_EQ(index.size(), 1u);
  EXPECT_EQ(index[0].page, "HAIR.htm");
}

TEST(CatalogIndex, FindsTheFirstMatchingPageOfAKind) {
  const TCatalogIndex index = ParseCatalogIndex(
      "M;Blonde Summer;blonde\n"
      "P;Autumn;autumn\n"
      "T;Hair\\;hairs\n"
      "T;hair\\hair_017.psd;hair017\n"
      "T;Nails/Red;nails\n"
      "M;Blonde Summer;second\n"
      "P;\xC3\x89t\xC3\xA9;ete\n");
  const struct {
    CatalogKind kind;
    const char* name;
    std::optional<std::string> page;
  } cases[] = {
      {CatalogKind::Model, "blonde summer", "BLONDE.htm"},
      {CatalogKind::Model, "Blonde", std::nullopt},  // models and palettes match whole
      {CatalogKind::Palette, "AUTUMN", "AUTUMN.htm"},
      {CatalogKind::Palette, "Blonde Summer", std::nullopt},
      {CatalogKind::Palette, "\xC3\xA9t\xC3\xA9", "ETE.htm"},
      {CatalogKind::Palette, "\xE9T\xC9", "ETE.htm"},
      {CatalogKind::Template, "Hair\\hair_017.psd", "HAIRS.htm"},  // the first entry containing it
      {CatalogKind::Template, "/home/user/Lumena/Hair/hair_017.psd", "HAIRS.htm"},
      {CatalogKind::Template, "hair", "HAIRS.htm"},  // the key contains the name
      {CatalogKind::Template, "Nails\\Red\\polish.psd", "NAILS.htm"},
      {CatalogKind::Template, "nails/red", "NAILS.htm"},
      {CatalogKind::Template, "Body\\dress.psd", std::nullopt},
      {CatalogKind::Template, "Autumn", std::nullopt},
      {CatalogKind::Template, "", std::nullopt},  // would be inside every key
      {CatalogKind::Template, "  ", std::nullopt},
      {CatalogKind::Model, "", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FindCatalogPage(index, c.kind, c.name), c.page) << c.name;
  EXPECT_EQ(FindCatalogPage({}, CatalogKind::Template, "Hair"), std::nullopt);
}

// A page is looked up below the catalog folder in any letter case, with either slash, and with
// ".htm" added when it has no ending. So "hair017" finds Hair017.htm. A folder such as Sub, a
// missing page, a path leading out through "..", and an empty page all give no file.
TEST(CatalogIndex, ResolvesPagesBelowTheCatalogFolder) {
  TempFolder dir;
  const fs::path folder = dir / "Catalog";
  const fs::path hair = dir.Write("Catalog/Hair017.htm", "h");
  const fs::path sub = dir.Write("Catalog/Sub/Page.HTML", "p");
  const fs::path index = dir.Write("Catalog/Index.htm", "i");
  dir.Write("secret.htm", "s");
  const struct {
    const char* page;
    std::optional<fs::path> file;
  } cases[] = {
      {"HAIR017.htm", hair},  {"hair017", hair},     {"Index", index},          {"SUB\\PAGE.HTML", sub},
      {"sub/page.html", sub}, {"Sub", std::nullopt}, {"missing", std::nullopt}, {"..\\secret", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveCatalogPage(folder, c.page), c.file) << c.page;
}

}  // namespace
}  // namespace lumena
