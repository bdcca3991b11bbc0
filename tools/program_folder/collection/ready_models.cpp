/*
 * Writes the ready-looks file and each look's preview. WriteDefaultModels loads the template types
 * from the settings and the base that was written before. It builds the text by finding each
 * look's named templates in that base, then reads the text back through the program's own reader.
 * Every read-back look is composed over the portrait, saved as a 100-pixel preview and returned
 * with its full image. The looks file itself is written only after every preview succeeds.
 */
#include "ready_models.h"

#include <stdexcept>
#include <string>

#include "../default_ready_looks.h"
#include "images/element_picture.h"
#include "images/ui/qt_picture.h"
#include "look_composer.h"
#include "platform/atomic_file.h"
#include "platform/ini_file.h"
#include "platform/stored_path.h"
#include "platform/text.h"
#include "templates/template_base.h"

namespace lumena::tools {

namespace {

namespace fs = std::filesystem;

// The ready-solutions window shows each look at this size.
constexpr int kPreviewSide = 100;
// Names the looks together with their catalog keys.
constexpr std::string_view kSecondKey = "LUMENA";

// The match is on the part after the last backslash, ignores case and skips titles. For example,
// "lips_coral_shine" matches "...\lips_coral_shine.psd", while the leading backslash keeps it from
// matching "...\x_lips_coral_shine.psd".
const TPartInfoRecord& TemplateNamed(const TTemplateBase& base, std::string_view file) {
  const std::string wanted = "\\" + std::string(file) + ".psd";
  for (const TPartInfoRecord& record : base.Templates())
    if (!record.IsTitle() && Iequals(std::string_view(record.FileName).substr(record.FileName.rfind('\\')), wanted))
      return record;
  // Throws when no template of the base has that file name.
  throw std::runtime_error("a ready look names no template of the base: " + std::string(file));
}

// For example, the key DAY_FRESH gives "<ready-looks folder>\day_fresh.psd". The catalog's look
// pages lower the same key.
std::string PictureOf(const DefaultModel& model) {
  return std::string(kReadyLooksType.folder) + "\\" + ToLower(model.key) + ".psd";
}

// type;x;y;file;name;depth; with the template's own place and its type's level.
std::string ElementLine(const TTemplateBase& base, const TPartInfoRecord& record) {
  // The depth written is the level of the template's type, so a type missing from the settings
  // throws here.
  const TPartTypeRecord* type = base.FindTemplateType(record.TypeNumber);
  if (!type) throw std::logic_error("a template without its type: " + record.FileName);
  return std::to_string(record.TypeNumber) + ";" + std::to_string(record.X) + ";" + std::to_string(record.Y) + ";" +
         record.FileName + ";" + record.Name + ";" + std::to_string(type->Level) + ";";
}

std::string ModelsText(const TTemplateBase& base) {
  std::string text =
      "# Ready looks: [catalog key;second key;picture;caption;model type], then the elements,\r\n"
      "# type;x;y;file;name;depth; placed from the face anchor.\r\n";
  for (const DefaultModel& model : kDefaultModels) {
    // Each look is a bracketed header, then one line per element, then an empty line.
    text += "[" + std::string(model.key) + ";" + std::string(kSecondKey) + ";" + PictureOf(model) + ";" +
            std::string(model.caption) + ";" + std::string(model.type) + "]\r\n";
    for (std::string_view file : model.looks) text += ElementLine(base, TemplateNamed(base, file)) + "\r\n";
    text += "\r\n";
  }
  return text;
}

}  // namespace

std::vector<WrittenLook> WriteDefaultModels(const fs::path& programFolder, const Picture& portrait) {
  const IniFile settings(programFolder / "Lumena.ini");
  TTemplateBase base;
  base.LoadTemplateTypes(settings);
  base.LoadTemplateBase(programFolder / kTemplateBaseFileName);
  const std::string text = ModelsText(base);
  std::vector<ReadyModel> read = ReadReadyModels(text, ReadModelTypes(settings));
  // Fewer looks read back than the table holds means some look's text does not parse as intended.
  if (read.size() != std::size(kDefaultModels)) throw std::logic_error("a ready look does not read back");

  fs::create_directories(programFolder / kReadyLooksType.folder);
  std::vector<WrittenLook> looks;
  // read[i] is paired with kDefaultModels[i] by index, so the read-back order is taken to be the
  // table's.
  for (size_t i = 0; i < read.size(); ++i) {
    QImage look = ComposeLook(programFolder, portrait, read[i].elements);
    // Ignoring the aspect ratio keeps the proportions here, since ComposeLook returns a square.
    const QImage preview = look.scaled(kPreviewSide, kPreviewSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    SaveElementPicture(FromQImage(preview), MapStoredPath(programFolder, PictureOf(kDefaultModels[i])));
    looks.push_back({&kDefaultModels[i], std::move(read[i]), std::move(look)});
  }
  WriteFileAtomically(programFolder / kModelsFileName, text);
  return looks;
}

}  // namespace lumena::tools
