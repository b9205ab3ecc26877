// SPDX-License-Identifier: GPL-3.0-or-later
// The Edge sheet: the captions, scales and units of the luck-or-skill view. The view writes its
// figures and bars into the boxes of EdgeLayout.h; everything here is placed around them.
#include <QFontMetricsF>

#include <algorithm>

#include "PictureKit.h"
#include "Pictures.h"
#include "EdgeLayout.h"
#include "EdgeTexts.h"
#include "Translation.h"

namespace pictures {

namespace {

using namespace candora::edge_layout;
using candora::trText;
using candora::withArguments;

// Builds Qt's float rectangle from the layout's integer one, taking width and height from the
// rectangle's own width() and height(), so the boxes drawn here match those the view fills.
QRectF toRectF(const candora::Rect& r) { return QRectF(r.left, r.top, r.width(), r.height()); }

// Text ending at `right`, vertically centred on a figure row of the given height.
void drawRightAligned(QPainter& p, qreal right, qreal top, qreal height, const QString& text, const QFont& font,
                      const QColor& c = color::kDim) {
  // The 300-pixel box ends at `right`, so right alignment puts the end of the text exactly there;
  // a caption wider than 300 pixels does not fit the box.
  drawText(p, QRectF(right - 300, top, 300, height), Qt::AlignRight | Qt::AlignVCenter, text, font, c);
}

// The mirror of drawRightAligned: a 400-pixel box starting at `left`, with the text vertically
// centred on a row of the given height.
void drawLeftAligned(QPainter& p, qreal left, qreal top, qreal height, const QString& text, const QFont& font,
                     const QColor& c = color::kDim) {
  drawText(p, QRectF(left, top, 400, height), Qt::AlignLeft | Qt::AlignVCenter, text, font, c);
}

// A separator ("–", "/") centred between the first and the second figure of a row.
void drawSeparator(QPainter& p, qreal top, const QString& text) {
  // The 16-pixel box starts 2 pixels right of the first figure's right edge, so the separator sits
  // in the gap after the first figure. It takes the figure row's height, so it lines up with the
  // figures.
  drawText(p, QRectF(kFirstFigureRight + 2, top, 16, kFigureHeight), Qt::AlignCenter, text, headingFont(11, false),
           color::kDim);
}

// The lane a rate bar lies in, with faint lines at 0, 25, 75 and 100% and a stronger one at 50%,
// the rate of a coin.
void drawRateLane(QPainter& p, const RateScale& scale, qreal top, qreal bottom) {
  // Alpha 10 of 255 gives a faint white wash. The lane stays visible where the bar is short or
  // absent.
  p.fillRect(QRectF(scale.left, top, scale.right - scale.left, bottom - top), QColor(0xFF, 0xFF, 0xFF, 10));
  // The 50% line is not drawn here. Each panel adds it with drawCoinLine, dashed and brighter,
  // after the lane.
  for (const int percent : {0, 25, 75, 100}) drawVLine(p, scale.xOf(percent / 100.0), top, bottom, color::kGrid);
}

// A dashed silver line at the scale's 0.5, the rate of a coin. save and restore keep its pen and
// antialiasing setting from reaching later drawing.
void drawCoinLine(QPainter& p, const RateScale& scale, qreal top, qreal bottom) {
  p.save();
  // Antialiasing off keeps the one-pixel dashes sharp instead of spread over two pixel columns.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0, 200), 1, Qt::DashLine));
  const qreal x = scale.xOf(0.5);
  p.drawLine(QPointF(x, top), QPointF(x, bottom));
  p.restore();
}

// The view's heading, then two captions that end 6 pixels left of the boxes where the view writes
// the count of complete tests and of sessions, so each caption reads straight into its number.
void drawTitle(QPainter& p) {
  drawHeading(p, 16, 5, words(trText("EdgePicture", "Edge", "the view's title")),
              words(trText("EdgePicture", "luck or skill: your calls against chance and simple rules")), 15, 12);
  const QFont caption = captionFont(12);
  drawRightAligned(p, kTestCountBox.left - 6, kTestCountBox.top, kTestCountBox.height(),
                   words(trText("EdgePicture", "Complete tests")), caption, color::kSilver);
  drawRightAligned(p, kQuestionCountBox.left - 6, kQuestionCountBox.top, kQuestionCountBox.height(),
                   words(trText("EdgePicture", "Sessions")), caption, color::kSilver);
}

void drawCallRatePanel(QPainter& p) {
  drawPanel(p, toRectF(kCallRatePanel));
  drawHeading(p, 16, 34, words(trText("EdgePicture", "Call rate")),
              words(trText("EdgePicture", "wins ÷ (wins + losses)")), 13, 11);
  drawTextAt(p, kRateBox.left + 2, kRateBox.bottom + 2, words(trText("EdgePicture", "your calls")), captionFont(9),
             color::kFaint);

  // Japanese captions are one pixel larger, 12 against 11.
  const QFont caption = captionFont(isJapanese() ? 12 : 11);
  // Each figure row pairs its layout row with a caption and an optional separator. A null
  // separator, as in the coin-flip row, draws none, since that row shows a single figure.
  struct Row {
    FigureRow row;
    QString text;
    const char* separator;
  };
  const Row rows[] = {{FigureRow::Interval, words(trText("EdgePicture", "95% interval")), "–"},
                      {FigureRow::CoinFlip, words(trText("EdgePicture", "Coin-flip chance")), nullptr},
                      {FigureRow::WinsLosses, words(trText("EdgePicture", "Wins / losses")), "/"},
                      {FigureRow::EvenStay, words(trText("EdgePicture", "Even / stay")), "/"}};
  for (const Row& r : rows) {
    // figureRowTop gives the same top the view uses for its figures, so the caption, the separator
    // and the figures share one line.
    const int top = figureRowTop(r.row);
    drawTextAt(p, kFigureCaptionLeft, top, r.text, caption, color::kSilver);
    if (r.separator) drawSeparator(p, top, QString::fromUtf8(r.separator));
  }
  drawHLine(p, 14, 370, kFigureRowsBottom + 2, color::kGrid);

  drawRateLane(p, kCallRateScale, kCallRateBarTop, kCallRateBarBottom);
  // The dashes run from 6 pixels above the whiskers to 2 below them, so they cross the whole band
  // where the interval is drawn.
  drawCoinLine(p, kCallRateScale, kWhiskerTop - 6, kWhiskerBottom + 2);
  const QFont tick = headingFont(9, false);
  // xOf takes a share, so 25 becomes 0.25. Each label is centred in an 80-pixel box on its mark.
  // The 50% mark gets the words "50% chance" in a caption font and in silver; the others get a
  // plain "n%" in faint colour.
  for (const int percent : {0, 25, 50, 75, 100}) {
    const qreal x = kCallRateScale.xOf(percent / 100.0);
    const QString label =
        percent == 50 ? words(trText("EdgePicture", "50% chance")) : QStringLiteral("%1%").arg(percent);
    const QFont& f = percent == 50 ? captionFont(10) : tick;
    drawText(p, QRectF(x - 40, kCallRateTickTop, 80, 13), Qt::AlignCenter, label, f,
             percent == 50 ? color::kSilver : color::kFaint);
  }
  // What the marks mean, under the scale.
  drawTextAt(p, 16, 177,
             words(trText("EdgePicture", "Bar: call rate    Whiskers: 95% interval    Dashes: chance (50%)")),
             captionFont(10), color::kDim);
}

// A header row of column captions, then five rows: the user's calls first and the four rules
// after, each with a name and an empty lane for the bar the view draws. A caption after the
// skipped-sessions box names the two price-reading rules through edgeStrategyCaption, so they
// match the row names.
void drawBaselinePanel(QPainter& p) {
  drawPanel(p, toRectF(kBaselinePanel));
  drawHeading(p, kBaselineNameLeft, 34, words(trText("EdgePicture", "Baselines")),
              words(trText("EdgePicture", "the same sessions answered by simple rules")), 13, 11);
  const int captionTop = 53;
  const QFont caption = captionFont(isJapanese() ? 11 : 9);
  drawTextAt(p, kBaselineNameLeft, captionTop, words(trText("EdgePicture", "Answered by")), caption, color::kDim);
  const QFont tick = headingFont(9, false);
  // Only 0, 50 and 100% are labelled. The lanes are too short for more.
  for (const int percent : {0, 50, 100}) {
    const qreal x = kBaselineScale.xOf(percent / 100.0);
    drawText(p, QRectF(x - 20, captionTop + 1, 40, 13), Qt::AlignCenter, QStringLiteral("%1%").arg(percent), tick,
             percent == 50 ? color::kSilver : color::kFaint);
  }
  drawRightAligned(p, kBaselineRateRight, captionTop, 14,
                   words(trText("EdgePicture", "Rate", "the call rate, over the baselines' column of rates")), caption);
  drawRightAligned(p, kBaselineNetRight, captionTop, 14, words(trText("EdgePicture", "Net profit, yen")), caption);

  using candora::EdgeStrategy;
  // Row i shows strategies[i]. Index 0, the user, is the row the loop highlights.
  const EdgeStrategy strategies[] = {EdgeStrategy::User, EdgeStrategy::AlwaysLong, EdgeStrategy::AlwaysShort,
                                     EdgeStrategy::Momentum, EdgeStrategy::Contrarian};
  // baselineRowTop(5) is the top of the row after the last one, so it serves as the bottom of the
  // five rows for the vertical lines and the coin line.
  const int rowsBottom = baselineRowTop(5);
  for (int i = 0; i < 5; ++i) {
    const int top = baselineRowTop(i);
    // Only the user's row gets the faint orange tint (alpha 26), inset 4 pixels from the panel's
    // sides, plus a bold, brighter name.
    if (i == 0)
      p.fillRect(QRectF(kBaselinePanel.left + 4, top, kBaselinePanel.width() - 8, kBaselineRowHeight),
                 QColor(0xFD, 0x9F, 0x4C, 26));
    drawLeftAligned(p, kBaselineNameLeft, top, kBaselineRowHeight, words(candora::edgeStrategyCaption(strategies[i])),
                    captionFont(11, i == 0), i == 0 ? color::kText : color::kSilver);
    p.fillRect(QRectF(kBaselineScale.left, top + kBaselineBarInset, kBaselineScale.right - kBaselineScale.left,
                      kBaselineBarHeight),
               QColor(0xFF, 0xFF, 0xFF, 10));
  }
  // Starting at 1 draws lines only between rows: none above the first row and none under the last.
  for (int i = 1; i < 5; ++i)
    drawHLine(p, kBaselinePanel.left + 6, kBaselinePanel.right - 6, baselineRowTop(i), color::kGrid);
  // Grid lines only at the scale's two ends; the 50% mark is the dashed coin line drawn next.
  for (const int percent : {0, 100})
    drawVLine(p, kBaselineScale.xOf(percent / 100.0), kBaselineRowTop, rowsBottom, color::kGrid);
  drawCoinLine(p, kBaselineScale, kBaselineRowTop, rowsBottom);
  //: After the count of sessions left out; %1 and %2 are the two rules that read prices.
  drawLeftAligned(p, kSkippedBox.right + 4, kSkippedBox.top, kSkippedBox.height(),
                  words(withArguments(trText("EdgePicture", "sessions without prices, left out of %1 and %2"),
                                      {candora::edgeStrategyCaption(EdgeStrategy::Momentum),
                                       candora::edgeStrategyCaption(EdgeStrategy::Contrarian)})),
                  captionFont(isJapanese() ? 10 : 9));
}

// A raised band with a 4-pixel radius and a stronger border. Its caption sits at the left, and a
// divider stands 8 pixels before where the verdict text begins, stopping 4 pixels short of the
// band's top and bottom.
void drawVerdictBand(QPainter& p) {
  drawPanel(p, toRectF(kVerdictBand), color::kPanelRaised, color::kGridStrong, 4);
  drawLeftAligned(p, kVerdictCaptionLeft, kVerdictBand.top, kVerdictBand.height(),
                  words(trText("EdgePicture", "Verdict")), captionFont(isJapanese() ? 13 : 9, true), color::kSilver);
  drawVLine(p, kVerdictTextLeft - 8, kVerdictBand.top + 4, kVerdictBand.bottom - 4, color::kGridStrong);
}

// A header of column captions, then one row per third of answer times, fastest first. Each row
// holds a name, a dash between the two time figures, an "s" unit and an empty lane for the rate
// bar.
void drawSpeedPanel(QPainter& p) {
  drawPanel(p, toRectF(kSpeedPanel));
  drawHeading(p, 16, 228, words(trText("EdgePicture", "Speed")),
              words(trText("EdgePicture", "call rate by thirds of answer time")), 13, 11);
  const int captionTop = 253;
  const QFont caption = captionFont(isJapanese() ? 11 : 10);
  drawRightAligned(p, kSpeedSlowestRight + 10, captionTop, 14, words(trText("EdgePicture", "Answer time (s)")),
                   caption);
  drawRightAligned(p, kSpeedCallsRight, captionTop, 14, words(trText("EdgePicture", "Calls")), caption);
  // Only the coin's 50%: the scale is too short for more labels beside the count.
  drawText(p, QRectF(kSpeedScale.xOf(0.5) - 20, captionTop + 1, 40, 13), Qt::AlignCenter, QStringLiteral("50%"),
           headingFont(9, false), color::kSilver);
  // Right-aligned on kSpeedRateRight, like the view's rate figure under it.
  drawRightAligned(p, kSpeedRateRight, captionTop, 14, words(trText("EdgePicture", "Call rate")), caption);

  const QString names[] = {words(trText("EdgePicture", "Fast")), words(trText("EdgePicture", "Middle")),
                           words(trText("EdgePicture", "Slow"))};
  const QString thirds[] = {words(trText("EdgePicture", "fastest third")), words(trText("EdgePicture", "middle third")),
                            words(trText("EdgePicture", "slowest third"))};
  // The dash box runs from kSpeedFastestRight to 26 pixels short of kSpeedSlowestRight, so the
  // dash is centred in the gap between the two figures. The unit starts 2 pixels past
  // kSpeedSlowestRight.
  for (int i = 0; i < 3; ++i) {
    const int top = speedRowTop(i);
    drawTextAt(p, kSpeedNameLeft, top, names[i], captionFont(11, true), color::kSilver);
    drawTextAt(p, kSpeedNameLeft, top + 15, thirds[i], captionFont(isJapanese() ? 10 : 9), color::kDim);
    // "fastest – slowest s"
    drawText(p, QRectF(kSpeedFastestRight, top, kSpeedSlowestRight - kSpeedFastestRight - 26, kFigureHeight),
             Qt::AlignCenter, QString::fromUtf8("–"), headingFont(11, false), color::kDim);
    drawLeftAligned(p, kSpeedSlowestRight + 2, top, kFigureHeight,
                    words(trText("EdgePicture", "s", "unit after seconds")), captionFont(11));
    p.fillRect(QRectF(kSpeedScale.left, top + kSpeedBarInset, kSpeedScale.right - kSpeedScale.left, kSpeedBarHeight),
               QColor(0xFF, 0xFF, 0xFF, 10));
    // Lines only between rows, 6 pixels above rows 1 and 2.
    if (i > 0) drawHLine(p, 14, 370, top - 6, color::kGrid);
  }
  // speedRowTop(3) is the top of a row past the last one; stopping 12 pixels above it ends the
  // dashes near the bottom of the slowest row.
  drawCoinLine(p, kSpeedScale, speedRowTop(0) - 2, speedRowTop(3) - 12);
  drawTextAt(p, 16, 383,
             words(trText("EdgePicture", "Equal answer times share a third (a tie at a border goes to the faster)")),
             captionFont(10), color::kDim);
}

// A plot area with gridlines at 0 to 100 by 25, the 50 line brighter, plus an axis caption and a
// legend. The legend's captions end just left of the boxes where the view writes the latest rating
// and average.
void drawProgressPanel(QPainter& p) {
  drawPanel(p, toRectF(kProgressPanel));
  drawHeading(p, 394, 228, words(trText("EdgePicture", "Progress")),
              words(trText("EdgePicture", "rating per test and its 10-test average")), 13, 11);
  const QRectF plot = toRectF(kProgressPlot);
  p.fillRect(plot, QColor(0xFF, 0xFF, 0xFF, 8));
  const QFont tick = headingFont(9, false);
  for (const int value : {0, 25, 50, 75, 100}) {
    // progressYOf takes a share, so 75 becomes 0.75. The half pixel centres the non-antialiased
    // line on a pixel row.
    const int y = progressYOf(value / 100.0);
    drawHLine(p, kProgressPlot.left, kProgressPlot.right - 1, y + 0.5,
              value == 50 ? QColor(0x6A, 0x7A, 0x92) : color::kGrid);
    // Labels end 6 pixels left of the plot, in a 14-pixel-high box centred on their line.
    drawText(p, QRectF(kProgressPlot.left - 34, y - 7, 28, 14), Qt::AlignRight | Qt::AlignVCenter,
             QString::number(value), tick, value == 50 ? color::kSilver : color::kFaint);
  }
  drawText(p, QRectF(kProgressPlot.left, kProgressAxisTop, kProgressPlot.width(), 13), Qt::AlignCenter,
           words(trText("EdgePicture", "tests, oldest first →")), captionFont(10), color::kDim);

  // Legend: a dot for each test, a line for the average; the latest of both.
  const int legendTop = kLatestEvaluationBox.top;
  // The legend's dot: a light-blue disc of radius 2.5 with no pen, so it has no outline.
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(color::kLightBlue);
  p.drawEllipse(QPointF(398, legendTop + 7.5), 2.5, 2.5);
  p.restore();
  const qreal w =
      drawTextAt(p, 405, legendTop + 1, words(trText("EdgePicture", "Rating")), captionFont(11), color::kDim);
  // The average's sample line starts at 446 or 8 pixels after "Rating", whichever is further
  // right, so a longer translation moves it along instead of overlapping it. For example, w = 50
  // gives 405 + 50 + 8 = 463 > 446.
  const qreal lineLeft = std::max(446.0, 405 + w + 8);
  drawHLine(p, lineLeft, lineLeft + 16, legendTop + 7.5, QColor(0xFD, 0x9F, 0x4C), 2);
  drawTextAt(p, lineLeft + 21, legendTop + 1, words(trText("EdgePicture", "average of 10")), captionFont(11),
             color::kDim);
  drawRightAligned(p, kLatestEvaluationBox.left - 4, legendTop, kLatestEvaluationBox.height(),
                   words(trText("EdgePicture", "Latest rating")), captionFont(isJapanese() ? 11 : 10));
  drawRightAligned(p, kLatestAverageBox.left - 4, legendTop, kLatestAverageBox.height(),
                   words(trText("EdgePicture", "Average")), captionFont(isJapanese() ? 11 : 10));
}

}  // namespace

// The background goes first because it covers the whole picture. The panels follow and are drawn
// over it in order.
QImage makeEdgeSheet(int scale) {
  QImage image = opaqueImage(kSheetWidth, kSheetHeight, scale);
  QPainter p(&image);
  preparePainter(p);
  fillBackground(p, logicalRect(image));
  drawTitle(p);
  drawCallRatePanel(p);
  drawBaselinePanel(p);
  drawVerdictBand(p);
  drawSpeedPanel(p);
  drawProgressPanel(p);
  return image;
}

}  // namespace pictures
