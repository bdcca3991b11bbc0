// The ready looks, questions, catalog and shops of the default program
// folder, read by the program's own readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>

#include "images/element_picture.h"
#include "images/picture_file.h"
#include "interface/html_form.h"
#include "platform/data_file.h"
#include "platform/ini_file.h"
#include "platform/stored_path.h"
#include "platform/text.h"
#include "templates/catalog.h"
#include "templates/queries_file.h"
#include "templates/query_answers.h"
#include "templates/query_filter.h"
#include "templates/ready_solutions.h"
#include "templates/shop_list.h"
#include "templates/template_base.h"
#include "work/palette.h"

namespace lumena {
namespace {

namespace fs = std::filesystem;

// Folder given by the LUMENA_PROGRAM_FOLDER macro; the query and catalog folders below are derived
// from it.
const fs::path kFolder = LUMENA_PROGRAM_FOLDER;
const fs::path kQueries = kFolder / "Queries";
const fs::path kCatalog = kFolder / "Catalog";

// Returns the file's bytes as a string with no text decoding; used for the models file and the
// catalog pages.
std::string FileText(const fs::path& file) {
  const std::vector<uint8_t> bytes = ReadDataFile(file);
  return std::string(bytes.begin(), bytes.end());
}

// Puts a newline after every line, the last one included, so HtmlForm can parse the assembled page
// as one text.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The name a template's file has in the base, without its folder.
std::string BareName(const std::string& fileName) { return fileName.substr(fileName.rfind('\\') + 1); }

// True when some tag group has exactly this key and lists this value. The comparison is exact,
// which is why callers upper-case the form's names and values first.
bool TagsChoose(std::string_view tags, std::string_view key, std::string_view value) {
  for (const TagGroup& group : ReadTagGroups(tags))
    if (group.Key == key && std::ranges::find(group.Values, value) != group.Values.end()) return true;
  return false;
}

// Fixture that loads the settings, template base, model types and ready models once per suite into
// static members, which every test reads. The parameterised suites derived from it load the same
// members again.
class DefaultReadyDataTest : public testing::Test {
 protected:
  // The model types must be read before the ready models, because ReadReadyModels takes types_ to
  // read the models file.
  static void SetUpTestSuite() {
    settings_ = std::make_unique<IniFile>(kFolder / "Lumena.ini");
    base_ = std::make_unique<TTemplateBase>();
    base_->LoadTemplateTypes(*settings_);
    base_->LoadTemplateBase(kFolder / kTemplateBaseFileName);
    types_ = ReadModelTypes(*settings_);
    models_ = ReadReadyModels(FileText(kFolder / kModelsFileName), types_);
  }
  // Only the two heap objects are freed; types_ and models_ keep their contents until the next
  // SetUpTestSuite overwrites them.
  static void TearDownTestSuite() {
    base_.reset();
    settings_.reset();
  }

  // Linear search by exact, case-sensitive FileName. Returns the first match, or nullptr when no
  // record matches.
  static const TPartInfoRecord* Record(std::string_view fileName) {
    for (const TPartInfoRecord& record : base_->Templates())
      if (record.FileName == fileName) return &record;
    return nullptr;
  }

  // Templates of one type with the records IsTitle marks removed, so counts and filters see only
  // real templates.
  static std::vector<const TPartInfoRecord*> Templates(int32_t type) {
    std::vector<const TPartInfoRecord*> found = base_->TemplatesOfType(type);
    std::erase_if(found, [](const TPartInfoRecord* r) { return r->IsTitle(); });
    return found;
  }

  // Reads a file from the Queries folder, located through QueryFilePath.
  static std::vector<std::string> QueryLines(std::string_view fileName) {
    return ReadQueryFileLines(QueryFilePath(kQueries, fileName));
  }

