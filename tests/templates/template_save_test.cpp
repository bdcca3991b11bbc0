// Saving a layer or a region as a template: the record and its offsets by
// group, the files beside it, and failures that leave nothing behind.
#include "templates/template_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>

#include "editing/scripted_questions.h"
#include "images/element_picture.h"
#include "platform/atomic_file.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"
#include "templates/template_laying.h"
#include "work/work_desk_test_host.h"

namespace fs = std::filesystem;

namespace lumena {
namespace {

using testing::ReadFile;

// kHair is the type of the one record already in PartBase.txt.
constexpr int32_t kHair = 12, kNails = 5, kBody = 7, kFrames = 10;
constexpr Point kTableCentre{445, 492};

// Columns 0–2 are transparent and the colours vary by position, so a shift, a crop or a lost alpha
// would change the picture. The casts wrap modulo 256.
Picture Striped(int w, int h) {
  Picture p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p.At(x, y) = {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 11), 180,
                    static_cast<uint8_t>(x < 3 ? 0 : 255)};
  return p;
}

// The last line of a text whose lines end in CR LF.
std::string LastLine(const std::string& text) {
  // Expects text ending in CR LF. When there is only one line, rfind gives npos, npos + 1 is 0,
  // and the whole body is returned.
  const std::string body = text.substr(0, text.size() - 2);
  return body.substr(body.rfind('\n') + 1);
}

// Every file below the folder, by its path inside it.
std::vector<std::string> FilesBelow(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (!fs::is_directory(entry.symlink_status())) files.push_back(entry.path().lexically_relative(folder).string());
  std::ranges::sort(files);
  return files;
}

class TemplateSaveTest : public ::testing::Test {
 protected:
  TemplateSaveTest() {
    base_.SetTemplateTypes({{kHair, "Hair", "Hairstyles", 40, "F"},
                            {kNails, "Nails", "Nails", 30, "N"},
                            {kBody, "Clothes", "Clothes", 10, "B"},
                            {kFrames, "Frames", "Frames", 90, "M"}});
    // One record of type 12 exists before any save, so each save must append to it.
    folder_.Write("PartBase.txt", "12;1;2;a.psd;A;\r\n");
  }

  // Built on each call, so a change to anchors_ applies to the next save.
  TemplateSaveSite Site() { return SaveSiteOf(desk_, base_, folder_.Path(), anchors_); }
  TemplateSaveOutcome Save(int32_t type, Point position, std::string name = "Bob", TMask* mask = nullptr) {
    return SaveTemplate(Site(), {picture_, position, mask, type, std::move(name)});
  }
  std::string BaseText() const { return ReadFile(folder_ / "PartBase.txt"); }
  // Adds a face-group type at depth 0 whose folder is the path under test.
  void AddType(int32_t number, std::string folder) {
    std::vector<TPartTypeRecord> types = base_.Types();
    types.push_back({number, std::move(folder), "More", 0, "F"});
    base_.SetTemplateTypes(std::move(types));
  }
  // A mask of the picture with region 2 over its top rows.
  TMask MaskWithARegion() {
    TMask mask;
    mask.SetPicture(picture_);
    // Sets the first three rows' cells, width × 3 of them, to region 2.
    for (int i = 0; i < picture_.Width() * 3; ++i) mask.CellsView()[i] = 2;
    return mask;
  }

