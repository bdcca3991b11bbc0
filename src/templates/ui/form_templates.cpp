/*
 * Shows the templates of one part type as a grid of previews drawn into a single picture, scrolled
 * by rows with a slider, buttons and keys. OpenOnType sets the type and grid shape, and FormShow
 * loads the template base. RefillTemplates then picks the templates to show, using the query
 * filter when its flag is on. DrawPreviews paints the visible rows and adds catalog and video
 * icons over them. The grid's mouse goes through eventFilter: moves show the cursor and the name,
 * and a release lays the template under the pointer with the nail and replace options.
 */
#include "templates/ui/form_templates.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "images/stretch.h"
#include "images/ui/qt_picture.h"
#include "interface/interface_context.h"
#include "interface/ui/apply_interface_info.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/catalog_icon.h"
#include "interface/ui/graphic_slider.h"
#include "interface/ui/layout_builder.h"
#include "interface/ui/picture_control.h"
#include "platform/stored_path.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/child_by_name.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/qt_text.h"
#include "templates/query_filter.h"
#include "templates/templates_window_layout.h"

namespace lumena {

namespace {

// Cursor numbers passed to services_.cursors, one for models and one for other templates.
constexpr int kCursorHandPoint = 110, kCursorHand3D = 116;
const QColor kGridGrey(128, 128, 128);

// Templates stored with the .x extension count as models and get the other hand cursor.
bool IsModel(const TPartInfoRecord& t) { return StoredExtension(t.FileName) == ".x"; }

}  // namespace

TFormTemplates::TFormTemplates(TemplatesWindowServices services, const TGraphicButton& mainMinimize,
                               const TGraphicButton& mainExit)
    : TSkinnedForm(ToQString(kTemplatesWindowLayout.name)), services_(std::move(services)), emptyPreview_(32, 32) {
  resize(kTemplatesWindowLayout.width, kTemplatesWindowLayout.height);
  TPictureControl* buttons = ImageButtons();
  BuildLayoutControls(this, kTemplatesWindowLayout, [buttons](std::string_view) { return buttons; });
  grid_ = ChildByName<TPictureControl>(*this, "ResImage");
  grid_->show();
  // Mouse tracking lets moves with no button pressed reach Hover through the event filter.
  grid_->setMouseTracking(true);
  grid_->installEventFilter(this);
  scroll_ = ChildByName<TGraphicSlider>(*this, "SliderScrollPreview");
  // The slider counts rows: a value of 3 with 4 columns draws from template 12.
  scroll_->OnChange = [this] { DrawPreviews(scroll_->Value() * shape_.columns); };
  titleLabel_ = ChildByName<QLabel>(*this, "LabelPartsName");
  titleLabel_->setAlignment(Qt::AlignCenter);
  shownLabel_ = ChildByName<QLabel>(*this, "LabelNumPartsShow");
  totalLabel_ = ChildByName<QLabel>(*this, "LabelNumPartsTotal");
  for (QLabel* label : {titleLabel_, shownLabel_, totalLabel_}) ShowInCaptionStyle(*label, 12);
  for (const bool down : {false, true}) {
    auto* button = ChildByName<TGraphicButton>(*this, down ? "ButtonPreviewScrollDown" : "ButtonPreviewScrollUp");
    // Ctrl held at the press makes the following click step a whole page of rows instead of one.
    button->OnMouseDown = [this](QMouseEvent* e) { pageStep_ = e->modifiers().testFlag(Qt::ControlModifier); };
    button->OnClick = [this, down] { ScrollBy((down ? 1 : -1) * (pageStep_ ? shape_.rows : 1)); };
  }
  replaceSameType_ = ChildByName<TGraphicButton>(*this, "ButtonReplaceSameType");
  replaceSameType_->OnClick = [this] { replaceSameType_->SetPressed(!replaceSameType_->Pressed()); };
  for (int i = 0; i < kNailMarkCount; ++i) {
    nails_[i] = ChildByName<TGraphicButton>(*this, "ButtonNail" + std::to_string(i + 1));
    // Each nail button toggles by itself; the lambda holds the button, not the index.
    nails_[i]->OnClick = [button = nails_[i]] { button->SetPressed(!button->Pressed()); };
  }
  filterButton_ = ChildByName<TGraphicButton>(*this, "ButtonSetTemplatesFilter");
  // The flag flips, then onFilterToggled is told when set; without it the window refreshes itself.
  filterButton_->OnClick = [this] {
    services_.queries.SetTemplateFilterOn(!services_.queries.TemplateFilterOn());
    if (onFilterToggled)
      onFilterToggled();
    else
      FilterChanged();
  };
  CopyCaptionButtons(mainMinimize, mainExit);
  // The fallback preview is an opaque light grey square, passed to LoadTemplatePreview.
  std::ranges::fill(emptyPreview_.Pixels(), Pixel{192, 192, 192, 255});
  if (QWidget* main = MainForm()) move(main->mapToGlobal(QPoint(488, 130)));
  ApplyInterfaceInfo(this);
  setWindowTitle(ToQString(GetTermin("ProductName", "")));
  CaptionBar()->SetCaption(ToQString(GetTermin("FormTemplatesCaption", "Templates")));
  replaceSameType_->setToolTip(ToQString(GetTermin("FormTemplatesButtonReplaceSameTypeHint", "Replace the same type")));
}

void TFormTemplates::OpenOnType(int32_t type, int columns, int rows, const std::string& hint) {
  type_ = type;
  shape_ = MakeGridShape(columns, rows, grid_->width(), grid_->height());
  // The caption is the hint up to its first '@', with carriage returns turned to spaces:
  // "Doors\rTall@x" gives "Doors Tall".
  std::string caption = hint.substr(0, hint.find('@'));
  std::ranges::replace(caption, '\r', ' ');
  if (caption.empty()) caption = GetTermin("FormTemplatesCaption", "Templates");
  CaptionBar()->SetCaption(ToQString(caption));
  group_ = GroupOfLetter(services_.base.GroupOf(type));
  ShowGroupSwitches();
  // A hidden window is only prepared here, because FormShow loads and draws when it opens. The
  // base is reloaded only when marked changed.
  if (isVisible()) {
    if (services_.base.TemplateBaseChanged) services_.load(false);
    RefillTemplates(true);
    DrawPreviews(0);
  }
  ShowRestored();
}

void TFormTemplates::ShowGroupSwitches() {
  for (TGraphicButton* nail : nails_) nail->setVisible(group_ == TemplateGroup::Nails);
  // The replace button is unpressed on each call, so its state never carries over to another type.
  replaceSameType_->setVisible(group_ != TemplateGroup::Nails);
  replaceSameType_->SetPressed(false);
}

void TFormTemplates::FormShow() {
  LoadSkin("FormTemplates.Skin", kTemplatesWindowLayout.skinDefault);
  KeepOnScreen();
  LoadButtonsPicture(kTemplatesButtonsKey, kTemplatesButtonsDefault, true);
  LoadCatalogIcon(*this);
  LoadCatalogIcon(*this, kVideoInfoEtalon);
  // The base is always loaded on showing, and the group is worked out again from the current type.
  services_.load(true);
  group_ = GroupOfLetter(services_.base.GroupOf(type_));
  ShowGroupSwitches();
  RefillTemplates(true);
  DrawPreviews(0);
  filterButton_->SetPressed(services_.queries.TemplateFilterOn());
}

void TFormTemplates::FormClose() {
  grid_->ClearPicture();
  RemoveCatalogIcons(*this);
  FreeCatalogIcon(*this);
  FreeCatalogIcon(*this, kVideoInfoEtalon);
  FreeButtonsPicture();
  FreeSkin();
  if (onClosed) onClosed();
}

void TFormTemplates::RefillTemplates(bool resetScroll) {
  TemplateFilter filter;
  // Without the flag the filter stays empty. The lambda holds the groups by reference and is used
  // only inside ShownTemplatesOf.
  if (services_.queries.TemplateFilterOn())
    filter = [&groups = services_.queries.Groups()](const TPartInfoRecord& t) {
      return TemplatePassesFilter(groups, t.TypeNumber, t.Tags);
    };
  shown_ = ShownTemplatesOf(services_.base, type_, filter);
  const int maximum = ScrollMaximum(static_cast<int>(shown_.shown.size()), shape_);
  // OnChange is detached while the slider's values are set, so setting them draws nothing; the
  // callers draw afterwards. With resetScroll false the current row is kept.
  const auto change = std::exchange(scroll_->OnChange, nullptr);
  scroll_->SetAllValues(0, maximum, resetScroll ? 0 : scroll_->Value());
  scroll_->OnChange = change;
  // With 12 shown of 40 the labels read "12" and "(40)".
  shownLabel_->setText(QString::number(shown_.shown.size()));
  totalLabel_->setText("(" + QString::number(shown_.total) + ")");
  // repaint draws the labels at once rather than at a later pass of the event loop.
  shownLabel_->repaint();
  totalLabel_->repaint();
}

void TFormTemplates::DrawPreviews(int first) {
  // Icons of the previous draw are removed first, since each draw adds its own.
  RemoveCatalogIcons(*this);
  QImage image(grid_->width(), grid_->height(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(QFont("Arial", 7));
  bool titled = false;
  const int count = static_cast<int>(shown_.shown.size());
  for (int row = 0; row < shape_.rows; ++row)
    for (int col = 0; col < shape_.columns; ++col) {
      // first is a template index, and cells fill row by row. Once the index passes the list,
      // break leaves the row, and each later row breaks at its first cell.
      const int index = first + row * shape_.columns + col;
      if (index >= count) break;
      const TPartInfoRecord& entry = *shown_.shown[index];
      DrawCell(painter, entry, col, row);
      ShowCatalogIcon(entry, col, row);
      ShowVideoIcon(entry, col, row);
      painter.setPen(kGridGrey);
      // Numbers are 1-based: index 0 reads "1".
      painter.drawText(col * shape_.cellWidth + 2, row * shape_.cellHeight + painter.fontMetrics().ascent(),
                       QString::number(index + 1));
      // A title entry puts its name on the label over its cell; with several titles the last one
      // drawn keeps the label.
      if (!entry.IsTitle()) continue;
      titled = true;
      titleLabel_->setText(ToQString(entry.Name));
      titleLabel_->setGeometry(grid_->x() + col * shape_.cellWidth, grid_->y() + row * shape_.cellHeight + 2,
                               shape_.cellWidth, titleLabel_->height());
    }
  painter.setPen(kGridGrey);
  // Vertical lines fall only between columns, while horizontal lines follow every row, the last
  // one too.
  for (int k = 1; k < shape_.columns; ++k)
    painter.drawLine(k * shape_.cellWidth, 0, k * shape_.cellWidth, image.height());
  for (int k = 1; k <= shape_.rows; ++k)
    painter.drawLine(0, k * shape_.cellHeight, image.width(), k * shape_.cellHeight);
  painter.end();
  titleLabel_->setVisible(titled);
  // The label is raised so it sits above the grid picture.
  if (titled) titleLabel_->raise();
  grid_->SetPicture(FromQImage(image));
}

void TFormTemplates::DrawCell(QPainter& painter, const TPartInfoRecord& entry, int col, int row) {
  const Picture preview = LoadTemplatePreview(services_.roots, entry.FileName, emptyPreview_);
  const QRect cell(col * shape_.cellWidth, row * shape_.cellHeight, shape_.cellWidth, shape_.cellHeight);
  // A preview that cannot be had shows "not found" in dark red across the cell.
  if (preview.Empty()) {
    painter.setPen(QColor(128, 0, 0));
    painter.drawText(cell, Qt::AlignCenter, ToQString(GetTermin("FormTemplatesLabelTemplateNotFound", "not found")));
    return;
  }
  const Rect place = PreviewPlace(shape_, col, row, preview.Width(), preview.Height());
  // Nothing is drawn when the placement leaves no room.
  if (place.Empty()) return;
  Picture thumb(place.Width(), place.Height());
  StretchThumbnail(thumb, {0, 0, thumb.Width(), thumb.Height()}, preview);
  painter.drawImage(place.left, place.top, ToQImage(thumb));
}

// In the cell's bottom-right corner, over the grid.
void TFormTemplates::ShowCatalogIcon(const TPartInfoRecord& entry, int col, int row) {
  // Only templates with a catalog page get the icon, 2 pixels in from the cell's bottom-right
  // corner.
  const std::optional<std::string> page = catalog.PageOf(CatalogKind::Template, entry.FileName);
  if (!page) return;
  const QPoint corner(grid_->x() + (col + 1) * shape_.cellWidth - 2, grid_->y() + (row + 1) * shape_.cellHeight - 2);
  AddCatalogIcon(
      *this, this, corner, [this, page = *page] { catalog.open(page); }, services_.cursors);
}

// In the cell's top-right corner, when the template has a clip beside it.
void TFormTemplates::ShowVideoIcon(const TPartInfoRecord& entry, int col, int row) {
  // The icon appears only when onVideo is set, for a non-title template whose name with .avi is
  // found among the data roots.
  if (!onVideo || entry.IsTitle()) return;
  const std::optional<std::filesystem::path> clip =
      services_.roots.Find(ReplaceStoredExtension(entry.FileName, ".avi"));
  if (!clip) return;
  const QPoint corner(grid_->x() + (col + 1) * shape_.cellWidth - 2, grid_->y() + row * shape_.cellHeight + 2);
  TCatalogInfoImage* icon = AddInfoIcon(
      *this, kVideoInfoEtalon, kVideoIconCursor, this, corner, [this, file = *clip] { onVideo(file); },
      services_.cursors);
  // The icon keeps the x that AddInfoIcon gave it, but its top is set to the corner's y, 2 pixels
  // below the cell's top.
  if (icon) icon->move(icon->x(), corner.y());
}

void TFormTemplates::ReloadTemplates() {
  // The busy cursor lasts to the end of the method.
  const BusyCursor busy;
  services_.load(false);
  // Unlike FilterChanged, this keeps the scroll row.
  RefillTemplates(false);
  DrawPreviews(scroll_->Value() * shape_.columns);
}

void TFormTemplates::FilterChanged() {
  filterButton_->SetPressed(services_.queries.TemplateFilterOn());
  // The button follows the flag even while hidden; the grid is refilled only while shown.
  if (!isVisible()) return;
  RefillTemplates(true);
  DrawPreviews(0);
}

// With Max 5, row 9 goes to 5 and row -2 to 0. Setting the slider draws through OnChange.
void TFormTemplates::ScrollTo(int row) { scroll_->SetValue(std::clamp(row, 0, scroll_->Max())); }

void TFormTemplates::ScrollBy(int rows) { ScrollTo(scroll_->Value() + rows); }

void TFormTemplates::FormKeyDown(QKeyEvent* event) {
  // With Shift, Ctrl or Alt held, the key is not used for scrolling.
  if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return;
  switch (event->key()) {
    case Qt::Key_PageUp:
      return ScrollBy(-shape_.rows);
    case Qt::Key_PageDown:
      return ScrollBy(shape_.rows);
    case Qt::Key_Up:
      return ScrollBy(-1);
    case Qt::Key_Down:
      return ScrollBy(1);
    case Qt::Key_Home:
      return ScrollTo(0);
    case Qt::Key_End:
      return ScrollTo(scroll_->Max());
    default:
      break;
  }
}

const TPartInfoRecord* TFormTemplates::LayableAt(QPoint p) const {
  // The cell is counted from the slider's row. A cell beyond the list, or a title, gives null.
  const std::optional<int> index = CellIndexAt(p.x(), p.y(), shape_, scroll_->Value());
  if (!index || *index >= static_cast<int>(shown_.shown.size())) return nullptr;
  const TPartInfoRecord* entry = shown_.shown[*index];
  return entry->IsTitle() ? nullptr : entry;
}

// The name shows once the mouse rests in a cell: on the second move in it.
void TFormTemplates::Hover(QPoint p) {
  const std::optional<int> cell = CellIndexAt(p.x(), p.y(), shape_, scroll_->Value());
  const TPartInfoRecord* entry = LayableAt(p);
  if (!entry) {
    grid_->unsetCursor();
    QToolTip::hideText();
    // Over a title cell the last cell stays remembered; it is forgotten only outside every cell.
    if (!cell) hoverCell_.reset();
    return;
  }
  if (services_.cursors) grid_->setCursor(services_.cursors(IsModel(*entry) ? kCursorHand3D : kCursorHandPoint));
  // The name shows when the previous move was already in this cell, so the first move into a cell
  // only remembers it.
  if (hoverCell_ == cell) QToolTip::showText(grid_->mapToGlobal(p), ToQString(entry->Name), grid_);
  hoverCell_ = cell;
}

void TFormTemplates::Choose(QPoint p) {
  // A refusal from the group and anchors is told before the point is even checked, and nothing is
  // laid.
  if (const std::string_view refusal = TemplateRefusal(group_, services_.anchors); !refusal.empty())
    return services_.tell(refusal);
  const TPartInfoRecord* entry = LayableAt(p);
  if (!entry) return;
  TemplateOptions options;
  for (int i = 0; i < kNailMarkCount; ++i) options.nails[i] = nails_[i]->Pressed();
  // Nail marks are always passed, but replacing the same type is passed only outside the nails
  // group.
  options.replaceSameType = group_ != TemplateGroup::Nails && replaceSameType_->Pressed();
  RunShowingErrors([&] {
    const ChoiceOutcome outcome =
        ChooseTemplate(services_.session, services_.base, services_.roots, services_.anchors, *entry, options);
    if (!outcome.message.empty()) services_.tell(outcome.message);
    // onLaid is told only when at least one layer was laid.
    if (outcome.laid > 0 && onLaid) onLaid();
  });
}

// The grid's mouse is the window's; the window also filters the whole
// application's events, so each is taken once and stops here.
bool TFormTemplates::eventFilter(QObject* watched, QEvent* event) {
  // Events of other objects go to the base class.
  if (watched != grid_) return TSkinnedForm::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove:
      Hover(static_cast<QMouseEvent*>(event)->position().toPoint());
      return true;
    case QEvent::MouseButtonRelease:
      // A template is laid on release, not on press.
      Choose(static_cast<QMouseEvent*>(event)->position().toPoint());
      return true;
    case QEvent::Leave:
      hoverCell_.reset();
      // Returning false lets the leave event go on after the hover is forgotten.
      return false;
    default:
      return TSkinnedForm::eventFilter(watched, event);
  }
}

}  // namespace lumena