  // Inline static members, so SetUpTestSuite can fill them without a separate definition outside
  // the class.
  static inline std::unique_ptr<IniFile> settings_;
  static inline std::unique_ptr<TTemplateBase> base_;
  static inline std::vector<TModelType> types_;
  static inline std::vector<ReadyModel> models_;
};

// The [Files] keys must name the models and template base files, and both must resolve. Type 0's
// folder must be Models, and every look's picture must lie inside it.
TEST_F(DefaultReadyDataTest, SettingsNameTheFilesAndTheReadyLooksFolder) {
  const std::pair<std::string_view, std::string_view> files[] = {{"Models", kModelsFileName},
                                                                 {"PartBase", kTemplateBaseFileName}};
  for (const auto& [key, file] : files) {
    EXPECT_EQ(settings_->ReadString("Files", key, ""), file);
    EXPECT_TRUE(ResolveStoredPath(kFolder, file)) << file;
  }
  const TPartTypeRecord* ready = base_->FindTemplateType(0);
  ASSERT_NE(ready, nullptr);
  EXPECT_EQ(ready->Folder, "Models");
  for (const ReadyModel& model : models_)
    EXPECT_TRUE(IstartsWith(model.header.Picture, ready->Folder + "\\")) << model.header.Picture;
}

// There must be three types, each with an entry holding at least two looks of three or more
// elements. No two looks may share a catalog key, because the catalog finds a look's page by that
// key.
TEST_F(DefaultReadyDataTest, EveryModelTypeOffersSeveralLooks) {
  ASSERT_EQ(types_.size(), 3u);
  const std::vector<ModelTypeEntry> entries = ModelTypeEntries(types_, models_);
  ASSERT_EQ(entries.size(), types_.size()) << "one entry per type, in the types' order";
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].caption, types_[i].Caption);
    EXPECT_GE(entries[i].models.size(), 2u) << entries[i].caption;
    for (const ReadyModel& model : entries[i].models) EXPECT_GE(model.elements.size(), 3u) << model.header.Caption;
  }
  std::set<std::string> keys;
  for (const ReadyModel& model : models_) keys.insert(model.header.CatalogKey);
  // A repeated key collapses in the set, so the two sizes differ.
  EXPECT_EQ(keys.size(), models_.size()) << "catalog keys are unique";
}

// A look lays each element where the templates window lays its template.
TEST_F(DefaultReadyDataTest, EveryElementIsAFaceTemplateAtItsOwnPlaceAndLevel) {
  for (const ReadyModel& model : models_) {
    for (const ModelElement& e : model.elements) {
      // Names the look and the element's line in each failure, since the ASSERT below ends the
      // whole test at the first element missing from the base.
      SCOPED_TRACE(model.header.Caption + ": " + e.line);
      const TPartInfoRecord* record = Record(e.element.FileName);
      ASSERT_NE(record, nullptr);
      EXPECT_FALSE(record->IsTitle());
      // Every element's type must belong to group "F", as GroupOf reports it.
      EXPECT_EQ(base_->GroupOf(record->TypeNumber), "F");
      // Position comes from the base record and depth from its type's Level, so a template moved
      // or relevelled in the base without updating the look fails here.
      EXPECT_EQ((Point{e.element.X, e.element.Y}), (Point{record->X, record->Y}));
      EXPECT_EQ(e.element.Depth, base_->FindTemplateType(record->TypeNumber)->Level);
      EXPECT_EQ(e.element.Name, record->Name);
      EXPECT_TRUE(ResolveStoredPath(kFolder, e.element.FileName));
      // Each element picture needs a .msk file under the same stored name.
      EXPECT_TRUE(ResolveStoredPath(kFolder, ReplaceStoredExtension(e.element.FileName, ".msk")));
    }
  }
}

