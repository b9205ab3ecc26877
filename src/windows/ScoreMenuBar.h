// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score board's menu bar: eight items with a caption each and a note line beneath them (the
// note of the item under the mouse, else of the selected one). A click only reports the item; the
// selection changes when the owner says so, because a click on an empty history must not move it.
// The bar takes the focus from Tab or a click; Left, Right, Home and End then choose the view as a
// click would. Its accessible name and description say which view is chosen.

#include <QWidget>
#include <memory>

class QPainter;

namespace candora {

class ScoreMenuLayout;

class ScoreMenuBar : public QWidget {
  Q_OBJECT
public:
  explicit ScoreMenuBar(QWidget* parent = nullptr);
  ~ScoreMenuBar() override;

  int selectedItem() const { return selected_; }
  void setSelectedItem(int item);

  QSize sizeHint() const override;
  // The face of the items' captions.
  QFont captionFont() const;
  // Where the items lie, measured with the caption font.
  const ScoreMenuLayout& layout() const { return *layout_; }

  // An item's caption and note in the user's language.
  static QString caption(int item);
  static QString note(int item);

Q_SIGNALS:
  void itemClicked(int item);

protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

private:
  void measureCaptions();
  void describe();
  void setHovered(int item);
  void paintItem(QPainter& p, int item) const;

  std::unique_ptr<ScoreMenuLayout> layout_;
  int selected_ = 0;
  int hovered_ = -1;
  int pressed_ = -1;
};

}  // namespace candora
