/*
 * Table tests for the text helpers used on data files. They cover integer parsing, record fields
 * split on semicolons, line splitting for all three line ends, conversion of single-byte text to
 * UTF-8, folder values with a trailing backslash and percent decoding.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace lumena {
namespace {

struct IntCase {
  const char* text;
  // An empty value means the text must be rejected.
  std::optional<int> value;
};

class ParseIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(ParseIntTest, ConvertsLikeTheDataFilesExpect) {
  EXPECT_EQ(ParseInt(GetParam().text), GetParam().value) << GetParam().text;
}

// Leading spaces and a sign are accepted, trailing characters are not. "$", "x" and "0x" mark
// hexadecimal, where "$FFFFFFFF" wraps to -1 as a 32-bit value, while decimal beyond the int
// range, such as 2147483648, is refused.
INSTANTIATE_TEST_SUITE_P(Table, ParseIntTest,
                         ::testing::Values(IntCase{"42", 42}, IntCase{"  -7", -7}, IntCase{"+3", 3}, IntCase{"$10", 16},
                                           IntCase{"0x1F", 31}, IntCase{"x10", 16}, IntCase{"$FFFFFFFF", -1},
                                           IntCase{"2147483647", 2147483647}, IntCase{"-2147483648", -2147483647 - 1},
                                           IntCase{"2147483648", std::nullopt}, IntCase{"", std::nullopt},
                                           IntCase{"12a", std::nullopt}, IntCase{"1 ", std::nullopt},
                                           IntCase{"$", std::nullopt}, IntCase{"TRUE", std::nullopt},
                                           IntCase{"-", std::nullopt}));

TEST(RecordFields, EachFieldEndsWithSemicolonAndTextAfterTheLastIsNoField) {
  // Fields are trimmed, so " a " gives "a", and ";;" holds an empty one; "c" lacks a closing
  // semicolon and is dropped.
  EXPECT_EQ(SplitRecordFields(" a ; b;;c"), (std::vector<std::string>{"a", "b", ""}));
  EXPECT_TRUE(SplitRecordFields("no fields").empty());
}

TEST(Lines, AllThreeLineEndsSplit) {
  EXPECT_EQ(SplitLines("a\r\nb\rc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  // A line end at the very end closes the last line without starting another.
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
}

struct AnsiCase {
  std::string bytes;
  std::string utf8;
};

class AnsiTextTest : public ::testing::TestWithParam<AnsiCase> {};

TEST_P(AnsiTextTest, ValidUtf8StaysAndOtherBytesAreWindows1252) {
  EXPECT_EQ(AnsiTextToUtf8(GetParam().bytes), GetParam().utf8);
}

// Bytes that form valid UTF-8 pass through; otherwise every byte is taken as a Windows-1252
// character, and 0x81, which that code page leaves unassigned, becomes the code point of the same
// value.
INSTANTIATE_TEST_SUITE_P(Table, AnsiTextTest,
                         ::testing::Values(AnsiCase{"plain", "plain"}, AnsiCase{"Caf\xC3\xA9", "Caf\xC3\xA9"},
                                           AnsiCase{"Caf\xE9", "Caf\xC3\xA9"},
                                           AnsiCase{"\x80 \x93quoted\x94",
                                                    "\xE2\x82\xAC \xE2\x80\x9Cquoted\xE2\x80\x9D"},
                                           AnsiCase{"\x81", "\xC2\x81"},
                                           // Overlong, surrogate and cut sequences are not UTF-8.
                                           AnsiCase{"\xC0\xAF", "\xC3\x80\xC2\xAF"},
                                           AnsiCase{"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
                                           AnsiCase{"\xE2\x82", "\xC3\xA2\xE2\x80\x9A"}));

TEST(FolderValue, GetsOneTrailingBackslash) {
  EXPECT_EQ(WithTrailingBackslash("Works"), "Works\\");
  EXPECT_EQ(WithTrailingBackslash("Works\\"), "Works\\");
}

TEST(PercentEscapes, TwoHexDigitsGiveTheirByteAndAnythingElseStays) {
  EXPECT_EQ(PercentDecoded("Layer%20Modes.htm"), "Layer Modes.htm");
  // Decoding is one pass and hex digits may be either case, so encoded dots turn into a real "..".
  EXPECT_EQ(PercentDecoded("%2e%2E/%41"), "../A");
  EXPECT_EQ(PercentDecoded("100%"), "100%");
  // An escape cut short or with non-hex digits is kept literally.
  EXPECT_EQ(PercentDecoded("%2"), "%2");
  EXPECT_EQ(PercentDecoded("%zz%g1"), "%zz%g1");
  EXPECT_EQ(PercentDecoded(std::string_view("%00", 3)), std::string(1, '\0'));
}

}  // namespace
}  // namespace lumena
