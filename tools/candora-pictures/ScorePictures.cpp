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
#include "Vocabulary.h"
#include "PairInfo.h"

namespace pictures {

namespace {

using namespace candora::score_layout;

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
// "総" or "純" before a figure that starts at `left`.
constexpr int markBefore(int left) { return left - 23; }

// --- the latest test ---------------------------------------------------------------------------

// A dotted frame around a label, a pixel clear of its ink (the label's last column is transparent).
QRectF labelFrame(const candora::Rect& box) {
  return QRectF(box.left - 1.5, box.top - 1.5, box.width() + 2, box.height() + 2);
}

void drawTodayLeftPanel(QPainter& p) {
  drawPanel(p, QRectF(6, 6, 290, 398));
  const QFont caption = japaneseFont(12);
  const QFont small = headingFont(9, false);
  const QFont unit = japaneseFont(13);

  // Title, and "No." before the test number with a well behind its digits.
  drawTextAt(p, 18, 15, QStringLiteral("Test Result"), headingFont(15), color::kText);
  drawTextAt(p, 19, 37, QString::fromUtf8("最新のテスト"), japaneseFont(11), color::kDim);
  drawText(p, QRectF(kTestNumberAt.x - 54, kTestNumberAt.y, 50, kSmallDigitHeight - 1),
           Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("No."), headingFont(11), color::kSilver);
  drawNumberWell(p, kTestNumberAt.x + kTestNumberDigits * kSmallDigitWidth, kTestNumberAt.y, kTestNumberDigits);
  drawHLine(p, 14, 288, 56, color::kGrid);

  // The pair and time-step labels, captioned above.
  const candora::Rect& pair = kPairLabelBox;
  const candora::Rect& step = kTimeStepLabelBox;
  drawTextAt(p, pair.left, pair.top - 22, QString::fromUtf8("通貨ペア"), caption, color::kSilver);
  drawTextAt(p, pair.left + 54, pair.top - 20, QStringLiteral("PAIR"), small, color::kDim);
  drawTextAt(p, step.left, step.top - 22, QString::fromUtf8("時間足"), caption, color::kSilver);
  drawTextAt(p, step.left + 42, step.top - 20, QStringLiteral("TIME SCALE"), small, color::kDim);
  p.save();
  p.setPen(QPen(color::kGridStrong, 1, Qt::DotLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(labelFrame(pair));
  p.drawRect(labelFrame(step));
  p.restore();
  drawHLine(p, 14, 288, 116, color::kGrid);

  // Totals in yen.
  drawTextAt(p, 30, kTotalsTop - 27, QString::fromUtf8("総収支"), caption, color::kSilver);
  drawTextAt(p, 70, kTotalsTop - 25, QStringLiteral("GROSS"), small, color::kDim);
  drawTextAt(p, 166, kTotalsTop - 27, QString::fromUtf8("純収支"), caption, color::kSilver);
  drawTextAt(p, 206, kTotalsTop - 25, QStringLiteral("NET"), small, color::kDim);
  drawNumberWell(p, kGrossTotalRight, kTotalsTop, 8);
  drawNumberWell(p, kNetTotalRight, kTotalsTop, 7);
  drawUnit(p, kGrossTotalRight + 4, kTotalsTop, kSmallDigitHeight, QString::fromUtf8("円"), unit);
  drawUnit(p, kNetTotalRight + 4, kTotalsTop, kSmallDigitHeight, QString::fromUtf8("円"), unit);
  drawHLine(p, 14, 288, 186, color::kGrid);

  // Win rates and counts, gross row over net row.
  drawTextAt(p, 18, kGrossCountsTop - 22, QString::fromUtf8("勝率"), caption, color::kSilver);
  drawTextAt(p, 46, kGrossCountsTop - 20, QStringLiteral("WIN RATE"), small, color::kDim);
  for (const int top : {kGrossCountsTop, kNetCountsTop}) {
    drawUnit(p, markBefore(kWinRateLeft), top, kSmallDigitHeight,
             QString::fromUtf8(top == kGrossCountsTop ? "総" : "純"), unit, color::kDim);
    drawUnit(p, unitAfter(kWinRateLeft, kRateDigits), top, kSmallDigitHeight, QStringLiteral("%"),
             headingFont(13, false));
    drawUnit(p, unitAfter(kWinsLeft, kCountDigits), top, kSmallDigitHeight, QString::fromUtf8("勝"), unit);
    drawUnit(p, unitAfter(kLossesLeft, kCountDigits), top, kSmallDigitHeight, QString::fromUtf8("敗"), unit);
    drawUnit(p, unitAfter(kEvensLeft, kCountDigits), top, kSmallDigitHeight, QString::fromUtf8("引分"), unit);
  }
  drawHLine(p, 14, 288, 266, color::kGrid);

  // Profit factors, gross and net, times 100.
  drawTextAt(p, 18, kFactorsTop - 35, QStringLiteral("Profit Factor"), headingFont(11), color::kSilver);
  drawTextAt(p, 104, kFactorsTop - 34, QString::fromUtf8("プロフィットファクター ×0.01"), japaneseFont(10),
             color::kDim);
  drawUnit(p, markBefore(kGrossFactorLeft), kFactorsTop, kSmallDigitHeight, QString::fromUtf8("総"), unit, color::kDim);
  drawUnit(p, markBefore(kNetFactorLeft), kFactorsTop, kSmallDigitHeight, QString::fromUtf8("純"), unit, color::kDim);
  drawHLine(p, 14, 288, 338, color::kGrid);

  // Evaluation, out of 100.
  drawTextAt(p, 18, kEvaluationAt.y - 21, QString::fromUtf8("評価"), caption, color::kSilver);
  drawTextAt(p, 46, kEvaluationAt.y - 19, QStringLiteral("RATING"), small, color::kDim);
  drawUnit(p, unitAfter(kEvaluationAt.x, kRateDigits) + 1, kEvaluationAt.y, kSmallDigitHeight, QStringLiteral("/ 100"),
           headingFont(12, false), color::kDim);
}

void drawTodaySessions(QPainter& p) {
  drawPanel(p, QRectF(300, 6, 462, 398));
  const QFont bandTitle = headingFont(11);
  const QFont bandCaption = japaneseFont(11);
  const QFont cellCaption = headingFont(9, false);
  const QFont unit = japaneseFont(12);
  // A band per row of sessions, a cell per session with its number above and a line below.
  for (int r = 0; r < kSessionRows; ++r) {
    const int top = sessionRowTop(r);
    const QRectF band(306, top - 42, 450, 78);
    drawPanel(p, band, r % 2 == 0 ? color::kPanelRaised : QColor(0x15, 0x1D, 0x2A), color::kGrid, 5);
    const qreal w = drawTextAt(p, 316, top - 37, QStringLiteral("%1 Bar").arg(10 * (r + 1)), bandTitle, color::kText);
    drawTextAt(p, 316 + w + 8, top - 36,
               QString::fromUtf8("%1本後を予想 ・ 第%2〜%3問")
                   .arg(10 * (r + 1))
                   .arg(kSessionColumns * r + 1)
                   .arg(kSessionColumns * (r + 1)),
               bandCaption, color::kDim);
    for (int c = 0; c < kSessionColumns; ++c) {
      const int right = sessionColumnRight(c);
      const int session = kSessionColumns * r + c + 1;
      drawTextAt(p, right - 72, top - 17, QStringLiteral("Q%1").arg(session), cellCaption, color::kFaint);
      drawHLine(p, right - 72, right + 12, top + 24, color::kGridStrong);
      drawUnit(p, right + 2, top + 1, kSmallDigitHeight, QString::fromUtf8("円"), unit, color::kDim);
    }
  }
}

// --- the totals over all tests -----------------------------------------------------------------

// A row's band starts a little above its digits; the band under the last row ends the table.
constexpr int totalBandTop(int row) { return totalRowTop(row) - 6; }

void drawTotalTable(QPainter& p) {
  // In the order of TotalRow.
  struct Row {
    const char* japanese;
    const char* english;
    const char* unit;
    bool latinUnit;
    bool net;
  };
  const Row rows[] = {
      {"テスト回数", "TESTS", "回", false, false},
      {"総収支", "PROFIT", "円", false, true},
      {"勝率", "WIN RATE", "%", true, true},
      {"勝ち", "WINS", "勝", false, true},
      {"負け", "LOSSES", "敗", false, true},
      {"引き分け", "EVENS", "分", false, true},
      {"プロフィットファクター", "PROFIT FACTOR", "×0.01", true, true},
      {"ペイオフレシオ", "PAYOFF RATIO", "×0.01", true, true},
      {"評価", "RATING", "/ 100", true, false},
  };
  static_assert(std::size(rows) == kTotalRowCount);
  drawPanel(p, QRectF(6, 1, 756, 404));
  drawTextAt(p, 20, 4, QStringLiteral("Total Result"), headingFont(13), color::kText);
  const QFont colTitle = headingFont(11);
  drawText(p, QRectF(kGrossColumn.divider + 10, 4, 210, 14), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("GROSS"),
           colTitle, color::kText);
  drawText(p, QRectF(kNetColumn.divider + 10, 4, 210, 14), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("NET"),
           colTitle, color::kText);
  const QFont jp = japaneseFont(14);
  const QFont en = headingFont(9, false);
  const QFont unit = japaneseFont(15);
  for (int k = 0; k < kTotalRowCount; ++k) {
    const int top = totalRowTop(k);
    const QRectF band(12, totalBandTop(k), 744, kTotalRowPitch);
    if (k % 2 == 0) {
      p.fillRect(band, QColor(0x17, 0x20, 0x2D));
    }
    drawTextAt(p, 28, top + 1, QString::fromUtf8(rows[k].japanese), jp, color::kSilver);
    drawTextAt(p, 29, top + 18, QString::fromUtf8(rows[k].english), en, color::kDim);
    const QFont unitFont = rows[k].latinUnit ? headingFont(12, false) : unit;
    const QString unitText = QString::fromUtf8(rows[k].unit);
    drawUnit(p, kGrossColumn.figureRight + 5, top, kMediumDigitHeight, unitText, unitFont);
    if (rows[k].net) drawUnit(p, kNetColumn.figureRight + 5, top, kMediumDigitHeight, unitText, unitFont);
  }
  for (int k = 1; k < kTotalRowCount; ++k) drawHLine(p, 12, 756, totalBandTop(k), color::kGrid);
  const int bottom = totalBandTop(kTotalRowCount);
  drawVLine(p, kGrossColumn.divider, 20, bottom, color::kGridStrong);
  drawVLine(p, kNetColumn.divider, 20, bottom, color::kGridStrong);
  drawText(p, QRectF(20, bottom + 3, 730, 14), Qt::AlignLeft | Qt::AlignVCenter,
           QString::fromUtf8("完了したテストの集計    GROSS: スプレッド差し引き前    NET: スプレッド差し引き後"),
           japaneseFont(10), color::kDim);
}

// --- the tables per pair and time scale --------------------------------------------------------

QString timeScaleEnglish(int scaleOrdinal) {
  static const char* const names[] = {"1 MIN", "5 MIN", "30 MIN", "1 HOUR", "6 HOURS", "1 DAY"};
  return QString::fromUtf8(names[scaleOrdinal]);
}

QString timeScaleJapanese(int scaleOrdinal) {
  return QString::fromStdString(
      candora::toCandleString(candora::toTimeStep(candora::fromOrdinal<candora::ScoreTimeScale>(scaleOrdinal))));
}

void drawPairTimeScaleGrid(QPainter& p, int tableLeft, const QString& title, const QString& caption,
                           const QString& legend) {
  const int right = tableLeft + kTableColumns * kTableColumnWidth;
  const int bottom = tableRowTop(kTableRows);
  drawPanel(p, QRectF(4, 2, 760, 406));
  drawTextAt(p, 16, 6, title, headingFont(13), color::kText);
  drawTextAt(p, 16, 24, caption, japaneseFont(11), color::kDim);
  // The column headings end two pixels above the table.
  constexpr int headTop = 5;
  for (int s = 0; s < kTableColumns; ++s) {
    const QRectF head(tableLeft + kTableColumnWidth * s, headTop, kTableColumnWidth, kTableTop - 2 - headTop);
    drawText(p, head.adjusted(0, 1, 0, -18), Qt::AlignCenter, timeScaleJapanese(s), japaneseFont(13), color::kText);
    drawText(p, head.adjusted(0, 20, 0, -2), Qt::AlignCenter, timeScaleEnglish(s), headingFont(9, false), color::kDim);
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
  drawText(p, QRectF(16, bottom + 1, 740, 13), Qt::AlignLeft | Qt::AlignVCenter, legend, japaneseFont(10), color::kDim);
}

// --- bar charts ----------------------------------------------------------------------------------

qreal percentY(int percent) { return barChartYOf(percent); }

// The plot runs from kPlotLeft to a little right of the view's last bar.
void drawBarChartFrame(QPainter& p, int plotRight, const QString& title, const QString& caption) {
  drawPanel(p, QRectF(4, 2, 760, 406));
  drawTextAt(p, 16, 6, title, headingFont(14), color::kText);
  const qreal w = QFontMetricsF(headingFont(14)).horizontalAdvance(title);
  drawTextAt(p, 16 + w + 10, 9, caption, japaneseFont(12), color::kDim);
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
  drawText(p, QRectF(16, kBarBottom + 46, 700, 14), Qt::AlignLeft | Qt::AlignVCenter,
           QString::fromUtf8("バーの高さ = 平均評価 (0〜100)    青の帯: 65超    赤の帯: 35未満"), japaneseFont(10),
           color::kDim);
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
  drawPairTimeScaleGrid(p, kRatingTableLeft, QStringLiteral("Rating"), QString::fromUtf8("平均評価 (0〜100)"),
                        QString::fromUtf8("青: 65超    赤: 35未満    空欄: テストなし・評価0"));
  return image;
}

QImage makeMaxProfitSheet(int scale) {
  QImage image = sheetCanvas(scale);
  QPainter p(&image);
  preparePainter(p);
  fillBackground(p, logicalRect(image));
  drawPairTimeScaleGrid(p, kProfitTableLeft, QStringLiteral("Max Profit"), QString::fromUtf8("最高収益額 (円)"),
                        QString::fromUtf8("1テストの総収支の最高額 (円)    空欄: 利益の出たテストなし"));
  return image;
}

QImage makePairBarsSheet(int scale) {
  QImage image = sheetCanvas(scale);
  QPainter p(&image);
  preparePainter(p);
  fillBackground(p, logicalRect(image));
  drawBarChartFrame(p, kPairLanes.plotRight(), QStringLiteral("Pair"), QString::fromUtf8("ペア別の平均評価"));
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
  drawBarChartFrame(p, kTimeScaleLanes.plotRight(), QStringLiteral("Time Scale"),
                    QString::fromUtf8("タイムスケール別の平均評価"));
  for (int i = 0; i < kTimeScaleLanes.count; ++i) {
    const int left = kTimeScaleLanes.left(i), right = kTimeScaleLanes.right(i);
    drawBarLane(p, left, right);
    const QRectF below(left - 8, kBarBottom + 5, right - left + 16, 16);
    drawText(p, below, Qt::AlignCenter, timeScaleJapanese(i), japaneseFont(13), color::kSilver);
    drawText(p, below.translated(0, 16), Qt::AlignCenter, timeScaleEnglish(i), headingFont(9, false), color::kDim);
  }
  return image;
}

QImage makeBarsAfterSheet(int scale) {
  QImage image = sheetCanvas(scale);
  QPainter p(&image);
  preparePainter(p);
  fillBackground(p, logicalRect(image));
  drawBarChartFrame(p, kBarsAfterLanes.plotRight(), QStringLiteral("Bar"),
                    QString::fromUtf8("予測先バー数ごとの平均評価"));
  for (int i = 0; i < kBarsAfterLanes.count; ++i) {
    const int left = kBarsAfterLanes.left(i), right = kBarsAfterLanes.right(i);
    drawBarLane(p, left, right);
    const QRectF below(left - 10, kBarBottom + 5, right - left + 20, 16);
    drawText(p, below, Qt::AlignCenter, QString::fromUtf8("%1 Bar 後").arg(10 * (i + 1)), japaneseFont(13),
             color::kSilver);
    drawText(p, below.translated(0, 16), Qt::AlignCenter, QString::fromUtf8("第%1〜%2問").arg(5 * i + 1).arg(5 * i + 5),
             japaneseFont(10), color::kDim);
  }
  return image;
}

}  // namespace pictures
