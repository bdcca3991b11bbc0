/*
 * Builds the default Lumena.ini text. A fixed block of settings, with the music lines placed
 * inside [MUSIC], is followed by generated sections: files, template types and ready-look types,
 * then the help sections. Lines end in CRLF, and each section built here closes with an empty
 * line. The file and section names come from the same constants the readers use, so writer and
 * reader stay in step.
 */
#include "settings_text.h"

#include "default_help.h"
#include "default_media.h"
#include "default_ready_looks.h"
#include "default_template_types.h"
#include "templates/ready_solutions.h"
#include "templates/template_base.h"

namespace lumena::tools {

namespace {

// number;folder;name;level;group; for each type.
std::string TemplateTypesSection() {
  // Each key repeats the type's number as the first field. A type numbered 3 with folder Fo, name
  // Na, level 1 and group F gives "Type3=3;Fo;Na;1;F;".
  std::string text = "[TEMPLATE TYPES]\r\n";
  for (const DefaultTemplateType& t : kDefaultTemplateTypes)
    text += "Type" + std::to_string(t.number) + "=" + std::to_string(t.number) + ";" + std::string(t.folder) + ";" +
            std::string(t.name) + ";" + std::to_string(t.level) + ";" + std::string(t.group) + ";\r\n";
  return text + "\r\n";
}

// id;caption for each kind of ready look.
std::string ModelTypesSection() {
  // The section name comes from kModelTypesSection, which the reader shares. These lines have no
  // trailing semicolon: an id A with caption Hair gives "TypeA=A;Hair".
  std::string text = "[" + std::string(kModelTypesSection) + "]\r\n";
  for (const DefaultModelType& t : kDefaultModelTypes)
    text += "Type" + std::string(t.id) + "=" + std::string(t.id) + ";" + std::string(t.caption) + "\r\n";
  return text + "\r\n";
}

std::string FilesSection() {
  // These file names are the constants that loading code uses, for example kTemplateBaseFileName
  // in the collection test, so the written names and the loaded names cannot drift apart.
  return "[Files]\r\nPartBase=" + std::string(kTemplateBaseFileName) + "\r\nModels=" + std::string(kModelsFileName) +
         "\r\n\r\n";
}

}  // namespace

std::string DefaultSettingsText() {
  // Adjacent literals join at compile time into one block. The std::string wrapper is needed so
  // that + can append MusicSettingsLines() in the middle of the [MUSIC] section, and then the
  // generated sections after the block.
  return std::string(
             "; Product settings of Lumena. Flags are YES or NO.\r\n"
             "[Intro Video]\r\n"
             "Logo=Logo.jpg;1500\r\n"
             "\r\n"
             "[TYPES REGISTRATION]\r\n"
             "LMTypeRegistered=NO\r\n"
             "LMCmpTypeName=Lumena compressed work\r\n"
             "LMUnCmpTypeName=Lumena work\r\n"
             "\r\n"
             "[DIRECTORIES]\r\n"
             "InterfaceDirName=Intfaces ; skins and layouts\r\n"
             "LoadImageDirName=ImageIn ; portraits to open\r\n"
             "SaveImageDirName=ImageOut ; exported pictures\r\n"
             "LoadWorkDirName=Works\r\n"
             "SaveWorkDirName=Works\r\n"
             "MusicFilesDirName=Music\r\n"
             "SoundFilesDirName=Sound\r\n"
             "QueriesDirName=Queries\r\n"
             "HelpDirName=Help\r\n"
             "TipsDirName=Tips\r\n"
             "CatalogDirName=Catalog\r\n"
             "\r\n"
             "; Interfaces installed beside the default one: Interface<n>=folder;caption;selected;\r\n"
             "[INTERFACES]\r\n"
             "\r\n"
             "[CALIBRATION COLOR]\r\n"
             "Red=252\r\n"
             "Green=217\r\n"
             "Blue=188\r\n"
             "\r\n"
             "[MAIL]\r\n"
             "Server=\r\n"
             "Port=25\r\n"
             "\r\n"
             "[PRINT]\r\n"
             "LeftRightMargin=5\r\n"
             "TopBottomMargin=10\r\n"
             "\r\n"
             "[TIPS]\r\n"
             "ShowTips=NO\r\n"
             "\r\n"
             "[MUSIC]\r\n"
             "PlayMusic=NO\r\n" +
             MusicSettingsLines() +
             "\r\n"
             "[SOUND]\r\n"
             "PlaySound=NO\r\n"
             "\r\n"
             "[REGISTRY]\r\n"
             "RegName=Lumena 5.10\r\n"
             "\r\n"
             "[Publisher Links]\r\n"
             "AfterExitURL=\r\n"
             "PublisherPBC=\r\n"
             "SubscribeURL=\r\n"
             "MoreGamesURL=\r\n"
             "TellaFriendURL=\r\n"
             "\r\n") +
         FilesSection() + TemplateTypesSection() + ModelTypesSection() + HelpSettingsSections();
}

}  // namespace lumena::tools
