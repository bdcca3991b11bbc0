#pragma once
// The print window: up to four exported pictures from a folder laid on a
// page mock-up in one of four layouts, each one mirrored at will, and the
// page printed on the run's printer with the installation's logo at its
// top-left corner. Other windows rest while it is open.
#include <QImage>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "interface/ui/skinned_form.h"
#include "output/print_layout.h"

class QListWidget;
class QPrinter;

namespace lumena {

class TFlipToggle;
class TGraphicButton;
class TPictureControl;

// The print margins of the run's settings, in percent.
struct PrintMargins {
  int leftRight = 5, topBottom = 10;
};

struct PrintServices {
  std::filesystem::path programFolder;  // holds the logo "LogoPrvt.bmp"
  std::filesystem::path exportFolder;   // where the list starts: the pictures exported
  std::function<PrintMargins()> margins;
  // True when the work's picture changed since it was last exported.
  std::function<bool()> pictureUnsaved;
  // Asks a question by its text key: true for Yes.
  std::function<bool(std::string_view key)> confirm;
  // The load and save window's picture export.
  std::function<void()> exportPicture;
  std::function<void(const std::string& text)> tellText;
};

class TFormPrint : public TSkinnedForm {
  Q_OBJECT

 public:
  TFormPrint(PrintServices services, const TGraphicButton& mainExit, TGraphicButton& printButton);
  ~TFormPrint() override;

  // Offers to export a changed work first, then runs the window.
  void Open();

  const std::filesystem::path& Folder() const { return folder_; }
  int Layout() const { return layout_; }
  // The file of a slot (1..4); empty when the slot is free.
  const std::filesystem::path& SlotFile(int slot) const { return Slot(slot).file; }
  bool SlotMirrored(int slot) const { return Slot(slot).mirrored; }

  void SetFolder(const std::filesystem::path& folder);
  void FileListBoxClick();
  // A file of the list dropped at a point of the mock-up.
  void DropOnPage(const std::filesystem::path& file, QPoint at);
  void PageRightClick(QPoint at);
  void ImageFlipClick(int slot);
  void ButtonPageClick(int layout);
  void ButtonChangeDirClick();
  void ButtonPrintSetupClick();
  // Prints the page; a failure is told with its reason.
  void ButtonPrintClick();
  // Prints the page on `printer`; throws EFileError when it fails.
  void PrintPage(QPrinter& printer) const;

 protected:
  void FormShow() override;
  void FormClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct PrintSlot {
    std::filesystem::path file;
    bool mirrored = false;
  };
  PrintSlot& Slot(int slot) { return slots_.at(static_cast<size_t>(slot - 1)); }
  const PrintSlot& Slot(int slot) const { return slots_.at(static_cast<size_t>(slot - 1)); }
  void BuildOwnControls();
  void SetTexts();
  void FillFileList();
  void ShowPage();
  // Draws the slot's picture into its cell; false when the file shows nothing.
  bool DrawSlot(const LayoutCell& cell);
  void EmptySlot(const LayoutCell& cell);
  std::filesystem::path SelectedFile() const;
  QPrinter* RunPrinter();

  PrintServices services_;
  TGraphicButton& printButton_;
  std::filesystem::path folder_;
  int layout_ = 1;
  std::array<PrintSlot, kPrintSlots> slots_;
  std::array<TFlipToggle*, kPrintSlots> toggles_{};
  QImage page_;
  QListWidget* fileList_;
  TPictureControl* preview_;
  TPictureControl* mockup_;
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace lumena
