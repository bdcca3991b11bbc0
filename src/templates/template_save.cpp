/*
 * Saves a picture and its mask as a new template: it finds the type, makes its folder inside the
 * program folder, picks an unused file name, writes the files and appends a record to the template
 * base. Each failing step returns its TemplateSaveStep. A failed mask write or record append
 * removes the files already written, though any folders made stay. SaveLayerAsTemplate renders a
 * layer as a template first and restores its desk rendering after the copy.
 */
#include "templates/template_save.h"

#include <algorithm>
#include <system_error>

#include "images/element_picture.h"
#include "images/file_bytes.h"
#include "platform/file_error.h"
#include "platform/stored_path.h"
#include "platform/text.h"
#include "templates/template_placement.h"
#include "work/layer.h"
#include "work/work_desk.h"

namespace fs = std::filesystem;

namespace lumena {

namespace {

constexpr std::string_view kMaskExtension = ".msk";

// The names of a stored folder, or nothing when it names a place outside
// the program folder: from the file system's root ("\x"), a drive ("C:x")
// or above ("..").
std::optional<std::vector<std::string>> NamesInside(std::string_view folder) {
  std::string stored(folder);
  // Forward slashes become backslashes first, so "a/../b" is refused like "a\..\b"; "Eyes\.\Big\"
  // gives "Eyes" and "Big", and "C:x" or "..\x" gives nothing.
  std::ranges::replace(stored, '/', '\\');
  if (stored.starts_with('\\')) return std::nullopt;
  std::vector<std::string> names;
  for (const std::string& name : SplitAt(stored, '\\')) {
    if (name.empty() || name == ".") continue;
    if (name == ".." || name.find(':') != std::string::npos) return std::nullopt;
    names.push_back(name);
  }
  return names;
}

// A folder found inside the program folder, following links.
bool FolderInside(const fs::path& programFolder, const std::string& stored) {
  const auto found = ResolveStoredPath(programFolder, stored);
  std::error_code ec;
  // The error code keeps is_directory from throwing; a file with that name counts as no folder.
  return found && fs::is_directory(*found, ec);
}

bool NameTaken(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  // symlink_status does not follow links, so even a broken link takes the name.
  return ResolveStoredPath(folder, name).has_value() || fs::exists(fs::symlink_status(folder / name, ec));
}

fs::path MaskPathOf(const fs::path& picturePath) {
  fs::path mask = picturePath;
  // "Eyes\e1.psd" gives "Eyes\e1.msk".
  return mask.replace_extension(kMaskExtension);
}

// Only a mask with used regions gets a file, as in WriteTemplateFiles, so removal mirrors what was
// written.
bool MaskWritten(const TMask* mask) { return mask && !mask->UsedRegions().empty(); }

void RemoveTemplateFiles(const fs::path& picturePath, const TMask* mask) {
  std::error_code ec;
  fs::remove(picturePath, ec);
  if (MaskWritten(mask)) fs::remove(MaskPathOf(picturePath), ec);
}

}  // namespace

TemplateSaveSite SaveSiteOf(TWorkDesk& desk, TTemplateBase& base, const fs::path& programFolder,
                            const PlacementAnchors& anchors) {
  const DeskGeometry& g = desk.Geometry();
  // The table centre is half the table size, e.g. (400, 300) for 800 by 600; newName keeps a
  // reference to the desk, so the site must not outlive it.
  return {base, programFolder, anchors, {g.tableWidth / 2, g.tableHeight / 2}, [&desk] { return desk.NewLayerName(); }};
}

std::string TemplateNameOf(std::string_view typed) {
  std::string name(typed);
  // Removing ";" and line ends keeps the name one field of one line: " Big;eye\n" becomes
  // "Bigeye".
  std::erase_if(name, [](char c) { return c == ';' || c == '\r' || c == '\n'; });
  return Trim(name);
}

std::optional<fs::path> MakeTemplateFolder(const fs::path& programFolder, std::string_view folder) {
  const auto names = NamesInside(folder);
  if (!names) return std::nullopt;
  // One name at a time, each found inside before the next is made in it.
  std::string stored;
  for (const std::string& name : *names) {
    stored += name + '\\';
    if (FolderInside(programFolder, stored)) continue;
    std::error_code ec;
    fs::create_directory(MapStoredPath(programFolder, stored), ec);
    // A file in the way or a folder that resolves elsewhere fails the re-check, and nothing is
    // returned.
    if (ec || !FolderInside(programFolder, stored)) return std::nullopt;
  }
  // The result is the folder as found, in its stored letter case.
  return ResolveStoredPath(programFolder, stored);
}

std::string ShownTemplateFolder(const fs::path& programFolder, std::string_view folder) {
  // The trailing separator is added for the message shown to the user.
  std::string shown = MapStoredPath(programFolder, folder).lexically_normal().string();
  if (!shown.ends_with('/')) shown += '/';
  return shown;
}

std::string UniqueTemplateFileName(const fs::path& folder, const std::function<std::string()>& newName) {
  for (;;) {
    // newName is asked again until both the ".psd" and ".msk" names are free, so no earlier
    // template's picture or mask is overwritten.
    const std::string name = newName();
    if (!NameTaken(folder, name + ".psd") && !NameTaken(folder, name + std::string(kMaskExtension)))
      return name + ".psd";
  }
}

TemplateSaveStep WriteTemplateFiles(const fs::path& picturePath, const Picture& picture, TMask* mask) {
  try {
    SaveElementPicture(picture, picturePath);
  } catch (const EFileError&) {
    return TemplateSaveStep::Picture;
  }
  // The mask's regions are collected here; a mask without any gets no file.
  if (!mask || mask->CollectUsedRegions().empty()) return TemplateSaveStep::Saved;
  try {
    WriteFileBytes(MaskPathOf(picturePath), mask->MaskBytes());
  } catch (const EFileError&) {
    std::error_code ec;
    // The picture is removed so a template is never left without its mask.
    fs::remove(picturePath, ec);
    return TemplateSaveStep::Mask;
  }
  return TemplateSaveStep::Saved;
}

TemplateSaveOutcome SaveTemplate(const TemplateSaveSite& site, const TemplateToSave& what) {
  const TPartTypeRecord* type = site.base.FindTemplateType(what.type);
  // An unknown type is reported as a folder failure with no folder text.
  if (!type) return {TemplateSaveStep::Folder, {}, {}};
  const auto folder = MakeTemplateFolder(site.programFolder, type->Folder);
  if (!folder) return {TemplateSaveStep::Folder, ShownTemplateFolder(site.programFolder, type->Folder), {}};
  const std::string fileName = UniqueTemplateFileName(*folder, site.newName);
  const fs::path picturePath = *folder / fileName;
  if (const TemplateSaveStep step = WriteTemplateFiles(picturePath, what.picture, what.mask);
      step != TemplateSaveStep::Saved)
    return {step, {}, {}};
  const Point offsets =
      SavedTemplateOffsets(GroupOfLetter(type->Group), what.tablePosition, site.anchors, site.tableCentre);
  // The record keeps the bare file name; ParseTemplateRecord puts the type's folder in front when
  // the base is read again.
  TPartInfoRecord record{
      what.type, offsets.x, offsets.y, fileName, TemplateNameOf(what.name), std::string(kUserTemplateTags)};
  try {
    site.base.AppendTemplateRecord(TemplateBasePath(site.programFolder), record);
  } catch (const EFileError& e) {
    // On a failed append both files go, and the in-memory template list was never changed; only a
    // saved outcome carries the record.
    RemoveTemplateFiles(picturePath, what.mask);
    return {TemplateSaveStep::Record, e.what(), {}};
  }
  return {TemplateSaveStep::Saved, {}, std::move(record)};
}

Picture LayerTemplatePicture(TLayer& layer) {
  // The template rendering must be copied before RenderDesk replaces it, which also restores what
  // the desk shows.
  layer.RenderTemplate();
  Picture picture = layer.DeskRendering().Image;
  layer.RenderDesk();
  return picture;
}

TemplateSaveOutcome SaveLayerAsTemplate(const TemplateSaveSite& site, TLayer& layer, int32_t type,
                                        std::string_view name) {
  const Picture picture = LayerTemplatePicture(layer);
  // The mask pointer points into the layer, so the layer must stay alive during the save.
  return SaveTemplate(site, {picture, {layer.X(), layer.Y()}, &layer.Mask(), type, std::string(name)});
}

}  // namespace lumena
