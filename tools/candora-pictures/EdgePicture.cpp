// The Edge sheet: the captions, scales and units of the luck-or-skill view. The view writes its
// figures and bars into the boxes of EdgeLayout.h; everything here is placed around them.
#include <QFontMetricsF>

#include "PictureKit.h"
#include "Pictures.h"
#include "EdgeLayout.h"

namespace pictures {

namespace {

using namespace candora::edge_layout;

QRectF toRectF(const candora::Rect& r) { return QRectF(r.left, r.top, r.width(), r.height()); }

// Text ending at `right`, vertically centred on a figure row of the given height.
void drawRightAligned(QPainter& p, qreal right, qreal top, qreal height, const QString& text, const QFont& font,
                      const QColor& c = color::kDim) {
  drawText(p, QRectF(right - 300, top, 300, height), Qt::AlignRight | Qt::AlignVCenter, text, font, c);
}

void drawLeftAligned(QPainter& p, qreal left, qreal top, qreal height, const QString& text, const QFont& font,
                     const QColor& c = color::kDim) {
  drawText(p, QRectF(left, top, 400, height), Qt::AlignLeft | Qt::AlignVCenter, text, font, c);
}

// A separator ("–", "/") centred between the first and the second figure of a row.
void drawSeparator(QPainter& p, qreal top, const QString& text) {
  drawText(p, QRectF(kFirstFigureRight + 2, top, 16, kFigureHeight), Qt::AlignCenter, text, headingFont(11, false),
           color::kDim);
}

// The lane a rate bar lies in, with faint lines at 0, 25, 75 and 100% and a stronger one at 50%,
// the rate of a coin.
void drawRateLane(QPainter& p, const RateScale& scale, qreal top, qreal bottom) {
  p.fillRect(QRectF(scale.left, top, scale.right - scale.left, bottom - top), QColor(0xFF, 0xFF, 0xFF, 10));
  for (const int percent : {0, 25, 75, 100}) drawVLine(p, scale.xOf(percent / 100.0), top, bottom, color::kGrid);
}

void drawCoinLine(QPainter& p, const RateScale& scale, qreal top, qreal bottom) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0, 200), 1, Qt::DashLine));
  const qreal x = scale.xOf(0.5);
  p.drawLine(QPointF(x, top), QPointF(x, bottom));
  p.restore();
}

void drawTitle(QPainter& p) {
  drawHeading(p, 16, 5, QStringLiteral("Edge"),
              QString::fromUtf8("運か実力か ・ 完了したテストの予測を偶然と単純なルールに比べます"), 15, 12);
  const QFont caption = japaneseFont(12);
  drawRightAligned(p, kTestCountBox.left - 6, kTestCountBox.top, kTestCountBox.height(),
                   QString::fromUtf8("完了テスト"), caption, color::kSilver);
  drawRightAligned(p, kQuestionCountBox.left - 6, kQuestionCountBox.top, kQuestionCountBox.height(),
                   QString::fromUtf8("問題"), caption, color::kSilver);
  drawLeftAligned(p, kTestCountBox.right + 3, kTestCountBox.top, kTestCountBox.height(), QString::fromUtf8("回"),
                  caption, color::kDim);
  drawLeftAligned(p, kQuestionCountBox.right + 3, kQuestionCountBox.top, kQuestionCountBox.height(),
                  QString::fromUtf8("問"), caption, color::kDim);
}

void drawCallRatePanel(QPainter& p) {
  drawPanel(p, toRectF(kCallRatePanel));
  drawHeading(p, 16, 34, QStringLiteral("Call rate"), QString::fromUtf8("的中率 = 勝ち ÷ (勝ち + 負け)"), 13, 11);
  drawTextAt(p, kRateBox.left + 2, kRateBox.bottom + 2, QStringLiteral("YOUR CALLS"), headingFont(9, false),
             color::kFaint);

  const QFont caption = japaneseFont(12);
  const QFont small = headingFont(9, false);
  struct Row {
    FigureRow row;
    const char* japanese;
    const char* english;
    const char* separator;
  };
  const Row rows[] = {{FigureRow::Interval, "95%区間", "interval", "–"},
                      {FigureRow::CoinFlip, "偶然で届く確率", "coin flips", nullptr},
                      {FigureRow::WinsLosses, "勝ち / 負け", "calls", "/"},
                      {FigureRow::EvenStay, "引分 / 見送り", "not calls", "/"}};
  for (const Row& r : rows) {
    const int top = figureRowTop(r.row);
    const qreal w = drawTextAt(p, kFigureCaptionLeft, top, QString::fromUtf8(r.japanese), caption, color::kSilver);
    drawTextAt(p, kFigureCaptionLeft + w + 5, top + 3, QString::fromUtf8(r.english), small, color::kFaint);
    if (r.separator) drawSeparator(p, top, QString::fromUtf8(r.separator));
  }
  drawHLine(p, 14, 370, kFigureRowsBottom + 2, color::kGrid);

  drawRateLane(p, kCallRateScale, kCallRateBarTop, kCallRateBarBottom);
  drawCoinLine(p, kCallRateScale, kWhiskerTop - 6, kWhiskerBottom + 2);
  const QFont tick = headingFont(9, false);
  for (const int percent : {0, 25, 50, 75, 100}) {
    const qreal x = kCallRateScale.xOf(percent / 100.0);
    const QString label = percent == 50 ? QString::fromUtf8("50% 偶然") : QStringLiteral("%1%").arg(percent);
    const QFont& f = percent == 50 ? japaneseFont(10) : tick;
    drawText(p, QRectF(x - 40, kCallRateTickTop, 80, 13), Qt::AlignCenter, label, f,
             percent == 50 ? color::kSilver : color::kFaint);
  }
  // What the marks mean, under the scale.
  drawTextAt(p, 16, 177, QString::fromUtf8("棒: 的中率    ひげ: 95%区間    破線: 偶然 (50%)"), japaneseFont(10),
             color::kDim);
}

