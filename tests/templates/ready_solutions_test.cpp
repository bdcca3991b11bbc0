// The model types of the settings, the lines of "Models.txt" and the
// window's type list.
#include "templates/ready_solutions.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/ini_file.h"
#include "support/temp_folder.h"
#include "work/value_ranges.h"

namespace lumena {
namespace {

using testing::TempFolder;

// These three types serve most reading tests; a header's fifth field must match one of these ids.
const std::vector<TModelType> kTypes = {{"1", "Make-up"}, {"2", "Day looks"}, {"3", "Evening"}};

std::vector<std::string> Captions(const std::vector<ReadyModel>& models) {
  std::vector<std::string> captions;
  for (const ReadyModel& m : models) captions.push_back(m.header.Caption);
  return captions;
}

std::vector<std::string> ElementNames(const ReadyModel& model) {
  std::vector<std::string> names;
  for (const ModelElement& e : model.elements) names.push_back(e.element.Name);
  return names;
}

// The id runs to the first ";" and the caption to the next ";" or the end, both trimmed; later
// fields are ignored, and a value without ";" or with a blank id gives no type.
TEST(ModelTypes, ValueFields) {
  const struct {
    const char* value;
    std::optional<TModelType> type;
  } cases[] = {
      {"2;Day looks", TModelType{"2", "Day looks"}},
      {" 2 ; Day looks ; ", TModelType{"2", "Day looks"}},
      {"2;Day looks;more;", TModelType{"2", "Day looks"}},
      {"A7;", TModelType{"A7", ""}},
      {"2", std::nullopt},  // no ";" after the id
      {" ;Caption;", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseModelTypeValue(c.value), c.type) << c.value;
}

TEST(ModelTypes, ReadInFileOrderWithKeysIgnored) {
  TempFolder folder;
  const auto ini = folder.Write("Lumena.ini",
                                "[MODEL TYPES]\r\nType2=2;Day looks\r\nType1=1;Make-up;\r\nbad=x\r\n"
                                "eq=4;a=b;\r\n[OTHER]\r\nType3=3;Evening;\r\n");
  // Only [MODEL TYPES] is read, in file order and whatever the keys; "x" has no ";" and is
  // skipped, "4;a=b;" keeps "a=b" as its caption since only ";" ends a field, and Type3 lies in
  // another section.
  EXPECT_EQ(ReadModelTypes(IniFile(ini)),
            (std::vector<TModelType>{{"2", "Day looks"}, {"1", "Make-up"}, {"4", "a=b"}}));
}

// A header needs brackets at both ends after trimming and at least five ";"-separated fields, each
// trimmed; fields past the fifth are dropped, empty fields are allowed, and a first field starting
// with "#" rejects the line.
TEST(ModelHeader, Fields) {
  const struct {
    const char* line;
    std::optional<TModel> header;
  } cases[] = {
      {"[SOFT01;A;Models\\soft01.psd;Soft day look;2]",
       TModel{"SOFT01", "A", "Models\\soft01.psd", "Soft day look", "2"}},
      {"  [ K ; S ; p.psd ; Cap tion ; 2 ]  ", TModel{"K", "S", "p.psd", "Cap tion", "2"}},
      {"[K;S;p.psd;Cap;2;]", TModel{"K", "S", "p.psd", "Cap", "2"}},
      {"[K;S;p.psd;Cap;2;extra]", TModel{"K", "S", "p.psd", "Cap", "2"}},
      {"[;;;;]", TModel{}},
      {"[K;S;p.psd;Cap]", std::nullopt},  // the model type is missing
      {"[#K;S;p.psd;Cap;2]", std::nullopt},
      {"[K;S;p.psd;Cap;2", std::nullopt},
      {"K;S;p.psd;Cap;2]", std::nullopt},
      {"[]", std::nullopt},
      {"[", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseModelHeader(c.line), c.header) << c.line;
}

// An element needs six fields: the type stays text, x and y must be whole numbers ("$A" reads as
// 10), a bad or missing depth gives 0 rather than failing, and a leading "*" rejects the line.
TEST(ModelElementLine, Fields) {
  const struct {
    const char* line;
    std::optional<TListDB> element;
  } cases[] = {
      {"5;-20;-15;Models\\soft01\\lips.psd;Lips;60;", TListDB{"5", -20, -15, "Models\\soft01\\lips.psd", "Lips", 60}},
      {" 5 ; 1 ; 2 ; a.psd ; Eye liner ; 7 ; ?X=Y;", TListDB{"5", 1, 2, "a.psd", "Eye liner", 7}},
      {"5;1;2;a.psd;n;60", TListDB{"5", 1, 2, "a.psd", "n", 60}},  // the last field runs to the end
      {"5;1;2;a.psd;n;", TListDB{"5", 1, 2, "a.psd", "n", 0}},     // no sixth field
      {"5;1;2;a.psd;n;?A=B;", TListDB{"5", 1, 2, "a.psd", "n", 0}},
      {"x;$A;0;a.psd;n;", TListDB{"x", 10, 0, "a.psd", "n", 0}},  // the type is not converted
      {"*5;1;2;a.psd;n;60;", std::nullopt},
      {"5;1.5;2;a.psd;n;60;", std::nullopt},
      {"5;1;two;a.psd;n;60;", std::nullopt},
      {"5;;2;a.psd;n;60;", std::nullopt},
      {"5;1;2;a.psd;n", std::nullopt},  // the name is not ended by ";"
  };
  for (const auto& c : cases) EXPECT_EQ(ParseModelElementLine(c.line), c.element) << c.line;
}

TEST(ReadyModels, ExampleModel) {
  const auto models = ReadReadyModels(
      "[SOFT01;A;Models\\soft01.psd;Soft day look;2]\r\n5;-20;-15;Models\\soft01\\lips.psd;Lips;60;\r\n", kTypes);
  ASSERT_EQ(models.size(), 1u);
  EXPECT_EQ(models[0].header, (TModel{"SOFT01", "A", "Models\\soft01.psd", "Soft day look", "2"}));
  ASSERT_EQ(models[0].elements.size(), 1u);
  EXPECT_EQ(models[0].elements[0].line, "5;-20;-15;Models\\soft01\\lips.psd;Lips;60;");
  EXPECT_EQ(models[0].elements[0].element.Depth, 60);
  // The position is the anchor plus the offsets: (300 - 20, 200 - 15) = (280, 185).
  EXPECT_EQ(ModelElementPosition(models[0].elements[0].element, {300, 200}), (Point{280, 185}));
}

TEST(ReadyModels, EachElementKeepsItsOwnLine) {
  // The previews count only the valid lines, so the second preview must lay
  // "Blush" and not the line after the "*" one.
  const auto models = ReadReadyModels(
      "[K;S;p.psd;Look;1]\n"
      "  1;0;0;lips.psd;Lips;10;  \n"
      "*1;0;0;skip.psd;Starred;\n"
      "# 1;0;0;c.psd;Comment;\n"
      "1;x;0;bad.psd;Bad x;\n"
      "x\n"
      "\n"
      "1;5;6;blush.psd;Blush;20;\n",
      kTypes);
  // Blank, "*", "#", bad-number and one-word lines are skipped, and the stored line is trimmed of
  // surrounding spaces.
  ASSERT_EQ(models.size(), 1u);
  EXPECT_EQ(ElementNames(models[0]), (std::vector<std::string>{"Lips", "Blush"}));
  EXPECT_EQ(models[0].elements[0].line, "1;0;0;lips.psd;Lips;10;");
  EXPECT_EQ(models[0].elements[1].element, (TListDB{"1", 5, 6, "blush.psd", "Blush", 20}));
}

// Left out: elements before any header, a model with no valid element, an unknown type (ids
// compare case-sensitively, so "a7" misses "A7"), a "#" header, a four-field header, and the last
// header with nothing after it; elements after a rejected header join no model.
TEST(ReadyModels, ModelsLeftOut) {
  const auto models = ReadReadyModels(
      "1;0;0;before.psd;Before any header;\r\n"
      "[K;S;p.psd;Kept;1]\r\n"
      "1;0;0;a.psd;A;\r\n"
      "[K;S;p.psd;Only comments;1]\r\n"
      "# 1;0;0;a.psd;A;\r\n"
      "*1;0;0;a.psd;A;\r\n"
      "[K;S;p.psd;Unknown type;9]\r\n"
      "1;0;0;a.psd;A;\r\n"
      "[#K;S;p.psd;Commented header;1]\r\n"
      "1;0;0;a.psd;A;\r\n"
      "[K;S;p.psd;Four fields]\r\n"
      "1;0;0;a.psd;A;\r\n"
      "[K;S;p.psd;Type is case-sensitive;a7]\r\n"
      "1;0;0;a.psd;A;\r\n"
      "[K;S;p.psd;Also kept;3]\r\n"
      "[\r\n"  // one character: ignored, not a header
      "3;0;0;b.psd;B;\r\n"
      "[K;S;p.psd;On the last line;1]",
      std::vector<TModelType>{{"1", "One"}, {"3", "Three"}, {"A7", "Seven"}});
  EXPECT_EQ(Captions(models), (std::vector<std::string>{"Kept", "Also kept"}));
  EXPECT_EQ(ElementNames(models[0]), (std::vector<std::string>{"A"}));
  EXPECT_EQ(ElementNames(models[1]), (std::vector<std::string>{"B"}));
}

TEST(ReadyModels, LineEnds) {
  // "\r\n", "\n" and a lone "\r" each end a line, and the last line needs no end.
  for (const char* end : {"\r\n", "\n", "\r"}) {
    const std::string text = std::string("[K;S;p;M1;1]") + end + "1;0;0;a;A;" + end + "[K;S;p;M2;1]" + end +
                             "1;0;0;b;B;" + end + "1;0;0;c;C;";
    const auto models = ReadReadyModels(text, kTypes);
    ASSERT_EQ(models.size(), 2u) << "line end " << int(end[0]);
    EXPECT_EQ(ElementNames(models[1]), (std::vector<std::string>{"B", "C"}));
  }
}

TEST(ReadyModels, NoTypesOrNoTextGiveNothing) {
  // With no types every header's type is unknown, so even a well-formed model is left out.
  EXPECT_TRUE(ReadReadyModels("[K;S;p;M;1]\n1;0;0;a;A;\n", {}).empty());
  EXPECT_TRUE(ReadReadyModels("", kTypes).empty());
}

TEST(ReadyModels, ReadingStopsAtTheModelCap) {
  std::string text;
  // One model more than the cap is written; reading keeps the first kMaxReadyModels in file order,
  // so the last kept caption is "M" followed by kMaxReadyModels - 1.
  for (size_t i = 0; i <= kMaxReadyModels; ++i) text += "[K;S;p;M" + std::to_string(i) + ";1]\n1;0;0;a;A;\n";
  const auto models = ReadReadyModels(text, kTypes);
  ASSERT_EQ(models.size(), kMaxReadyModels);
  EXPECT_EQ(models.back().header.Caption, "M" + std::to_string(kMaxReadyModels - 1));
}

// "Too long" holds kMaxReadyModelElements elements and is left out whole; "After" is missing too,
// so reading ends at that model.
TEST(ReadyModels, AModelPastTheElementCapIsLeftOutWhole) {
  std::string text = "[K;S;p;First;1]\n1;0;0;a;A;\n[K;S;p;Too long;1]\n";
  for (size_t i = 0; i < kMaxReadyModelElements; ++i) text += "1;0;0;b;B;\n";
  text += "[K;S;p;After;1]\n1;0;0;c;C;\n";
  const auto models = ReadReadyModels(text, kTypes);
  EXPECT_EQ(Captions(models), (std::vector<std::string>{"First"}));
}

// Types sharing a caption give one entry whose models follow file order across those types; type 2
// has no models and gives no entry.
TEST(ModelTypeEntries, OneCaptionOfTwoTypesShowsBothInFileOrder) {
  const std::vector<TModelType> types = {{"1", "Looks"}, {"2", "Empty"}, {"3", "Nails"}, {"4", "Looks"}};
  const auto models = ReadReadyModels(
      "[K;S;p;Nails A;3]\n3;0;0;n;N;\n"
      "[K;S;p;Look of 4;4]\n4;0;0;a;A;\n"
      "[K;S;p;Look of 1;1]\n1;0;0;b;B;\n"
      "[K;S;p;Second of 4;4]\n4;0;0;c;C;\n",
      types);
  const auto entries = ModelTypeEntries(types, models);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].caption, "Looks");
  EXPECT_EQ(Captions(entries[0].models), (std::vector<std::string>{"Look of 4", "Look of 1", "Second of 4"}));
  EXPECT_EQ(entries[1].caption, "Nails");
  EXPECT_EQ(Captions(entries[1].models), (std::vector<std::string>{"Nails A"}));
}

TEST(ModelTypeEntries, AnEntryStandsWhereItsFirstTypeWithModelsStands) {
  // "Looks" of type 1 has no models; the caption comes back with type 3.
  const std::vector<TModelType> types = {{"1", "Looks"}, {"2", "Nails"}, {"3", "Looks"}};
  const auto models = ReadReadyModels("[K;S;p;L;3]\n3;0;0;a;A;\n[K;S;p;N;2]\n2;0;0;b;B;\n", types);
  // Entries follow the types list, each placed at its first type with models, so Nails of type 2
  // comes before Looks of type 3.
  const auto entries = ModelTypeEntries(types, models);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].caption, "Nails");
  EXPECT_EQ(entries[1].caption, "Looks");
  EXPECT_EQ(Captions(entries[1].models), (std::vector<std::string>{"L"}));
}

// Offsets are clamped to the table range before adding, and the sum is clamped again: y gives -1 -
// kMaxTablePosition, clamped to -kMaxTablePosition, while x gives -1 + kMaxTablePosition, left as
// it is.
TEST(ModelElementPosition, HostileOffsetsStayInTheTableRange) {
  const TListDB far{"0", INT_MAX, INT_MIN, "a", "A", 0};
  EXPECT_EQ(ModelElementPosition(far, {kMaxTablePosition, -kMaxTablePosition}),
            (Point{kMaxTablePosition, -kMaxTablePosition}));
  EXPECT_EQ(ModelElementPosition(far, {-1, -1}), (Point{kMaxTablePosition - 1, -kMaxTablePosition}));
}

}  // namespace
}  // namespace lumena
