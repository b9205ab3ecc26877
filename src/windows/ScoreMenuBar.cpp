// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreMenuBar.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

#include "ScoreMenu.h"

namespace candora {

namespace {

// The glows carry their own alpha so they tint the maroon-to-black fill beneath; an item under the
// mouse takes the hover glow even when it is also the selected one.
const QColor kMaroon(128, 0, 0);
const QColor kItemBorder(124, 124, 148);
const QColor kGlow(117, 116, 149, 150);
const QColor kSelectedGlow(253, 159, 76, 200);
const QColor kHoverGlow(254, 225, 122, 210);

QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

// Only the alpha changes, so the gradient fades out in the glow's own colour.
QColor transparentOf(QColor c) {
  c.setAlpha(0);
  return c;
}

// The glow rises from the item's bottom edge and fades before its top.
void paintGlow(QPainter& p, const QRect& item, const QColor& glow) {
  // QRect::bottom() is top + height - 1, so bottom() + 1 puts the centre on the row just below the
  // item, and + 0.5 centres it on its pixel column. For an item 100 wide at left 0, top 0 and 40
  // high, the centre is (49.5, 40) and the radius is 60.
  const QPointF centre(item.center().x() + 0.5, item.bottom() + 1);
  QRadialGradient g(centre, item.width() * 0.6);
  g.setColorAt(0.0, glow);
  g.setColorAt(1.0, transparentOf(glow));
  p.save();
  p.setClipRect(item);
  // Flattened so that it spreads along the item rather than up it.
  p.translate(centre);
  // Scaled about the centre, the glow reaches 0.7 × 60 = 42 pixels up in that example, just past
  // the 40-pixel item.
  p.scale(1.0, 0.7);
  p.translate(-centre);
  // The rectangle is given in scaled coordinates: from one height above the top to two below, it
  // maps to about 0.4 height above the item and 0.7 below, so it covers all of the item. The clip
  // keeps the paint inside the item.
  p.fillRect(QRectF(item.left(), item.top() - item.height(), item.width(), 3 * item.height()), g);
  p.restore();
}

}  // namespace

ScoreMenuBar::ScoreMenuBar(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  // This holds because paintEvent fills the whole rectangle black before drawing the items.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedHeight(ScoreMenuLayout::kHeight);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("Score board views"));
  // The layout must exist before any paint or mouse event, since those use layout_ without
  // checking it.
  measureCaptions();
  describe();
}

ScoreMenuBar::~ScoreMenuBar() = default;

QString ScoreMenuBar::caption(int item) { return QString::fromStdString(scoreMenuCaption(item)); }

QString ScoreMenuBar::note(int item) { return QString::fromStdString(scoreMenuNote(item)); }

QSize ScoreMenuBar::sizeHint() const { return {ScoreMenuLayout::kWidth, ScoreMenuLayout::kHeight}; }

QFont ScoreMenuBar::captionFont() const {
  QFont caption = font();
  caption.setBold(true);
  caption.setPixelSize(12);
  return caption;
}

// The layout is built from each caption's width in the bold 12-pixel face, so it is rebuilt
// whenever the widget's font changes.
void ScoreMenuBar::measureCaptions() {
  const QFontMetrics metrics(captionFont());
  std::array<int32_t, kScoreViewCount> widths{};
  for (int i = 0; i < kScoreViewCount; ++i) widths[std::size_t(i)] = metrics.horizontalAdvance(caption(i));
  layout_ = std::make_unique<ScoreMenuLayout>(widths);
}

void ScoreMenuBar::describe() {
  setAccessibleDescription(tr("%1 is shown: %2. Left and Right choose another view, Ctrl+1 to Ctrl+8 one by its place.")
                               .arg(caption(selected_), note(selected_)));
}

void ScoreMenuBar::setSelectedItem(int item) {
  // Out-of-range or unchanged items are ignored. This only moves the selection and emits nothing;
  // clicks and keys reach it only through the owner.
  if (item < 0 || item >= kScoreViewCount || item == selected_) return;
  selected_ = item;
  describe();
  update();
}

void ScoreMenuBar::setHovered(int item) {
  if (item == hovered_) return;
  hovered_ = item;
  // With -1 (no item under the mouse) the tooltip is cleared.
  setToolTip(item >= 0 ? note(item) : QString());
  update();
}

void ScoreMenuBar::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    measureCaptions();
    update();
  }
}

