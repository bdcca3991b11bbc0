/*
 * Implements the ready-solutions window, which shows model types in a combo box, the models of the
 * chosen type as a two-column grid of previews, and the elements of the clicked model in a second
 * grid. FormShow loads entries_; entry_ holds the chosen type and model_ the clicked model.
 * Choosing a type forgets the model and empties the element box. Double-clicking a model lays all
 * its elements, and clicking an element lays that one alone, with Ctrl passed as replaceReady.
 * FormClose drops the pages and the state, then calls onClosed.
 */
#include "templates/ui/form_mask.h"

#include <QComboBox>
#include <QScrollArea>

#include "images/ui/qt_picture.h"
#include "interface/interface_context.h"
#include "interface/ui/apply_interface_info.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/catalog_icon.h"
#include "interface/ui/layout_builder.h"
#include "interface/ui/preview_image.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/qt_text.h"
#include "templates/ready_solutions_window_layout.h"
#include "templates/template_grid.h"

namespace lumena {

namespace {

// The cursor number asked of the cursors service for the hand shown over previews.
constexpr int kHandPointCursor = 110;
constexpr int kSide = kModelPreviewSide;

// The box scrolls only vertically and draws no frame.
QScrollArea* PreviewBox(QWidget* form, const char* name, const ControlPlace& place) {
  auto* box = new QScrollArea(form);
  box->setObjectName(name);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setFrameShape(QFrame::NoFrame);
  PlaceControl(*box, place);
  return box;
}

// An empty page for a box of previews, which the box owns from now on.
QWidget* NewPage(QScrollArea& box, QSize size) {
  auto* page = new QWidget;
  page->resize(size);
  // Setting a new widget destroys the box's previous page with all its previews and their click
  // lambdas.
  box.setWidget(page);
  return page;
}

void ShowsAHand(QWidget& preview, const std::function<QCursor(int)>& cursors) {
  // Without a cursors service, previews keep the default cursor.
  if (cursors) preview.setCursor(cursors(kHandPointCursor));
}

QImage PreviewPicture(const DataRoots& roots, std::string_view stored) {
  const Picture picture = LoadTemplatePreview(roots, stored, {});
  // A picture that could not be loaded becomes a null image rather than an error.
  return picture.Empty() ? QImage() : ToQImage(picture);
}

}  // namespace

TFormMask::TFormMask(MaskWindowServices services, const TGraphicButton& mainMinimize, const TGraphicButton& mainExit)
    : TSkinnedForm(ToQString(kMaskWindowLayout.name)),
      services_(std::move(services)),
      types_(new QComboBox(this)),
      models_(PreviewBox(this, "ScrollBoxMasks", kModelsBox)),
      parts_(PreviewBox(this, "ScrollBoxParts", kModelPartsBox)) {
  resize(kMaskWindowLayout.width, kMaskWindowLayout.height);
  TPictureControl* buttons = ImageButtons();
  BuildLayoutControls(this, kMaskWindowLayout, [buttons](std::string_view) { return buttons; });
  types_->setObjectName("ComboBox");
  PlaceControl(*types_, kModelTypeBox);
  // Only the user's choices arrive here; changes made in code are blocked, so ChooseModelType does
  // not run twice for one change.
  connect(types_, &QComboBox::currentIndexChanged, this, [this](int index) { ChooseModelType(index); });
  CopyCaptionButtons(mainMinimize, mainExit);
  if (QWidget* main = MainForm()) move(main->mapToGlobal(QPoint(560, 48)));
  ApplyInterfaceInfo(this);
  setWindowTitle(ToQString(GetTermin("ProductName", "")));
  CaptionBar()->SetCaption(ToQString(GetTermin("FormMaskCaption", "Ready solutions")));
}

void TFormMask::FormShow() {
  LoadSkin("FormMask.Skin", kMaskWindowLayout.skinDefault);
  KeepOnScreen();
  LoadCatalogIcon(*this);
  entries_ = LoadModelTypeEntries(services_.settings, services_.programFolder);
  // The blocker lasts to the end of FormShow, so filling the list does not run ChooseModelType
  // once per item; it is called once below instead.
  const QSignalBlocker quiet(types_);
  types_->clear();
  for (const ModelTypeEntry& entry : entries_) types_->addItem(ToQString(entry.caption));
  entry_ = -1;
  // With no types, -1 is chosen and the models box shows an empty page.
  ChooseModelType(entries_.empty() ? -1 : 0);
}

void TFormMask::FormClose() {
  // takeWidget takes the page back from the box, so it is deleted here, later through the event
  // loop.
  for (QScrollArea* box : {models_, parts_})
    if (QWidget* page = box->takeWidget()) page->deleteLater();
  entries_.clear();
  entry_ = -1;
  model_.reset();
  FreeCatalogIcon(*this);
  FreeSkin();
  if (onClosed) onClosed();
}

void TFormMask::ChooseModelType(int entry) {
  const BusyCursor busy;
  // Out-of-range values fall back to -1: with 3 entries, both 5 and -2 become -1.
  entry_ = entry >= 0 && entry < static_cast<int>(entries_.size()) ? entry : -1;
  // The list is moved only when it differs, and blocked, so it does not call back into this
  // method.
  if (types_->currentIndex() != entry_) {
    const QSignalBlocker quiet(types_);
    types_->setCurrentIndex(entry_);
  }
  model_.reset();
  // The element box is emptied, since no model of the new type is clicked yet.
  NewPage(*parts_, {0, 0});
  ShowModels();
}

void TFormMask::ShowModels() {
  const std::vector<ReadyModel> none;
  const std::vector<ReadyModel>& models = entry_ < 0 ? none : entries_[static_cast<size_t>(entry_)].models;
  // Rows round up: 5 models give 3 rows. The page is two columns with a one-pixel gap, plus a
  // 2-pixel top margin.
  const int rows = static_cast<int>((models.size() + 1) / 2);
  QWidget* page = NewPage(*models_, {2 * kSide + 1, rows * kSide + 2});
  for (size_t n = 0; n < models.size(); ++n) {
    auto* preview =
        new TPreviewImage(page, PreviewPicture(services_.roots, models[n].header.Picture), TPreviewImage::Fit::Stretch);
    preview->setObjectName("ImageM" + QString::number(n));
    // Model rows have no gap between them; for example, n = 3 goes to column 1 (x = side + 1) and
    // row 1 (y = side + 2).
    preview->setGeometry(static_cast<int>(n % 2) * (kSide + 1), static_cast<int>(n / 2) * kSide + 2, kSide, kSide);
    preview->setToolTip(ToQString(models[n].header.Caption));
    ShowsAHand(*preview, services_.cursors);
    preview->onClick = [this, n](bool) { ClickModel(n); };
    // The ctrl flag of the double click becomes replaceReady.
    preview->onDoubleClick = [this, n](bool ctrl) { LayModel(n, ctrl); };
    preview->show();
    ShowCatalogIcon(*preview, CatalogKind::Model, models[n].header.CatalogKey);
  }
}

const ReadyModel* TFormMask::CurrentModel() const {
  if (entry_ < 0 || !model_) return nullptr;
  const std::vector<ReadyModel>& models = entries_[static_cast<size_t>(entry_)].models;
  // A stale model_ beyond the current list gives no model.
  return *model_ < models.size() ? &models[*model_] : nullptr;
}

void TFormMask::ClickModel(size_t model) {
  const BusyCursor busy;
  model_ = model;
  if (const ReadyModel* shown = CurrentModel())
    ShowElements(*shown);
  else
    NewPage(*parts_, {0, 0});
}

void TFormMask::ShowElements(const ReadyModel& model) {
  const std::vector<ModelElement>& elements = model.elements;
  // A model of one element shows it as large as the box.
  const QSize side = elements.size() == 1 ? parts_->viewport()->size() : QSize(kSide, kSide);
  const int rows = static_cast<int>((elements.size() + 1) / 2);
  // Element rows are side + 1 apart, unlike model rows; 3 elements give 2 rows and a height of 2 *
  // (side + 1).
  QWidget* page = NewPage(*parts_, elements.size() == 1 ? side : QSize(2 * kSide + 1, rows * (kSide + 1)));
  for (size_t n = 0; n < elements.size(); ++n) {
    auto* preview = new TPreviewImage(page, PreviewPicture(services_.roots, elements[n].element.FileName),
                                      TPreviewImage::Fit::KeepProportions);
    preview->setObjectName("ImagePB" + QString::number(n));
    const QPoint at(static_cast<int>(n % 2) * (side.width() + 1), static_cast<int>(n / 2) * (side.height() + 1));
    preview->setGeometry(QRect(at, side));
    preview->setToolTip(ToQString(elements[n].element.Name));
    ShowsAHand(*preview, services_.cursors);
    preview->onClick = [this, n](bool ctrl) { LayModelElement(n, ctrl); };
    preview->show();
    ShowCatalogIcon(*preview, CatalogKind::Template, elements[n].element.FileName);
  }
}

void TFormMask::ShowCatalogIcon(QWidget& preview, CatalogKind kind, std::string_view name) {
  // There is no icon when the links are not wired or the catalog has no page for the name.
  const std::optional<std::string> page = catalog.PageOf(kind, name);
  if (!page) return;
  AddCatalogIcon(
      *this, &preview, QPoint(preview.width(), preview.height()), [this, page = *page] { catalog.open(page); },
      services_.cursors);
}

void TFormMask::LayModel(size_t model, bool replaceReady) {
  // A double click on a model other than the current one first selects it and shows its elements.
  if (model_ != model) ClickModel(model);
  if (const ReadyModel* shown = CurrentModel()) Lay(shown->elements, replaceReady);
}

void TFormMask::LayModelElement(size_t element, bool replaceReady) {
  const ReadyModel* shown = CurrentModel();
  if (!shown || element >= shown->elements.size()) return;
  // Passes a one-element span, so a single element is laid the same way as a whole model.
  Lay(std::span(shown->elements).subspan(element, 1), replaceReady);
}

void TFormMask::Lay(std::span<const ModelElement> elements, bool replaceReady) {
  const BusyCursor busy;
  RunShowingErrors([&] {
    const ReadyOutcome outcome =
        LayReadyElements(services_.session, services_.roots, services_.anchors, elements, replaceReady);
    if (!outcome.message.empty()) services_.tell(outcome.message);
    // onLaid is called only when at least one element was laid.
    if (outcome.laid > 0 && onLaid) onLaid();
  });
}

}  // namespace lumena
