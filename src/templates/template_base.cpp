/*
 * Parses and writes template base lines and holds the loaded types and templates in TTemplateBase.
 * LoadTemplateBase feeds each physical line to ReadTemplateLine, which skips blanks and comments,
 * warns on a heading without a number, and parses any other line with the loaded types; so the
 * types must be loaded or set first for folders to be put in front of file names.
 * AppendTemplateRecord rewrites the file with one more line and marks the base changed, but leaves
 * the in-memory list unchanged.
 */
#include "templates/template_base.h"

#include "platform/atomic_file.h"
#include "platform/data_file.h"
#include "platform/interface_token.h"
#include "platform/record_fields.h"
#include "platform/stored_path.h"
#include "platform/text.h"
#include "platform/text_file.h"

namespace lumena {

namespace {

// The file's line end, as the program's other text files have it.
constexpr std::string_view kLineEnd = "\r\n";

// Only the first token counts, upper-cased, so "$part_type 3" is a heading too.
bool IsHeading(std::string_view line) { return ToUpper(NextInterfaceToken(line).text) == "$PART_TYPE"; }

bool HeadingHasNumber(std::string_view line) {
  const InterfaceToken keyword = NextInterfaceToken(line);
  // "$PART_TYPE 3" passes; "$PART_TYPE" alone or "$PART_TYPE x" gets the warning.
  return ParseInt(NextInterfaceToken(DeleteUsedAndTrim(line, keyword.used)).text).has_value();
}

std::string WithFolder(const std::string& name, int32_t type, const std::vector<TPartTypeRecord>& types) {
  // Type numbers of 0 or below, and numbers with no type, keep the bare name; otherwise type 3
  // with folder "Eyes" turns "e1.psd" into "Eyes\e1.psd".
  if (type <= 0) return name;
  for (const TPartTypeRecord& t : types)
    if (t.Number == type) return t.Folder + "\\" + name;
  return name;
}

}  // namespace

std::string MissingTypeNumberWarning(int lineNumber) {
  return "Error in contents of file PARTBASE.TXT (line #" + std::to_string(lineNumber) +
         ")\rTemplate type number is missing";
}

std::optional<TPartInfoRecord> ParseTemplateRecord(std::string_view line, const std::vector<TPartTypeRecord>& types) {
  RecordFieldCursor fields(line);
  const auto type = ParseInt(fields.Next());
  const auto x = ParseInt(fields.Next());
  const auto y = ParseInt(fields.Next());
  const std::string fileName = Trim(fields.Next());
  // The file name may be empty; only the three integers decide whether the line is a record.
  if (!type || !x || !y) return std::nullopt;
  TPartInfoRecord record{*type, *x, *y, WithFolder(fileName, *type, types), {}, {}};
  // With a ";" after the name, the rest of the line becomes the tags, upper-cased.
  if (fields.HasSeparator()) {
    record.Name = Trim(fields.Next());
    record.Tags = ToUpper(Trim(fields.Rest()));
  } else {
    // A name without its ";" is the rest of the line, and so are the tags.
    record.Name = Trim(fields.Rest());
    record.Tags = ToUpper(record.Name);
  }
  return record;
}

std::string TemplateRecordLine(const TPartInfoRecord& r) {
  // The tags run to the end of the line and are ";"-terminated groups.
  return std::to_string(r.TypeNumber) + ';' + std::to_string(r.X) + ';' + std::to_string(r.Y) + ';' +
         RecordFieldText(r.FileName) + ';' + RecordFieldText(r.Name) + ';' + RecordFieldText(r.Tags, true);
}

void TTemplateBase::LoadTemplateTypes(const IniFile& settings) { Types_ = ReadTemplateTypes(settings); }

// Numbers count every physical line, skipped ones included, so a warning names the line as it
// stands in the file.
void TTemplateBase::ReadTemplateLine(std::string_view raw, int lineNumber, const TemplateWarning& warn) {
  const std::string_view line = TrimView(raw);
  if (line.empty() || line.front() == '#') return;
  if (IsHeading(line)) {
    if (!HeadingHasNumber(line) && warn) warn(MissingTypeNumberWarning(lineNumber));
    return;
  }
  if (auto record = ParseTemplateRecord(line, Types_)) Templates_.push_back(std::move(*record));
}

void TTemplateBase::LoadTemplateBase(const std::filesystem::path& file, const TemplateWarning& warn) {
  // Clearing before opening leaves the list empty when the open throws; the changed flag is
  // cleared only after a full read.
  Templates_.clear();
  TextFile text = OpenTextFileChecked(file, TextFileMode::Read);
  std::string line;
  for (int number = 1; text.ReadLine(line); ++number) ReadTemplateLine(line, number, warn);
  TemplateBaseChanged = false;
}

const TPartTypeRecord* TTemplateBase::FindTemplateType(int32_t number) const {
  for (const TPartTypeRecord& t : Types_)
    if (t.Number == number) return &t;
  return nullptr;
}

std::vector<const TPartInfoRecord*> TTemplateBase::TemplatesOfType(int32_t number) const {
  std::vector<const TPartInfoRecord*> found;
  for (const TPartInfoRecord& t : Templates_)
    if (t.TypeNumber == number) found.push_back(&t);
  return found;
}

std::string TTemplateBase::GroupOf(int32_t number) const {
  const TPartTypeRecord* type = FindTemplateType(number);
  // A type with group "E" gives "E"; type number 42 with no type gives "F".
  return type ? type->Group : "F";
}

std::filesystem::path TemplateBasePath(const std::filesystem::path& programFolder) {
  // A file not found gets the name as given in the program folder, which appending then creates.
  return ResolveStoredPath(programFolder, kTemplateBaseFileName).value_or(programFolder / kTemplateBaseFileName);
}

void TTemplateBase::AppendTemplateRecord(const std::filesystem::path& file, const TPartInfoRecord& record) {
  // Opening for appending first gives a locked or missing file its own
  // message and creates a missing one.
  OpenTextFileChecked(file, TextFileMode::Append);
  const std::vector<uint8_t> bytes = ReadDataFile(file);
  std::string text(bytes.begin(), bytes.end());
  // "a;b" becomes "a;b\r\n" before the record; an empty file gets no leading line end.
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += kLineEnd;
  text += TemplateRecordLine(record);
  text += kLineEnd;
  WriteFileAtomically(file, text);
  // The flag is set only when the write succeeded; a throw leaves it as it was.
  TemplateBaseChanged = true;
}

}  // namespace lumena
