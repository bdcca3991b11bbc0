/*
 * Builds a print page from picture files in a folder. The list shows the folder's printable files,
 * and selecting one shows it in the preview. Dropping a list file on the page mock-up fills the
 * slot of the layout cell under the point. A right click empties that cell, and a slot's flip
 * toggle mirrors its picture. slots_ and the page_ image hold the page between these steps, and
 * ButtonPageClick resets both. PrintPage loads each slot's file again and draws it on the printer,
 * which is made once and then reused.
 */
#include "output/ui/form_print.h"

#include <QDropEvent>
#include <QFileDialog>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <optional>
#include <vector>

#include "images/ui/qt_picture.h"
#include "interface/interface_context.h"
#include "interface/ui/apply_interface_info.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/layout_builder.h"
#include "interface/ui/picture_control.h"
#include "output/print_pictures.h"
#include "output/print_window_layout.h"
#include "output/ui/print_mockup.h"
#include "platform/file_error.h"
#include "platform/text.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/print_target.h"
#include "platform/ui/qt_text.h"

namespace fs = std::filesystem;

namespace lumena {

namespace {

// The fallback is empty unless given, so SetTexts can tell a missing caption by its empty result.
QString Text(std::string_view key, std::string_view fallback = {}) { return ToQString(GetTermin(key, fallback)); }

// Each list row shows the file name and keeps the full path under this role.
constexpr int kPathRole = Qt::UserRole;

PageBox WholeBox(const QWidget& control) { return {0, 0, control.width(), control.height()}; }

// The picture as paper shows it, stretched into `place` (device pixels).
void PrintPicture(QPainter& painter, const PageBox& place, const Picture& picture) {
  // Drawn over white and converted to RGB888, so transparent parts print as white and no alpha
  // reaches the printer.
  painter.drawImage(QRect(place.left, place.top, place.width, place.height),
                    ToQImage(FlattenedOverWhite(picture)).convertToFormat(QImage::Format_RGB888));
}

}  // namespace

// Each page button's Tag holds its layout number, 1 to kPageLayouts.
TFormPrint::TFormPrint(PrintServices services, const TGraphicButton& mainExit, TGraphicButton& printButton)
    : TSkinnedForm(ToQString(kPrintWindowLayout.name)), services_(std::move(services)), printButton_(printButton) {
  OwnModal = true;
  resize(kPrintWindowLayout.width, kPrintWindowLayout.height);
  TPictureControl* buttons = ImageButtons();
  BuildLayoutControls(this, kPrintWindowLayout, [buttons](std::string_view) { return buttons; });
  BuildOwnControls();
  for (int layout = 1; layout <= kPageLayouts; ++layout) {
    auto* button = ChildByName<TGraphicButton>(*this, "ButtonPage" + std::to_string(layout));
    button->Tag = layout;
    button->OnClick = [this, layout] { ButtonPageClick(layout); };
  }
  ChildByName<TGraphicButton>(*this, "ButtonChangeDir")->OnClick = [this] { ButtonChangeDirClick(); };
  ChildByName<TGraphicButton>(*this, "ButtonPrintSetup")->OnClick = [this] { ButtonPrintSetupClick(); };
  ChildByName<TGraphicButton>(*this, "ButtonPrint")->OnClick = [this] { ButtonPrintClick(); };
  ChildByName<TGraphicButton>(*this, "ButtonCancel")->OnClick = [this] { close(); };
  CopyExitButton(mainExit);
  if (QWidget* main = MainForm()) move(main->mapToGlobal(QPoint(140, 85)));
  ApplyInterfaceInfo(this);
  SetTexts();
}

TFormPrint::~TFormPrint() = default;

void TFormPrint::BuildOwnControls() {
  // The list only gives drags, as copies; the mock-up takes drops through this window's event
  // filter.
  fileList_ = new QListWidget(this);
  fileList_->setObjectName("FileListBox");
  PlaceControl(*fileList_, kPrintFileListBox);
  fileList_->setSelectionMode(QAbstractItemView::SingleSelection);
  fileList_->setDragDropMode(QAbstractItemView::DragOnly);
  fileList_->setDefaultDropAction(Qt::CopyAction);
  connect(fileList_, &QListWidget::currentRowChanged, this, [this] { FileListBoxClick(); });
  preview_ = ChildByName<TPictureControl>(*this, "ImagePreview");
  preview_->show();
  mockup_ = ChildByName<TPictureControl>(*this, "ImagePage");
  mockup_->show();
  mockup_->setAcceptDrops(true);
  mockup_->installEventFilter(this);
  // One toggle per slot on the mock-up; each stays hidden until a picture is dropped into its
  // slot.
  for (int slot = 1; slot <= kPrintSlots; ++slot) {
    auto* toggle = new TFlipToggle(mockup_, slot);
    toggle->onClick = [this, slot] { ImageFlipClick(slot); };
    toggles_[static_cast<size_t>(slot - 1)] = toggle;
  }
}

void TFormPrint::SetTexts() {
  setWindowTitle(Text("ProductName"));
  const QString caption = Text("FormPrintCaption");
  // With no caption text the caption bar shows "Print" and the title stays the product name.
  CaptionBar()->SetCaption(caption.isEmpty() ? QStringLiteral("Print") : caption);
  if (!caption.isEmpty()) setWindowTitle(caption);
  fileList_->setToolTip(Text("FormPrintFileListBoxHint"));
  for (TFlipToggle* toggle : toggles_) toggle->setToolTip(Text("FormPrintImageFlipHint"));
}

void TFormPrint::Open() {
  // Asks only when the picture has changed. Answering No still opens the window, without an
  // export.
  if (services_.pictureUnsaved() && services_.confirm("ConfirmSaveBeforePrint")) services_.exportPicture();
  RunModal();
}

// Each showing starts over: the list goes back to the export folder and the layout to 1 with every
// slot empty. The print button stays pressed until FormClose releases it.
void TFormPrint::FormShow() {
  LoadButtonsPicture(kPrintSheet.key, kPrintSheet.file, true);
  LoadSkin("FormPrint.Skin", kPrintWindowLayout.skinDefault);
  KeepOnScreen();
  SetFolder(services_.exportFolder);
  printButton_.SetPressed(true);
  ButtonPageClick(1);
  fileList_->setFocus();
}

void TFormPrint::FormClose() {
  // The page image and both pictures are dropped so nothing is held while the window is closed.
  page_ = QImage();
  mockup_->ClearPicture();
  preview_->ClearPicture();
  FreeButtonsPicture();
  FreeSkin();
  printButton_.SetPressed(false);
}

void TFormPrint::SetFolder(const fs::path& folder) {
  folder_ = folder;
  FillFileList();
  // setCurrentRow already refreshes the preview when there are files. The direct call also covers
  // an empty list, which then shows a white preview.
  if (fileList_->count() > 0) fileList_->setCurrentRow(0);
  FileListBoxClick();
}

void TFormPrint::FillFileList() {
  // Signals are blocked so clearing and refilling do not refresh the preview once per row.
  const QSignalBlocker quiet(fileList_);
  fileList_->clear();
  std::vector<fs::path> files;
  // The error_code forms keep an unreadable folder from throwing; the list is then left empty or
  // partly filled.
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error))
    if (entry.is_regular_file(error) && IsPrintListName(entry.path().filename().string()))
      files.push_back(entry.path());
  // Sorted without regard to case: "b.png" and "A.png" are listed as "A.png", "b.png".
  std::ranges::sort(files, [](const fs::path& a, const fs::path& b) {
    return ToLower(a.filename().string()) < ToLower(b.filename().string());
  });
  for (const fs::path& file : files) {
    auto* item = new QListWidgetItem(ToQString(file.filename().string()), fileList_);
    item->setData(kPathRole, ToQString(file.string()));
    // Only the height of the size hint is set; every row has the same height.
    item->setSizeHint(QSize(0, kPrintListRowHeight));
  }
}

