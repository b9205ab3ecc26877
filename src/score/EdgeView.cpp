// SPDX-License-Identifier: GPL-3.0-or-later
#include "EdgeView.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "EdgeLayout.h"
#include "EdgeTexts.h"
#include "Bitmap32.h"
#include "Rounding.h"

namespace candora {

namespace el = edge_layout;

namespace {

// The figures are digits beside the sheet's captions; a proportional face reads best for them.
const char* const kFigureFont = "DejaVu Sans";
constexpr int32_t kFigureSize = 9;        // 12 pixels
constexpr int32_t kLargeFigureSize = 20;  // 27 pixels
constexpr int32_t kVerdictSize = 10;

constexpr Color32 kFigureColor = Color32(0xFFE8ECF2);
constexpr Color32 kFaintColor = Color32(0xFF8692A4);
constexpr Color32 kGainColor = Color32(0xFF62B0FF);  // blue and red as the digit pictures mark a gain and a loss
constexpr Color32 kLossColor = Color32(0xFFFF6262);
constexpr Color32 kYourBarColor = Color32(0xB0FD9F4C);      // the user's own rate: the orange of the menu's selection
constexpr Color32 kBaselineBarColor = Color32(0x908692A4);  // the rules: slate
constexpr Color32 kSpeedBarColor = Color32(0xA062B0FF);
constexpr Color32 kWhiskerColor = Color32(0xFFFFFFFF);
constexpr Color32 kEvaluationDotColor = Color32(0xE062B0FF);
constexpr Color32 kEvaluationLineColor = Color32(0x7062B0FF);
constexpr Color32 kAverageLineColor = Color32(0xFFFD9F4C);
constexpr Color32 kSkillColor = Color32(0xFF3CD05A);
constexpr Color32 kUndecidedColor = Color32(0xFFFFC857);
constexpr Color32 kNoCallsColor = Color32(0xFFC0C0C0);

std::string withThousands(const std::string& digits) {
  const std::size_t start = !digits.empty() && (digits[0] == '-' || digits[0] == '+') ? 1 : 0;
  std::string grouped = digits.substr(0, start);
  for (std::size_t i = start; i < digits.size(); ++i) {
    if (i > start && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string withOneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string keyOf(EdgeStrategy strategy) { return "baselines." + edgeStrategyKey(strategy); }
std::string keyOfThird(int third) { return "speedThirds." + std::to_string(third); }

// Places of the layout, in the sheet's logical pixels, in the canvas's pixels at a scale.
Rect scaled(const Rect& r, int32_t scale) {
  return Rect{r.left * scale, r.top * scale, r.right * scale, r.bottom * scale};
}

// A line `scale` pixels thick: parallel copies moved across the line's run, so that no pixel is
// blended twice. (x1, y1) to (x2, y2) is its top or left edge, in canvas pixels.
void drawThickLine(Bitmap32& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color32 color, int32_t scale) {
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  for (int32_t k = 0; k < scale; ++k) {
    canvas.drawLine(x1 + (steep ? k : 0), y1 + (steep ? 0 : k), x2 + (steep ? k : 0), y2 + (steep ? 0 : k), color,
                    true);
  }
}

// Writes figures onto the canvas and keeps what it wrote. Places are logical; the writer draws them
// at its scale, in fonts as many times larger, and records what it drew in canvas pixels.
class FigureWriter {
public:
  FigureWriter(Bitmap32& canvas, EdgeDrawing& drawn, int32_t scale) : canvas_(canvas), drawn_(drawn), scale_(scale) {}

  int32_t scale() const { return scale_; }

  void leftAt(int32_t left, int32_t top, const std::string& key, double value, const std::string& text,
              Color32 color = kFigureColor, int32_t size = kFigureSize) {
    write(left * scale_, top, key, value, text, color, size);
  }
  void rightAt(int32_t right, int32_t top, const std::string& key, double value, const std::string& text,
               Color32 color = kFigureColor, int32_t size = kFigureSize) {
    canvas_.setFont(kFigureFont, size);
    write(right * scale_ - canvas_.textWidth(text), top, key, value, text, color, size);
  }
  // Marks that are no figures (a dash where there is no rate, the first test's place on the axis):
  // drawn, not recorded.
  void mark(int32_t right, int32_t top, const std::string& text, int32_t size = kFigureSize) {
    canvas_.setFont(kFigureFont, size);
    canvas_.renderText(right * scale_ - canvas_.textWidth(text), top * scale_, text, kFaintColor);
  }
  void markAt(int32_t left, int32_t top, const std::string& text) {
    canvas_.setFont(kFigureFont, kFigureSize);
    canvas_.renderText(left * scale_, top * scale_, text, kFaintColor);
  }
  void bar(const std::string& key, double value, const Rect& rect, Color32 color) {
    const Rect drawn = scaled(rect, scale_);
    fillRectBlended(canvas_, drawn, color);
    drawn_.bars.push_back({key, value, drawn});
  }

private:
  // `left` in canvas pixels, `top` logical.
  void write(int32_t left, int32_t top, const std::string& key, double value, const std::string& text, Color32 color,
             int32_t size) {
    top *= scale_;
    canvas_.setFont(kFigureFont, size);
    canvas_.renderText(left, top, text, color);
    drawn_.figures.push_back(
        {key, value, text, Rect{left, top, left + canvas_.textWidth(text), top + canvas_.textHeight(text)}});
  }

  Bitmap32& canvas_;
  EdgeDrawing& drawn_;
  int32_t scale_;
};

Color32 moneyColor(float value) { return value >= 0.0f ? kGainColor : kLossColor; }

// --- title and call rate ------------------------------------------------------------------------

void drawCounts(FigureWriter& w, const EdgeStatistics& edge) {
  w.rightAt(el::kTestCountBox.right, el::kTestCountBox.top, "testCount", edge.testCount,
            formatEdgeCount(edge.testCount));
  w.rightAt(el::kQuestionCountBox.right, el::kQuestionCountBox.top, "questionCount", edge.questionCount,
            formatEdgeCount(edge.questionCount));
}

void drawPair(FigureWriter& w, el::FigureRow row, const std::string& firstKey, double first,
              const std::string& firstText, const std::string& secondKey, double second,
              const std::string& secondText) {
  const int32_t top = el::figureRowTop(row);
  w.rightAt(el::kFirstFigureRight, top, firstKey, first, firstText);
  w.rightAt(el::kSecondFigureRight, top, secondKey, second, secondText);
}

void drawWhiskers(Bitmap32& canvas, FigureWriter& w, const CallRate& calls) {
  const int32_t low = el::kCallRateScale.xOf(calls.wilsonLow());
  const int32_t high = el::kCallRateScale.xOf(calls.wilsonHigh());
  const int32_t middle = (el::kCallRateBarTop + el::kCallRateBarBottom) / 2;
  const int32_t s = w.scale();
  // The line's last pixel is a whole logical pixel wide too.
  drawThickLine(canvas, low * s, middle * s, high * s + s - 1, middle * s, kWhiskerColor, s);
  w.bar("calls.wilsonLow", calls.wilsonLow(), Rect{low, el::kWhiskerTop, low + 2, el::kWhiskerBottom}, kWhiskerColor);
  w.bar("calls.wilsonHigh", calls.wilsonHigh(), Rect{high - 1, el::kWhiskerTop, high + 1, el::kWhiskerBottom},
        kWhiskerColor);
}

void drawCallRate(Bitmap32& canvas, FigureWriter& w, const EdgeStatistics& edge) {
  const CallRate& c = edge.calls;
  drawPair(w, el::FigureRow::WinsLosses, "calls.winCount", c.winCount, formatEdgeCount(c.winCount), "calls.lossCount",
           c.lossCount, formatEdgeCount(c.lossCount));
  drawPair(w, el::FigureRow::EvenStay, "calls.evenCount", c.evenCount, formatEdgeCount(c.evenCount), "calls.stayCount",
           c.stayCount, formatEdgeCount(c.stayCount));
  if (!c.hasRate()) {
    w.mark(el::kRateBox.left + 30, el::kRateBox.top, "—", kLargeFigureSize);
    return;
  }
  w.leftAt(el::kRateBox.left, el::kRateBox.top, "calls.rate", c.rate(), formatEdgeRate(c.rate()), kFigureColor,
           kLargeFigureSize);
  drawPair(w, el::FigureRow::Interval, "calls.wilsonLow", c.wilsonLow(), formatEdgeRate(c.wilsonLow()),
           "calls.wilsonHigh", c.wilsonHigh(), formatEdgeRate(c.wilsonHigh()));
  // Summed term by term over every possible number of wins: asked once.
  const double chance = c.coinFlipProbability();
  w.rightAt(el::kSecondFigureRight, el::figureRowTop(el::FigureRow::CoinFlip), "calls.coinFlipProbability", chance,
            formatEdgeChance(chance));
  w.bar("calls.rate", c.rate(),
        Rect{el::kCallRateScale.left, el::kCallRateBarTop, el::kCallRateScale.xOf(c.rate()), el::kCallRateBarBottom},
        kYourBarColor);
  drawWhiskers(canvas, w, c);
}

// --- baselines and speed ------------------------------------------------------------------------

void drawBaselines(FigureWriter& w, const EdgeStatistics& edge) {
  for (int i = 0; i < kEdgeStrategyCount; ++i) {
    const BaselineRow& row = edge.baselines[std::size_t(i)];
    const std::string key = keyOf(row.strategy);
    const int32_t top = el::baselineRowTop(i);
    if (row.calls.hasRate()) {
      const double rate = row.calls.rate();
      w.rightAt(el::kBaselineRateRight, top + el::kBaselineTextInset, key + ".calls.rate", rate, formatEdgeRate(rate));
      const int32_t barTop = top + el::kBaselineBarInset;
      w.bar(key + ".calls.rate", rate,
            Rect{el::kBaselineScale.left, barTop, el::kBaselineScale.xOf(rate), barTop + el::kBaselineBarHeight},
            row.strategy == EdgeStrategy::User ? kYourBarColor : kBaselineBarColor);
    } else {
      w.mark(el::kBaselineRateRight, top + el::kBaselineTextInset, "—");
    }
    if (row.questionCount > 0) {
      w.rightAt(el::kBaselineNetRight, top + el::kBaselineTextInset, key + ".netTotal", row.netTotal,
                formatEdgeMoney(row.netTotal), moneyColor(row.netTotal));
    } else {
      w.mark(el::kBaselineNetRight, top + el::kBaselineTextInset, "—");
    }
  }
  const BaselineRow& momentum = edge.baseline(EdgeStrategy::Momentum);
  w.rightAt(el::kSkippedBox.right, el::kSkippedBox.top, keyOf(EdgeStrategy::Momentum) + ".skippedCount",
            momentum.skippedCount, formatEdgeCount(momentum.skippedCount));
}

void drawSpeedThirds(FigureWriter& w, const EdgeStatistics& edge) {
  for (int i = 0; i < 3; ++i) {
    const SpeedThird& third = edge.speedThirds[std::size_t(i)];
    const std::string key = keyOfThird(i);
    const int32_t top = el::speedRowTop(i);
    const int32_t textTop = top + el::kSpeedTextInset;
    w.rightAt(el::kSpeedCallsRight, textTop, key + ".calls.callCount", third.calls.callCount(),
              formatEdgeCount(third.calls.callCount()));
    if (!third.calls.hasRate()) continue;
    w.rightAt(el::kSpeedFastestRight, textTop, key + ".fastestSeconds", third.fastestSeconds,
              formatEdgeSeconds(third.fastestSeconds));
    w.rightAt(el::kSpeedSlowestRight, textTop, key + ".slowestSeconds", third.slowestSeconds,
              formatEdgeSeconds(third.slowestSeconds));
    const double rate = third.calls.rate();
    w.rightAt(el::kSpeedRateRight, textTop, key + ".calls.rate", rate, formatEdgeRate(rate));
    const int32_t barTop = top + el::kSpeedBarInset;
    w.bar(key + ".calls.rate", rate,
          Rect{el::kSpeedScale.left, barTop, el::kSpeedScale.xOf(rate), barTop + el::kSpeedBarHeight}, kSpeedBarColor);
  }
}

// --- progress -----------------------------------------------------------------------------------

// The first and the latest test sit a dot's width inside the plot's ends, so that their dots show whole.
constexpr int32_t kProgressInset = 3;

int32_t progressXOf(std::size_t index, std::size_t count) {
  const int32_t first = el::kProgressPlot.left + kProgressInset;
  if (count < 2) return first;
  const double step = double(el::kProgressPlot.width() - 1 - 2 * kProgressInset) / double(count - 1);
  return first + int32_t(std::lround(double(index) * step));
}

void drawProgressLines(Bitmap32& canvas, const std::vector<ProgressPoint>& points, int32_t s) {
  const std::size_t n = points.size();
  for (std::size_t i = 1; i < n; ++i) {
    drawThickLine(canvas, s * progressXOf(i - 1, n), s * el::progressYOf(points[i - 1].evaluation),
                  s * progressXOf(i, n), s * el::progressYOf(points[i].evaluation), kEvaluationLineColor, s);
  }
  for (std::size_t i = 1; i < n; ++i) {
    const int32_t x1 = s * progressXOf(i - 1, n), y1 = s * el::progressYOf(points[i - 1].movingAverage);
    const int32_t x2 = s * progressXOf(i, n), y2 = s * el::progressYOf(points[i].movingAverage);
    // Two logical pixels thick, so that the average stands out from the tests' own line.
    drawThickLine(canvas, x1, y1, x2, y2, kAverageLineColor, s);
    drawThickLine(canvas, x1, y1 + s, x2, y2 + s, kAverageLineColor, s);
  }
  if (n == 1) {
    const int32_t x = progressXOf(0, 1), y = el::progressYOf(points[0].movingAverage);
    fillRectBlended(canvas, scaled(Rect{x - 3, y, x + 4, y + 2}, s), kAverageLineColor);
  }
  // Few tests get a dot each, over the average so that none hides under it; many would only blur
  // into a band, where the line between them already shows each test.
  if (n * 4 > std::size_t(el::kProgressPlot.width())) return;
  const int32_t radius = n * 10 <= std::size_t(el::kProgressPlot.width()) ? 2 : 1;
  for (std::size_t i = 0; i < n; ++i) {
    const int32_t x = progressXOf(i, n), y = el::progressYOf(points[i].evaluation);
    fillRectBlended(canvas, scaled(Rect{x - radius, y - radius, x + radius + 1, y + radius + 1}, s),
                    kEvaluationDotColor);
  }
}

void drawProgress(Bitmap32& canvas, FigureWriter& w, const EdgeStatistics& edge) {
  const std::vector<ProgressPoint>& points = edge.progress;
  if (points.empty()) return;
  drawProgressLines(canvas, points, w.scale());
  const ProgressPoint& last = points.back();
  const std::string key = "progress." + std::to_string(points.size() - 1);
  // The axis counts the complete tests: the first at the left end, the latest at the right.
  w.markAt(el::kProgressPlot.left, el::kProgressAxisTop, "1");
  w.rightAt(el::kProgressPlot.right, el::kProgressAxisTop, "testCount", edge.testCount, formatEdgeCount(edge.testCount),
            kFaintColor);
  w.rightAt(el::kLatestEvaluationBox.right, el::kLatestEvaluationBox.top, key + ".evaluation", last.evaluation,
            formatEdgeEvaluation(last.evaluation));
  w.rightAt(el::kLatestAverageBox.right, el::kLatestAverageBox.top, key + ".movingAverage", last.movingAverage,
            formatEdgeEvaluation(last.movingAverage));
}

// --- verdict ------------------------------------------------------------------------------------

Color32 verdictColor(EdgeVerdict verdict) {
  switch (verdict) {
    case EdgeVerdict::SkillShown: return kSkillColor;
    case EdgeVerdict::NotYetDistinguishable: return kUndecidedColor;
    case EdgeVerdict::NoCalls: break;
  }
  return kNoCallsColor;
}

void drawVerdict(Bitmap32& canvas, const EdgeStatistics& edge, EdgeDrawing& drawn, int32_t s) {
  drawn.verdictHeading = edgeVerdictHeading(edge.verdict);
  drawn.verdictDetail = edgeVerdictDetail(edge);
  const Color32 color = verdictColor(edge.verdict);
  // Both in the chart's gothic, which writes either language. Unsmoothed at 1× like the chart; at 2×
  // its glyphs have the pixels to be smoothed.
  canvas.setFont(kDefaultFontName, kVerdictSize);
  canvas.renderText(s * el::kVerdictTextLeft, s * (el::kVerdictTextTop - 1), drawn.verdictHeading, color, s > 1);
  const int32_t left = s * el::kVerdictTextLeft + canvas.textWidth(drawn.verdictHeading) + s * 8;
  const int32_t room = s * (el::kVerdictBand.right - 8) - left;
  // The detail is one line beside it; a long one steps down a size or two rather than run out of
  // its band.
  int32_t size = kVerdictSize - 1;
  canvas.setFont(kDefaultFontName, size);
  while (canvas.textWidth(drawn.verdictDetail) > room && size > kVerdictSize - 3)
    canvas.setFont(kDefaultFontName, --size);
  canvas.renderText(left, s * (el::kVerdictTextTop + 1 + (kVerdictSize - 1 - size)), drawn.verdictDetail, kFaintColor,
                    s > 1);
}

}  // namespace

std::string formatEdgeRate(double rate) { return withOneDecimal(rate * 100.0) + "%"; }

std::string formatEdgeChance(double probability) {
  if (probability < 0.0005) return "<0.1%";
  return withOneDecimal(probability * 100.0) + "%";
}

std::string formatEdgeCount(int64_t count) { return withThousands(std::to_string(count)); }

std::string formatEdgeMoney(float netTotal) {
  const int64_t yen = moneyToDisplay(netTotal);
  return withThousands((yen > 0 ? "+" : "") + std::to_string(yen));
}

std::string formatEdgeSeconds(double seconds) { return withOneDecimal(seconds); }

std::string formatEdgeEvaluation(double evaluation) { return std::to_string(roundHalfEven(evaluation * 100.0)); }

EdgeDrawing drawEdgeStatistics(Bitmap32& canvas, const EdgeStatistics& edge, const Bitmap32& sheet, int32_t scale) {
  canvas.assign(sheet);
  canvas.setFontScale(scale);
  EdgeDrawing drawn;
  drawVerdict(canvas, edge, drawn, scale);
  // No complete test, no figure: a row of zeros would read as a result.
  if (edge.testCount == 0) return drawn;
  FigureWriter w(canvas, drawn, scale);
  drawCounts(w, edge);
  drawCallRate(canvas, w, edge);
  drawBaselines(w, edge);
  drawSpeedThirds(w, edge);
  drawProgress(canvas, w, edge);
  return drawn;
}

EdgeDrawing drawEdge(Bitmap32& canvas, const ScoreHistory& history, const ScoreSheets& sheets,
                     const QuestionClosesReader& readCloses) {
  const EdgeStatistics edge =
      calculateEdgeStatistics(history.results(), history.conversionTable(), readCloses, history.kindFilter());
  return drawEdgeStatistics(canvas, edge, sheets.pictures().picture(Picture::Edge), sheets.scale);
}

}  // namespace candora
