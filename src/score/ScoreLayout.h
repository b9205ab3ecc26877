// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where everything of the seven score views before Edge sits, in pixels of their 768 × 410 sheets.
// The sheets (drawn by candora-pictures) put their captions, units, wells, grids and lanes around
// these places and the views write their digits, labels and bars into them, so both read the places
// from here and a number always lands beside its caption. The Edge view has its own table,
// EdgeLayout.h.

#include <cstdint>

#include "Bitmap32.h"
#include "DigitNumbers.h"
#include "PictureStore.h"

namespace candora::score_layout {

constexpr int32_t kSheetWidth = 768;
constexpr int32_t kSheetHeight = 410;

// The top-left corner of a number or label.
struct Place {
  int32_t x;
  int32_t y;
};

// --- the latest test (Test Result) -------------------------------------------------------------
// Small digits throughout; a padded number keeps its width whatever its value.
constexpr Place kTestNumberAt{204, 22};
constexpr int32_t kTestNumberDigits = 6;
constexpr Rect kPairLabelBox{30, 86, 30 + kPairLabelWidth, 86 + kLabelRowHeight};
constexpr Rect kTimeStepLabelBox{166, 86, 166 + kTimeStepLabelWidth, 86 + kLabelRowHeight};

// The gross and the net total in yen, right-aligned on one row.
constexpr int32_t kTotalsTop = 153;
constexpr int32_t kGrossTotalRight = 143;
constexpr int32_t kNetTotalRight = 270;

// The win rate and the counts of wins, losses and evens: a row for gross, a row for net.
constexpr int32_t kGrossCountsTop = 213;
constexpr int32_t kNetCountsTop = 238;
constexpr int32_t kWinRateLeft = 43;
constexpr int32_t kWinsLeft = 140;
constexpr int32_t kLossesLeft = 187;
constexpr int32_t kEvensLeft = 235;
constexpr int32_t kRateDigits = 3;   // win rates, factors and the evaluation, in hundredths
constexpr int32_t kCountDigits = 2;  // a test has twenty sessions

// The profit factors, gross and net, in hundredths.
constexpr int32_t kFactorsTop = 307;
constexpr int32_t kGrossFactorLeft = 43;
constexpr int32_t kNetFactorLeft = 163;

constexpr Place kEvaluationAt{43, 365};

// Each session's gross profit, right-aligned: sessions 1 to 5 on the first of four rows.
constexpr int32_t kSessionColumns = 5;
constexpr int32_t kSessionRows = 4;
constexpr int32_t kFirstSessionRight = 388;
constexpr int32_t kSessionColumnPitch = 88;
constexpr int32_t kFirstSessionTop = 64;
constexpr int32_t kSessionRowPitch = 96;
constexpr int32_t sessionColumnRight(int column) { return kFirstSessionRight + kSessionColumnPitch * column; }
constexpr int32_t sessionRowTop(int row) { return kFirstSessionTop + kSessionRowPitch * row; }
// Session k counts from 1.
constexpr int32_t sessionProfitRight(int k) { return sessionColumnRight((k - 1) % kSessionColumns); }
constexpr int32_t sessionProfitTop(int k) { return sessionRowTop((k - 1) / kSessionColumns); }

// --- the totals over the complete tests (Total Result) -----------------------------------------
// Nine rows of medium digits, gross figures in the left column and net ones in the right.
enum class TotalRow : int { Tests, Profit, WinRate, Wins, Losses, Evens, ProfitFactor, PayoffRatio, Evaluation };
constexpr int kTotalRowCount = 9;
constexpr int32_t kFirstTotalRowTop = 29;
constexpr int32_t kTotalRowPitch = 40;
constexpr int32_t totalRowTop(int row) { return kFirstTotalRowTop + kTotalRowPitch * row; }
constexpr int32_t totalRowTop(TotalRow row) { return totalRowTop(static_cast<int>(row)); }

// A column starts at a divider line. Counts and money end at its figure edge; ratios are padded to
// kRateDigits and start where so many digits would end at that edge, so a longer one runs on.
struct TotalColumn {
  int32_t divider;
  int32_t figureRight;
  constexpr int32_t ratioLeft() const {
    return figureRight - kRateDigits * kDigitCellSizes[std::size_t(DigitSize::Medium)].width;
  }
};
constexpr TotalColumn kGrossColumn{236, 387};
constexpr TotalColumn kNetColumn{476, 627};

// --- the tables per pair and time scale (Rating, Max Profit) -----------------------------------
// A row per pair and a column per time scale; each cell holds one number of small digits. The
// ratings' table starts further left than the profits' so that either number sits in the middle
// of its cell: a rating of two or three digits starts kRatingInset into its cell, a profit of up to
// five digits ends kProfitInset into it.
constexpr int kTableColumns = 6;
constexpr int kTableRows = 16;
constexpr int32_t kTableTop = 43;
constexpr int32_t kTableColumnWidth = 102;
constexpr int32_t kTableRowHeight = 22;
constexpr int32_t kRatingTableLeft = 120;
constexpr int32_t kProfitTableLeft = 131;
constexpr int32_t kRatingInset = 39;
constexpr int32_t kProfitInset = 88;
constexpr int32_t tableRowTop(int row) { return kTableTop + kTableRowHeight * row; }
constexpr int32_t tableFigureTop(int row) { return tableRowTop(row) + 1; }
constexpr int32_t ratingLeft(int column) { return kRatingTableLeft + kTableColumnWidth * column + kRatingInset; }
constexpr int32_t profitRight(int column) { return kProfitTableLeft + kTableColumnWidth * column + kProfitInset; }

// --- bar charts (Pair, Time Scale, Bar) --------------------------------------------------------
// A bar stands on kBarBottom and reaches kBarTop at evaluation 1 (100 %).
constexpr int32_t kBarBottom = 340;
constexpr int32_t kBarTop = 42;
constexpr double kPixelsPerPercent = (kBarBottom - kBarTop) / 100.0;
// The height of `percent` on the scale, before rounding.
constexpr double barChartYOf(double percent) { return (100.0 - percent) * kPixelsPerPercent + kBarTop; }
// The scale's line and figures.
constexpr int32_t kPlotLeft = 80;
constexpr int32_t kPlotRightMargin = 10;  // past the last lane

// Equal lanes side by side, one bar each.
struct BarLanes {
  int32_t firstLeft;
  int32_t width;
  int32_t pitch;
  int count;
  constexpr int32_t left(int i) const { return firstLeft + pitch * i; }
  constexpr int32_t right(int i) const { return left(i) + width; }
  constexpr int32_t plotRight() const { return right(count - 1) + kPlotRightMargin; }
};
constexpr BarLanes kPairLanes{90, 29, 39, 16};
constexpr BarLanes kTimeScaleLanes{100, 86, 106, 6};
constexpr BarLanes kBarsAfterLanes{92, 128, 168, 4};

}  // namespace candora::score_layout