// Gives an empty path when no row is current.
fs::path TFormPrint::SelectedFile() const {
  const QListWidgetItem* item = fileList_->currentItem();
  return item ? fs::path(item->data(kPathRole).toString().toStdString()) : fs::path();
}

// The preview starts white, so no selection or a file that loads as empty leaves a white box.
void TFormPrint::FileListBoxClick() {
  QImage shown(preview_->size(), QImage::Format_RGB32);
  shown.fill(Qt::white);
  const fs::path file = SelectedFile();
  if (!file.empty()) {
    if (const Picture picture = LoadPrintPicture(file); !picture.Empty())
      DrawIntoCell(shown, WholeBox(*preview_), picture);
  }
  preview_->SetPicture(FromQImage(shown));
}

void TFormPrint::ShowPage() { mockup_->SetPicture(FromQImage(page_)); }

// The number is clamped: 0 gives 1, and a larger number gives kPageLayouts. A fresh empty mock-up
// replaces the page, all slots are emptied and their toggles turned off and hidden. Only the
// chosen layout's button stays pressed.
void TFormPrint::ButtonPageClick(int layout) {
  layout_ = std::clamp(layout, 1, kPageLayouts);
  page_ = EmptyMockup(mockup_->size(), layout_);
  for (int other = 1; other <= kPageLayouts; ++other)
    ChildByName<TGraphicButton>(*this, "ButtonPage" + std::to_string(other))->SetPressed(other == layout_);
  for (int slot = 1; slot <= kPrintSlots; ++slot) {
    Slot(slot) = {};
    toggles_[static_cast<size_t>(slot - 1)]->SetOn(false);
    toggles_[static_cast<size_t>(slot - 1)]->hide();
  }
  ShowPage();
}

