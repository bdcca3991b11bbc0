/*
 * Implements the behaviour shared by skinned windows. A loaded skin picture sets a window's size,
 * shape and caption picture, and each window gets a button picture control when it is created.
 * Each window also has a modal loop that disables other windows itself. Each form installs itself
 * as an event filter on the application, counts quit events, and handles a key only at its first
 * receiver inside the form. It runs the form's own hooks first and then passes the key on to the
 * main form. A process-wide main form pointer and one WindowServices object hold the state shared
 * by all windows.
 */
#include "interface/ui/skinned_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "images/ui/qt_picture.h"
#include "interface/skin_picture.h"
#include "interface/ui/caption_bar.h"
#include "interface/ui/graphic_button.h"
#include "interface/ui/picture_control.h"
#include "interface/ui/window_services.h"
#include "interface/window_region.h"
#include "platform/ui/message_boxes.h"

namespace lumena {

namespace {

QPointer<TSkinnedForm>& MainFormSlot() {
  // QPointer clears itself when the main form is destroyed; the destructor clears it as well.
  static QPointer<TSkinnedForm> form;
  return form;
}

void ShowLoadError(const std::string& message) { ShowErrorBox(message); }

// Help, tips and the message window stay usable during a modal run.
bool StaysEnabledDuringModalRuns(const QWidget* w) {
  const QString name = w->objectName();
  return name == "FormHelp" || name == "FormTips" || name == "FormMessage";
}

// Counts the requests to quit the application; a modal run ends when one
// arrives while it runs.
int& QuitRequests() {
  static int count = 0;
  return count;
}

// The windows a modal run may disable: the top-level windows and the skinned
// windows embedded in the backdrop (the main window).
QList<QWidget*> ModalRunCandidates() {
  QList<QWidget*> windows = QApplication::topLevelWidgets();
  for (QWidget* w : QApplication::allWidgets())
    if (!w->isWindow() && qobject_cast<TSkinnedForm*>(w)) windows.append(w);
  return windows;
}

// Across windows too, unlike QWidget::isAncestorOf.
bool IsParentChainOf(const QWidget* w, const QWidget* child) {
  // Starting at the parent means a widget is never in its own chain; parentWidget crosses window
  // boundaries.
  for (const QWidget* p = child->parentWidget(); p; p = p->parentWidget())
    if (p == w) return true;
  return false;
}

// Qt disables every child of a disabled widget, child windows included, so a
// window that is the parent of one that must keep taking input is left alone.
bool ParentsWindowThatStaysUsable(const QWidget* w, const QWidget* modal, const QList<QWidget*>& windows) {
  // e.g. the backdrop parents every top-level form, so it is skipped when the modal form descends
  // from it; disabling it would disable the modal form too.
  if (IsParentChainOf(w, modal)) return true;
  for (const QWidget* other : windows)
    if (StaysEnabledDuringModalRuns(other) && IsParentChainOf(w, other)) return true;
  return false;
}

}  // namespace

WindowServices& Services() {
  static WindowServices services;
  return services;
}

void SetWindowRegionFromPicture(QWidget* window, const Picture& picture, uint32_t keyColour) {
  QRegion region;
  for (const Rect& r : RegionRectsFromPicture(picture, keyColour))
    region += QRect(r.left, r.top, static_cast<int>(r.Width()), static_cast<int>(r.Height()));
  window->setMask(region);
}

TSkinnedForm::TSkinnedForm(const QString& componentName, QWidget* parent, Kind kind)
    : QWidget(kind == Kind::TopLevel && !parent ? Services().backdrop.data() : parent) {
  setObjectName(componentName);
  if (kind == Kind::TopLevel) setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  // LoadButtonsPicture fills this control and ImageButtons() finds it again.
  new TPictureControl(this, "ImageButtons");
  // The form sees every object's events; eventFilter picks out its own keys and the quit events.
  qApp->installEventFilter(this);
}

TSkinnedForm::~TSkinnedForm() {
  qApp->removeEventFilter(this);
  if (MainFormSlot() == this) MainFormSlot() = nullptr;
}

TSkinnedForm* TSkinnedForm::MainForm() { return MainFormSlot(); }
void TSkinnedForm::SetMainForm(TSkinnedForm* form) { MainFormSlot() = form; }

TPictureControl* TSkinnedForm::ImageButtons() const {
  for (TPictureControl* control : findChildren<TPictureControl*>())
    if (control->objectName().toUpper() == "IMAGEBUTTONS") return control;
  return nullptr;
}

TCaptionBar* TSkinnedForm::CaptionBar() const { return findChild<TCaptionBar*>(); }

bool TSkinnedForm::LoadSkin(std::string_view key, std::string_view defaultFile) {
  Picture skin;
  // A failed or empty load keeps the previous skin.
  if (!LoadSkinPicture(skin, key, defaultFile, true, ShowLoadError) || skin.Empty()) return false;
  SkinBitmap = std::move(skin);
  if (TCaptionBar* bar = CaptionBar()) bar->SetPicture(SkinBitmap);
  SetWindowRegionFromPicture(this, SkinBitmap, kSkinKeyColour);
  resize(SkinBitmap.Width(), SkinBitmap.Height());
  // Buttons redraw their backgrounds, which come from the new skin.
  for (TGraphicButton* button : findChildren<TGraphicButton*>()) button->InvalidateBackground();
  update();
  return true;
}

void TSkinnedForm::CopyCaptionButtons(const TGraphicButton& mainMinimize, const TGraphicButton& mainExit) {
  if (auto* minimize = findChild<TGraphicButton*>("ButtonMinimize")) {
    minimize->CopyInPlace(mainMinimize);
    minimize->OnClick = [this] { showMinimized(); };
  }
  CopyExitButton(mainExit);
}

void TSkinnedForm::CopyExitButton(const TGraphicButton& mainExit) {
  if (auto* exit = findChild<TGraphicButton*>("ButtonExit")) {
    exit->CopyInPlace(mainExit);
    exit->OnClick = [this] { close(); };
  }
}

void TSkinnedForm::Toggle() {
  if (isMinimized())
    showNormal();
  else if (isVisible())
    close();
  else
    show();
}

void TSkinnedForm::ShowRestored() {
  show();
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

void TSkinnedForm::KeepOnScreen() {
  const QScreen* shown = QGuiApplication::screenAt(geometry().center());
  if (!shown) shown = screen();
  if (!shown) return;
  const QRect area = shown->geometry();
  // e.g. on a screen 0..1919 wide, a 400-wide window at x=1700 moves to 1520; the max keeps a
  // window wider than the screen at its left edge.
  move(std::clamp(x(), area.left(), std::max(area.left(), area.right() + 1 - width())),
       std::clamp(y(), area.top(), std::max(area.top(), area.bottom() + 1 - height())));
}

void TSkinnedForm::FreeSkin() {
  if (TCaptionBar* bar = CaptionBar()) bar->SetPicture(Picture());
  SkinBitmap.Clear();
}

bool TSkinnedForm::LoadButtonsPicture(std::string_view key, std::string_view defaultFile, bool fallback) {
  TPictureControl* control = ImageButtons();
  if (!control) return false;
  Picture picture;
  const bool loaded = LoadSkinPicture(picture, key, defaultFile, fallback, ShowLoadError);
  control->SetPicture(std::move(picture));
  return loaded;
}

void TSkinnedForm::FreeButtonsPicture() {
  if (TPictureControl* control = ImageButtons()) control->ClearPicture();
}

int TSkinnedForm::RunModal() {
  // OwnModal makes show, hide and close disable and re-enable the other windows.
  OwnModal = true;
  modalResult_ = 0;
  runningModal_ = true;
  // Quits counted before the run are ignored; only a new one ends it.
  const int quitsBefore = QuitRequests();
  show();
  // The window answers the keys of its run (Enter, Esc) without a click first.
  raise();
  activateWindow();
  while (modalResult_ == 0 && isVisible()) {
    // This blocks until events arrive; their handlers may set the modal result or close the
    // window.
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (QCoreApplication::closingDown() || QuitRequests() != quitsBefore)
      modalResult_ = kModalCancelled;
    else if (modalResult_ != 0)
      close();
  }
  if (isVisible()) close();
  runningModal_ = false;
  return modalResult_;
}

void TSkinnedForm::DisableOtherWindows() {
  const QList<QWidget*> windows = ModalRunCandidates();
  for (QWidget* w : windows) {
    // Hidden or already disabled windows are skipped, so re-enabling restores only what this run
    // changed.
    if (w == this || !w->isVisible() || !w->isEnabled() || StaysEnabledDuringModalRuns(w) ||
        ParentsWindowThatStaysUsable(w, this, windows))
      continue;
    w->setEnabled(false);
    // QPointer lets a window destroyed during the run be passed over when re-enabling.
    disabled_.emplace_back(w);
  }
}

void TSkinnedForm::EnableDisabledWindows() {
  for (const QPointer<QWidget>& w : disabled_)
    if (w) w->setEnabled(true);
  disabled_.clear();
}

void TSkinnedForm::paintEvent(QPaintEvent*) {
  if (SkinBitmap.Empty()) return;
  QPainter(this).drawImage(0, 0, ToQImage(SkinBitmap));
}

void TSkinnedForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system (e.g. un-minimising) and do not rerun the
  // form's show handling.
  if (event->spontaneous()) return;
  FormShow();
  if (OwnModal) DisableOtherWindows();
  // Labels carrying a true AutoSize property fit their text on each show.
  for (QLabel* label : findChildren<QLabel*>())
    if (label->property("AutoSize").toBool()) label->adjustSize();
}

void TSkinnedForm::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (event->spontaneous()) return;
  FormHide();
  if (OwnModal) EnableDisabledWindows();
}