  testing::TempFolder folder_;
  TTemplateBase base_;
  testing::RecordingObserver observer_;
  TWorkDesk desk_{observer_, DeskGeometry{}};
  PlacementAnchors anchors_;
  Picture picture_ = Striped(30, 20);
};

TEST_F(TemplateSaveTest, TheRecordCarriesTheOffsetsOfTheTypesGroup) {
  struct Case {
    int32_t type;
    Point position;
    Point face;
    std::string fields;  // X;Y
  };
  // Face group: X;Y is the position minus the face, 400 − 435 and 300 − 360, or 0;0 with no face.
  // Nails always get 100;100 and body 0;0. Frames are measured from the table's centre: 400 − 445
  // = −45 and 300 − 492 = −192, or 55;108 from (500, 600).
  const Case cases[] = {
      {kHair, {400, 300}, {435, 360}, "-35;-60"},    {kHair, {400, 300}, {-1, -1}, "0;0"},  // the face is not adjusted
      {kNails, {400, 300}, {435, 360}, "100;100"},   {kBody, {400, 300}, {435, 360}, "0;0"},
      {kFrames, {400, 300}, {435, 360}, "-45;-192"},  // from the table's centre, as laying reads it
      {kFrames, {500, 600}, {-1, -1}, "55;108"},
  };
  for (const Case& c : cases) {
    anchors_.face = c.face;
    // Cleared for each case, so each save must set the flag again.
    base_.TemplateBaseChanged = false;
    const TemplateSaveOutcome outcome = Save(c.type, c.position);
    ASSERT_TRUE(outcome.Saved()) << c.type;
    const std::string& file = outcome.record.FileName;
    // The file name is eight digits and ".psd". The record line is type;X;Y;file;name;?UsCr=Y;.
    EXPECT_TRUE(std::regex_match(file, std::regex("[0-9]{8}\\.psd"))) << file;
    EXPECT_EQ(LastLine(BaseText()), std::to_string(c.type) + ";" + c.fields + ";" + file + ";Bob;?UsCr=Y;");
    EXPECT_TRUE(base_.TemplateBaseChanged);
    const std::string folder = base_.FindTemplateType(c.type)->Folder;
    Picture written;
    LoadElementPicture(written, folder_ / folder / file);
    EXPECT_TRUE(written == picture_) << folder;
    EXPECT_FALSE(fs::exists(folder_ / folder / fs::path(file).replace_extension(".msk"))) << "no mask was given";
  }
  EXPECT_TRUE(BaseText().starts_with("12;1;2;a.psd;A;\r\n")) << "the earlier lines stay";
}

TEST_F(TemplateSaveTest, TheNameLosesSeparatorsAndLineBreaks) {
  // Names are trimmed, and every ';', CR and LF is removed, which can leave an empty name.
  const std::pair<std::string, std::string> names[] = {
      {"  My bob ", "My bob"}, {"My;bob", "Mybob"}, {"two\r\nlines", "twolines"}, {"a\rb\nc;", "abc"}, {";\r\n", ""}};
  for (const auto& [typed, kept] : names) EXPECT_EQ(TemplateNameOf(typed), kept) << typed;
  const TemplateSaveOutcome outcome = Save(kHair, {0, 0}, "Short;\r\nbob");
  ASSERT_TRUE(outcome.Saved());
  const std::string text = BaseText();
  EXPECT_TRUE(LastLine(text).ends_with(";Shortbob;?UsCr=Y;")) << text;
  // Two line ends: the earlier record and the new one. The name's line break added no line.
  EXPECT_EQ(std::ranges::count(text, '\n'), 2);
}

TEST_F(TemplateSaveTest, ABaseWithoutAFinalLineEndGetsOneBeforeTheRecord) {
  // The last record lacks its CR LF, and the "$PART_TYPE" line holds no template.
  folder_.Write("PartBase.txt", "$PART_TYPE 12\r\n12;1;2;a.psd;A;");
  ASSERT_TRUE(Save(kHair, {0, 0}).Saved());
  base_.LoadTemplateBase(folder_ / "PartBase.txt");
  ASSERT_EQ(base_.Templates().size(), 2u);
  EXPECT_EQ(base_.Templates()[0].Name, "A");
  EXPECT_EQ(base_.Templates()[1].Name, "Bob");
  // substr(5) drops the type folder "Hair" and its separator, which the loaded FileName carries
  // and the written line does not.
  EXPECT_TRUE(BaseText().ends_with("A;\r\n12;0;0;" + base_.Templates()[1].FileName.substr(5) + ";Bob;?UsCr=Y;\r\n"));
}

TEST_F(TemplateSaveTest, AMaskIsWrittenOnlyWithUsedRegionsAndKeepsItsOwnName) {
  TMask blank;
  blank.SetPicture(picture_);
  // A mask with no region in use writes no .msk file.
  const TemplateSaveOutcome plain = Save(kHair, {0, 0}, "Bob", &blank);
  ASSERT_TRUE(plain.Saved());
  EXPECT_FALSE(fs::exists(folder_ / "Hair" / fs::path(plain.record.FileName).replace_extension(".msk")));

  TMask mask = MaskWithARegion();
  // LoadMaskFile on a path with no file still gives the mask that name, as the check below shows.
  mask.LoadMaskFile((folder_ / "Hair" / "own.msk").string());
  const TemplateSaveOutcome masked = Save(kHair, {0, 0}, "Bob", &mask);
  ASSERT_TRUE(masked.Saved());
  // The mask is written beside the picture under the picture's stem. Its own name is neither
  // changed nor used for writing.
  EXPECT_EQ(mask.FileName(), (folder_ / "Hair" / "own.msk").string());
  EXPECT_FALSE(fs::exists(folder_ / "Hair" / "own.msk"));
  TMask read;
  read.SetPicture(picture_);
  read.LoadMaskFile((folder_ / "Hair" / fs::path(masked.record.FileName).replace_extension(".msk")).string());
  EXPECT_TRUE(std::ranges::equal(read.CellsView(), mask.CellsView()));
}

TEST_F(TemplateSaveTest, ANewNameIsDrawnWhileAPictureOrMaskOfThatNameExists) {
  int drawn = 0;
  // Each call yields the next fixed name, and drawn counts the calls.
  const auto names = [&drawn] { return std::array{"11111111", "22222222", "33333333"}[drawn++]; };
  folder_.Write("Hair/11111111.PSD", "");
  folder_.Write("Hair/22222222.msk", "");
  // "11111111" is taken by a .PSD in another case and "22222222" by a mask, so three names are
  // drawn.
  EXPECT_EQ(UniqueTemplateFileName(folder_ / "Hair", names), "33333333.psd");
  EXPECT_EQ(drawn, 3);
}

TEST_F(TemplateSaveTest, ATypeFolderOutsideTheProgramFolderOrUnmakeableIsRefusedWritingNothing) {
  testing::TempFolder elsewhere;
  fs::create_symlink(elsewhere.Path(), folder_ / "Link");
  folder_.Write("Blocked", "a file where the folder should be");
  const std::string before = BaseText();
  // A parent step, a rooted path with either separator, a drive letter, a path through a symbolic
  // link, and a path through a file are each refused at the folder step.
  const std::string folders[] = {"..\\Outside", "\\tmp\\Outside", "/tmp/Outside",
                                 "C:\\Outside", "Link\\Sub",      "Blocked\\Deep"};
  int32_t type = 100;
  for (const std::string& folder : folders) {
    AddType(++type, folder);
    const TemplateSaveOutcome outcome = Save(type, {0, 0});
    EXPECT_EQ(outcome.step, TemplateSaveStep::Folder) << folder;
    EXPECT_FALSE(outcome.detail.empty()) << folder;
  }
  // The detail is the full folder path, with '\\' turned into '/' and a trailing '/'.
  EXPECT_EQ(Save(type, {0, 0}).detail, (folder_ / "Blocked" / "Deep").string() + "/");
  EXPECT_FALSE(fs::exists(folder_.Path().parent_path() / "Outside"));
  EXPECT_FALSE(fs::exists("/tmp/Outside"));
  EXPECT_TRUE(fs::is_empty(elsewhere.Path())) << "nothing made through the link";
  EXPECT_EQ(BaseText(), before);
  // Neither the folders, nor a picture, nor the record was left behind.
  EXPECT_EQ(FilesBelow(folder_.Path()), (std::vector<std::string>{"Blocked", "Link", "PartBase.txt"}));
  EXPECT_FALSE(base_.TemplateBaseChanged);
}

TEST_F(TemplateSaveTest, MissingFoldersAreMadeInTheLetterCaseFound) {
  fs::create_directories(folder_ / "Hair");
  // The existing "Hair" satisfies "hair"; "Own" and "Deeper" are made below it.
  AddType(101, "hair\\Own\\Deeper");
  const TemplateSaveOutcome outcome = Save(101, {0, 0});
  ASSERT_TRUE(outcome.Saved());
  EXPECT_TRUE(fs::exists(folder_ / "Hair" / "Own" / "Deeper" / outcome.record.FileName)) << "Hair is reused";
  EXPECT_FALSE(fs::exists(folder_ / "hair"));
}

TEST_F(TemplateSaveTest, ARefusedPictureWritesNothing) {
  fs::create_directories(folder_ / "Hair");
  const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec;
  // The root folder and Hair are made read-only. The save runs unprivileged because a privileged
  // process may write regardless of the mode.
  fs::permissions(folder_.Path(), readOnly);
  fs::permissions(folder_ / "Hair", readOnly);
  const std::string before = BaseText();
  const int outcome = testing::RunUnprivileged([&] {
    TMask mask = MaskWithARegion();
    const TemplateSaveOutcome saved = Save(kHair, {0, 0}, "Bob", &mask);
    // The child reports by code: 1 if the save did not fail at the picture, 2 if it set the flag
    // anyway.
    if (saved.step != TemplateSaveStep::Picture) return 1;
    return base_.TemplateBaseChanged ? 2 : 0;
  });
  EXPECT_EQ(outcome, 0) << "1: not refused at the picture; 2: the flag was set";
  EXPECT_TRUE(fs::is_empty(folder_ / "Hair"));
  EXPECT_EQ(BaseText(), before);
}

TEST_F(TemplateSaveTest, ARefusedMaskTakesThePictureWithIt) {
  // A directory where the mask must go makes its write fail after the picture was written.
  fs::create_directories(folder_ / "Hair" / "44444444.msk" / "in the way");
  TMask mask = MaskWithARegion();
  EXPECT_EQ(WriteTemplateFiles(folder_ / "Hair" / "44444444.psd", picture_, &mask), TemplateSaveStep::Mask);
  EXPECT_EQ(FilesBelow(folder_ / "Hair"), std::vector<std::string>{});
  EXPECT_TRUE(fs::exists(folder_ / "Hair" / "44444444.msk" / "in the way")) << "what was there stays";
}

// With the base file replaced by a directory, the record cannot be appended, and the picture and
// mask already written are removed.
TEST_F(TemplateSaveTest, ARefusedRecordTakesThePictureAndMaskWithIt) {
  fs::remove(folder_ / "PartBase.txt");
  fs::create_directories(folder_ / "PartBase.txt");
  TMask mask = MaskWithARegion();
  const TemplateSaveOutcome outcome = Save(kHair, {0, 0}, "Bob", &mask);
  EXPECT_EQ(outcome.step, TemplateSaveStep::Record);
  EXPECT_FALSE(outcome.detail.empty());
  EXPECT_TRUE(fs::is_empty(folder_ / "Hair"));
  EXPECT_FALSE(base_.TemplateBaseChanged);
}

TEST_F(TemplateSaveTest, ALockedBaseIsDeniedAndLeftAsItWas) {
  // The base is read-only, while the folder and Hair are fully writable, so only the file's own
  // mode can refuse the record.
  fs::permissions(folder_ / "PartBase.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(folder_.Path(), fs::perms::all);
  fs::create_directories(folder_ / "Hair");
  fs::permissions(folder_ / "Hair", fs::perms::all);
  const std::string before = BaseText();
  const int outcome = testing::RunUnprivileged([&] {
    const TemplateSaveOutcome saved = Save(kHair, {0, 0});
    if (saved.step != TemplateSaveStep::Record) return 1;
    return saved.detail.starts_with("Denied access to file") ? 0 : 2;
  });
  EXPECT_EQ(outcome, 0) << "1: the record was not refused; 2: not denied";
  EXPECT_EQ(BaseText(), before);
  EXPECT_TRUE(fs::is_empty(folder_ / "Hair"));
}

// A recoloured hairstyle saved and laid again through the templates' own
// laying lies where it was, with the pixels its template rendering gave.
TEST(TemplateRoundTrip, ARecolouredLayerLaidAgainLiesInPlaceWithItsRenderedPixels) {
  testing::TempFolder folder;
  folder.Write("PartBase.txt", "");
  fs::create_directories(folder / "Hair");
  Picture hair = Striped(60, 40);
  SaveElementPicture(hair, folder / "Hair" / "bob.psd");
  TMask region;
  region.SetPicture(hair);
  // Region 1 covers the top 10 of the 40 rows.
  for (int i = 0; i < 60 * 10; ++i) region.CellsView()[i] = 1;
  const std::vector<uint8_t> maskBytes = region.MaskBytes();
  WriteFileAtomically(folder / "Hair" / "bob.msk", std::string(maskBytes.begin(), maskBytes.end()));

  TTemplateBase base;
  base.SetTemplateTypes({{kHair, "Hair", "Hairstyles", 40, "F"}});
  const DataRoots roots{{}, {}, folder.Path()};
  testing::RecordingObserver observer;
  DeskGeometry geometry;
  geometry.CentreView();
  TWorkDesk desk{observer, geometry};
  testing::ScriptedQuestions questions;
  EditingSession session{desk, questions};
  PlacementAnchors anchors;
  anchors.face = {400, 471};
  // Laid at 400 − 30 and 471 − 50, with the mask read from bob.msk.
  ASSERT_EQ(ChooseTemplate(session, base, roots, anchors, {kHair, -30, -50, "Hair\\bob.psd", "Bob", ""}, {}).laid, 1);
  TLayer& laid = *desk.ActiveLayer();
  laid.SetParameter(ColourField::Hue, 150);
  laid.MoveBy(7, -3);
  const std::string maskName = laid.Mask().FileName();
  // RenderTemplate gives the recoloured pixels that saving is expected to write. RenderDesk then
  // restores the desk rendering that the save must leave in place.
  laid.RenderTemplate();
  const Picture rendered = laid.DeskRendering().Image;
  laid.RenderDesk();
  const Picture onDesk = laid.DeskRendering().Image;

  const TemplateSaveOutcome outcome =
      SaveLayerAsTemplate(SaveSiteOf(desk, base, folder.Path(), anchors), laid, kHair, "My bob");
  ASSERT_TRUE(outcome.Saved());
  // The offsets include the move: −30 + 7 = −23 and −50 − 3 = −53.
  EXPECT_EQ(outcome.record.X, -23);
  EXPECT_EQ(outcome.record.Y, -53);
  EXPECT_TRUE(laid.DeskRendering().Image == onDesk) << "the layer is rendered for the desk again";
  EXPECT_EQ(laid.Mask().FileName(), maskName);

  base.LoadTemplateBase(TemplateBasePath(folder.Path()));
  ASSERT_EQ(base.Templates().size(), 1u);
  // The offsets are again relative to the face anchor, so the new layer lands where the moved one
  // is.
  ASSERT_EQ(ChooseTemplate(session, base, roots, anchors, base.Templates()[0], {}).laid, 1);
  const TLayer& again = *desk.ActiveLayer();
  ASSERT_NE(&again, &laid);
  EXPECT_EQ(again.X(), laid.X());
  EXPECT_EQ(again.Y(), laid.Y());
  EXPECT_EQ(again.DisplayName(), "My bob");
  EXPECT_TRUE(again.WorkPicture() == rendered) << "the recoloured pixels";
  EXPECT_FALSE(rendered == hair) << "the colouring is in the picture";
  EXPECT_TRUE(std::ranges::equal(again.Mask().CellsView(), laid.Mask().CellsView())) << "the regions came along";
}

}  // namespace
}  // namespace lumena
