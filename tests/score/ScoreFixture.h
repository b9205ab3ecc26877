// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A score history in a private folder, the program's own sheets and digit pictures, and shorthand
// for the digit rows and sizes.

#include <memory>

#include "RecordsFixture.h"
#include "ScorePictureCheck.h"
#include "PictureStore.h"
#include "DigitNumbers.h"
#include "ScoreViews.h"

namespace candora::testing {

// Int forms of the digit colors and sizes, given to ExpectedPicture::text as its row and size,
// where they index kDigitRowOffsets and kDigitCellSizes.
constexpr int32_t kNeutral = int32_t(DigitColor::Neutral), kGain = int32_t(DigitColor::Gain),
                  kLoss = int32_t(DigitColor::Loss);
constexpr int32_t kSmall = int32_t(DigitSize::Small), kMedium = int32_t(DigitSize::Medium);

class ScoreTest : public RecordsTest {
protected:
  // The picture store and digit sheet are loaded once per suite and shared by all its tests, then
  // deleted in TearDownTestSuite.
  static void SetUpTestSuite() {
    images_ = new PictureStore(CANDORA_IMAGE_DIR "/ja");
    numbering_ = new DigitNumbers(std::string(CANDORA_IMAGE_DIR) + "/numbering.png");
  }
  static void TearDownTestSuite() {
    delete images_;
    delete numbering_;
    images_ = nullptr;
    numbering_ = nullptr;
  }

  void SetUp() override {
    RecordsTest::SetUp();
    // Each test gets a fresh ScoreHistory built on the fixture's table.
    history = std::make_unique<ScoreHistory>(*table);
  }
  void TearDown() override {
    // The history is released before the base fixture tears down its own state.
    history.reset();
    RecordsTest::TearDown();
  }

  const PictureStore& images() const { return *images_; }
  // Pass the same scale to sheets and expect, so the drawn and expected pictures are compared at
  // the same size.
  ScoreSheets sheets(int32_t scale = 1) const { return {*images_, *numbering_, scale}; }
  ExpectedPicture expect(const Bitmap32& sheet, int32_t scale = 1) const {
    return ExpectedPicture(sheet, *numbering_, scale);
  }

  std::unique_ptr<ScoreHistory> history;

private:
  static inline PictureStore* images_ = nullptr;
  static inline DigitNumbers* numbering_ = nullptr;
};

}  // namespace candora::testing