// The file is loaded again on every draw, and mirroring acts only on this copy, so the slot keeps
// only a flag.
bool TFormPrint::DrawSlot(const LayoutCell& cell) {
  const PrintSlot& slot = Slot(cell.slot);
  Picture picture = LoadPrintPicture(slot.file);
  if (picture.Empty()) return false;
  if (slot.mirrored) MirrorLeftRight(picture);
  DrawIntoCell(page_, PartBox(cell.part, page_.width(), page_.height()), picture);
  ShowPage();
  return true;
}

// The slot is freed, its toggle hidden and the cell painted back to the mock-up's ground colour.
void TFormPrint::EmptySlot(const LayoutCell& cell) {
  Slot(cell.slot) = {};
  TFlipToggle* toggle = toggles_[static_cast<size_t>(cell.slot - 1)];
  toggle->SetOn(false);
  toggle->hide();
  ClearCell(page_, PartBox(cell.part, page_.width(), page_.height()), kMockupGround);
  ShowPage();
}

// Drops before the page exists are ignored. The slot is set first because DrawSlot reads it. If
// the file shows nothing, the previous slot is put back, so the cell keeps its old picture and
// toggle.
void TFormPrint::DropOnPage(const fs::path& file, QPoint at) {
  if (page_.isNull()) return;
  const LayoutCell cell = CellAt(layout_, at.x(), at.y(), page_.width(), page_.height());
  const PrintSlot before = Slot(cell.slot);
  Slot(cell.slot) = {file, false};
  if (!DrawSlot(cell)) {
    Slot(cell.slot) = before;
    return;
  }
  TFlipToggle* toggle = toggles_[static_cast<size_t>(cell.slot - 1)];
  const PageBox place = FlipTogglePlace(cell);
  toggle->setGeometry(place.left, place.top, place.width, place.height);
  toggle->SetOn(false);
  toggle->show();
  toggle->raise();
}

// A right click on any cell empties it, even one already empty.
void TFormPrint::PageRightClick(QPoint at) {
  if (!page_.isNull()) EmptySlot(CellAt(layout_, at.x(), at.y(), page_.width(), page_.height()));
}

