#pragma once
// A score history in a private folder, the program's own sheets and digit pictures, and shorthand
// for the digit rows and sizes.

#include <memory>

#include "RecordsFixture.h"
#include "ScorePictureCheck.h"
#include "untBitmapManager.h"
#include "untNumbering.h"
#include "untScoreViews.h"

namespace candora::testing {

constexpr int32_t kNeutral = dcNeutral, kGain = dcGain, kLoss = dcLoss;
constexpr int32_t kSmall = dsSmall, kMedium = dsMedium;

class ScoreTest : public RecordsTest {
protected:
  static void SetUpTestSuite() {
    images_ = new TBitmapManager(CANDORA_IMAGE_DIR);
    numbering_ = new TNumbering(std::string(CANDORA_IMAGE_DIR) + "/numbering.png");
  }
  static void TearDownTestSuite() {
    delete images_;
    delete numbering_;
    images_ = nullptr;
    numbering_ = nullptr;
  }

  void SetUp() override {
    RecordsTest::SetUp();
    history = std::make_unique<TNivraResult>(*table, dir.file("user/score.txt"), TSaveAtClose::No);
  }
  void TearDown() override {
    history.reset();
    RecordsTest::TearDown();
  }

  const TBitmapManager& images() const { return *images_; }
  TScoreSheets sheets() const { return {*images_, *numbering_}; }
  ExpectedPicture expect(const TBitmap32& sheet) const { return ExpectedPicture(sheet, *numbering_); }

  std::unique_ptr<TNivraResult> history;

private:
  static inline TBitmapManager* images_ = nullptr;
  static inline TNumbering* numbering_ = nullptr;
};

}  // namespace candora::testing
