/*
 * Runs the program's hints in place of Qt's tooltips. An application-wide filter starts a delay
 * when the pointer enters a control with a tooltip, and the timeout shows that text in a frameless
 * window painted over a grab of the screen beneath it. A hint may carry a sound file after the
 * delimiter, played through its own player. The sound pauses the background music, which resumes
 * when the sound ends. Hints hide after HidePause, on leaving, or on a click, and one process-wide
 * flag suppresses them.
 */
#include "interface/ui/sound_hint.h"

#include <QApplication>
#include <QAudioOutput>
#include <QFontMetrics>
#include <QMediaPlayer>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <utility>

#include "images/rounding.h"
#include "images/ui/qt_picture.h"
#include "interface/hint_text.h"
#include "interface/ui/interface_color.h"
#include "platform/stored_path.h"

namespace lumena {

namespace {

bool& SuppressedSlot() {
  // One flag shared by every instance.
  static bool value = false;
  return value;
}

constexpr int kMaxHintWidth = 300;

// Keeps the window on the screen and off the mouse pointer.
QPoint PlaceHint(QSize size, QPoint at, QRect screen, QPoint pointer) {
  int x = at.x() - size.width() / 2;
  int y = at.y();
  // e.g. a 200x80 hint at (1900, 1070) on a 1920x1080 screen: x 1800 is capped to 1720 and y
  // lowered to 1000; if that covers the pointer, the hint moves above it.
  x = std::min(x, screen.right() + 1 - size.width());
  if (y + size.height() > screen.bottom() + 1) {
    y = screen.bottom() + 1 - size.height();
    if (QRect(QPoint(x, y), size).contains(pointer)) y = pointer.y() - size.height();
  }
  // Neither coordinate goes below 0.
  return {std::max(x, 0), std::max(y, 0)};
}

uint32_t ColourValueOf(const QColor& c) { return ColorValue(c.red(), c.green(), c.blue()); }

}  // namespace

TSoundHint::TSoundHint(QObject* parent)
    : QObject(parent),
      MyPlayer_(new QMediaPlayer(this)),
      audio_(new QAudioOutput(this)),
      window_(new TSoundHintWindow()),
      hideTimer_(new QTimer(this)),
      showTimer_(new QTimer(this)) {
  MyPlayer_->setAudioOutput(audio_);
  // Both timers are single-shot: each start gives one show or one hide.
  hideTimer_->setSingleShot(true);
  showTimer_->setSingleShot(true);
  connect(hideTimer_, &QTimer::timeout, this, &TSoundHint::HideHint);
  connect(showTimer_, &QTimer::timeout, this, &TSoundHint::ShowPendingHint);
  // The music comes back when a hint sound has ended or cannot play; a sound
  // stopped for the next hint's sound leaves it paused until that one ends.
  connect(MyPlayer_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
    const bool over = status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia;
    // exchange clears the flag on every end, so the music resumes only when this player paused it,
    // and only with SoundAfter and a background player set.
    if (over && std::exchange(musicPaused_, false) && SoundAfter && BgPlayer) BgPlayer->play();
  });
  qApp->installEventFilter(this);
}

TSoundHint::~TSoundHint() {
  qApp->removeEventFilter(this);
  // The window has no parent, so it is deleted here.
  delete window_;
}

void TSoundHint::SetSuppressed(bool value) { SuppressedSlot() = value; }
bool TSoundHint::Suppressed() { return SuppressedSlot(); }

std::optional<QString> TSoundHint::FindSoundFile(const QString& hint) const {
  const HintParts parts = SplitHint(hint.toStdString(), Delimiter.toStdString());
  if (!parts.sound) return std::nullopt;
  const std::string stored = HintSoundPath(PathForWave.toStdString(), ProgramFolder.toStdString(), *parts.sound);
  return QString::fromStdString(MapStoredPath("/", stored).string());
}

void TSoundHint::ShowHint(const QString& hint, QPoint at) {
  // Suppressed hints and empty texts show nothing and play nothing.
  if (Suppressed() || hint.isEmpty()) return;
  const HintParts parts = SplitHint(hint.toStdString(), Delimiter.toStdString());
  window_->ShowText(QString::fromStdString(parts.text), at, *this);
  // Each shown hint restarts the hide delay.
  hideTimer_->start(HidePause);
  // The text is already showing when the sound starts; the sound plays only with SoundEnabled.
  if (const auto file = FindSoundFile(hint); file && SoundEnabled) PlaySound(*file);
}