// The flag flips even when nothing is redrawn. Redrawing happens only when the slot belongs to the
// current layout and holds a file.
void TFormPrint::ImageFlipClick(int slot) {
  PrintSlot& s = Slot(slot);
  s.mirrored = !s.mirrored;
  toggles_[static_cast<size_t>(slot - 1)]->SetOn(s.mirrored);
  if (const std::optional<LayoutCell> cell = CellOfSlot(layout_, slot); cell && !s.file.empty()) DrawSlot(*cell);
}

// Only the mock-up is handled here. A drop places the list's current file, not anything read from
// the drag's data, and drags from any other source are passed on.
bool TFormPrint::eventFilter(QObject* watched, QEvent* event) {
  if (watched != mockup_) return TSkinnedForm::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (drag->source() != fileList_) return false;
      drag->setDropAction(Qt::CopyAction);
      drag->accept();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (drop->source() != fileList_) return false;
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      DropOnPage(SelectedFile(), drop->position().toPoint());
      return true;
    }
    // Only a right press is used; other buttons are passed on.
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::RightButton) return false;
      PageRightClick(mouse->position().toPoint());
      return true;
    }
    default:
      return false;
  }
}

void TFormPrint::ButtonChangeDirClick() {
  // A cancelled dialog gives an empty string and the folder stays as it was.
  const QString chosen = QFileDialog::getExistingDirectory(
      this, Text("FormPrintPromptSelectDirectory", "Choose the folder of the pictures"), ToQString(folder_.string()),
      QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  if (!chosen.isEmpty()) SetFolder(chosen.toStdString());
}

// The printer is made on first need and kept, so choices made in setup carry over to printing.
// With no printer, both buttons do nothing.
QPrinter* TFormPrint::RunPrinter() {
  if (!printer_) printer_ = OpenPrintTarget(this);
  return printer_.get();
}

void TFormPrint::ButtonPrintSetupClick() {
  if (QPrinter* printer = RunPrinter()) QPrintDialog(printer, this).exec();
}

// Only EFileError is caught; its text is shown as the reason.
void TFormPrint::ButtonPrintClick() {
  QPrinter* printer = RunPrinter();
  if (!printer) return;
  try {
    const BusyCursor busy;
    PrintPage(*printer);
  } catch (const EFileError& e) {
    services_.tellText(e.what());
  }
}

// The printable area is read in millimetres and reduced by the margin percentages. Each place is
// worked out in tenths of a millimetre, then turned into device pixels by the printer's dpi. Slots
// that are empty, or whose file loads as empty, are skipped.
void TFormPrint::PrintPage(QPrinter& printer) const {
  printer.setPageOrientation(QPageLayout::Portrait);
  const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Millimeter);
  const PrintMargins margins = services_.margins();
  const PrintArea area = PrintAreaOf(static_cast<int>(printable.width()), static_cast<int>(printable.height()),
                                     margins.leftRight, margins.topBottom);
  const Picture logo = LoadPrintPicture(services_.programFolder / "LogoPrvt.bmp");
  QPainter painter;
  // The logo is loaded before printing starts. If the painter cannot begin on the printer, the
  // error is thrown at once.
  if (!painter.begin(&printer)) ThrowPrintError(printer);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const int dpiX = printer.logicalDpiX(), dpiY = printer.logicalDpiY();
  for (const LayoutCell& cell : CellsOf(layout_)) {
    const PrintSlot& slot = Slot(cell.slot);
    if (slot.file.empty()) continue;
    Picture picture = LoadPrintPicture(slot.file);
    if (picture.Empty()) continue;
    if (slot.mirrored) MirrorLeftRight(picture);
    PrintPicture(painter, TenthsToDevice(PrintPlace(cell.part, area, picture.Width(), picture.Height()), dpiX, dpiY),
                 picture);
  }
  // The logo's pixels count as tenths of a millimetre.
  if (!logo.Empty())
    PrintPicture(painter, TenthsToDevice(PageBox{0, 0, logo.Width(), logo.Height()}, dpiX, dpiY), logo);
  // Both the result of end and the printer's state are checked, since either can report a failed
  // job.
  if (!painter.end() || printer.printerState() == QPrinter::Error) ThrowPrintError(printer);
}

}  // namespace lumena
