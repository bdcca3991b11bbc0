#pragma once
// The postcard: a background, the work's full image the user moves, scales,
// stretches and turns, and text elements, drawn in the order of the element
// list. A window drives it with the mouse and the list and draws it after
// every change; CardChanged tells whether closing must ask
// "ConfirmPostcardExit".
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "images/picture.h"
#include "output/postcard_background.h"
#include "output/postcard_geometry.h"
#include "output/postcard_text.h"

namespace lumena {

// The card of the built-in layout (the control ResImage).
inline constexpr int kCardWidth = 482;
inline constexpr int kCardHeight = 481;

enum class CardElementKind { Background, Image, Text };

// Whether the image element's selection outline is drawn: never on what is
// saved, printed or mailed.
enum class CardOutline { Shown, Hidden };

class TPostcard {
 public:
  // Nothing when the work's full image is empty (every layer hidden or
  // none): the caller shows "MessageWorkIsEmpty". Otherwise the list holds
  // the background and the image, the image is selected, its frame is the
  // image's own size centred on the card, and CardChanged is false. The
  // painter must outlive the card.
  static std::optional<TPostcard> TryOpen(Picture workImage, const TextPainter& painter, int cardWidth = kCardWidth,
                                          int cardHeight = kCardHeight);

  int CardWidth() const { return cardWidth_; }
  int CardHeight() const { return cardHeight_; }
  const Picture& WorkImage() const { return image_; }

  // The element list, in drawing order.
  size_t ElementCount() const { return elements_.size(); }
  CardElementKind KindAt(size_t index) const { return elements_.at(index).kind; }
  // Only for a text element.
  const TPostcardText& TextAt(size_t index) const;
  // ListBoxElements' lines: the two names given (the texts of
  // "FormPostCardItemBackground" and "FormPostCardItemImage"), texts by
  // their first line.
  std::vector<std::string> ElementNames(std::string_view backgroundName, std::string_view imageName) const;

  size_t Selected() const { return selected_; }
  void Select(size_t index);
  // Dragging element `from` onto element `to` exchanges their places; the
  // selection stays with the element it was on.
  void SwapElements(size_t from, size_t to);
  // The Delete key: removes the selected element only when it is a text,
  // then selects the last element. True when something was removed.
  bool DeleteSelected();
  // The text window's OK: a non-empty text is appended and selected (false
  // for an empty one); replacing gives a text element new settings.
  bool AddText(const TPostcardText& text);
  void ReplaceText(size_t index, const TPostcardText& text);

  const TPostcardBackground& Background() const { return background_; }
  // Rebuilds BackgroundPicture.
  void SetBackground(TPostcardBackground background);
  const Picture& BackgroundPicture() const { return backgroundPicture_; }

  // The image element's eight points.
  const FramePoints& Frame() const { return frame_; }

  // The mouse over the card, in card pixels. Without a button: the cursor.
  CardCursor CursorAt(PointF at) const;
  // Left button pressed: starts the operation the point gives for the
  // selected element (image: handle, move or rotate; text: move).
  void MousePress(PointF at);
  // Left button held: true when the card changed and must be drawn again.
  bool MouseMove(PointF at);
  void MouseRelease();

  // Draws the card: each element in list order; the selection outline only
  // when shown and the image element is selected. `card` is sized to the
  // card; the result is opaque.
  void DrawCard(Picture& card, CardOutline outline) const;
  Picture DrawnCard(CardOutline outline) const;

  // Set by every change; cleared at opening and by MarkSaved after a save.
  bool CardChanged() const { return cardChanged_; }
  void MarkSaved() { cardChanged_ = false; }
  // Closing must ask "ConfirmPostcardExit".
  bool MustConfirmExit() const { return cardChanged_; }

 private:
  struct Element {
    CardElementKind kind;
    TPostcardText text;  // for CardElementKind::Text
  };
  enum class Drag { None, Handle, MoveImage, RotateImage, MoveText };

  TPostcard(Picture workImage, const TextPainter& painter, int cardWidth, int cardHeight);
  bool MoveImage(PointF at);
  bool DragHandle(PointF at);
  bool RotateImage(PointF at);
  bool MoveText(PointF at);

  const TextPainter* painter_;
  int cardWidth_;
  int cardHeight_;
  Picture image_;
  std::vector<Element> elements_;
  size_t selected_ = 1;
  TPostcardBackground background_;
  Picture backgroundPicture_;
  FramePoints frame_;
  bool cardChanged_ = false;

  Drag drag_ = Drag::None;
  int handle_ = -1;
  PointF pressPoint_;
  PointF lastPoint_;
  PointF pressCentre_;
  Point pressTextPosition_;
  FramePoints pressFrame_;
  double turnSincePress_ = 0;
};

}  // namespace lumena
