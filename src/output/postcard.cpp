/*
 * Keeps the card's element list, the selected index and the image's eight-point frame, and turns
 * mouse presses and moves into changes of the frame or of a text's position. MousePress saves the
 * frame, its centre, the point and the text position, and picks the kind of drag from the selected
 * element; MouseMove hands each point to that drag and keeps cardChanged_ set once anything
 * changed; MouseRelease ends the drag. Each edit sets cardChanged_, and DrawCard paints the
 * elements in list order.
 */
#include "output/postcard.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "images/rounding.h"
#include "output/postcard_mapping.h"
#include "output/postcard_outline.h"

namespace lumena {
namespace {

// However far the mouse moves vertically in one step, the image turns at most this many degrees.
constexpr double kMaxTurnStep = 5;  // degrees per mouse move
// Pixels of a text's box that must stay on the card.
constexpr int kKeptTextPixels = 20;

// Every second of the eight frame points gives the four corners the image is mapped to.
QuadCorners CornersOf(const FramePoints& f) { return {f[0], f[2], f[4], f[6]}; }

}  // namespace

std::optional<TPostcard> TPostcard::TryOpen(Picture workImage, const TextPainter& painter, int cardWidth,
                                            int cardHeight) {
  if (workImage.Empty()) return std::nullopt;
  return TPostcard(std::move(workImage), painter, cardWidth, cardHeight);
}

// The list starts as background then image, and selected_ starts at 1, the image.
// backgroundPicture_ and frame_ rely on background_ and image_ being declared before them.
TPostcard::TPostcard(Picture workImage, const TextPainter& painter, int cardWidth, int cardHeight)
    : painter_(&painter),
      cardWidth_(cardWidth),
      cardHeight_(cardHeight),
      image_(std::move(workImage)),
      elements_{{CardElementKind::Background, {}}, {CardElementKind::Image, {}}},
      backgroundPicture_(BuildBackgroundPicture(background_, cardWidth, cardHeight)),
      frame_(CentredFrame(image_.Width(), image_.Height(), cardWidth, cardHeight)) {}

// A bad index throws out_of_range from at(); a non-text element throws invalid_argument.
const TPostcardText& TPostcard::TextAt(size_t index) const {
  const Element& element = elements_.at(index);
  if (element.kind != CardElementKind::Text) throw std::invalid_argument("not a text element");
  return element.text;
}

std::vector<std::string> TPostcard::ElementNames(std::string_view backgroundName, std::string_view imageName) const {
  std::vector<std::string> names;
  // Names come in list order, so a line's index is the element's index.
  for (const Element& element : elements_) {
    switch (element.kind) {
      case CardElementKind::Background:
        names.emplace_back(backgroundName);
        break;
      case CardElementKind::Image:
        names.emplace_back(imageName);
        break;
      case CardElementKind::Text:
        names.push_back(TextElementName(element.text));
        break;
    }
  }
  return names;
}

void TPostcard::Select(size_t index) {
  // An index past the end is ignored.
  if (index < elements_.size()) selected_ = index;
}

void TPostcard::SwapElements(size_t from, size_t to) {
  // Bad or equal indexes change nothing and leave cardChanged_ as it was.
  if (from >= elements_.size() || to >= elements_.size() || from == to) return;
  std::swap(elements_[from], elements_[to]);
  // The selection follows its element: with 2 selected, swapping 2 and 4 selects 4.
  if (selected_ == from)
    selected_ = to;
  else if (selected_ == to)
    selected_ = from;
  cardChanged_ = true;
}

bool TPostcard::DeleteSelected() {
  // Background and image cannot be deleted, so the list never has fewer than two elements and size
  // minus one is always a valid selection.
  if (elements_[selected_].kind != CardElementKind::Text) return false;
  elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(selected_));
  selected_ = elements_.size() - 1;
  cardChanged_ = true;
  return true;
}

bool TPostcard::AddText(const TPostcardText& text) {
  if (TextLines(text.text).empty()) return false;
  // Appended last, so the new text is drawn above every other element.
  elements_.push_back({CardElementKind::Text, NormalizedText(text)});
  selected_ = elements_.size() - 1;
  cardChanged_ = true;
  return true;
}

void TPostcard::ReplaceText(size_t index, const TPostcardText& text) {
  Element& element = elements_.at(index);
  if (element.kind != CardElementKind::Text) throw std::invalid_argument("not a text element");
  element.text = NormalizedText(text);
  cardChanged_ = true;
}

void TPostcard::SetBackground(TPostcardBackground background) {
  background_ = std::move(background);
  // Rebuilt at once, so the next DrawCard uses the new background.
  backgroundPicture_ = BuildBackgroundPicture(background_, cardWidth_, cardHeight_);
  cardChanged_ = true;
}

CardCursor TPostcard::CursorAt(PointF at) const {
  switch (elements_[selected_].kind) {
    case CardElementKind::Image:
      return HitFrame(frame_, at).cursor;
    case CardElementKind::Text:
      return CardCursor::HandFlat;
    case CardElementKind::Background:
      break;
  }
  return CardCursor::Arrow;
}