// Each preview must resolve, load at least 100 by 100, be fully opaque, and differ from every
// earlier preview under Picture's ==.
TEST_F(DefaultReadyDataTest, EveryLookHasItsOwnOpaquePreview) {
  std::vector<Picture> previews;
  for (const ReadyModel& model : models_) {
    SCOPED_TRACE(model.header.Picture);
    const std::optional<fs::path> file = ResolveStoredPath(kFolder, model.header.Picture);
    ASSERT_TRUE(file);
    Picture preview;
    LoadElementPicture(preview, *file);
    EXPECT_GE(preview.Width(), 100);
    EXPECT_GE(preview.Height(), 100);
    EXPECT_TRUE(std::ranges::all_of(preview.Pixels(), [](const Pixel& p) { return p.a == 255; }));
    EXPECT_EQ(std::ranges::count(previews, preview), 0) << "each look shows itself";
    // Added only after the count, so a preview is never compared with itself.
    previews.push_back(std::move(preview));
  }
}

// Each group's questions are keys of its templates' tags and their answers
// values of them; the answers checked at first let every template through.
TEST_F(DefaultReadyDataTest, QueryGroupsAskInTheTemplatesOwnTags) {
  QueryState state;
  state.ReadQueryGroups(QueryFilePath(kQueries, kQueriesFileName));
  // Two groups are expected: HAIR over type 1 and LIPS over type 4. GroupTypes holds the type
  // number as text.
  ASSERT_EQ(state.Groups().size(), 2u);
  const std::vector<std::string> lines = QueryLines(kQueriesFileName);
  const std::pair<std::string, int32_t> groupTypes[] = {{"HAIR", 1}, {"LIPS", 4}};
  for (const auto& [id, type] : groupTypes) {
    SCOPED_TRACE(id);
    // A fresh copy for each group, so the answers written for HAIR do not leak into the LIPS
    // check.
    std::vector<TQueryGroupRecord> groups = state.Groups();
    const auto group = std::ranges::find(groups, id, &TQueryGroupRecord::GroupId);
    ASSERT_NE(group, groups.end());
    EXPECT_EQ(group->GroupTypes, std::to_string(type));
    // The group's page is assembled from the query lines and parsed as a form, which must offer at
    // least five controls.
    const HtmlForm form(Joined(AssembleGroupPage(lines, id)));
    ASSERT_GE(form.Controls().size(), 5u);
    const std::vector<const TPartInfoRecord*> templates = Templates(type);
    for (const HtmlControl& control : form.Controls()) {
      // Upper-cased because TagsChoose compares keys and values exactly.
      const std::string key = ToUpper(control.name), value = ToUpper(control.value);
      EXPECT_NE(control.kind, HtmlControl::Kind::Other) << key;
      EXPECT_TRUE(std::ranges::any_of(templates, [&](auto* t) { return TagsChoose(t->Tags, key, value); }))
          << key << "=" << value;
      // Every template must carry a "?KEY=" tag for each question, e.g. "?LENGTH=" for a LENGTH
      // control.
      for (const TPartInfoRecord* t : templates)
        EXPECT_NE(t->Tags.find("?" + key + "="), std::string::npos) << t->FileName << " says nothing of " << key;
    }
    // Written into the copy only; state's own groups keep their answers.
    group->GroupAnswers = AnswersFromControls(form.Controls());
    for (const TPartInfoRecord* t : templates) EXPECT_TRUE(TemplatePassesFilter(groups, type, t->Tags)) << t->FileName;
  }
}

// One table row: group id, template type, answers in ?KEY=VALUE; form, and the exact set of bare
// file names that must pass, no more and no fewer.
struct FilterCase {
  const char* group;
  int type;
  const char* answers;
  std::set<std::string> offered;
};

// Inherits the shared fixture so the base and models are loaded for these rows as well.
class DefaultQueryFilterTest : public DefaultReadyDataTest, public testing::WithParamInterface<FilterCase> {};

TEST_P(DefaultQueryFilterTest, AnswersOfferTheTemplatesThatSuit) {
  const FilterCase& c = GetParam();
  QueryState state;
  state.ReadQueryGroups(QueryFilePath(kQueries, kQueriesFileName));
  std::vector<TQueryGroupRecord> groups = state.Groups();
  const auto group = std::ranges::find(groups, std::string(c.group), &TQueryGroupRecord::GroupId);
  ASSERT_NE(group, groups.end());
  group->GroupAnswers = c.answers;
  std::set<std::string> offered;
  for (const TPartInfoRecord* t : Templates(c.type))
    if (TemplatePassesFilter(groups, c.type, t->Tags)) offered.insert(BareName(t->FileName));
  EXPECT_EQ(offered, c.offered);
}

