// "HowToLay.avi": the bare portrait beside a strip of looks; the pointer
// goes to a look, clicks it, and the look comes over the portrait.
#include <QPainter>
#include <QPainterPath>
#include <optional>
#include <vector>

#include "collection/look_composer.h"
#include "default_media.h"
#include "images/ui/qt_picture.h"
#include "media/mjpeg_avi.h"
#include "platform/ini_file.h"
#include "platform/stored_path.h"
#include "templates/template_base.h"

namespace fs = std::filesystem;

namespace lumena::tools {

namespace {

constexpr int kWidth = 320, kHeight = 240, kFramesPerSecond = 10, kQuality = 80;
constexpr int kMoveFrames = 10, kClickFrames = 3, kFadeFrames = 10, kHoldFrames = 8;
constexpr size_t kLooksShown = 3;
constexpr QRect kPortraitBox(12, 20, 200, 200);
constexpr int kCellSide = 64, kStripLeft = 236, kStripTop = 20, kCellGap = 8;
constexpr std::string_view kClipName = "HowToLay.avi";

QRect CellBox(size_t index) {
  return {kStripLeft, kStripTop + static_cast<int>(index) * (kCellSide + kCellGap), kCellSide, kCellSide};
}

void DrawPointer(QPainter& p, QPointF tip) {
  QPainterPath arrow;
  arrow.moveTo(tip);
  arrow.lineTo(tip + QPointF(0, 17));
  arrow.lineTo(tip + QPointF(4.5, 13));
  arrow.lineTo(tip + QPointF(8, 20));
  arrow.lineTo(tip + QPointF(10.5, 19));
  arrow.lineTo(tip + QPointF(7, 12));
  arrow.lineTo(tip + QPointF(12, 12));
  arrow.closeSubpath();
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawPath(arrow);
}

struct Scene {
  QImage bare;
  std::vector<QImage> looks;  // the whole look, square
};

// One frame: the portrait wearing `shown` to `amount`, the strip with
// `chosen` framed, the pointer at `pointer`.
QImage Frame(const Scene& scene, const QImage* shown, double amount, std::optional<size_t> chosen, QPointF pointer) {
  QImage frame(kWidth, kHeight, QImage::Format_RGB32);
  QPainter p(&frame);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QLinearGradient ground(0, 0, 0, kHeight);
  ground.setColorAt(0, QColor(54, 40, 64));
  ground.setColorAt(1, QColor(22, 16, 30));
  p.fillRect(frame.rect(), ground);
  p.drawImage(kPortraitBox, scene.bare);
  if (shown) {
    p.setOpacity(amount);
    p.drawImage(kPortraitBox, *shown);
    p.setOpacity(1);
  }
  for (size_t i = 0; i < scene.looks.size(); ++i) {
    p.drawImage(CellBox(i), scene.looks[i]);
    p.setPen(QPen(chosen == i ? QColor(253, 218, 121) : QColor(120, 110, 130), chosen == i ? 3 : 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(CellBox(i));
  }
  DrawPointer(p, pointer);
  return frame;
}

std::vector<Picture> Frames(const Scene& scene) {
  std::vector<Picture> frames;
  QPointF pointer(kPortraitBox.center());
  const QImage* worn = nullptr;
  for (size_t i = 0; i < scene.looks.size(); ++i) {
    const QPointF target = QRectF(CellBox(i)).center();
    const QPointF from = pointer;
    for (int f = 1; f <= kMoveFrames; ++f) {
      pointer = from + (target - from) * (static_cast<double>(f) / kMoveFrames);
      frames.push_back(FromQImage(Frame(scene, worn, 1, std::nullopt, pointer)));
    }
    for (int f = 0; f < kClickFrames; ++f) frames.push_back(FromQImage(Frame(scene, worn, 1, i, pointer)));
    const QImage* next = &scene.looks[i];
    for (int f = 1; f <= kFadeFrames; ++f) {
      // The old look goes as the new one comes.
      QImage under = Frame(scene, worn, 1 - static_cast<double>(f) / kFadeFrames, i, pointer);
      QPainter p(&under);
      p.setOpacity(static_cast<double>(f) / kFadeFrames);
      p.drawImage(kPortraitBox, *next);
      p.setOpacity(1);
      DrawPointer(p, pointer);
      frames.push_back(FromQImage(under));
    }
    worn = next;
    for (int f = 0; f < kHoldFrames; ++f) frames.push_back(FromQImage(Frame(scene, worn, 1, i, pointer)));
  }
  if (frames.empty()) frames.push_back(FromQImage(Frame(scene, nullptr, 0, std::nullopt, pointer)));
  return frames;
}

// The first hairstyle's file with ".avi" for its extension.
std::optional<fs::path> BesideFirstHairstyle(const fs::path& programFolder) {
  TTemplateBase base;
  base.LoadTemplateTypes(IniFile(programFolder / "Lumena.ini"));
  base.LoadTemplateBase(TemplateBasePath(programFolder));
  for (const TPartInfoRecord* entry : base.TemplatesOfType(1))
    if (!entry->IsTitle()) return MapStoredPath(programFolder, ReplaceStoredExtension(entry->FileName, ".avi"));
  return std::nullopt;
}

}  // namespace

void WriteHowToLayClip(const fs::path& programFolder, const Picture& portrait, std::span<const WrittenLook> looks) {
  Scene scene{ComposeLook(programFolder, portrait, {}), {}};
  for (size_t i = 0; i < looks.size() && i < kLooksShown; ++i) scene.looks.push_back(looks[i].look);
  const std::vector<Picture> frames = Frames(scene);
  const fs::path clip = programFolder / "Catalog" / kClipName;
  fs::create_directories(clip.parent_path());
  WriteMotionJpegAvi(clip, frames, kFramesPerSecond, kQuality);
  if (const std::optional<fs::path> beside = BesideFirstHairstyle(programFolder))
    fs::copy_file(clip, *beside, fs::copy_options::overwrite_existing);
}

}  // namespace lumena::tools
