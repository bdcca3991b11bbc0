/*
 * Gives the setup window's play list drag-to-reorder and a Delete-key action, and builds an
 * up-down stepper for a number field. The list never reorders its own rows: a drop only reports
 * the source and target rows through onMove. The stepper reads the field's text on each click,
 * clamps it, and writes the result back, so the field and position_ stay in step.
 */
#include "shell/ui/form_setup_controls.h"

#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <tuple>

#include "platform/text.h"

namespace lumena {

TPlayListBox::TPlayListBox(QWidget* parent) : QListWidget(parent) {
  setDragDropMode(QAbstractItemView::InternalMove);
  setDefaultDropAction(Qt::MoveAction);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void TPlayListBox::startDrag(Qt::DropActions) {
  QListWidgetItem* item = currentItem();
  if (!item) return;
  const QRect shown = visualItemRect(item);
  auto* drag = new QDrag(this);
  drag->setMimeData(model()->mimeData({indexFromItem(item)}));
  drag->setPixmap(viewport()->grab(shown));
  drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - shown.topLeft());
  drag->exec(Qt::MoveAction, Qt::MoveAction);
}

void TPlayListBox::dropEvent(QDropEvent* event) {
  // Drags from other widgets are refused, so only the list's own rows move.
  if (event->source() != this) return event->ignore();
  const int from = currentRow();
  const QModelIndex onto = indexAt(event->position().toPoint());
  // A drop below the last row targets the last row; on an empty list `to` is -1 and nothing is
  // reported.
  const int to = onto.isValid() ? onto.row() : count() - 1;
  event->setDropAction(Qt::MoveAction);
  event->accept();
  stopAutoScroll();
  // The base class's drop handling is skipped, so the drag state and drop indicator are cleared
  // here.
  setState(QAbstractItemView::NoState);
  viewport()->update();
  // Dropping a row onto itself reports nothing.
  if (from >= 0 && to >= 0 && from != to && onMove) onMove(from, to);
}

void TPlayListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Delete || event->modifiers() != Qt::NoModifier || !onDelete)
    return QListWidget::keyPressEvent(event);
  onDelete();
}

TUpDown::TUpDown(QWidget* parent, QLineEdit& field, int minimum, int maximum)
    : QWidget(parent), field_(field), minimum_(minimum), maximum_(maximum) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (const auto& [arrow, step, name] : {std::tuple{Qt::UpArrow, 1, "Up"}, std::tuple{Qt::DownArrow, -1, "Down"}}) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(button);
    // Each button captures its own step of +1 or -1, and auto-repeat keeps stepping while a button
    // is held down.
    connect(button, &QToolButton::clicked, this, [this, by = step] { Step(by); });
  }
}

void TUpDown::SetPosition(int value) {
  position_ = std::clamp(value, minimum_, maximum_);
  field_.setText(QString::number(position_));
}

void TUpDown::Step(int by) {
  const std::optional<int> typed = ParseInt(TrimView(field_.text().toStdString()));
  // For example, with the range 0..10 and "15" typed, Up clamps 15 to 10 and adds 1 to get 11,
  // which SetPosition clamps back to 10.
  SetPosition((typed ? std::clamp(*typed, minimum_, maximum_) : position_) + by);
}

}  // namespace lumena