// Results are compared as sets, so name order is free. hair_short_violet.psd must pass under both
// the ROUND and the OVAL answers.
INSTANTIATE_TEST_SUITE_P(
    Table, DefaultQueryFilterTest,
    testing::Values(
        FilterCase{"HAIR",
                   1,
                   "?FACE=ROUND;?LENGTH=SHORT;?LENGTH=MEDIUM;?LENGTH=LONG;?LENGTH=UPDO;?TEXTURE=STRAIGHT;?TEXTURE=WAVY;"
                   "?TEXTURE=CURLY;",
                   {"hair_long_straight_brown.psd", "hair_shoulder_black.psd", "hair_updo_chestnut.psd",
                    "hair_short_violet.psd"}},
        FilterCase{"HAIR",
                   1,
                   "?FACE=OVAL;?LENGTH=SHORT;?TEXTURE=STRAIGHT;",
                   {"hair_bob_black.psd", "hair_bob_platinum.psd", "hair_short_ash.psd", "hair_short_violet.psd"}},
        FilterCase{
            "HAIR", 1, "?FACE=OBLONG;?LENGTH=MEDIUM;?TEXTURE=CURLY;", {"hair_curls_auburn.psd", "hair_curls_dark.psd"}},
        FilterCase{"LIPS", 4, "?OCCASION=EVENING;?TONE=WARM;", {"lips_mocha.psd"}},
        FilterCase{"LIPS", 4, "?OCCASION=DAY;?TONE=COOL;", {"lips_rose_gloss.psd", "lips_soft_pink_slim.psd"}}));

// Answers to the single quiz and the keys the result page must accept, compared in order as a
// vector.
struct QuizCase {
  const char* answers;
  std::vector<std::string> accepted;
};

class DefaultQuizTest : public DefaultReadyDataTest, public testing::WithParamInterface<QuizCase> {};

// Answers are set on a copy of the quiz. The result page is assembled for that quiz's id; Accepted
// must equal the row element by element, and the page must not be empty.
TEST_P(DefaultQuizTest, AnswersGiveTheirSeason) {
  QueryState state;
  state.ReadQuizzes(QueryFilePath(kQueries, kQuizzesFileName));
  ASSERT_EQ(state.Quizzes().size(), 1u);
  std::vector<TQuizRecord> quizzes = state.Quizzes();
  quizzes[0].QuizAnswers = GetParam().answers;
  const QuizResultPage result = AssembleQuizResultPage(QueryLines(kQuizResultsFileName), quizzes[0].QuizId, quizzes);
  EXPECT_EQ(result.Accepted, GetParam().accepted);
  EXPECT_FALSE(result.Lines.empty());
}

// In each row the broad key comes before its dotted ones, e.g. WARM then WARM.SPRING. The last row
// gives no undertone and must yield only NONE.
INSTANTIATE_TEST_SUITE_P(
    Table, DefaultQuizTest,
    testing::Values(QuizCase{"?UNDERTONE=WARM;?CONTRAST=SOFT;?EYES=LIGHT;?LIPS=SOFT;", {"WARM", "WARM.SPRING", "GOLD"}},
                    QuizCase{"?UNDERTONE=WARM;?CONTRAST=SOFT;?EYES=DEEP;?LIPS=BOLD;", {"WARM", "WARM.AUTUMN", "GOLD"}},
                    QuizCase{"?UNDERTONE=COOL;?CONTRAST=STRONG;?EYES=DEEP;?LIPS=BOLD;",
                             {"COOL", "COOL.WINTER", "COOL.WINTER.RED", "SILVER"}},
                    QuizCase{"?UNDERTONE=COOL;?CONTRAST=SOFT;?LIPS=BOLD;", {"COOL", "COOL.SUMMER", "SILVER"}},
                    QuizCase{"?LIPS=SOFT;", {"NONE"}}));

