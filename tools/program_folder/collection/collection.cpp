/*
 * Builds the template base file of the default collection. Each default template type except the
 * ready-solution type gets a TemplateWriter in its own folder, which takes a title card drawn with
 * the type's icon and then the type's drawings. The writer's records become one "$PART_TYPE"
 * section, and the sections are joined under two comment lines. The whole text is built in memory
 * and written in one call at the end, so a type that throws leaves no partly written base.
 */
#include "collection.h"

#include <string>

#include "../default_ready_looks.h"
#include "platform/atomic_file.h"
#include "template_kinds.h"
#include "title_card.h"

namespace lumena::tools {

namespace {

namespace fs = std::filesystem;

// Links a template type number to the icon on its title card and to the function that draws its
// templates.
struct CollectionKind {
  int type;
  ButtonIcon icon;
  void (*draw)(TemplateWriter&);
};

constexpr CollectionKind kKinds[] = {
    {1, ButtonIcon::Hairstyles, DrawHairstyles},
    {2, ButtonIcon::Makeup, DrawBlushes},
    {3, ButtonIcon::Eyes, DrawEyeMakeups},
    {4, ButtonIcon::Lips, DrawLips},
    {5, ButtonIcon::Nails, DrawNailDesigns},
    {6, ButtonIcon::Jewellery, DrawJewellery},
    {7, ButtonIcon::Clothes, DrawTops},
    {8, ButtonIcon::Glasses, DrawGlasses},
    {9, ButtonIcon::Hats, DrawHats},
    {10, ButtonIcon::Frames, DrawFrames},
};

// A linear search over the ten entries. A type number without an entry, such as 11, throws a
// logic_error and stops the whole collection.
const CollectionKind& KindOf(int type) {
  for (const CollectionKind& kind : kKinds)
    if (kind.type == type) return kind;
  throw std::logic_error("a template type without drawings: " + std::to_string(type));
}

std::string TypeSection(const DefaultTemplateType& type, const fs::path& programFolder) {
  const CollectionKind& kind = KindOf(type.number);
  TemplateWriter writer(programFolder / type.folder, type.number);
  // The title goes in before the type's drawings, under the name "<folder>_title".
  writer.AddTitle(std::string(type.folder) + "_title", type.name, DrawTitleCard(kind.icon));
  kind.draw(writer);
  // Every line, the header included, ends in "\r\n", as the base's comment lines do.
  std::string section = "$PART_TYPE " + std::to_string(type.number) + "\r\n";
  for (const TPartInfoRecord& record : writer.Records()) section += TemplateRecordLine(record) + "\r\n";
  return section;
}

}  // namespace

void WriteDefaultCollection(const fs::path& programFolder) {
  std::string base =
      "# The default template collection: type;X;Y;file;name;tags\r\n"
      "# X and Y place each picture by its type's group; X = 999 marks a title.\r\n";
  // The ready looks are combinations of these templates, written apart.
  for (const DefaultTemplateType& type : kDefaultTemplateTypes)
    if (type.number != kReadySolutionType) base += TypeSection(type, programFolder);
  WriteFileAtomically(programFolder / kTemplateBaseFileName, base);
}

}  // namespace lumena::tools