void TSkinnedForm::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  FormCloseQuery(canClose);
  // A refused close keeps the modal run: the other windows stay disabled.
  if (!canClose) {
    event->ignore();
    return;
  }
  // After this the list is empty, so the hideEvent that follows finds nothing more to enable.
  if (OwnModal) EnableDisabledWindows();
  FormClose();
  event->accept();
}

void TSkinnedForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Only activation gained counts, not activation lost.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  // Tips are offered for every window except the tip, message and help windows themselves.
  if (!IsNamed("FormTips") && !IsNamed("FormMessage") && !IsNamed("FormHelp") && Services().offerTip)
    Services().offerTip(HelpName().toStdString());
  FormActivate();
}

bool TSkinnedForm::PassesKeysToMain() const {
  // Keys go to the main form only from another form that is not the message window and is in no
  // modal run of either kind, and only while the main form takes input.
  return this != MainForm() && !IsNamed("FormMessage") && !runningModal_ && !isModal() && MainForm() &&
         MainForm()->isEnabled();
}

bool TSkinnedForm::KeyDown(QKeyEvent* event) {
  FormKeyDown(event);
  if (PassesKeysToMain()) MainForm()->MainKeyDown(event);
  FormKeyPress(event);
  // Esc closes any visible form but the main one and is used up; other keys go on to their
  // receiver.
  if (this == MainForm() || event->key() != Qt::Key_Escape || !isVisible()) return false;
  close();
  return true;
}

