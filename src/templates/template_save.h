#pragma once
// Saving what is on the work as a template of the user's own: the active
// layer as it looks now, or one region cut out of it. The picture goes into
// the type's folder below the program folder under a fresh name, the
// layer's mask beside it, and a record into "PartBase.txt". A save that
// fails on the way removes what it wrote, so no half-saved template stays.
// (The user's action lives here, not in editing, because it needs the
// template base.)
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "images/picture.h"
#include "images/rect.h"
#include "portrait/placement_anchors.h"
#include "templates/template_base.h"

namespace lumena {

class TLayer;
class TMask;
class TWorkDesk;

// The tags of every template the user saved.
inline constexpr std::string_view kUserTemplateTags = "?UsCr=Y;";

// What the save needs of the run.
struct TemplateSaveSite {
  TTemplateBase& base;
  std::filesystem::path programFolder;
  const PlacementAnchors& anchors;
  Point tableCentre;
  // A new layer name (eight digits no layer of the work uses).
  std::function<std::string()> newName;
};

// The site of a work on the desk: its names and its table's centre.
TemplateSaveSite SaveSiteOf(TWorkDesk& desk, TTemplateBase& base, const std::filesystem::path& programFolder,
                            const PlacementAnchors& anchors);

// What is saved: the picture, where its top-left corner lies on the table,
// and, for a layer, its mask (written when it has used regions).
struct TemplateToSave {
  const Picture& picture;
  Point tablePosition;
  TMask* mask = nullptr;
  int32_t type = 0;
  std::string name;  // as typed
};

// Where a save stopped.
enum class TemplateSaveStep { Saved, Folder, Picture, Mask, Record };

struct TemplateSaveOutcome {
  TemplateSaveStep step = TemplateSaveStep::Saved;
  // The folder that could not be made, or the record's file error.
  std::string detail;
  // The record appended, once saved.
  TPartInfoRecord record;
  bool Saved() const { return step == TemplateSaveStep::Saved; }
};

// The typed name as the record takes it: without ";" and line breaks, which
// would split the record, and trimmed.
std::string TemplateNameOf(std::string_view typed);

// The type's folder below the program folder, made with its missing
// parents. Nothing when it would lie outside the program folder (an
// absolute path, "..", a link leading out) or cannot be made.
std::optional<std::filesystem::path> MakeTemplateFolder(const std::filesystem::path& programFolder,
                                                        std::string_view folder);

// The folder as the user is told it could not be made.
std::string ShownTemplateFolder(const std::filesystem::path& programFolder, std::string_view folder);

// A new name + ".psd", drawn again while the folder holds a picture or a
// mask of that base name.
std::string UniqueTemplateFileName(const std::filesystem::path& folder, const std::function<std::string()>& newName);

// Writes the picture and, when given with used regions, the mask as
// "<base name>.msk". On failure removes what it wrote and answers the step
// that failed (Picture or Mask); Saved otherwise.
TemplateSaveStep WriteTemplateFiles(const std::filesystem::path& picturePath, const Picture& picture, TMask* mask);

// The whole save. Nothing is left written unless it answers Saved; then
// TemplateBaseChanged is set.
TemplateSaveOutcome SaveTemplate(const TemplateSaveSite& site, const TemplateToSave& what);

// The layer at scale 1 with its colouring, as a template shows it; the
// layer is rendered for the desk again afterwards.
Picture LayerTemplatePicture(TLayer& layer);

// The active layer saved whole: its picture with its colouring, its
// position and its mask.
TemplateSaveOutcome SaveLayerAsTemplate(const TemplateSaveSite& site, TLayer& layer, int32_t type,
                                        std::string_view name);

}  // namespace lumena
