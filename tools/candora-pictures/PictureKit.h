// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look shared by every picture: the palette of a dark trading screen, the fonts, and the few
// drawing steps the sheets repeat (panels, captions, separators).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <functional>
#include <string>

namespace pictures {

// The language a set of pictures is drawn in: its captions come through the program's translations
// (trText), and its caption fonts are the language's.
enum class PictureLanguage { Japanese, English };
void setPictureLanguage(PictureLanguage language);
PictureLanguage pictureLanguage();
inline bool isJapanese() { return pictureLanguage() == PictureLanguage::Japanese; }

// A translated text as Qt takes it.
inline QString words(const std::string& text) { return QString::fromStdString(text); }

// Every text drawn through drawText and drawTextAt is handed to the observer, when there is one, so
// that a test can read what the pictures say. Returns the previous observer.
using TextObserver = std::function<void(const QString& text)>;
TextObserver setTextObserver(TextObserver observer);

// Palette. The chart draws silver text and frames, blue up bars and red down bars; the pictures
// keep to that and add one green for the score board's bars.
namespace color {
inline const QColor kBackgroundTop(0x13, 0x1A, 0x25);
inline const QColor kBackgroundBottom(0x09, 0x0D, 0x13);
inline const QColor kPanel(0x12, 0x19, 0x24);
inline const QColor kPanelRaised(0x18, 0x21, 0x2F);
inline const QColor kPanelBorder(0x2A, 0x37, 0x4A);
inline const QColor kGrid(0x25, 0x30, 0x40);
inline const QColor kGridStrong(0x3A, 0x49, 0x5E);
inline const QColor kSilver(0xC0, 0xC0, 0xC0);
inline const QColor kText(0xE8, 0xEC, 0xF2);
inline const QColor kDim(0x86, 0x92, 0xA4);
inline const QColor kFaint(0x5A, 0x66, 0x78);
inline const QColor kBlue(0x2F, 0x6B, 0xFF);
inline const QColor kLightBlue(0x62, 0xB0, 0xFF);
inline const QColor kRed(0xE8, 0x32, 0x32);
inline const QColor kLightRed(0xFF, 0x62, 0x62);
inline const QColor kGreen(0x3C, 0xD0, 0x5A);
}  // namespace color

// Latin headings and figures; Japanese captions (fixed-pitch for the chart's face, proportional
// for running captions); and captions in the language of the set being drawn.
QFont headingFont(int pixels, bool bold = true);
QFont japaneseFont(int pixels, bool bold = false);
QFont japaneseFixedFont(int pixels, bool bold = false);
QFont captionFont(int pixels, bool bold = false);

// A picture of width × height logical pixels at `scale` device pixels per logical one: a painter on
// it draws in logical pixels, so the same drawing gives the 1× picture and, scaled, the 2× one (a
// picture drawn at twice the size, not an enlarged 1× picture).
QImage transparentImage(int width, int height, int scale);
// Likewise, opaque and filled with the bottom of the background gradient.
QImage opaqueImage(int width, int height, int scale);
// The whole picture in the logical pixels its painter draws in.
QRectF logicalRect(const QImage& image);
// A painter set up for smooth drawing.
void preparePainter(QPainter& p);

// The screen background: a dark vertical gradient.
void fillBackground(QPainter& p, const QRectF& rect);
// A rounded panel with a hairline border.
void drawPanel(QPainter& p, const QRectF& rect, const QColor& fill = color::kPanel,
               const QColor& border = color::kPanelBorder, qreal radius = 6);
void drawHLine(QPainter& p, qreal x1, qreal x2, qreal y, const QColor& c = color::kGrid, qreal width = 1);
void drawVLine(QPainter& p, qreal x, qreal y1, qreal y2, const QColor& c = color::kGrid, qreal width = 1);

// Text placed by its box: `flags` are Qt::Align… flags within `box`.
void drawText(QPainter& p, const QRectF& box, int flags, const QString& text, const QFont& font, const QColor& c);
// Text with its top-left corner at (x, y); returns the advance width.
qreal drawTextAt(QPainter& p, qreal x, qreal y, const QString& text, const QFont& font, const QColor& c);
// A heading: a title in bold with a dimmer caption after it on the same line, both in the set's
// language.
void drawHeading(QPainter& p, qreal x, qreal y, const QString& title, const QString& caption, int titlePixels = 13,
                 int captionPixels = 11);

}  // namespace pictures
