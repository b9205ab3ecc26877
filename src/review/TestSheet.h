// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole test as one picture: a header with the test's date, pair, time scale, totals and
// rating over a grid of five by four small answer charts, each under a strip with its answer and
// verdict and framed in the verdict's colour. A question whose price file cannot be read keeps its
// place with its recorded figures and the reader's message, which names the file.

#include <string>
#include <vector>

#include "Bitmap32.h"
#include "ConversionTable.h"
#include "LineChartSetupList.h"
#include "PracticeTest.h"
#include "QuestionBarsStore.h"

namespace candora {

struct TestSheetLayout {
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kRows = 4;
  static constexpr int32_t kMargin = 16;
  static constexpr int32_t kHeaderHeight = 74;
  static constexpr int32_t kStripHeight = 24;
  static constexpr int32_t kGap = 10;
  // The chart's least size: every chart of the sheet is drawn at it.
  static constexpr int32_t kChartWidth = 401;
  static constexpr int32_t kChartHeight = 361;
  static constexpr int32_t kCellWidth = kChartWidth;
  static constexpr int32_t kCellHeight = kStripHeight + kChartHeight;
  static constexpr int32_t kWidth = 2 * kMargin + kColumns * kCellWidth + (kColumns - 1) * kGap;
  static constexpr int32_t kHeight = 2 * kMargin + kHeaderHeight + kRows * kCellHeight + (kRows - 1) * kGap;

  // The cell of session 1..20, chart strip included.
  static Rect cellRect(int sessionNo);
};

struct TestSheet {
  Bitmap32 picture;
  // One line per session that could not be drawn: "Session 4: <the reader's message>".
  std::vector<std::string> problems;
};

// Draws the test, numbered as the score board numbers it. The test's figures must be current
// (PracticeTest::calculate). Never throws for a price file; setups may be null (no extra lines).
TestSheet drawTestSheet(const PracticeTest& test, int testNumber, const ConversionTable& table,
                        QuestionBarsStore& store, const LineChartSetupList* setups);

// Writes the picture as a PNG file; throws FileError naming the file when it cannot be written.
void savePicturePng(const Bitmap32& picture, const std::string& fileName);

}  // namespace candora