void TPostcard::MousePress(PointF at) {
  // Handle and rotate drags work from the frame at the press; moving works step by step from
  // lastPoint_.
  pressPoint_ = lastPoint_ = at;
  pressFrame_ = frame_;
  pressCentre_ = FrameCentre(frame_);
  turnSincePress_ = 0;
  handle_ = -1;
  switch (elements_[selected_].kind) {
    case CardElementKind::Image: {
      const FrameHit hit = HitFrame(frame_, at);
      handle_ = hit.handle;
      // Any hit that is neither a handle nor the inside of the frame starts a rotation.
      drag_ = hit.operation == FrameOperation::Handle ? Drag::Handle
              : hit.operation == FrameOperation::Move ? Drag::MoveImage
                                                      : Drag::RotateImage;
      break;
    }
    case CardElementKind::Text:
      pressTextPosition_ = elements_[selected_].text.position;
      drag_ = Drag::MoveText;
      break;
    case CardElementKind::Background:
      drag_ = Drag::None;
      break;
  }
}

bool TPostcard::MouseMove(PointF at) {
  bool changed = false;
  switch (drag_) {
    case Drag::Handle:
      changed = DragHandle(at);
      break;
    case Drag::MoveImage:
      changed = MoveImage(at);
      break;
    case Drag::RotateImage:
      changed = RotateImage(at);
      break;
    case Drag::MoveText:
      changed = MoveText(at);
      break;
    case Drag::None:
      break;
  }
  // lastPoint_ advances even when nothing changed, so the next step's offset starts from here.
  lastPoint_ = at;
  // Once set, cardChanged_ stays set until MarkSaved.
  cardChanged_ = cardChanged_ || changed;
  return changed;
}

void TPostcard::MouseRelease() { drag_ = Drag::None; }

bool TPostcard::DragHandle(PointF at) {
  const FramePoints dragged = DraggedHandle(pressFrame_, handle_, at);
  // The handle's drag is computed anew from the press frame on each move; an unacceptable result
  // keeps the last good frame.
  if (!AcceptableHandleDrag(pressFrame_, dragged, handle_) || dragged == frame_) return false;
  frame_ = dragged;
  return true;
}

bool TPostcard::MoveImage(PointF at) {
  const FramePoints moved = MovedFrame(frame_, at.x - lastPoint_.x, at.y - lastPoint_.y, cardWidth_, cardHeight_);
  if (moved == frame_) return false;
  frame_ = moved;
  return true;
}

// Turned from the frame at the press by the whole angle so far, so that
// turning back and forth brings the image back exactly.
bool TPostcard::RotateImage(PointF at) {
  // Only vertical motion turns, clamped to ±5: 12 pixels down gives 5 degrees.
  const double d = std::clamp(at.y - lastPoint_.y, -kMaxTurnStep, kMaxTurnStep);
  if (d == 0) return false;
  // Right of the press centre the sign flips: moving down 3 pixels there adds −3.
  turnSincePress_ += at.x > pressCentre_.x ? -d : d;
  frame_ = RotatedFrame(pressFrame_, turnSincePress_);
  return true;
}

// The text follows the mouse as far as 20 pixels of its box stay on the
// card, so that it can never be lost off it.
bool TPostcard::MoveText(PointF at) {
  TPostcardText& text = elements_[selected_].text;
  const Rect box = LayOutText(text, painter_->Measure(text)).box;
  const auto kept = [](int wanted, int64_t size, int card) {
    // keep is 20, or the whole box when smaller. A 100-pixel-wide box on a 482 card may have x
    // from −80 to 462; a 12-pixel box from 0 to 470.
    const int keep = static_cast<int>(std::min<int64_t>(kKeptTextPixels, size));
    return std::clamp(wanted, static_cast<int>(keep - size), std::max(card - keep, 0));
  };
  // The new position is the position at the press plus the whole mouse offset, rounded.
  const Point moved{kept(pressTextPosition_.x + Round32(at.x - pressPoint_.x), box.Width(), cardWidth_),
                    kept(pressTextPosition_.y + Round32(at.y - pressPoint_.y), box.Height(), cardHeight_)};
  if (moved == text.position) return false;
  text.position = moved;
  return true;
}

void TPostcard::DrawCard(Picture& card, CardOutline outline) const {
  // The card is resized only when its size differs.
  if (card.Width() != cardWidth_ || card.Height() != cardHeight_) card.Resize(cardWidth_, cardHeight_);
  for (const Element& element : elements_) {
    switch (element.kind) {
      case CardElementKind::Background:
        // The background covers the whole card, hiding whatever elements before it in the list
        // drew.
        std::ranges::copy(backgroundPicture_.Pixels(), card.Pixels().begin());
        break;
      case CardElementKind::Image:
        MapPicture(card, image_, CornersOf(frame_));
        break;
      case CardElementKind::Text:
        DrawTextElement(element.text, *painter_, card);
        break;
    }
  }
  // The outline goes on last, above every element.
  if (outline == CardOutline::Shown && elements_[selected_].kind == CardElementKind::Image)
    DrawFrameOutline(card, frame_);
}

Picture TPostcard::DrawnCard(CardOutline outline) const {
  Picture card(cardWidth_, cardHeight_);
  DrawCard(card, outline);
  return card;
}

}  // namespace lumena