void drawBaselinePanel(QPainter& p) {
  drawPanel(p, toRectF(kBaselinePanel));
  drawHeading(p, kBaselineNameLeft, 34, QStringLiteral("Baselines"),
              QString::fromUtf8("同じ問題を単純なルールで答えると"), 13, 11);
  const int captionTop = 53;
  const QFont caption = japaneseFont(11);
  drawTextAt(p, kBaselineNameLeft, captionTop, QString::fromUtf8("答え方"), caption, color::kDim);
  const QFont tick = headingFont(9, false);
  for (const int percent : {0, 50, 100}) {
    const qreal x = kBaselineScale.xOf(percent / 100.0);
    drawText(p, QRectF(x - 20, captionTop + 1, 40, 13), Qt::AlignCenter, QStringLiteral("%1%").arg(percent), tick,
             percent == 50 ? color::kSilver : color::kFaint);
  }
  drawRightAligned(p, kBaselineRateRight, captionTop, 14, QString::fromUtf8("的中率"), caption);
  drawRightAligned(p, kBaselineNetRight, captionTop, 14, QString::fromUtf8("純収支 円"), caption);

  const char* const names[] = {"You", "Always LONG", "Always SHORT", "Momentum", "Contrarian"};
  const int rowsBottom = baselineRowTop(5);
  for (int i = 0; i < 5; ++i) {
    const int top = baselineRowTop(i);
    if (i == 0)
      p.fillRect(QRectF(kBaselinePanel.left + 4, top, kBaselinePanel.width() - 8, kBaselineRowHeight),
                 QColor(0xFD, 0x9F, 0x4C, 26));
    drawLeftAligned(p, kBaselineNameLeft, top, kBaselineRowHeight, QString::fromUtf8(names[i]), headingFont(11, i == 0),
                    i == 0 ? color::kText : color::kSilver);
    p.fillRect(QRectF(kBaselineScale.left, top + kBaselineBarInset, kBaselineScale.right - kBaselineScale.left,
                      kBaselineBarHeight),
               QColor(0xFF, 0xFF, 0xFF, 10));
  }
  for (int i = 1; i < 5; ++i)
    drawHLine(p, kBaselinePanel.left + 6, kBaselinePanel.right - 6, baselineRowTop(i), color::kGrid);
  for (const int percent : {0, 100})
    drawVLine(p, kBaselineScale.xOf(percent / 100.0), kBaselineRowTop, rowsBottom, color::kGrid);
  drawCoinLine(p, kBaselineScale, kBaselineRowTop, rowsBottom);
  drawLeftAligned(p, kSkippedBox.right + 4, kSkippedBox.top, kSkippedBox.height(),
                  QString::fromUtf8("問は価格データがなく Momentum・Contrarian から除外"), japaneseFont(10));
}

void drawVerdictBand(QPainter& p) {
  drawPanel(p, toRectF(kVerdictBand), color::kPanelRaised, color::kGridStrong, 4);
  drawLeftAligned(p, kVerdictCaptionLeft, kVerdictBand.top, kVerdictBand.height(), QString::fromUtf8("判定"),
                  japaneseFont(13, true), color::kSilver);
  drawVLine(p, kVerdictTextLeft - 8, kVerdictBand.top + 4, kVerdictBand.bottom - 4, color::kGridStrong);
}

