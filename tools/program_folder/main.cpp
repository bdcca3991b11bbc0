// Writes the default program folder: settings, texts, folders, cursors, the
// intro picture, the interface, the collection with its ready looks,
// questions, catalog and shops, the sounds, music and clip, and the sample
// portrait.
#include <QGuiApplication>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "collection/collection.h"
#include "collection/look_composer.h"
#include "collection/ready_models.h"
#include "cursor_art.h"
#include "default_catalog.h"
#include "default_help.h"
#include "default_interface.h"
#include "default_media.h"
#include "default_queries.h"
#include "default_shops.h"
#include "palettes.h"
#include "platform/atomic_file.h"
#include "print_logo_art.h"
#include "settings_text.h"
#include "shell/cursor_names.h"
#include "splash_art.h"
#include "texts.h"

namespace fs = std::filesystem;
using namespace lumena;

namespace {

// Subfolders created under OUTDIR before any file is written; later writers such as WriteCursors
// and WriteDefaultQueries write straight into "Cursors" and "Queries", so these folders must exist
// first.
const char* const kFolders[] = {"ImageIn", "ImageOut", "Works", "Music",   "Sound",
                                "Queries", "Help",     "Tips",  "Catalog", "Cursors"};

// Renders each cursor of kCursorNames and saves it as NAME.png. Each cursor also adds a
// "NAME;x;y;" line with CRLF endings; for example, a hot spot at (3, 4) gives "NAME;3;4;".
// HotSpots.txt is written only after every image has been saved, so a failed save throws before it
// is written.
void WriteCursors(const fs::path& folder) {
  std::string hotSpots = "# Cursor hot spots: NAME;x;y;\r\n";
  for (const CursorName& c : kCursorNames) {
    const tools::CursorArt art = tools::DrawCursor(c.name);
    const fs::path file = folder / (std::string(c.name) + ".png");
    if (!art.image.save(QString::fromStdString(file.string()), "PNG"))
      throw std::runtime_error("cannot write " + file.string());
    hotSpots +=
        std::string(c.name) + ";" + std::to_string(art.hotSpot.x()) + ";" + std::to_string(art.hotSpot.y()) + ";\r\n";
  }
  WriteFileAtomically(folder / "HotSpots.txt", hotSpots);
}

// An empty path means no sample was given, and nothing is copied. A path to a missing file only
// prints a warning, so the run still succeeds. An existing file always lands as
// ImageIn/astronaut.png and replaces any earlier copy.
void CopySample(const fs::path& sample, const fs::path& out) {
  if (sample.empty()) return;
  if (!fs::exists(sample)) {
    std::cerr << "make-program-folder: no sample portrait at " << sample << " (run scripts/setup.sh)\n";
    return;
  }
  fs::copy_file(sample, out / "ImageIn" / "astronaut.png", fs::copy_options::overwrite_existing);
}

}  // namespace

int main(int argc, char** argv) {
  // This must be set before QGuiApplication is constructed, because Qt chooses its platform plugin
  // then. Offscreen lets the images be painted without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Exit codes are 2 for bad usage, 1 for any failure while writing, and 0 for success.
  if (argc < 2) {
    std::cerr << "usage: make-program-folder OUTDIR [SAMPLE_PORTRAIT]\n";
    return 2;
  }
  try {
    const fs::path out = argv[1];
    // create_directories also makes missing parents of OUTDIR and does not fail on folders that
    // already exist.
    for (const char* folder : kFolders) fs::create_directories(out / folder);
    WriteFileAtomically(out / "Lumena.ini", tools::DefaultSettingsText());
    WriteFileAtomically(out / "termins.txt", tools::DefaultTexts());
    WriteFileAtomically(out / "PalData.txt", tools::DefaultPalettesText());
    WriteCursors(out / "Cursors");
    tools::WriteDefaultInterface(out);
    tools::WriteDefaultHelp(out);
    tools::WriteDefaultCollection(out);
    // With no second argument the path is empty; the same path later decides whether CopySample
    // copies anything.
    const fs::path sample = argc > 2 ? fs::path(argv[2]) : fs::path();
    // One portrait is shared by the ready looks and the clip. The looks returned by
    // WriteDefaultModels feed the catalog and the clip, so the models must be written before both.
    const Picture portrait = tools::LookPortrait(sample);
    const std::vector<tools::WrittenLook> looks = tools::WriteDefaultModels(out, portrait);
    tools::WriteDefaultQueries(out / "Queries");
    tools::WriteDefaultCatalog(out, looks);
    tools::WriteDefaultShops(out);
    tools::WriteDefaultSounds(out);
    tools::WriteDefaultMusic(out);
    tools::WriteHowToLayClip(out, portrait, looks);
    tools::WritePrintLogo(out);
    // The intro picture is saved as JPEG at quality 92; a failed save throws like the other
    // writers.
    if (!tools::DrawSplash().save(QString::fromStdString((out / "Logo.jpg").string()), "JPEG", 92))
      throw std::runtime_error("cannot write the intro picture");
    CopySample(sample, out);
  } catch (const std::exception& e) {
    // Any std::exception from the writers or the filesystem ends the run here. Files written
    // before the failure stay in OUTDIR.
    std::cerr << "make-program-folder: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
