/*
 * Reads palettes from a text file, one palette per line that is neither blank nor begun with '#',
 * each line a name, a colour count, then pairs of an "r,g,b" colour and its name. ReadPaletteText
 * counts every palette line but parses only the one whose position from 1 equals the chosen
 * number. StepPalette moves that number through the counted palettes, wrapping at both ends.
 */
#include "work/palette.h"

#include <algorithm>
#include <optional>

#include "images/picture.h"
#include "platform/data_file.h"
#include "platform/record_fields.h"
#include "platform/text.h"

namespace lumena {

namespace {

std::optional<int> ParseField(std::string_view field) { return ParseInt(TrimView(field)); }

// "red,green,blue", each 0..255.
std::optional<uint32_t> ParseColour(std::string_view entry) {
  // "255, 0,10" passes because each field is trimmed; "1,2" or "256,0,0" gives no colour.
  const std::vector<std::string> channels = SplitAt(entry, ',');
  if (channels.size() != 3) return std::nullopt;
  uint8_t rgb[3] = {};
  for (size_t i = 0; i < 3; ++i) {
    const std::optional<int> value = ParseField(channels[i]);
    if (!value || *value < 0 || *value > 255) return std::nullopt;
    rgb[i] = static_cast<uint8_t>(*value);
  }
  return ColorValue(rgb[0], rgb[1], rgb[2]);
}

// Blank and '#' lines are neither parsed nor counted as palettes.
bool IsPaletteLine(std::string_view line) {
  const std::string_view text = TrimView(line);
  return !text.empty() && !text.starts_with('#');
}

}  // namespace

const PaletteColour* Palette::Find(uint32_t colour) const {
  const auto it = std::find_if(colours.begin(), colours.end(), [colour](const auto& c) { return c.colour == colour; });
  return it == colours.end() ? nullptr : &*it;
}

Palette ParsePaletteLine(std::string_view line) {
  RecordFieldCursor fields(line);
  Palette palette;
  palette.name = TrimView(fields.Next());
  const std::optional<int> count = ParseField(fields.Next());
  // Without a readable count the palette keeps only its name.
  if (!count) return palette;
  // A negative count reads as 0, and a larger one is capped at kMaxPaletteColours.
  const size_t wanted = std::min(static_cast<size_t>(std::max(*count, 0)), kMaxPaletteColours);
  // Stops at the first bad colour keeping the earlier ones: a count of 3 with two pairs gives two
  // colours.
  while (palette.colours.size() < wanted && fields.HasSeparator()) {
    const std::optional<uint32_t> colour = ParseColour(fields.Next());
    if (!colour) break;
    palette.colours.push_back({*colour, std::string(TrimView(fields.Next()))});
  }
  return palette;
}

void ReadPaletteText(PaletteChoice& choice, std::string_view text) {
  // The number is kept; if it exceeds the new count, the palette stays empty.
  choice.count = 0;
  choice.firstShown = 0;
  choice.palette = {};
  for (const std::string& line : SplitLines(text)) {
    if (!IsPaletteLine(line)) continue;
    // Only the chosen line is converted and parsed.
    if (++choice.count == choice.number) choice.palette = ParsePaletteLine(AnsiTextToUtf8(line));
  }
}

void ReadPalette(PaletteChoice& choice, const std::filesystem::path& file) {
  // Without the file there are no palettes, and nothing to tell.
  const std::vector<uint8_t> bytes = TryReadDataFile(file).value_or(std::vector<uint8_t>());
  ReadPaletteText(choice, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// With 4 palettes, forward from 4 gives 1 and back from 1 gives 4; with none, the number is
// untouched and the result is false.
bool StepPalette(PaletteChoice& choice, bool forward) {
  if (choice.count <= 0) return false;
  if (forward)
    choice.number = choice.number >= choice.count ? 1 : choice.number + 1;
  else
    choice.number = choice.number <= 1 ? choice.count : choice.number - 1;
  return true;
}

}  // namespace lumena
