// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreViews.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "EdgeView.h"
#include "Bitmap32.h"
#include "Rounding.h"
#include "ScoreLayout.h"

namespace candora {

namespace sl = score_layout;

// These checks tie the layout tables to the data's counts. Changing a count without changing the
// layout stops the build instead of drawing out of place.
static_assert(sl::kSessionColumns * sl::kSessionRows == kSessionCount);
static_assert(sl::kTableRows == kPairCount && sl::kTableColumns == kScoreTimeScaleCount);
static_assert(sl::kPairLanes.count == kPairCount && sl::kTimeScaleLanes.count == kScoreTimeScaleCount &&
              sl::kBarsAfterLanes.count == kBarsAfterGroupCount);

namespace {

// A figure too large for the digit pictures' 32-bit input is shown at the limit rather than wrapped
// into a wrong number.
int32_t fitInt32(int64_t value) {
  // For example, 3,000,000,000 is shown as 2,147,483,647 rather than as the negative number a
  // plain cast would give.
  return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t money(float profit) { return fitInt32(moneyToDisplay(profit)); }
int32_t percent(float ratio) { return fitInt32(ratioToDisplay(ratio)); }

// The sign of a gain or loss is read from the exact value: a loss too small to show as a yen is still
// drawn as a loss.
DigitColor gainRow(float value) { return value >= 0.0f ? DigitColor::Gain : DigitColor::Loss; }

// Puts numbers and labels onto the canvas, blended, through one scratch picture. Positions are in
// the sheet's logical pixels; the writer places them at its scale.
class NumberWriter {
public:
  // Holds references only, so the canvas and the sheets' numbering must outlive the writer.
  NumberWriter(Bitmap32& canvas, const ScoreSheets& sheets)
      : canvas_(canvas), numbering_(sheets.numbering), scale_(sheets.scale) {}

  // Top-left corner at (x, y).
  void plain(int32_t x, int32_t y, int32_t value, DigitColor row, DigitSize size) {
    // scratch_ is overwritten by every call before it is drawn, so each writer holds at most one
    // picture at a time.
    numbering_.makeNumberBitmap(scratch_, value, row, size, scale_);
    // The bitmap is already made at scale_, so only the logical place is multiplied.
    scratch_.drawTo(canvas_, x * scale_, y * scale_);
  }
  void padded(int32_t x, int32_t y, int32_t value, int32_t digits, DigitColor row, DigitSize size) {
    numbering_.makePaddedNumberBitmap(scratch_, value, digits, row, size, scale_);
    scratch_.drawTo(canvas_, x * scale_, y * scale_);
  }
  void padded(sl::Place at, int32_t value, int32_t digits, DigitColor row, DigitSize size) {
    padded(at.x, at.y, value, digits, row, size);
  }
  // Ending at `right`, so that numbers of any length line up on their last digit.
  void plainEndingAt(int32_t right, int32_t top, int32_t value, DigitColor row, DigitSize size) {
    numbering_.makeNumberBitmap(scratch_, value, row, size, scale_);
    // The right edge is scaled first and the picture's width, already in device pixels, is then
    // taken off. Example: right 143 at scale 2 with a 40 px number gives x = 246.
    scratch_.drawTo(canvas_, right * scale_ - scratch_.width(), top * scale_);
  }
  // A picture made by `make` into the scratch bitmap, at the top-left corner of its box.
  template <typename Make>
  void picture(const Rect& box, Make make) {
    // `make` decides the scratch bitmap's size; the box supplies only its corner.
    make(scratch_);
    scratch_.drawTo(canvas_, box.left * scale_, box.top * scale_);
  }

private:
  Bitmap32& canvas_;
  const DigitNumbers& numbering_;
  int32_t scale_;
  Bitmap32 scratch_;
};

// Every view starts from a full copy of its sheet, so nothing from the previous drawing remains.
void startFrom(Bitmap32& canvas, const Bitmap32& sheet) { canvas.assign(sheet); }

// --- the latest test --------------------------------------------------------------------------------

void drawTestHeader(NumberWriter& w, const PracticeTest& t, const ScoreHistory& history, const PictureSet& images) {
  w.picture(sl::kPairLabelBox, [&](Bitmap32& b) { images.drawPairLabel(b, t.pair); });
  w.picture(sl::kTimeStepLabelBox, [&](Bitmap32& b) { images.drawTimeStepLabel(b, t.timeStep); });
  // The number the test has or will have among the complete ones: a finished test is already
  // counted, so the first test stays number 1 after its last answer, as the review calls it.
  const int32_t number = t.isComplete() ? history.completeTestCount() : history.completeTestCount() + 1;
  w.padded(sl::kTestNumberAt, number, sl::kTestNumberDigits, DigitColor::Neutral, DigitSize::Small);
}

void drawTestFigures(NumberWriter& w, const PracticeTest& t) {
  constexpr DigitColor neutral = DigitColor::Neutral;
  constexpr DigitSize size = DigitSize::Small;
  // The totals are right-aligned, and each is coloured by the sign of its exact value rather than
  // its rounded yen.
  w.plainEndingAt(sl::kGrossTotalRight, sl::kTotalsTop, money(t.gross.total), gainRow(t.gross.total), size);
  w.plainEndingAt(sl::kNetTotalRight, sl::kTotalsTop, money(t.net.total), gainRow(t.net.total), size);
  struct Counts {
    int32_t top;
    float rate;
    int32_t win, loss, even;
  };
  // The same four figures are drawn once at the gross row's top and once at the net row's top.
  for (const Counts& c :
       {Counts{sl::kGrossCountsTop, t.gross.winRate, t.gross.winCount, t.gross.lossCount, t.gross.evenCount},
        Counts{sl::kNetCountsTop, t.net.winRate, t.net.winCount, t.net.lossCount, t.net.evenCount}}) {
    w.padded(sl::kWinRateLeft, c.top, percent(c.rate), sl::kRateDigits, neutral, size);
    w.padded(sl::kWinsLeft, c.top, c.win, sl::kCountDigits, neutral, size);
    w.padded(sl::kLossesLeft, c.top, c.loss, sl::kCountDigits, neutral, size);
    w.padded(sl::kEvensLeft, c.top, c.even, sl::kCountDigits, neutral, size);
  }
  w.padded(sl::kGrossFactorLeft, sl::kFactorsTop, percent(t.gross.profitFactor), sl::kRateDigits, neutral, size);
  w.padded(sl::kNetFactorLeft, sl::kFactorsTop, percent(t.net.profitFactor), sl::kRateDigits, neutral, size);
  w.padded(sl::kEvaluationAt, percent(t.evaluation), sl::kRateDigits, neutral, size);
}

// Four lines of five, sessions 1 to 5 on the first; unanswered sessions stay blank.
void drawSessionProfits(NumberWriter& w, const PracticeTest& t, const ConversionTable& table) {
  // Sessions past the answered count stay blank, and k never passes kSessionCount even if more are
  // answered.
  const int answered = t.answeredCount();
  for (int k = 1; k <= answered && k <= kSessionCount; ++k) {
    // A session's profit is worked out through the history's conversion table at drawing time.
    const float profit = t.session(k).grossProfit(table);
    w.plainEndingAt(sl::sessionProfitRight(k), sl::sessionProfitTop(k), money(profit), gainRow(profit),
                    DigitSize::Small);
  }
}

// --- the tables per pair and time scale ---------------------------------------------------------------

DigitColor ratingRow(float average) {
  // Compared with the single-precision average as it is: 0.65 stored as a single lies just below 0.65.
  if (double(average) > 0.65) return DigitColor::Gain;
  // A value of exactly 0.35 stays neutral; only averages strictly outside 0.35..0.65 are coloured.
  if (double(average) < 0.35) return DigitColor::Loss;
  return DigitColor::Neutral;
}

template <typename Cell>
void forEachCell(const ScoreHistory& history, Cell cell) {
  // The callback receives the time scale s as the column and the pair p as the row; the cell is
  // looked up by pair first.
  for (int s = 0; s < kScoreTimeScaleCount; ++s)
    for (int p = 0; p < kPairCount; ++p) cell(s, p, history.pairRows[std::size_t(p)].timeScaleCells[std::size_t(s)]);
}

// --- bar charts -----------------------------------------------------------------------------------------

// The bar of lane i.
void drawBarAt(Bitmap32& canvas, const sl::BarLanes& lanes, int i, float evaluation, Color32 color, int32_t scale) {
  // Left, right and bottom are scaled here, but barTopOf already returns device pixels, so its
  // result is used as it is.
  fillRectBlended(
      canvas, Rect{lanes.left(i) * scale, barTopOf(evaluation, scale), lanes.right(i) * scale, sl::kBarBottom * scale},
      color);
}

}  // namespace

int32_t scoreScaleFor(double ratio, const PictureStore& images, const DigitNumbers& numbering) {
  // Example: a ratio of 1.5 with both 2× sets present gives 2, while a ratio of 2.0 without the
  // double digit sheet gives 1.
  return ratio > 1.0 && images.hasDoubleSet() && numbering.hasDoubleSheet() ? 2 : 1;
}

int32_t barTopOf(float evaluation, int32_t scale) {
  // Evaluation 1 maps to kBarTop (42) and 0 to kBarBottom (340). Example: 0.5 gives 50 %, and (100
  // - 50) × 2.98 + 42 = 191, which is 382 at scale 2. The scaling is done before rounding.
  return int32_t(roundHalfEven(sl::barChartYOf(double(evaluation) * 100.0) * scale));
}

const Bitmap32* sheetOf(ScoreView view, const PictureSet& images) {
  switch (view) {
    case ScoreView::TestResult: return &images.picture(Picture::Today);
    case ScoreView::TotalResult: return &images.picture(Picture::Total);
    case ScoreView::Rating: return &images.picture(Picture::Table);
    case ScoreView::MaxProfit: return &images.picture(Picture::MaxProfit);
    case ScoreView::Pair: return &images.picture(Picture::Pair);
    case ScoreView::TimeScale: return &images.picture(Picture::TimeStep);
    case ScoreView::Bar: return &images.picture(Picture::BarAfter);
    case ScoreView::Edge: return &images.picture(Picture::Edge);
  }
  // Reached only for a value outside the enumerators.
  return nullptr;
}

void drawTestResult(Bitmap32& canvas, ScoreHistory& history, const ScoreSheets& sheets) {
  // Dereferences the current test without a check, so the caller must make sure one exists.
  PracticeTest& t = *history.currentTestResult();
  // Recalculates the test before drawing, so the figures follow its latest answers; this is why
  // the history is not const here.
  t.calculate(history.conversionTable());
  startFrom(canvas, sheets.pictures().picture(Picture::Today));
  NumberWriter w(canvas, sheets);
  drawTestHeader(w, t, history, sheets.pictures());
  drawTestFigures(w, t);
  drawSessionProfits(w, t, history.conversionTable());
}

// Counts and money end at a column's figure edge, while ratios are padded to kRateDigits starting
// at ratioLeft.
void drawTotalResult(Bitmap32& canvas, const ScoreHistory& h, const ScoreSheets& sheets) {
  startFrom(canvas, sheets.pictures().picture(Picture::Total));
  NumberWriter w(canvas, sheets);
  // Every figure neutral, money too whatever its sign; gross on the left, net on the right.
  constexpr DigitColor row = DigitColor::Neutral;
  constexpr DigitSize size = DigitSize::Medium;
  using sl::TotalRow;
  const auto count = [&](const sl::TotalColumn& column, TotalRow r, int32_t value) {
    w.plainEndingAt(column.figureRight, sl::totalRowTop(r), value, row, size);
  };
  const auto ratio = [&](const sl::TotalColumn& column, TotalRow r, float value) {
    w.padded(column.ratioLeft(), sl::totalRowTop(r), percent(value), sl::kRateDigits, row, size);
  };
  // The test count appears only once, in the gross column.
  count(sl::kGrossColumn, TotalRow::Tests, h.testCount);
  for (const auto& [column, figures] : {std::pair{sl::kGrossColumn, &h.gross}, std::pair{sl::kNetColumn, &h.net}}) {
    count(column, TotalRow::Profit, money(figures->total));
    ratio(column, TotalRow::WinRate, figures->winRate);
    count(column, TotalRow::Wins, figures->winCount);
    count(column, TotalRow::Losses, figures->lossCount);
    count(column, TotalRow::Evens, figures->evenCount);
    ratio(column, TotalRow::ProfitFactor, figures->profitFactor);
    ratio(column, TotalRow::PayoffRatio, figures->payoffRatio);
  }
  // The evaluation is a single figure and sits in the gross column only.
  ratio(sl::kGrossColumn, TotalRow::Evaluation, h.evaluation);
}

void drawRating(Bitmap32& canvas, const ScoreHistory& history, const ScoreSheets& sheets) {
  startFrom(canvas, sheets.pictures().picture(Picture::Table));
  NumberWriter w(canvas, sheets);
  forEachCell(history, [&](int s, int p, const ScoreCell& cell) {
    const float a = cell.averageEvaluation();
    // A zero average leaves its cell blank instead of showing 0.
    if (!isNonZero(a)) return;
    w.plain(sl::ratingLeft(s), sl::tableFigureTop(p), percent(a), ratingRow(a), DigitSize::Small);
  });
}

void drawMaxProfit(Bitmap32& canvas, const ScoreHistory& history, const ScoreSheets& sheets) {
  startFrom(canvas, sheets.pictures().picture(Picture::MaxProfit));
  NumberWriter w(canvas, sheets);
  forEachCell(history, [&](int s, int p, const ScoreCell& cell) {
    // As for ratings, a zero profit leaves its cell blank.
    if (!isNonZero(cell.maxGrossTotal)) return;
    w.plainEndingAt(sl::profitRight(s), sl::tableFigureTop(p), money(cell.maxGrossTotal), DigitColor::Neutral,
                    DigitSize::Small);
  });
}

void drawPair(Bitmap32& canvas, const ScoreHistory& history, const ScoreSheets& sheets, Color32 barColor) {
  startFrom(canvas, sheets.pictures().picture(Picture::Pair));
  // Each lane shows a pair's total over all time scales.
  for (int i = 0; i < kPairCount; ++i) {
    drawBarAt(canvas, sl::kPairLanes, i, history.pairRows[std::size_t(i)].total.averageEvaluation(), barColor,
              sheets.scale);
  }
}

void drawTimeScale(Bitmap32& canvas, const ScoreHistory& history, const ScoreSheets& sheets, Color32 barColor) {
  startFrom(canvas, sheets.pictures().picture(Picture::TimeStep));
  // Each lane shows one time scale across all pairs.
  for (int i = 0; i < kScoreTimeScaleCount; ++i) {
    drawBarAt(canvas, sl::kTimeScaleLanes, i, history.allPairsRow.timeScaleCells[std::size_t(i)].averageEvaluation(),
              barColor, sheets.scale);
  }
}

void drawBar(Bitmap32& canvas, const ScoreHistory& history, const ScoreSheets& sheets, Color32 barColor) {
  startFrom(canvas, sheets.pictures().picture(Picture::BarAfter));
  for (int i = 0; i < kBarsAfterGroupCount; ++i) {
    drawBarAt(canvas, sl::kBarsAfterLanes, i, history.barsAfterEvaluation[std::size_t(i)], barColor, sheets.scale);
  }
}

void drawScoreView(ScoreView view, Bitmap32& canvas, ScoreHistory& history, const ScoreSheets& sheets, Color32 barColor,
                   const QuestionClosesReader& readCloses) {
  // Edge goes through drawEdge, which works its statistics out from the history. ScoreBoard
  // bypasses this case and draws from its cache instead.
  switch (view) {
    case ScoreView::TestResult: drawTestResult(canvas, history, sheets); break;
    case ScoreView::TotalResult: drawTotalResult(canvas, history, sheets); break;
    case ScoreView::Rating: drawRating(canvas, history, sheets); break;
    case ScoreView::MaxProfit: drawMaxProfit(canvas, history, sheets); break;
    case ScoreView::Pair: drawPair(canvas, history, sheets, barColor); break;
    case ScoreView::TimeScale: drawTimeScale(canvas, history, sheets, barColor); break;
    case ScoreView::Bar: drawBar(canvas, history, sheets, barColor); break;
    case ScoreView::Edge: drawEdge(canvas, history, sheets, readCloses); break;
  }
}

}  // namespace candora
