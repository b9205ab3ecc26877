// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureKit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

#include <utility>

namespace pictures {

namespace {

// Japanese until setPictureLanguage changes it. isJapanese and captionFont read it at each call,
// so the language must be set before a picture is drawn.
PictureLanguage gLanguage = PictureLanguage::Japanese;

// A function-local static, built on first use. It stays empty until setTextObserver fills it.
TextObserver& observer() {
  static TextObserver function;
  return function;
}

// An empty std::function tests false, so with no observer set nothing is called.
void observe(const QString& text) {
  if (observer()) observer()(text);
}

QFont makeFont(const char* family, int pixels, bool bold) {
  QFont f(QString::fromUtf8(family));
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

}  // namespace

void setPictureLanguage(PictureLanguage language) { gLanguage = language; }
PictureLanguage pictureLanguage() { return gLanguage; }

// std::exchange installs the new observer and returns the old one, so a caller can put it back
// afterwards. Passing an empty function stops observing.
TextObserver setTextObserver(TextObserver function) { return std::exchange(observer(), std::move(function)); }

QFont headingFont(int pixels, bool bold) { return makeFont("DejaVu Sans", pixels, bold); }
QFont japaneseFont(int pixels, bool bold) { return makeFont("IPAPGothic", pixels, bold); }
QFont japaneseFixedFont(int pixels, bool bold) { return makeFont("IPAGothic", pixels, bold); }
// The language is read at each call, so the same code gives Japanese or Latin captions depending
// on the current setting.
QFont captionFont(int pixels, bool bold) {
  return isJapanese() ? japaneseFont(pixels, bold) : headingFont(pixels, bold);
}

QImage transparentImage(int width, int height, int scale) {
  QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  return image;
}

// The fill is the gradient's bottom colour, so any area left unpainted still matches the
// background's darkest end.
QImage opaqueImage(int width, int height, int scale) {
  QImage image(width * scale, height * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(color::kBackgroundBottom);
  return image;
}

// deviceIndependentSize divides pixels by the device pixel ratio. For example, 200×100 device
// pixels at scale 2 give a 100×50 rectangle.
QRectF logicalRect(const QImage& image) { return QRectF(QPointF(0, 0), image.deviceIndependentSize()); }

void preparePainter(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void fillBackground(QPainter& p, const QRectF& rect) {
  QLinearGradient g(rect.topLeft(), rect.bottomLeft());
  g.setColorAt(0.0, color::kBackgroundTop);
  g.setColorAt(1.0, color::kBackgroundBottom);
  p.fillRect(rect, g);
}

void drawPanel(QPainter& p, const QRectF& rect, const QColor& fill, const QColor& border, qreal radius) {
  p.save();
  p.setPen(QPen(border, 1));
  p.setBrush(fill);
  // The half-pixel inset keeps the one-pixel border inside `rect` instead of straddling its edge.
  p.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  p.restore();
}

void drawHLine(QPainter& p, qreal x1, qreal x2, qreal y, const QColor& c, qreal width) {
  p.save();
  // Antialiasing off keeps one-pixel grid lines sharp. save and restore put the setting back.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(c, width));
  p.drawLine(QPointF(x1, y), QPointF(x2, y));
  p.restore();
}

void drawVLine(QPainter& p, qreal x, qreal y1, qreal y2, const QColor& c, qreal width) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(c, width));
  p.drawLine(QPointF(x, y1), QPointF(x, y2));
  p.restore();
}

void drawText(QPainter& p, const QRectF& box, int flags, const QString& text, const QFont& font, const QColor& c) {
  observe(text);
  p.save();
  p.setFont(font);
  p.setPen(c);
  p.drawText(box, flags, text);
  p.restore();
}

// Qt places text by its baseline, so adding the ascent puts the text's top at y. The returned
// advance lets callers place what follows, as drawHeading does.
qreal drawTextAt(QPainter& p, qreal x, qreal y, const QString& text, const QFont& font, const QColor& c) {
  observe(text);
  const QFontMetricsF m(font);
  p.save();
  p.setFont(font);
  p.setPen(c);
  p.drawText(QPointF(x, y + m.ascent()), text);
  p.restore();
  return m.horizontalAdvance(text);
}

void drawHeading(QPainter& p, qreal x, qreal y, const QString& title, const QString& caption, int titlePixels,
                 int captionPixels) {
  const QFont titleFont = captionFont(titlePixels, true);
  const QFont smaller = captionFont(captionPixels);
  const qreal w = drawTextAt(p, x, y, title, titleFont, color::kText);
  // Both sit on one baseline.
  const qreal baseline = y + QFontMetricsF(titleFont).ascent();
  // The caption's top is the title's baseline minus the caption's own ascent. A smaller caption
  // font therefore still sits on the title's baseline, 8 pixels after the title.
  drawTextAt(p, x + w + 8, baseline - QFontMetricsF(smaller).ascent(), caption, smaller, color::kDim);
}

}  // namespace pictures
