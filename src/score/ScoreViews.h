// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the score board. Each starts as a copy of its background sheet and gets only
// numbers of digit pictures, the pair and time-step labels of the latest test, or translucent bars,
// at fixed pixel positions; every caption, unit and grid line belongs to the sheet and is placed
// around those positions. For a HiDPI screen a view is drawn at twice the pixels from the 2× sheets,
// every fixed position times two.

#include <array>
#include <cstdint>
#include <optional>

#include "Bitmap32.h"
#include "PictureStore.h"
#include "EdgeStatistics.h"
#include "DigitNumbers.h"
#include "ScoreHistory.h"

namespace candora {

// The views in the order of the menu.
enum class ScoreView : int {
  TestResult,   // the latest test
  TotalResult,  // totals over the complete tests
  Rating,       // average evaluation per pair and time scale
  MaxProfit,    // best test per pair and time scale
  Pair,         // bars per pair
  TimeScale,    // bars per time scale
  Bar,          // bars per group of sessions (10, 20, 30, 40 bars after)
  Edge,         // luck or skill: the calls against chance and simple rules (EdgeView.h)
};
constexpr int kScoreViewCount = 8;
constexpr std::array<ScoreView, kScoreViewCount> kScoreViews = {
    ScoreView::TestResult, ScoreView::TotalResult, ScoreView::Rating, ScoreView::MaxProfit,
    ScoreView::Pair,       ScoreView::TimeScale,   ScoreView::Bar,    ScoreView::Edge};

// The view at a menu index; nothing outside the menu.
constexpr std::optional<ScoreView> scoreViewAt(int menuIndex) {
  if (menuIndex < 0 || menuIndex >= kScoreViewCount) return std::nullopt;
  return kScoreViews[std::size_t(menuIndex)];
}
constexpr int menuIndexOf(ScoreView view) { return static_cast<int>(view); }

// A translucent green.
constexpr Color32 kScoreBarColor = Color32(0x6600FF00);

// Where the pictures come from: the sheets and label strip, and the digit sheet; and the scale the
// view is drawn at, 1 or (with the 2× sheets, see scoreScaleFor) 2 device pixels per logical pixel.
struct ScoreSheets {
  const PictureStore& images;
  const DigitNumbers& numbering;
  int32_t scale = 1;

  // The sheets of the scale.
  const PictureSet& pictures() const { return images.forRatio(scale); }
};

// The scale views are drawn at for a screen of the device pixel ratio: 2 above 1 when both the
// pictures and the digits have their 2× sheets, else 1. Fractional ratios take 2 and Qt brings the
// picture to the screen's size when it shows it.
int32_t scoreScaleFor(double ratio, const PictureStore& images, const DigitNumbers& numbering);

// The top of a bar of evaluation a (0 to 1) on the bar charts' scale (ScoreLayout.h), rounded halves
// to even; at scale 2 the same place in device pixels, rounded once.
int32_t barTopOf(float evaluation, int32_t scale = 1);

// The background sheet of a view.
const Bitmap32* sheetOf(ScoreView view, const PictureSet& images);

// Each makes `canvas` a copy of its view's sheet and draws the view on it. drawTestResult shows the
// current test of the history and evaluates it first so that its figures are current; the history
// must hold a test. The others read only the history's statistics (complete tests).
void drawTestResult(Bitmap32& canvas, ScoreHistory& history, const ScoreSheets& sheets);
void drawTotalResult(Bitmap32& canvas, const ScoreHistory& history, const ScoreSheets& sheets);
void drawRating(Bitmap32& canvas, const ScoreHistory& history, const ScoreSheets& sheets);
void drawMaxProfit(Bitmap32& canvas, const ScoreHistory& history, const ScoreSheets& sheets);
void drawPair(Bitmap32& canvas, const ScoreHistory& history, const ScoreSheets& sheets, Color32 barColor);
void drawTimeScale(Bitmap32& canvas, const ScoreHistory& history, const ScoreSheets& sheets, Color32 barColor);
void drawBar(Bitmap32& canvas, const ScoreHistory& history, const ScoreSheets& sheets, Color32 barColor);

// Draws a view. Only the Edge view reads price files, for its rule baselines, through `readCloses`.
void drawScoreView(ScoreView view, Bitmap32& canvas, ScoreHistory& history, const ScoreSheets& sheets, Color32 barColor,
                   const QuestionClosesReader& readCloses = readQuestionClosesFromPriceFile);

}  // namespace candora
