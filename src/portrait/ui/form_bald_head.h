#pragma once
// The bald-head window: the hair is rubbed off the portrait in the eraser
// mode; in the bald-head mode a dome fitted over the skull is filled with
// skin grown from around it. OK hands the result back; everything erased
// outside the filled dome returns.
#include <QCursor>
#include <functional>
#include <optional>
#include <string_view>

#include "interface/ui/scroll_box.h"
#include "interface/ui/skinned_form.h"
#include "portrait/bald_head_edit.h"
#include "portrait/placement_anchors.h"
#include "work/work_desk.h"

namespace lumena {

class TDrawPanel;
class TGraphicButton;
class TGraphicSlider;

class TFormBaldHead : public TSkinnedForm {
  Q_OBJECT

 public:
  static constexpr int kModalOk = 1, kModalCancel = 2;

  // `face` is the left eye in the portrait's pixels.
  TFormBaldHead(Picture portrait, Point face, const TGraphicButton& mainExit,
                std::function<QCursor(int number)> cursors);

  const BaldHeadEdit& Edit() const { return edit_; }
  // The picture the scroll box shows a part of.
  const Picture& Shown() const { return shown_; }
  // The picture point under a point of "Image".
  Point PicturePoint(QPoint p) const { return box_->PictureAt(p); }
  // The portrait as OK left it.
  Picture TakeResult() { return std::move(result_); }

  void ButtonEraserModeClick();
  void ButtonBaldHeadModeClick();
  void ButtonFillBlankClick();
  void ButtonOkClick();
  void ButtonCancelClick();

 protected:
  void FormShow() override;
  void FormClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EnterEraserMode();
  void EnterBaldHeadMode();
  void Redraw();
  void PaintImage(QPainter& painter) const;
  void MousePress(const QMouseEvent& event);
  void MouseMove(const QMouseEvent& event);
  void ShowHoverCursor(Point at);

  BaldHeadEdit edit_;
  std::function<QCursor(int number)> cursors_;
  Picture shown_;
  Picture result_;
  int radius_ = kEraserSizeStart;
  Point lastRub_;
  TDrawPanel* image_;
  std::optional<ScrollBox> box_;
  TGraphicSlider* eraserSize_;
  TGraphicButton* eraserMode_;
  TGraphicButton* baldHeadMode_;
  TGraphicButton* fillBlank_;
  TGraphicButton* ok_;
};

struct BaldHeadServices {
  TWorkDesk& desk;
  const PlacementAnchors& anchors;
  std::function<void(std::string_view key)> tell;
  std::function<QCursor(int number)> cursors;
};

// The main window's bald-head button: the window over the portrait layer's
// picture, and on OK its result laid on the work under the hourglass.
// Without a portrait picture only "MessagePortraitIsEmpty" is told.
void ButtonBaldHeadClick(const BaldHeadServices& services, const TGraphicButton& mainExit);

}  // namespace lumena