void TSoundHint::PlaySound(const QString& file) {
  // A sound that fails must never keep the hint from showing.
  // The music pauses for the sound and comes back where it was.
  if (MyPlayer_->playbackState() == QMediaPlayer::PlayingState) {
    MyPlayer_->stop();
  } else if (BgPlayer && BgPlayer->playbackState() == QMediaPlayer::PlayingState) {
    BgPlayer->pause();
    musicPaused_ = true;
  }
  MyPlayer_->setSource(QUrl::fromLocalFile(file));
  MyPlayer_->play();
}

void TSoundHint::HideHint() {
  if (!window_->isVisible()) return;
  window_->hide();
  sinceHidden_.start();
}

std::optional<int> TSoundHint::PendingHintDelay() const {
  if (!showTimer_->isActive()) return std::nullopt;
  return showTimer_->interval();
}

void TSoundHint::ScheduleHint(QWidget* control) {
  // e.g. with Pause 500 and ShortPause 50, a control entered 300 ms after the last hint went shows
  // its hint after 50 ms; one entered after 600 ms waits 500.
  const bool reading = window_->isVisible() || (sinceHidden_.isValid() && sinceHidden_.elapsed() < Pause);
  pending_ = control;
  // Restarting the timer replaces any hint still waiting.
  showTimer_->start(reading ? ShortPause : Pause);
}

void TSoundHint::CancelHint() {
  showTimer_->stop();
  pending_ = nullptr;
}

void TSoundHint::ShowPendingHint() {
  // The tooltip is read when the delay ends and shown 20 pixels below the pointer; a control gone
  // or hidden by then shows nothing.
  if (pending_ && pending_->isVisible()) ShowHint(pending_->toolTip(), QCursor::pos() + QPoint(0, 20));
  pending_ = nullptr;
}

bool TSoundHint::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  switch (event->type()) {
    case QEvent::ToolTip:
      return true;  // the hints keep their own delays
    case QEvent::Enter:
      if (!widget->toolTip().isEmpty()) ScheduleHint(widget);
      break;
    case QEvent::Leave:
      // Only the waiting control's leave cancels the delay, but any leave hides a shown hint.
      if (widget == pending_) CancelHint();
      HideHint();
      break;
    case QEvent::MouseButtonPress:
      CancelHint();
      HideHint();
      break;
    default:
      break;
  }
  return false;
}

bool TSoundHint::ApplyInterfaceParam(std::string_view name, std::string_view, std::optional<int> number) {
  // Only values with a number are applied.
  if (!number) return false;
  if (name == "HINTBGCOLOR")
    HintBgColor = ColorFromNumber(*number);
  else if (name == "HINTTEXTCOLOR")
    HintTextColor = ColorFromNumber(*number);
  else
    return false;
  return true;
}

// A hint that comes up over the next control must not take the click meant
// for it: the X server passes the pointer through the hint's window.
TSoundHintWindow::TSoundHintWindow()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput) {
  setObjectName("SoundHintWindow");
  setAttribute(Qt::WA_ShowWithoutActivating);
  // The window takes neither focus nor mouse events from what lies under it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TSoundHintWindow::ShowText(const QString& text, QPoint at, const TSoundHint& style) {
  text_ = text;
  font_ = style.Font;
  textColour_ = style.HintTextColor;
  // The text wraps at 300 pixels; the 10000 only bounds the height.
  const QRect textRect = QFontMetrics(font_).boundingRect(QRect(0, 0, kMaxHintWidth, 10000), Qt::TextWordWrap, text);
  // e.g. a 120x15 text with Coefficient 2 makes a 240x30 window; coefficients below 1 count as 1,
  // so the window is never smaller than its text.
  const double k = std::max(style.Coefficient, 1.0);
  const QSize size(static_cast<int>(Round(textRect.width() * k)), static_cast<int>(Round(textRect.height() * k)));
  QScreen* screen = QGuiApplication::screenAt(at);
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QPoint corner = PlaceHint(size, at, screen->geometry(), QCursor::pos());
  const QImage beneath = screen->grabWindow(0, corner.x(), corner.y(), size.width(), size.height()).toImage();
  // A grab of another size falls back to a blank picture of the hint's size.
  Picture picture = beneath.size() == size ? FromQImage(beneath) : Picture(size.width(), size.height());
  PaintGlow(picture, ColourValueOf(style.HintBgColor));
  glow_ = ToQImage(picture);
  setGeometry(QRect(corner, size));
  show();
  raise();
  update();
}

void TSoundHintWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, glow_);
  painter.setFont(font_);
  painter.setPen(textColour_);
  // The glow already holds the grabbed screen, so the text is centred over it with the same
  // wrapping as the measurement.
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, text_);
}

}  // namespace lumena
