// SPDX-License-Identifier: GPL-3.0-or-later
// The seven score board sheets. The score board draws only numbers, two labels and bars onto them,
// at the places of ScoreLayout.h; every caption, unit and grid line here is placed around those.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>
#include <iterator>

#include "PictureKit.h"
#include "Pictures.h"
#include "ScoreLayout.h"
#include "Translation.h"
#include "Vocabulary.h"
#include "PairInfo.h"

namespace pictures {

namespace {

using namespace candora::score_layout;
using candora::trText;
using candora::withArguments;

// The score board's digit pictures: small and medium.
constexpr int kSmallDigitWidth = candora::kDigitCellSizes[std::size_t(candora::DigitSize::Small)].width;
constexpr int kSmallDigitHeight = candora::kDigitCellSizes[std::size_t(candora::DigitSize::Small)].height;
constexpr int kMediumDigitHeight = candora::kDigitCellSizes[std::size_t(candora::DigitSize::Medium)].height;

QImage sheetCanvas(int scale) { return opaqueImage(kSheetWidth, kSheetHeight, scale); }

// A unit or short word beside a row of digits, centred on the digits' height.
void drawUnit(QPainter& p, qreal x, qreal top, qreal digitHeight, const QString& text, const QFont& font,
              const QColor& c = color::kSilver) {
  drawText(p, QRectF(x, top, 120, digitHeight - 1), Qt::AlignLeft | Qt::AlignVCenter, text, font, c);
}

// A faint well behind a number that ends at `right`, wide enough for `cells` small digits.
void drawNumberWell(QPainter& p, qreal right, qreal top, int cells) {
  const QRectF r(right - cells * kSmallDigitWidth - 4, top - 2, cells * kSmallDigitWidth + 6, kSmallDigitHeight + 3);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x0A, 0x0F, 0x17));
  p.drawRoundedRect(r, 3, 3);
  p.restore();
}

// Where a unit goes after `digits` small digits from `left`.
constexpr int unitAfter(int left, int digits) { return left + digits * kSmallDigitWidth + 3; }
// The mark of the gross or the net row ("総", "gross"), ending a little before the figure that
// starts at `left`.
void drawMarkBefore(QPainter& p, int left, qreal top, const QString& text, const QFont& font) {
  drawText(p, QRectF(left - 126, top, 122, kSmallDigitHeight - 1), Qt::AlignRight | Qt::AlignVCenter, text, font,
           color::kDim);
}

QString grossMark() { return words(trText("Pictures", "gross", "the mark of the gross row")); }
QString netMark() { return words(trText("Pictures", "net", "the mark of the net row")); }

// --- the latest test ---------------------------------------------------------------------------

// A dotted frame around a label, a pixel clear of its ink (the label's last column is transparent).
QRectF labelFrame(const candora::Rect& box) {
  return QRectF(box.left - 1.5, box.top - 1.5, box.width() + 2, box.height() + 2);
}

// A caption above a part of the panel.
void drawCaption(QPainter& p, qreal x, qreal y, const QString& text) {
  drawTextAt(p, x, y, text, captionFont(12), color::kSilver);
}

// The win rate, the counts and their units, gross row over net row. Japanese writes the counts'
// units after them (11勝); English names the columns above them instead, as its words are wider
// than the gap between the columns.
void drawCountRows(QPainter& p) {
  const QFont unit = captionFont(13);
  const QFont mark = captionFont(isJapanese() ? 13 : 10);
  const int counts[] = {kWinsLeft, kLossesLeft, kEvensLeft};
  const QString countWords[] = {words(trText("Pictures", "wins", "a column of counts")),
                                words(trText("Pictures", "losses", "a column of counts")),
                                words(trText("Pictures", "even", "a column of counts"))};
  for (const int top : {kGrossCountsTop, kNetCountsTop}) {
    drawMarkBefore(p, kWinRateLeft, top, top == kGrossCountsTop ? grossMark() : netMark(), mark);
    drawUnit(p, unitAfter(kWinRateLeft, kRateDigits), top, kSmallDigitHeight, QStringLiteral("%"),
             headingFont(13, false));
    if (!isJapanese()) continue;
    for (int c = 0; c < 3; ++c)
      drawUnit(p, unitAfter(counts[c], kCountDigits), top, kSmallDigitHeight, countWords[c], unit);
  }
  if (isJapanese()) return;
  for (int c = 0; c < 3; ++c) {
    const qreal right = unitAfter(counts[c], kCountDigits);
    drawText(p, QRectF(right - 60, kGrossCountsTop - 20, 60, 14), Qt::AlignRight | Qt::AlignVCenter, countWords[c],
             headingFont(9, false), color::kDim);
  }
}

