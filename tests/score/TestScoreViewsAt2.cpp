// SPDX-License-Identifier: GPL-3.0-or-later
// The score board drawn for a screen at twice the pixels: the 2× sheets, every fixed place twice as
// far, digits from the 2× digit sheet and bars whose tops are rounded once in device pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "GuiApplication.h"
#include "PixelBlocks.h"
#include "ScoreBoard.h"
#include "ScoreFixture.h"

namespace candora::testing {
namespace {

using ViewsAt2Test = ScoreTest;

TEST_F(ViewsAt2Test, TheLatestTestIsTheDoubleSheetWithEveryFigureAtTwiceItsPlace) {
  ASSERT_TRUE(images().hasDoubleSet());
  // Two sessions answered: +250 and -250 gross, 242 and -258 net of the spread.
  history->addTestResult(makeTest({{kLong, 250}, {kShort, 250}}));
  Bitmap32 canvas;
  drawTestResult(canvas, *history, sheets(2));

  const PictureSet& doubled = images().forRatio(2);
  Bitmap32 pairLabel, stepLabel;
  doubled.drawPairLabel(pairLabel, Pair::USDJPY);
  doubled.drawTimeStepLabel(stepLabel, TimeStep::H1);
  ExpectedPicture today = expect(doubled.picture(Picture::Today), 2);
  today.picture(30, 86, pairLabel).picture(166, 86, stepLabel).text(204, 22, "000001", kNeutral, kSmall);
  today.textEndingAt(143, 153, "0", kGain, kSmall).textEndingAt(270, 153, "-16", kLoss, kSmall);
  for (int top : {213, 238}) {
    today.text(43, top, "050", kNeutral, kSmall).text(140, top, "01", kNeutral, kSmall);
    today.text(187, top, "01", kNeutral, kSmall).text(235, top, "00", kNeutral, kSmall);
  }
  today.textEndingAt(388, 64, "250", kGain, kSmall).textEndingAt(476, 64, "-250", kLoss, kSmall);
  ASSERT_EQ(canvas.width(), 1536);
  ASSERT_EQ(canvas.height(), 820);
  // Everything but the factors and the evaluation below logical row 300, which the same writer puts.
  EXPECT_TRUE(samePixels(canvas, today.get(), Rect{0, 0, 580, 600}));
  EXPECT_TRUE(samePixels(canvas, today.get(), Rect{580, 0, 1536, 820}));
  // The test number's digits are drawn at 2×, not enlarged: mixed blocks at every alignment.
  EXPECT_GT(leastNonUniformShare(canvas, Rect{408, 44, 408 + 6 * 26, 84}), 0.1);
}

TEST_F(ViewsAt2Test, BarTopsAreRoundedOnceInDevicePixels) {
  const std::pair<float, int32_t> tops[] = {{0.5f, 382}, {1.0f, 84}, {0.0f, 680}, {0.7f, 263}};  // 131.4 × 2
  for (const auto& [evaluation, top] : tops) EXPECT_EQ(barTopOf(evaluation, 2), top) << evaluation;

  history->pairRows[0].total = {2, 0, 0, 0, 1.0f};   // 0.5
  history->pairRows[15].total = {4, 0, 0, 0, 2.8f};  // 0.7
  Bitmap32 canvas;
  drawPair(canvas, *history, sheets(2), kScoreBarColor);
  ExpectedPicture expected = expect(images().forRatio(2).picture(Picture::Pair), 2);
  expected.bar({180, 382, 238, 680}, kScoreBarColor).bar({1350, 263, 1408, 680}, kScoreBarColor);
  EXPECT_TRUE(samePixels(canvas, expected.get()));
}

TEST_F(ViewsAt2Test, TheBoardDrawsAtTwoAboveRatioOneOnlyWithBothDoubleSheets) {
  history->addTestResult(makeTest({{kLong, 250}}));
  // Digits from an install that has no 2× digit sheet.
  TempDir oldInstall;
  std::filesystem::copy_file(std::string(CANDORA_IMAGE_DIR) + "/numbering.png", oldInstall.file("numbering.png"));
  const DigitNumbers singleDigits(oldInstall.file("numbering.png"));
  const ScoreSheets s = sheets();

  struct Case {
    double ratio;
    const DigitNumbers* digits;
    int32_t scale;
  };
  const Case cases[] = {{1.0, &s.numbering, 1}, {1.25, &s.numbering, 2}, {1.5, &s.numbering, 2},
                        {2.0, &s.numbering, 2}, {3.0, &s.numbering, 2},  {2.0, &singleDigits, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    EXPECT_EQ(scoreScaleFor(c.ratio, s.images, *c.digits), c.scale);
    ScoreBoard board;
    board.setSources(history.get(), &s.images, c.digits);
    board.setDevicePixelRatio(c.ratio);
    ASSERT_TRUE(board.showView(ScoreView::TotalResult));
    EXPECT_EQ(board.pictureScale(), c.scale);
    EXPECT_EQ(board.picture().width(), 768 * c.scale);
  }
  // Back at ratio 1 the board draws exactly what a board never drawn at 2 draws.
  ScoreBoard board;
  board.setSources(history.get(), &s.images, &s.numbering);
  board.setDevicePixelRatio(2.0);
  ASSERT_TRUE(board.showView(ScoreView::TestResult));
  board.setDevicePixelRatio(1.0);
  ASSERT_TRUE(board.showView(ScoreView::TestResult));
  Bitmap32 expected;
  drawTestResult(expected, *history, s);
  EXPECT_TRUE(samePixels(board.picture(), expected));
}

}  // namespace
}  // namespace candora::testing
