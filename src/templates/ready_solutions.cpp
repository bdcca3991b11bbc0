#include "templates/ready_solutions.h"

#include <algorithm>
#include <array>

#include "platform/data_file.h"
#include "platform/ini_file.h"
#include "platform/record_fields.h"
#include "platform/stored_path.h"
#include "platform/text.h"
#include "work/value_ranges.h"

namespace lumena {

namespace {

// The first N fields each ended by a ";", then one more running to the next
// ";" or the end; all trimmed. Nothing when one of the N ";" is missing.
template <size_t N>
std::optional<std::array<std::string_view, N + 1>> LeadingFields(std::string_view text) {
  RecordFieldCursor cursor(text);
  std::array<std::string_view, N + 1> fields;
  for (size_t i = 0; i < N; ++i) {
    if (!cursor.HasSeparator()) return std::nullopt;
    fields[i] = TrimView(cursor.Next());
  }
  const std::string_view rest = cursor.Rest();
  fields[N] = TrimView(rest.substr(0, rest.find(';')));
  return fields;
}

// The next line of the text (any of CR LF, LF and CR ends one); the text
// moves past it.
std::string_view NextLine(std::string_view& text) {
  const size_t end = text.find_first_of("\r\n");
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}

bool IsKnownType(std::string_view id, std::span<const TModelType> types) {
  return std::ranges::any_of(types, [&](const TModelType& t) { return t.Id == id; });
}

// Gathers the models line by line. The model under a valid header stands
// last in the list while its lines are read, and leaves it again when it
// ends without elements or past a cap.
class ModelCollector {
 public:
  explicit ModelCollector(std::span<const TModelType> types) : types_(types) {}

  // One trimmed line; false once a cap is reached and reading must stop.
  bool Add(std::string_view line) {
    if (line.size() <= 1 || line.front() == '#') return true;
    if (line.front() == '[') return Open(line);
    if (!collecting_) return true;
    const std::optional<TListDB> element = ParseModelElementLine(line);
    if (!element) return true;
    if (elementCount_ == kMaxReadyModelElements) return Stop();
    ++elementCount_;
    models_.back().elements.push_back({std::string(line), *element});
    return true;
  }

  std::vector<ReadyModel> Finish() {
    Close();
    return std::move(models_);
  }

 private:
  bool Open(std::string_view line) {
    Close();
    const std::optional<TModel> header = ParseModelHeader(line);
    if (!header || !IsKnownType(header->ModelType, types_)) return true;
    if (models_.size() == kMaxReadyModels) return false;
    models_.push_back({*header, {}});
    collecting_ = true;
    return true;
  }

  void Close() {
    if (collecting_ && models_.back().elements.empty()) models_.pop_back();
    collecting_ = false;
  }

  bool Stop() {
    models_.pop_back();
    collecting_ = false;
    return false;
  }

  std::span<const TModelType> types_;
  std::vector<ReadyModel> models_;
  bool collecting_ = false;  // the last model's lines are being read
  size_t elementCount_ = 0;
};

bool HasCaption(const std::vector<ModelTypeEntry>& entries, std::string_view caption) {
  return std::ranges::any_of(entries, [&](const ModelTypeEntry& e) { return e.caption == caption; });
}

bool IsOfCaption(const ReadyModel& model, std::string_view caption, std::span<const TModelType> types) {
  return std::ranges::any_of(
      types, [&](const TModelType& t) { return t.Caption == caption && t.Id == model.header.ModelType; });
}

}  // namespace

std::optional<TModelType> ParseModelTypeValue(std::string_view value) {
  const auto fields = LeadingFields<1>(value);
  if (!fields || (*fields)[0].empty()) return std::nullopt;
  return TModelType{std::string((*fields)[0]), std::string((*fields)[1])};
}

std::vector<TModelType> ReadModelTypes(const IniFile& settings) {
  std::vector<TModelType> types;
  // Each line is "Key=Value" and a key holds no "=".
  for (const std::string& line : settings.ReadSectionLines(kModelTypesSection))
    if (auto type = ParseModelTypeValue(std::string_view(line).substr(line.find('=') + 1)))
      types.push_back(std::move(*type));
  return types;
}

std::optional<TListDB> ParseModelElementLine(std::string_view line) {
  line = TrimView(line);
  if (line.starts_with('*')) return std::nullopt;
  const auto fields = LeadingFields<5>(line);
  if (!fields) return std::nullopt;
  const auto& [type, x, y, file, name, depth] = *fields;
  const std::optional<int> px = ParseInt(x);
  const std::optional<int> py = ParseInt(y);
  // An offset that does not convert makes the line invalid, rather than
  // stopping a model half laid.
  if (!px || !py) return std::nullopt;
  return TListDB{std::string(type), *px, *py, std::string(file), std::string(name), ParseInt(depth).value_or(0)};
}

std::optional<TModel> ParseModelHeader(std::string_view line) {
  line = TrimView(line);
  if (line.size() < 2 || !line.starts_with('[') || !line.ends_with(']')) return std::nullopt;
  const std::string_view inside = line.substr(1, line.size() - 2);
  if (inside.starts_with('#')) return std::nullopt;
  const auto fields = LeadingFields<4>(inside);
  if (!fields) return std::nullopt;
  const auto& [catalogKey, secondKey, picture, caption, modelType] = *fields;
  return TModel{std::string(catalogKey), std::string(secondKey), std::string(picture), std::string(caption),
                std::string(modelType)};
}

std::vector<ReadyModel> ReadReadyModels(std::string_view text, std::span<const TModelType> types) {
  ModelCollector collector(types);
  while (!text.empty())
    if (!collector.Add(TrimView(NextLine(text)))) break;
  return collector.Finish();
}

std::vector<ModelTypeEntry> ModelTypeEntries(std::span<const TModelType> types, std::span<const ReadyModel> models) {
  std::vector<ModelTypeEntry> entries;
  for (const TModelType& type : types) {
    const bool hasModels =
        std::ranges::any_of(models, [&](const ReadyModel& m) { return m.header.ModelType == type.Id; });
    if (!hasModels || HasCaption(entries, type.Caption)) continue;
    ModelTypeEntry entry{type.Caption, {}};
    for (const ReadyModel& model : models)
      if (IsOfCaption(model, type.Caption, types)) entry.models.push_back(model);
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::filesystem::path ModelsFilePath(const IniFile& settings, const std::filesystem::path& programFolder) {
  const std::string name = settings.ReadString("Files", "Models", kModelsFileName);
  return ResolveStoredPath(programFolder, name).value_or(programFolder / name);
}

std::vector<ModelTypeEntry> LoadModelTypeEntries(const IniFile& settings, const std::filesystem::path& programFolder) {
  const std::vector<TModelType> types = ReadModelTypes(settings);
  if (types.empty()) return {};
  const auto bytes = TryReadDataFile(ModelsFilePath(settings, programFolder), kMaxModelsFileBytes);
  if (!bytes) return {};
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  return ModelTypeEntries(types, ReadReadyModels(text, types));
}

Point ModelElementPosition(const TListDB& element, Point faceAnchor) {
  const auto place = [](int32_t offset, int32_t anchor) {
    return ClampedPosition(ClampedPosition(offset) + ClampedPosition(anchor));
  };
  return {place(element.X, faceAnchor.x), place(element.Y, faceAnchor.y)};
}

}  // namespace lumena