void drawTodayLeftPanel(QPainter& p) {
  drawPanel(p, QRectF(6, 6, 290, 398));
  // "yen" after the net profit ends inside the panel at 10 pixels, not at 11.
  const QFont unit = captionFont(isJapanese() ? 13 : 10);

  // Title, and "No." before the test number with a well behind its digits.
  drawTextAt(p, 18, 15, words(trText("ScoreMenu", "Test Result")), headingFont(15), color::kText);
  drawTextAt(p, 19, 37, words(trText("Pictures", "your latest test")), captionFont(11), color::kDim);
  drawText(p, QRectF(kTestNumberAt.x - 54, kTestNumberAt.y, 50, kSmallDigitHeight - 1),
           Qt::AlignRight | Qt::AlignVCenter, words(trText("Pictures", "No.", "before the test's number")),
           captionFont(11, true), color::kSilver);
  drawNumberWell(p, kTestNumberAt.x + kTestNumberDigits * kSmallDigitWidth, kTestNumberAt.y, kTestNumberDigits);
  drawHLine(p, 14, 288, 56, color::kGrid);

  // The pair and time-step labels, captioned above.
  const candora::Rect& pair = kPairLabelBox;
  const candora::Rect& step = kTimeStepLabelBox;
  drawCaption(p, pair.left, pair.top - 22, words(trText("Pictures", "Pair")));
  drawCaption(p, step.left, step.top - 22, words(trText("Pictures", "Time scale")));
  p.save();
  p.setPen(QPen(color::kGridStrong, 1, Qt::DotLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(labelFrame(pair));
  p.drawRect(labelFrame(step));
  p.restore();
  drawHLine(p, 14, 288, 116, color::kGrid);

  // Totals in yen.
  const QString yen = words(trText("Pictures", "yen"));
  drawCaption(p, 30, kTotalsTop - 27, words(trText("Pictures", "Gross profit")));
  drawCaption(p, 166, kTotalsTop - 27, words(trText("Pictures", "Net profit")));
  drawNumberWell(p, kGrossTotalRight, kTotalsTop, 8);
  drawNumberWell(p, kNetTotalRight, kTotalsTop, 7);
  drawUnit(p, kGrossTotalRight + 4, kTotalsTop, kSmallDigitHeight, yen, unit);
  drawUnit(p, kNetTotalRight + 4, kTotalsTop, kSmallDigitHeight, yen, unit);
  drawHLine(p, 14, 288, 186, color::kGrid);

  drawCaption(p, 18, kGrossCountsTop - 22, words(trText("Pictures", "Win rate")));
  drawCountRows(p);
  drawHLine(p, 14, 288, 266, color::kGrid);

  // Profit factors, gross and net, times 100.
  const qreal w = drawTextAt(p, 18, kFactorsTop - 35, words(trText("Pictures", "Profit factor")),
                             captionFont(isJapanese() ? 12 : 11, !isJapanese()), color::kSilver);
  drawTextAt(p, 18 + w + 8, kFactorsTop - 34, QStringLiteral("×0.01"), headingFont(10, false), color::kDim);
  const QFont mark = captionFont(isJapanese() ? 13 : 10);
  drawMarkBefore(p, kGrossFactorLeft, kFactorsTop, grossMark(), mark);
  drawMarkBefore(p, kNetFactorLeft, kFactorsTop, netMark(), mark);
  drawHLine(p, 14, 288, 338, color::kGrid);

  // Evaluation, out of 100.
  drawCaption(p, 18, kEvaluationAt.y - 21, words(trText("Pictures", "Rating")));
  drawUnit(p, unitAfter(kEvaluationAt.x, kRateDigits) + 1, kEvaluationAt.y, kSmallDigitHeight, QStringLiteral("/ 100"),
           headingFont(12, false), color::kDim);
}

void drawTodaySessions(QPainter& p) {
  drawPanel(p, QRectF(300, 6, 462, 398));
  const QFont bandTitle = captionFont(isJapanese() ? 12 : 11, true);
  const QFont bandCaption = captionFont(11);
  const QFont cellCaption = captionFont(9);
  const QFont unit = captionFont(isJapanese() ? 12 : 10);
  const QString yen = words(trText("Pictures", "yen"));
  // A band per row of sessions, a cell per session with its number above and a line below.
  for (int r = 0; r < kSessionRows; ++r) {
    const int top = sessionRowTop(r);
    const QRectF band(306, top - 42, 450, 78);
    drawPanel(p, band, r % 2 == 0 ? color::kPanelRaised : QColor(0x15, 0x1D, 0x2A), color::kGrid, 5);
    const int barsAhead = 10 * (r + 1);
    const qreal w = drawTextAt(p, 316, top - 37, words(trText("Pictures", "%n bar(s) ahead", nullptr, barsAhead)),
                               bandTitle, color::kText);
    // In Japanese every figure carries its 円. In English "yen" after the last column's figures would
    // run past the band, so the band names the unit once.
    const std::string sessions =
        isJapanese() ? trText("Pictures", "sessions %1–%2") : trText("Pictures", "sessions %1–%2, in yen");
    drawTextAt(p, 316 + w + 8, top - 36,
               words(withArguments(
                   sessions, {std::to_string(kSessionColumns * r + 1), std::to_string(kSessionColumns * (r + 1))})),
               bandCaption, color::kDim);
    for (int c = 0; c < kSessionColumns; ++c) {
      const int right = sessionColumnRight(c);
      const int session = kSessionColumns * r + c + 1;
      drawTextAt(p, right - 72, top - 17,
                 words(withArguments(trText("Pictures", "Session %1"), {std::to_string(session)})), cellCaption,
                 color::kFaint);
      drawHLine(p, right - 72, right + 12, top + 24, color::kGridStrong);
      if (isJapanese()) drawUnit(p, right + 2, top + 1, kSmallDigitHeight, yen, unit, color::kDim);
    }
  }
}

// --- the totals over all tests -----------------------------------------------------------------

// A row's band starts a little above its digits; the band under the last row ends the table.
constexpr int totalBandTop(int row) { return totalRowTop(row) - 6; }

void drawTotalTable(QPainter& p) {
  // In the order of TotalRow. The counts carry their unit in Japanese (11勝); in English the row's
  // name says what they count.
  struct Row {
    QString name;
    QString unit;
    bool net;
  };
  const QString none;
  const Row rows[] = {
      {words(trText("Pictures", "Tests")),
       isJapanese() ? words(trText("Pictures", "tests", "unit of a count of tests")) : none, false},
      {words(trText("Pictures", "Total profit")), words(trText("Pictures", "yen")), true},
      {words(trText("Pictures", "Win rate")), QStringLiteral("%"), true},
      {words(trText("Pictures", "Wins")), isJapanese() ? words(trText("Pictures", "wins", "a column of counts")) : none,
       true},
      {words(trText("Pictures", "Losses")),
       isJapanese() ? words(trText("Pictures", "losses", "a column of counts")) : none, true},
      {words(trText("Pictures", "Even")), isJapanese() ? words(trText("Pictures", "even", "a column of counts")) : none,
       true},
      {words(trText("Pictures", "Profit factor")), QStringLiteral("×0.01"), true},
      {words(trText("Pictures", "Payoff ratio")), QStringLiteral("×0.01"), true},
      {words(trText("Pictures", "Rating")), QStringLiteral("/ 100"), false},
  };
  static_assert(std::size(rows) == kTotalRowCount);
  drawPanel(p, QRectF(6, 1, 756, 404));
  drawTextAt(p, 20, 4, words(trText("ScoreMenu", "Total Result")), headingFont(13), color::kText);
  const QFont colTitle = captionFont(isJapanese() ? 12 : 11, true);
  drawText(p, QRectF(kGrossColumn.divider + 10, 4, 210, 14), Qt::AlignHCenter | Qt::AlignTop,
           words(trText("Pictures", "Gross", "the column before the spread")), colTitle, color::kText);
  drawText(p, QRectF(kNetColumn.divider + 10, 4, 210, 14), Qt::AlignHCenter | Qt::AlignTop,
           words(trText("Pictures", "Net", "the column after the spread")), colTitle, color::kText);
  const QFont name = captionFont(14);
  for (int k = 0; k < kTotalRowCount; ++k) {
    const int top = totalRowTop(k);
    const QRectF band(12, totalBandTop(k), 744, kTotalRowPitch);
    if (k % 2 == 0) {
      p.fillRect(band, QColor(0x17, 0x20, 0x2D));
    }
    drawTextAt(p, 28, top + 7, rows[k].name, name, color::kSilver);
    // Latin units in the Latin face whatever the language.
    const bool latin = rows[k].unit.isEmpty() || rows[k].unit.front().unicode() < 0x3000;
    const QFont unitFont = latin ? headingFont(12, false) : captionFont(15);
    if (rows[k].unit.isEmpty()) continue;
    drawUnit(p, kGrossColumn.figureRight + 5, top, kMediumDigitHeight, rows[k].unit, unitFont);
    if (rows[k].net) drawUnit(p, kNetColumn.figureRight + 5, top, kMediumDigitHeight, rows[k].unit, unitFont);
  }
  for (int k = 1; k < kTotalRowCount; ++k) drawHLine(p, 12, 756, totalBandTop(k), color::kGrid);
  const int bottom = totalBandTop(kTotalRowCount);
  drawVLine(p, kGrossColumn.divider, 20, bottom, color::kGridStrong);
  drawVLine(p, kNetColumn.divider, 20, bottom, color::kGridStrong);
  drawText(
      p, QRectF(20, bottom + 3, 730, 14), Qt::AlignLeft | Qt::AlignVCenter,
      words(trText("Pictures", "Totals of the complete tests    Gross: before the spread    Net: after the spread")),
      captionFont(10), color::kDim);
}

// --- the tables per pair and time scale --------------------------------------------------------

QString timeScaleName(int scaleOrdinal) {
  return QString::fromStdString(
      candora::toCandleString(candora::toTimeStep(candora::fromOrdinal<candora::ScoreTimeScale>(scaleOrdinal))));
}

void drawPairTimeScaleGrid(QPainter& p, int tableLeft, const QString& title, const QString& caption,
                           const QString& legend) {
  const int right = tableLeft + kTableColumns * kTableColumnWidth;
  const int bottom = tableRowTop(kTableRows);
  drawPanel(p, QRectF(4, 2, 760, 406));
  drawTextAt(p, 16, 6, title, headingFont(13), color::kText);
  drawTextAt(p, 16, 24, caption, captionFont(11), color::kDim);
  // The column headings end two pixels above the table.
  constexpr int headTop = 5;
  for (int s = 0; s < kTableColumns; ++s) {
    const QRectF head(tableLeft + kTableColumnWidth * s, headTop, kTableColumnWidth, kTableTop - 2 - headTop);
    drawText(p, head.adjusted(0, 1, 0, -2), Qt::AlignCenter, timeScaleName(s), captionFont(13), color::kText);
  }
  for (int row = 0; row < kTableRows; ++row) {
    const QRectF band(10, tableRowTop(row), right - 10, kTableRowHeight);
    if (row % 2 == 0) p.fillRect(band, QColor(0x17, 0x20, 0x2D));
    const QString pair = QString::fromStdString(candora::toString(candora::fromOrdinal<candora::Pair>(row)));
    drawText(p, QRectF(20, band.top(), tableLeft - 24, kTableRowHeight), Qt::AlignLeft | Qt::AlignVCenter, pair,
             headingFont(12), color::kSilver);
  }
  for (int row = 0; row <= kTableRows; ++row) {
    drawHLine(p, 10, right, tableRowTop(row), row == 0 || row == kTableRows ? color::kGridStrong : color::kGrid);
  }
  for (int s = 0; s <= kTableColumns; ++s) {
    drawVLine(p, tableLeft + kTableColumnWidth * s, headTop, bottom, color::kGridStrong);
  }
  drawText(p, QRectF(16, bottom + 1, 740, 13), Qt::AlignLeft | Qt::AlignVCenter, legend, captionFont(10), color::kDim);
}

// --- bar charts ----------------------------------------------------------------------------------

qreal percentY(int percent) { return barChartYOf(percent); }

// The plot runs from kPlotLeft to a little right of the view's last bar.
void drawBarChartFrame(QPainter& p, int plotRight, const QString& title, const QString& caption) {
  drawPanel(p, QRectF(4, 2, 760, 406));
  drawTextAt(p, 16, 6, title, headingFont(14), color::kText);
  const qreal w = QFontMetricsF(headingFont(14)).horizontalAdvance(title);
  drawTextAt(p, 16 + w + 10, 9, caption, captionFont(12), color::kDim);
  // The good and poor zones of the rating table: above 65, below 35.
  p.fillRect(QRectF(kPlotLeft, percentY(100), plotRight - kPlotLeft, percentY(65) - percentY(100)),
             QColor(0x2F, 0x6B, 0xFF, 22));
  p.fillRect(QRectF(kPlotLeft, percentY(35), plotRight - kPlotLeft, percentY(0) - percentY(35)),
             QColor(0xE8, 0x32, 0x32, 22));
  const QFont axis = headingFont(10, false);
  for (int percent = 0; percent <= 100; percent += 10) {
    const qreal y = std::round(percentY(percent));
    const QColor c = percent == 50 ? QColor(0x6A, 0x7A, 0x92) : (percent % 50 == 0 ? color::kGridStrong : color::kGrid);
    drawHLine(p, kPlotLeft, plotRight, y, c);
    drawText(p, QRectF(kPlotLeft - 44, y - 7, 38, 14), Qt::AlignRight | Qt::AlignVCenter, QString::number(percent),
             axis, color::kDim);
  }
  drawVLine(p, kPlotLeft, kBarTop, kBarBottom, color::kGridStrong);
  drawVLine(p, plotRight, kBarTop, kBarBottom, color::kGridStrong);
  drawText(
      p, QRectF(16, kBarBottom + 46, 700, 14), Qt::AlignLeft | Qt::AlignVCenter,
      words(trText("Pictures", "Bar height = average rating (0–100)    Blue band: above 65    Red band: below 35")),
      captionFont(10), color::kDim);
}

// The lane a bar stands in, so that an empty lane still shows where its bar would be.
void drawBarLane(QPainter& p, int left, int right) {
  p.fillRect(QRectF(left, kBarTop, right - left, kBarBottom - kBarTop), QColor(0xFF, 0xFF, 0xFF, 9));
  drawHLine(p, left, right, kBarBottom, QColor(0x3C, 0xD0, 0x5A, 150), 2);
}

}  // namespace

QImage makeTodaySheet(int scale) {
  QImage image = sheetCanvas(scale);
  QPainter p(&image);
  preparePainter(p);
  fillBackground(p, logicalRect(image));
  drawTodayLeftPanel(p);
  drawTodaySessions(p);
  return image;
}

QImage makeTotalSheet(int scale) {
  QImage image = sheetCanvas(scale);
  QPainter p(&image);
  preparePainter(p);
  fillBackground(p, logicalRect(image));
  drawTotalTable(p);
  return image;
}

QImage makeRatingTableSheet(int scale) {
  QImage image = sheetCanvas(scale);
  QPainter p(&image);
  preparePainter(p);
  fillBackground(p, logicalRect(image));
  drawPairTimeScaleGrid(
      p, kRatingTableLeft, words(trText("ScoreMenu", "Rating")), words(trText("Pictures", "average (0–100)")),
      words(trText("Pictures", "Blue: above 65    Red: below 35    Blank: no test, or a rating of 0")));
  return image;
}

QImage makeMaxProfitSheet(int scale) {
  QImage image = sheetCanvas(scale);
  QPainter p(&image);
  preparePainter(p);
  fillBackground(p, logicalRect(image));
  drawPairTimeScaleGrid(
      p, kProfitTableLeft, words(trText("ScoreMenu", "Max Profit")), words(trText("Pictures", "highest profit (yen)")),
      words(trText("Pictures", "The highest total profit of one test, in yen    Blank: no test made a profit")));
  return image;
}

QImage makePairBarsSheet(int scale) {
  QImage image = sheetCanvas(scale);
  QPainter p(&image);
  preparePainter(p);
  fillBackground(p, logicalRect(image));
  drawBarChartFrame(p, kPairLanes.plotRight(), words(trText("ScoreMenu", "Pair")),
                    words(trText("Pictures", "average rating by pair")));
  for (int i = 0; i < kPairLanes.count; ++i) {
    const int left = kPairLanes.left(i), right = kPairLanes.right(i);
    drawBarLane(p, left, right);
    const candora::Pair pair = candora::fromOrdinal<candora::Pair>(i);
    const QRectF below(left - 5, kBarBottom + 5, right - left + 10, 14);
    drawText(p, below, Qt::AlignCenter, QString::fromStdString(candora::baseCurrency(pair)), headingFont(10),
             color::kSilver);
    drawText(p, below.translated(0, 14), Qt::AlignCenter, QString::fromStdString(candora::quoteCurrency(pair)),
             headingFont(10), color::kSilver);
  }
  return image;
}

QImage makeTimeScaleBarsSheet(int scale) {
  QImage image = sheetCanvas(scale);
  QPainter p(&image);
  preparePainter(p);
  fillBackground(p, logicalRect(image));
  drawBarChartFrame(p, kTimeScaleLanes.plotRight(), words(trText("ScoreMenu", "Time Scale")),
                    words(trText("Pictures", "average rating by time scale")));
  for (int i = 0; i < kTimeScaleLanes.count; ++i) {
    const int left = kTimeScaleLanes.left(i), right = kTimeScaleLanes.right(i);
    drawBarLane(p, left, right);
    const QRectF below(left - 8, kBarBottom + 5, right - left + 16, 16);
    drawText(p, below.adjusted(-12, 0, 12, 0), Qt::AlignCenter, timeScaleName(i), captionFont(13), color::kSilver);
  }
  return image;
}

QImage makeBarsAfterSheet(int scale) {
  QImage image = sheetCanvas(scale);
  QPainter p(&image);
  preparePainter(p);
  fillBackground(p, logicalRect(image));
  drawBarChartFrame(p, kBarsAfterLanes.plotRight(), words(trText("ScoreMenu", "Bar")),
                    words(trText("Pictures", "average rating by bars ahead")));
  for (int i = 0; i < kBarsAfterLanes.count; ++i) {
    const int left = kBarsAfterLanes.left(i), right = kBarsAfterLanes.right(i);
    const int barsAhead = 10 * (i + 1);
    drawBarLane(p, left, right);
    const QRectF below(left - 10, kBarBottom + 5, right - left + 20, 16);
    drawText(p, below.adjusted(-10, 0, 10, 0), Qt::AlignCenter,
             words(trText("Pictures", "%n bar(s) ahead", nullptr, barsAhead)), captionFont(13), color::kSilver);
    drawText(p, below.translated(0, 16).adjusted(-10, 0, 10, 0), Qt::AlignCenter,
             words(withArguments(trText("Pictures", "sessions %1–%2"),
                                 {std::to_string(5 * i + 1), std::to_string(5 * i + 5)})),
             captionFont(10), color::kDim);
  }
  return image;
}

}  // namespace pictures