void drawSpeedPanel(QPainter& p) {
  drawPanel(p, toRectF(kSpeedPanel));
  drawHeading(p, 16, 228, QStringLiteral("Speed"), QString::fromUtf8("回答の速さで3等分した的中率"), 13, 11);
  const int captionTop = 253;
  const QFont caption = japaneseFont(11);
  drawRightAligned(p, kSpeedSlowestRight + 10, captionTop, 14, QString::fromUtf8("回答時間 (秒)"), caption);
  drawRightAligned(p, kSpeedCallsRight, captionTop, 14, QString::fromUtf8("件数"), caption);
  // Only the coin's 50%: the scale is too short for more labels beside the count.
  drawText(p, QRectF(kSpeedScale.xOf(0.5) - 20, captionTop + 1, 40, 13), Qt::AlignCenter, QStringLiteral("50%"),
           headingFont(9, false), color::kSilver);
  drawRightAligned(p, kSpeedRateRight, captionTop, 14, QString::fromUtf8("的中率"), caption);

  const char* const english[] = {"Fast", "Middle", "Slow"};
  const char* const japanese[] = {"速い 1/3", "中間 1/3", "遅い 1/3"};
  for (int i = 0; i < 3; ++i) {
    const int top = speedRowTop(i);
    drawTextAt(p, kSpeedNameLeft, top, QString::fromUtf8(english[i]), headingFont(11), color::kSilver);
    drawTextAt(p, kSpeedNameLeft, top + 15, QString::fromUtf8(japanese[i]), japaneseFont(10), color::kDim);
    // "fastest – slowest s"
    drawText(p, QRectF(kSpeedFastestRight, top, kSpeedSlowestRight - kSpeedFastestRight - 26, kFigureHeight),
             Qt::AlignCenter, QString::fromUtf8("–"), headingFont(11, false), color::kDim);
    drawLeftAligned(p, kSpeedSlowestRight + 2, top, kFigureHeight, QStringLiteral("s"), headingFont(11, false));
    p.fillRect(QRectF(kSpeedScale.left, top + kSpeedBarInset, kSpeedScale.right - kSpeedScale.left, kSpeedBarHeight),
               QColor(0xFF, 0xFF, 0xFF, 10));
    if (i > 0) drawHLine(p, 14, 370, top - 6, color::kGrid);
  }
  drawCoinLine(p, kSpeedScale, speedRowTop(0) - 2, speedRowTop(3) - 12);
  drawTextAt(p, 16, 383, QString::fromUtf8("同じ回答時間は同じ組 (境目で並んだら速い組へ)"), japaneseFont(10),
             color::kDim);
}

void drawProgressPanel(QPainter& p) {
  drawPanel(p, toRectF(kProgressPanel));
  drawHeading(p, 394, 228, QStringLiteral("Progress"), QString::fromUtf8("テストごとの評価と10回移動平均"), 13, 11);
  const QRectF plot = toRectF(kProgressPlot);
  p.fillRect(plot, QColor(0xFF, 0xFF, 0xFF, 8));
  const QFont tick = headingFont(9, false);
  for (const int value : {0, 25, 50, 75, 100}) {
    const int y = progressYOf(value / 100.0);
    drawHLine(p, kProgressPlot.left, kProgressPlot.right - 1, y + 0.5,
              value == 50 ? QColor(0x6A, 0x7A, 0x92) : color::kGrid);
    drawText(p, QRectF(kProgressPlot.left - 34, y - 7, 28, 14), Qt::AlignRight | Qt::AlignVCenter,
             QString::number(value), tick, value == 50 ? color::kSilver : color::kFaint);
  }
  drawText(p, QRectF(kProgressPlot.left, kProgressAxisTop, kProgressPlot.width(), 13), Qt::AlignCenter,
           QString::fromUtf8("テスト (古い順 →)"), japaneseFont(10), color::kDim);

  // Legend: a dot for each test, a line for the average; the latest of both.
  const int legendTop = kLatestEvaluationBox.top;
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(color::kLightBlue);
  p.drawEllipse(QPointF(398, legendTop + 7.5), 2.5, 2.5);
  p.restore();
  drawTextAt(p, 405, legendTop + 1, QString::fromUtf8("評価"), japaneseFont(11), color::kDim);
  drawHLine(p, 446, 462, legendTop + 7.5, QColor(0xFD, 0x9F, 0x4C), 2);
  drawTextAt(p, 467, legendTop + 1, QString::fromUtf8("10回平均"), japaneseFont(11), color::kDim);
  drawRightAligned(p, kLatestEvaluationBox.left - 4, legendTop, kLatestEvaluationBox.height(),
                   QString::fromUtf8("最新の評価"), japaneseFont(11));
  drawRightAligned(p, kLatestAverageBox.left - 4, legendTop, kLatestAverageBox.height(), QString::fromUtf8("平均"),
                   japaneseFont(11));
}

}  // namespace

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
