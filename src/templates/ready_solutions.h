#pragma once
// Ready solutions ("models"): prepared combinations of template elements
// read from "Models.txt", grouped by the model types of the settings
// section "MODEL TYPES". Each model is a "[...]" header followed by its
// element lines.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "images/rect.h"

namespace lumena {

class IniFile;

inline constexpr std::string_view kModelTypesSection = "MODEL TYPES";
inline constexpr std::string_view kModelsFileName = "Models.txt";

// Caps against a hostile models file: the window reads it through
// ReadDataFile with kMaxModelsFileBytes, and reading stops at the first
// model past kMaxReadyModels or past kMaxReadyModelElements element lines
// in all (that model is left out whole). Far beyond any real collection.
inline constexpr uint64_t kMaxModelsFileBytes = uint64_t{16} << 20;
inline constexpr size_t kMaxReadyModels = 4096;
inline constexpr size_t kMaxReadyModelElements = 65536;

struct TModelType {
  std::string Id;  // compared exactly with a model's type
  std::string Caption;
  friend bool operator==(const TModelType&, const TModelType&) = default;
};

// One element line: "type;x;y;file;name;depth". The type is not used; x and
// y are the offset from the face anchor; the file is relative to a data root.
struct TListDB {
  std::string Type;
  int32_t X = 0;
  int32_t Y = 0;
  std::string FileName;
  std::string Name;
  int32_t Depth = 0;
  friend bool operator==(const TListDB&, const TListDB&) = default;
};

// A model header: "[catalog key;second key;picture;caption;model type]".
struct TModel {
  std::string CatalogKey;
  std::string SecondKey;  // names the model together with the catalog key
  std::string Picture;    // the preview, relative to a data root
  std::string Caption;
  std::string ModelType;
  friend bool operator==(const TModel&, const TModel&) = default;
};

struct ModelElement {
  std::string line;  // trimmed, as in the file
  TListDB element;
};

struct ReadyModel {
  TModel header;
  std::vector<ModelElement> elements;  // only the valid lines, in file order
};

// One entry of the window's type list: the models of every type that
// shares the caption, in file order.
struct ModelTypeEntry {
  std::string caption;
  std::vector<ReadyModel> models;
};

// One value of "MODEL TYPES": "id;caption". Nothing without the ";" after
// the id or with an empty id.
std::optional<TModelType> ParseModelTypeValue(std::string_view value);

// Every value of the section in file order (the keys are ignored).
std::vector<TModelType> ReadModelTypes(const IniFile& settings);

// Nothing when the line begins with "*", lacks one of its first five ";",
// or x or y is not a whole number. A depth that does not convert is 0.
std::optional<TListDB> ParseModelElementLine(std::string_view line);

// Nothing unless the line is "[...]" with five fields inside and the inside
// does not begin with "#".
std::optional<TModel> ParseModelHeader(std::string_view line);

// The models of the whole text in file order. Left out: a model without
// valid element lines, an invalid header with the lines under it, and a
// model whose type is none of `types`.
std::vector<ReadyModel> ReadReadyModels(std::string_view text, std::span<const TModelType> types);

// The window's type list in the order of `types`: one entry per caption
// whose types have models; its place is that of its first such type.
std::vector<ModelTypeEntry> ModelTypeEntries(std::span<const TModelType> types, std::span<const ReadyModel> models);

// The models file: the settings' "Files" "Models" (default "Models.txt")
// in the program folder, in whatever letter case it has there.
std::filesystem::path ModelsFilePath(const IniFile& settings, const std::filesystem::path& programFolder);

// The window's type list read from the settings and the models file; empty
// without model types or without a readable, non-empty models file.
std::vector<ModelTypeEntry> LoadModelTypeEntries(const IniFile& settings, const std::filesystem::path& programFolder);

// Where an element's layer goes: its offset from the face anchor. Both and
// the sum are kept within the table positions, so a hostile offset cannot
// overflow.
Point ModelElementPosition(const TListDB& element, Point faceAnchor);

}  // namespace lumena