void TSkinnedForm::KeyUp(QKeyEvent* event) {
  // Only plain F1 opens help, and the help and message windows do not open help about themselves.
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier && !IsNamed("FormHelp") &&
      !IsNamed("FormMessage") && Services().showHelp)
    Services().showHelp(HelpName().toStdString());
  FormKeyUp(event);
  if (PassesKeysToMain()) MainForm()->MainKeyUp(event);
}

bool TSkinnedForm::eventFilter(QObject* watched, QEvent* event) {
  // The quit is counted but not consumed, so the application still quits.
  if (event->type() == QEvent::Quit && watched == qApp) {
    ++QuitRequests();
    return false;
  }
  // The window sees its controls' keys before they do; a key is looked at
  // once, where it is first delivered (the focus widget, or the window).
  const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  auto* target = qobject_cast<QWidget*>(watched);
  // Keys of other windows, or any key while this form is hidden, are left to those windows' own
  // filters.
  if (!keyEvent || !target || !isVisible() || target->window() != window()) return false;
  if (target != this && !isAncestorOf(target)) return false;
  QWidget* firstReceiver = QApplication::focusWidget();
  // e.g. with the focus on a button of this form, only the button's copy of the key is handled,
  // not the same key passed up to the form; with the focus elsewhere, only events sent to the form
  // itself are handled.
  if (target != (firstReceiver && isAncestorOf(firstReceiver) ? firstReceiver : this)) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // True from KeyDown (Esc closed the form) swallows the press.
  if (event->type() == QEvent::KeyPress) return KeyDown(key);
  // Auto-repeated releases are dropped, so KeyUp runs once per real release, while repeated
  // presses still reach KeyDown.
  if (!key->isAutoRepeat()) KeyUp(key);
  return false;
}

}  // namespace lumena
