#pragma once
// The score board's menu bar: eight items with a caption each and a note line beneath them (the
// note of the item under the mouse, else of the selected one). A click only reports the item; the
// selection changes when the owner says so, because a click on an empty history must not move it.

#include <QWidget>

namespace candora {

class ScoreMenuBar : public QWidget {
  Q_OBJECT
public:
  explicit ScoreMenuBar(QWidget* parent = nullptr);

  int selectedItem() const { return selected_; }
  void setSelectedItem(int item);

  QSize sizeHint() const override;
  // The face of the items' captions.
  QFont captionFont() const;

Q_SIGNALS:
  void itemClicked(int item);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

private:
  void setHovered(int item);
  void paintItem(class QPainter& p, int item) const;

  int selected_ = 0;
  int hovered_ = -1;
  int pressed_ = -1;
};

}  // namespace candora