// Every answer a result rule asks for is one the quiz's page can give.
TEST_F(DefaultReadyDataTest, QuizResultsAskWhatTheQuizPageAnswers) {
  QueryState state;
  state.ReadQuizzes(QueryFilePath(kQueries, kQuizzesFileName));
  ASSERT_EQ(state.Quizzes().size(), 1u);
  const HtmlForm form(Joined(AssembleQuizPage(QueryLines(kQuizzesFileName), state.Quizzes()[0].QuizId)));
  // Each control becomes NAME=VALUE in upper case, the form that tag groups are compared in below.
  std::set<std::string> answerable;
  for (const HtmlControl& control : form.Controls())
    answerable.insert(ToUpper(control.name) + "=" + ToUpper(control.value));
  size_t asked = 0;
  for (const std::string& line : QueryLines(kQuizResultsFileName)) {
    if (!line.starts_with("$ANSWER")) continue;
    for (const TagGroup& group : ReadTagGroups(line))
      for (const std::string& value : group.Values) {
        EXPECT_TRUE(answerable.contains(group.Key + "=" + value)) << line;
        ++asked;
      }
  }
  // A results file without any $ANSWER value would pass the loop unchecked, so at least one asked
  // value is required.
  EXPECT_GT(asked, 0u);
}

// Every index entry must resolve to a page, and every look must find a model page by its catalog
// key. Each template entry must name a base record and be found again the way the templates window
// asks.
TEST_F(DefaultReadyDataTest, CatalogFindsThePagesOfLooksAndTemplates) {
  const TCatalogIndex index = LoadCatalogIndex(kFolder);
  ASSERT_FALSE(index.empty());
  for (const TCatalogInfo& entry : index) EXPECT_TRUE(ResolveCatalogPage(kCatalog, entry.page)) << entry.page;
  for (const ReadyModel& model : models_) {
    const std::optional<std::string> page = FindCatalogPage(index, CatalogKind::Model, model.header.CatalogKey);
    ASSERT_TRUE(page) << model.header.CatalogKey;
    EXPECT_TRUE(ResolveCatalogPage(kCatalog, *page));
  }
  size_t templatePages = 0;
  for (const TCatalogInfo& entry : index) {
    if (entry.kind != CatalogKind::Template) continue;
    ++templatePages;
    // The templates window asks with the picture's full path.
    const TPartInfoRecord* record = nullptr;
    for (const TPartInfoRecord& r : base_->Templates())
      if (Iequals(r.FileName, entry.key)) record = &r;
    ASSERT_NE(record, nullptr) << entry.key;
    // The key is the folder, a slash and the stored FileName: "Hair\\a.psd" is asked as
    // "<folder>/Hair\\a.psd", and it must land on the entry's own page.
    EXPECT_EQ(FindCatalogPage(index, CatalogKind::Template, kFolder.string() + "/" + record->FileName), entry.page);
  }
  EXPECT_GE(templatePages, 3u);
}

