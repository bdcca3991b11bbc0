#include "look_composer.h"

#include <QPainter>
#include <stdexcept>

#include "editing/editing_session.h"
#include "images/ui/qt_picture.h"
#include "portrait/face_adjustment.h"
#include "templates/ready_solution_laying.h"
#include "work/desk_observer.h"
#include "work/work_desk.h"

namespace lumena::tools {

namespace {

namespace fs = std::filesystem;

// The sample's eyes as the eye detector finds them, in its pixels.
constexpr EyePositions kSampleEyes{{203, 101}, {246, 104}};
constexpr int kSampleSide = 512;
// The look's square starts this far down the portrait's view: the hair's
// top lies just below it, the neck's jewellery above its bottom.
constexpr int kLookTop = 20;
constexpr QRgb kStandInSkin = qRgb(214, 204, 196);

// Laying a look on a fresh desk asks nothing; were it to, going on is right.
class GoingOn : public EditingQuestions {
 public:
  bool Confirm(std::string_view) override { return true; }
  bool ConfirmText(std::string_view) override { return true; }
};

}  // namespace

Picture LookPortrait(const fs::path& sample) {
  const QImage picture(QString::fromStdString(sample.string()));
  if (!picture.isNull()) return FromQImage(picture);
  QImage standIn(kSampleSide, kSampleSide, QImage::Format_ARGB32);
  standIn.fill(kStandInSkin);
  return FromQImage(standIn);
}

QImage ComposeLook(const fs::path& programFolder, const Picture& portrait, std::span<const ModelElement> elements) {
  DeskGeometry geometry;
  geometry.CentreView();
  DeskObserver observer;
  TWorkDesk desk(observer, geometry);
  GoingOn answers;
  EditingSession session(desk, answers);
  PlacementAnchors anchors;
  const FaceAdjustment adjustment =
      AdjustmentForEyes(kSampleEyes, portrait.Width(), portrait.Height(), geometry.windowWidth, geometry.windowHeight);
  const std::optional<FacePlacement> face = LayAdjustedFace(session, anchors, portrait, adjustment, "Portrait", false);
  if (!face) throw std::runtime_error("the sample portrait could not be laid");
  const DataRoots roots(programFolder, programFolder, programFolder);
  if (LayReadyElements(session, roots, anchors, elements, false).laid != static_cast<int>(elements.size()))
    throw std::runtime_error("a ready look names a missing element");

  const QImage work = ToQImage(desk.TakeFullWorkImage());
  const Rect area = desk.FullArea();
  // The portrait layer lies where the face anchor is, less the eye's place on it.
  const QPoint portraitAt(anchors.face.x - face->eye.x, anchors.face.y - face->eye.y);
  QImage look(geometry.windowWidth, geometry.windowWidth, QImage::Format_ARGB32);
  look.fill(Qt::white);
  QPainter painter(&look);
  painter.drawImage(QPoint(area.left, area.top) - portraitAt - QPoint(0, kLookTop), work);
  return look;
}

}  // namespace lumena::tools