void ScoreMenuBar::paintItem(QPainter& p, int item) const {
  const QRect r = toQRect(layout_->itemRect(item));
  // Integer halving gives the lower part the extra row: a height of 41 is split 20 above and 21
  // below.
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
  // Shrunk by one so the outline's right and bottom edges fall inside r.
  p.drawRect(r.adjusted(0, 0, -1, -1));

  p.setFont(captionFont());
  p.setPen(hovered ? QColor(Qt::lightGray) : QColor(Qt::white));
  p.drawText(r, Qt::AlignCenter, caption(item));
  // The keyboard's place: a dotted line inside the chosen item while the bar has the focus.
  if (item == selected_ && hasFocus()) {
    p.setPen(QPen(QColor(Qt::white), 1, Qt::DotLine));
    p.drawRect(r.adjusted(2, 2, -3, -3));
  }
}

void ScoreMenuBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The note line is elided to the note area's width, so a long note ends in an ellipsis instead
  // of running past it.
  p.fillRect(rect(), Qt::black);
  for (int i = 0; i < kScoreViewCount; ++i) paintItem(p, i);

  const int noteItem = noteItemOf(hovered_, selected_);
  QFont noteFont = font();
  noteFont.setPixelSize(12);
  p.setFont(noteFont);
  p.setPen(hovered_ >= 0 ? QColor(Qt::lightGray) : QColor(Qt::white));
  const QRect noteArea = toQRect(ScoreMenuLayout::noteRect());
  const QString text = QStringLiteral("%1  —  %2").arg(caption(noteItem), note(noteItem));
  p.drawText(noteArea, Qt::AlignLeft | Qt::AlignVCenter,
             p.fontMetrics().elidedText(text, Qt::ElideRight, noteArea.width()));
}

void ScoreMenuBar::keyPressEvent(QKeyEvent* event) {
  int item = -1;
  switch (event->key()) {
    // Adding kScoreViewCount - 1 instead of subtracting 1 keeps the modulo non-negative: with 8
    // views, Left from item 0 gives (0 + 7) % 8 = 7.
    case Qt::Key_Left: item = (selected_ + kScoreViewCount - 1) % kScoreViewCount; break;
    case Qt::Key_Right: item = (selected_ + 1) % kScoreViewCount; break;
    case Qt::Key_Home: item = 0; break;
    case Qt::Key_End: item = kScoreViewCount - 1; break;
    default: QWidget::keyPressEvent(event); return;
  }
  // The keys only report the item, like a click; the selection moves when the owner calls
  // setSelectedItem.
  Q_EMIT itemClicked(item);
}

void ScoreMenuBar::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  setHovered(layout_->itemAt(at.x(), at.y()));
}

void ScoreMenuBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  // This is -1 when the press falls outside every item.
  pressed_ = layout_->itemAt(at.x(), at.y());
}

void ScoreMenuBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  const int item = layout_->itemAt(at.x(), at.y());
  // A click is a press and release on the same item, as with any button.
  const bool click = item >= 0 && item == pressed_;
  // Cleared so that a later release without a new press on the item cannot count as a click.
  pressed_ = -1;
  if (click) Q_EMIT itemClicked(item);
}

// This clears the hover highlight and the tooltip, and the note line goes back to the selected
// item.
void ScoreMenuBar::leaveEvent(QEvent*) { setHovered(-1); }

}  // namespace candora
