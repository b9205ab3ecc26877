#include "ScoreMenuBar.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

#include "ScoreMenu.h"

namespace candora {

namespace {

const QColor kMaroon(128, 0, 0);
const QColor kItemBorder(124, 124, 148);
const QColor kGlow(117, 116, 149, 150);
const QColor kSelectedGlow(253, 159, 76, 200);
const QColor kHoverGlow(254, 225, 122, 210);

QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

QColor transparentOf(QColor c) {
  c.setAlpha(0);
  return c;
}

// The glow rises from the item's bottom edge and fades before its top.
void paintGlow(QPainter& p, const QRect& item, const QColor& glow) {
  const QPointF centre(item.center().x() + 0.5, item.bottom() + 1);
  QRadialGradient g(centre, item.width() * 0.6);
  g.setColorAt(0.0, glow);
  g.setColorAt(1.0, transparentOf(glow));
  p.save();
  p.setClipRect(item);
  // Flattened so that it spreads along the item rather than up it.
  p.translate(centre);
  p.scale(1.0, 0.7);
  p.translate(-centre);
  p.fillRect(QRectF(item.left(), item.top() - item.height(), item.width(), 3 * item.height()), g);
  p.restore();
}

}  // namespace

ScoreMenuBar::ScoreMenuBar(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedHeight(ScoreMenuLayout::kHeight);
}

QSize ScoreMenuBar::sizeHint() const { return {ScoreMenuLayout::kWidth, ScoreMenuLayout::kHeight}; }

QFont ScoreMenuBar::captionFont() const {
  QFont caption = font();
  caption.setBold(true);
  caption.setPixelSize(12);
  return caption;
}

void ScoreMenuBar::setSelectedItem(int item) {
  if (item < 0 || item >= kScoreViewCount || item == selected_) return;
  selected_ = item;
  update();
}

void ScoreMenuBar::setHovered(int item) {
  if (item == hovered_) return;
  hovered_ = item;
  setToolTip(QString::fromStdString(scoreMenuNote(item)));
  update();
}

void ScoreMenuBar::paintItem(QPainter& p, int item) const {
  const QRect r = toQRect(ScoreMenuLayout::itemRect(item));
  const int half = r.height() / 2;
  const bool hovered = item == hovered_;
  // A maroon-to-black upper half over a black mirror half.
  QLinearGradient upper(r.topLeft(), QPoint(r.left(), r.top() + half));
  upper.setColorAt(0.0, kMaroon);
  upper.setColorAt(1.0, Qt::black);
  p.fillRect(QRect(r.left(), r.top(), r.width(), half), upper);
  p.fillRect(QRect(r.left(), r.top() + half, r.width(), r.height() - half), Qt::black);
  paintGlow(p, r, hovered ? kHoverGlow : item == selected_ ? kSelectedGlow : kGlow);
  p.setPen(kItemBorder);
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));

  p.setFont(captionFont());
  p.setPen(hovered ? QColor(Qt::lightGray) : QColor(Qt::white));
  p.drawText(r, Qt::AlignCenter, QString::fromStdString(scoreMenuCaption(item)));
}

void ScoreMenuBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::black);
  for (int i = 0; i < kScoreViewCount; ++i) paintItem(p, i);

  const int noteItem = noteItemOf(hovered_, selected_);
  QFont noteFont = font();
  noteFont.setPixelSize(12);
  p.setFont(noteFont);
  p.setPen(hovered_ >= 0 ? QColor(Qt::lightGray) : QColor(Qt::white));
  const QRect note = toQRect(ScoreMenuLayout::noteRect());
  const QString caption = QString::fromStdString(scoreMenuCaption(noteItem));
  const QString text = caption + QStringLiteral("  —  ") + QString::fromStdString(scoreMenuNote(noteItem));
  p.drawText(note, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(text, Qt::ElideRight, note.width()));
}

void ScoreMenuBar::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  setHovered(ScoreMenuLayout::itemAt(at.x(), at.y()));
}

void ScoreMenuBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  pressed_ = ScoreMenuLayout::itemAt(at.x(), at.y());
}

void ScoreMenuBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  const int item = ScoreMenuLayout::itemAt(at.x(), at.y());
  // A click is a press and release on the same item, as with any button.
  const bool click = item >= 0 && item == pressed_;
  pressed_ = -1;
  if (click) Q_EMIT itemClicked(item);
}

void ScoreMenuBar::leaveEvent(QEvent*) { setHovered(-1); }

}  // namespace candora
