// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where everything of the Edge view sits, in pixels of its 768 × 410 sheet. The sheet (drawn by
// candora-pictures) puts its captions, scales and units around these boxes and the view writes its
// figures and bars into them, so both read the places from here and a number always lands beside
// its caption.

#include <cstdint>

#include "Bitmap32.h"

namespace candora::edge_layout {

constexpr int32_t kSheetWidth = 768;
constexpr int32_t kSheetHeight = 410;

// A horizontal rate scale: 0% at `left`, 100% at `right`.
struct RateScale {
  int32_t left;
  int32_t right;
  constexpr int32_t xOf(double rate) const {
    const double clamped = rate < 0.0 ? 0.0 : rate > 1.0 ? 1.0 : rate;
    return left + int32_t(clamped * (right - left) + 0.5);
  }
};

// --- the title line ----------------------------------------------------------------------------
constexpr Rect kTestCountBox{578, 7, 620, 22};      // complete tests, right-aligned
constexpr Rect kQuestionCountBox{688, 7, 744, 22};  // their questions

// --- the call rate (upper left) ----------------------------------------------------------------
constexpr Rect kCallRatePanel{6, 30, 378, 192};
constexpr Rect kRateBox{16, 62, 136, 92};  // the rate in large type, left-aligned
// Figure rows beside it: caption at kFigureCaptionLeft, numbers right-aligned in their boxes.
constexpr int32_t kFigureCaptionLeft = 148;
constexpr int32_t kFigureRowTop = 54;
constexpr int32_t kFigureRowHeight = 18;
// Two numbers on a row ("50.2 – 69.1 %", "60 / 40"): the first ends at kFirstFigureRight, the
// second at kSecondFigureRight; the separator between them belongs to the sheet.
constexpr int32_t kFirstFigureRight = 300;
constexpr int32_t kSecondFigureRight = 356;
constexpr int32_t kFigureHeight = 15;
enum class FigureRow : int { Interval, CoinFlip, WinsLosses, EvenStay };
constexpr int kFigureRowCount = 4;
constexpr int32_t figureRowTop(FigureRow row) { return kFigureRowTop + kFigureRowHeight * static_cast<int32_t>(row); }
// The line under the last figure row.
constexpr int32_t kFigureRowsBottom = kFigureRowTop + kFigureRowHeight * kFigureRowCount;

constexpr RateScale kCallRateScale{30, 354};
constexpr int32_t kCallRateBarTop = 138;
constexpr int32_t kCallRateBarBottom = 152;
constexpr int32_t kWhiskerTop = 133;  // the caps of the interval
constexpr int32_t kWhiskerBottom = 157;
constexpr int32_t kCallRateTickTop = 162;  // scale labels below the bar

// --- the baselines (upper right) ---------------------------------------------------------------
constexpr Rect kBaselinePanel{384, 30, 762, 192};
constexpr int32_t kBaselineRowTop = 70;
constexpr int32_t kBaselineRowHeight = 20;
constexpr int32_t baselineRowTop(int row) { return kBaselineRowTop + kBaselineRowHeight * row; }
constexpr int32_t kBaselineNameLeft = 394;
constexpr RateScale kBaselineScale{492, 612};
constexpr int32_t kBaselineBarInset = 5;  // from the row's top; the bar is 10 pixels high
constexpr int32_t kBaselineBarHeight = 10;
constexpr int32_t kBaselineRateRight = 664;
constexpr int32_t kBaselineNetRight = 752;
constexpr int32_t kBaselineTextInset = 3;
// "n questions without price bars" under the table, only when some were left out.
constexpr Rect kSkippedBox{394, 172, 432, 186};

// --- the verdict (a band across the view) ------------------------------------------------------
constexpr Rect kVerdictBand{6, 196, 762, 220};
constexpr int32_t kVerdictCaptionLeft = 16;  // "判定" on the sheet
constexpr int32_t kVerdictTextLeft = 64;
constexpr int32_t kVerdictTextTop = 201;

// --- speed (lower left) ------------------------------------------------------------------------
constexpr Rect kSpeedPanel{6, 224, 378, 404};
constexpr int32_t kSpeedRowTop = 274;
constexpr int32_t kSpeedRowHeight = 32;
constexpr int32_t speedRowTop(int row) { return kSpeedRowTop + kSpeedRowHeight * row; }
constexpr int32_t kSpeedNameLeft = 16;
constexpr int32_t kSpeedFastestRight = 124;  // "1.2 – 3.4 s": fastest and slowest answer times
constexpr int32_t kSpeedSlowestRight = 168;
constexpr int32_t kSpeedCallsRight = 226;
constexpr RateScale kSpeedScale{236, 318};
constexpr int32_t kSpeedBarInset = 4;
constexpr int32_t kSpeedBarHeight = 12;
constexpr int32_t kSpeedRateRight = 370;
constexpr int32_t kSpeedTextInset = 3;

// --- progress (lower right) --------------------------------------------------------------------
constexpr Rect kProgressPanel{384, 224, 762, 404};
constexpr Rect kProgressPlot{424, 256, 748, 357};  // evaluation 100 at the top row, 0 at the bottom row
constexpr int32_t progressYOf(double evaluation) {
  const double clamped = evaluation < 0.0 ? 0.0 : evaluation > 1.0 ? 1.0 : evaluation;
  return kProgressPlot.bottom - 1 - int32_t(clamped * (kProgressPlot.height() - 1) + 0.5);
}
constexpr int32_t kProgressAxisTop = 361;                 // test numbers under the plot's ends
constexpr Rect kLatestEvaluationBox{650, 382, 676, 397};  // right-aligned
constexpr Rect kLatestAverageBox{728, 382, 754, 397};

}  // namespace candora::edge_layout
