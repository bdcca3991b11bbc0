#pragma once
// The setup window's own controls: the play list, whose entries are moved
// by dragging one onto another and deleted by the Delete key, and the
// up-down beside a number field.
#include <QListWidget>
#include <QWidget>
#include <functional>

class QLineEdit;

namespace lumena {

class TPlayListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit TPlayListBox(QWidget* parent);

  // An entry dropped onto another (or below the last): its row and the
  // row it goes to. The window moves the entry and refills the list.
  std::function<void(int from, int to)> onMove;
  // The Delete key without shift keys.
  std::function<void()> onDelete;

 protected:
  // The drag carries the entry but never removes it: the window moves it.
  void startDrag(Qt::DropActions supportedActions) override;
  void dropEvent(QDropEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// Steps the integer of its field by one within a range; a field that holds
// no integer steps from the last value shown.
class TUpDown : public QWidget {
  Q_OBJECT

 public:
  TUpDown(QWidget* parent, QLineEdit& field, int minimum, int maximum);

  int Position() const { return position_; }
  // Shows the value in the field.
  void SetPosition(int value);

 private:
  void Step(int by);

  QLineEdit& field_;
  int minimum_, maximum_;
  int position_ = 0;
};

}  // namespace lumena