// Pictures and links between pages lead to files of the catalog folder.
TEST_F(DefaultReadyDataTest, CatalogPagesShowTheirPicturesAndLinkOnward) {
  // The contents page Index must exist; it is the one page allowed to show no picture.
  ASSERT_TRUE(ResolveCatalogPage(kCatalog, "Index"));
  // Group 1 captures href or src and group 2 the double-quoted target; unquoted or single-quoted
  // attributes are not matched.
  const std::regex reference(R"re((href|src)="([^"]+)")re");
  size_t pages = 0, webLinks = 0, pageLinks = 0, pictures = 0;
  // Only .htm files directly in Catalog count as pages, since directory_iterator does not descend
  // into subfolders.
  for (const fs::directory_entry& file : fs::directory_iterator(kCatalog)) {
    if (file.path().extension() != ".htm") continue;
    ++pages;
    const std::string text = FileText(file.path());
    for (auto m = std::sregex_iterator(text.begin(), text.end(), reference); m != std::sregex_iterator(); ++m) {
      const std::string target = (*m)[2];
      SCOPED_TRACE(file.path().filename().string() + ": " + target);
      // Web links must be https and contain the domain this test names; they are counted but never
      // opened.
      if (target.starts_with("https://")) {
        EXPECT_NE(target.find(".example.com"), std::string::npos);
        ++webLinks;
        continue;
      }
      // Any other target is a path relative to Catalog and must be a regular file; the ASSERT
      // stops at the first broken one.
      ASSERT_TRUE(fs::is_regular_file(kCatalog / target));
      if ((*m)[1] == "href") {
        ++pageLinks;
      } else {
        // A src target must load as a picture at least 100 pixels on its shorter side.
        const Picture picture = LoadPictureFile(kCatalog / target);
        EXPECT_GE(std::min(picture.Width(), picture.Height()), 100);
        ++pictures;
      }
    }
  }
  // At least the contents page plus one page per look.
  EXPECT_GE(pages, 1 + models_.size());
  EXPECT_GT(webLinks, 0u);
  EXPECT_GT(pageLinks, 0u);
  EXPECT_GE(pictures, pages - 1) << "every page but the contents shows a picture";
}

TEST_F(DefaultReadyDataTest, ShopListGivesATintedHairItsProductAndItsColour) {
  const TShopFiles files = LoadShopFiles(kFolder);
  ASSERT_FALSE(files.shops.empty());
  // One layer, the auburn curls template tinted 185,55,20, must give two rows: first the
  // template's product shown by its layer, then the colour's product shown by a swatch.
  const ShopLayerFacts hair{"Hair\\hair_curls_auburn.psd", ColorValue(185, 55, 20)};
  const std::vector<TShopListRow> rows = BuildShopListRows(files, std::span(&hair, 1));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].picture, ShopRowPicture::Layer);
  EXPECT_EQ(rows[1].picture, ShopRowPicture::Colour);
  for (const TShopListRow& row : rows) {
    ASSERT_GT(row.Entries(), 0u);
    // Every shop entry of both rows needs a name, an https address and a postal code.
    for (size_t i = 0; i < row.Entries(); ++i) {
      EXPECT_NE(row.names[i], kNoShopText);
      EXPECT_TRUE(row.addresses[i].starts_with("https://")) << row.addresses[i];
      EXPECT_NE(row.postalCodes[i], kNoShopText);
    }
  }
  // The first shop's own postal code must match.
  EXPECT_TRUE(PostalCodeMatchesAnyShop(files, files.shops[0].postalCode));
}

// A product is a template of the base or a colour of the palettes, sold by
// shops that exist.
TEST_F(DefaultReadyDataTest, EveryProductIsATemplateOrAPaletteColourSoldByKnownShops) {
  const TShopFiles files = LoadShopFiles(kFolder);
  std::set<std::string> colours;
  // The first ReadPalette fills count. The loop then selects palette numbers 1 to count and reads
  // each one again into palette.
  PaletteChoice choice;
  ReadPalette(choice, kFolder / kPaletteFileName);
  for (choice.number = 1; choice.number <= choice.count; ++choice.number) {
    ReadPalette(choice, kFolder / kPaletteFileName);
    for (const PaletteColour& c : choice.palette.colours)
      colours.insert(std::to_string(ColorRed(c.colour)) + "," + std::to_string(ColorGreen(c.colour)) + "," +
                     std::to_string(ColorBlue(c.colour)));
  }
  ASSERT_FALSE(files.products.empty());
  for (const TProductShops& product : files.products) {
    // A key passes if it exactly names a base template or a colour of any palette.
    EXPECT_TRUE(Record(product.key) || colours.contains(product.key)) << product.key;
    // Each listed shop id must equal some shop's id exactly.
    for (const std::string& id : product.shopIds)
      EXPECT_TRUE(std::ranges::any_of(files.shops, [&](const TShop& s) { return s.id == id; })) << product.key;
  }
}

}  // namespace
}  // namespace lumena
