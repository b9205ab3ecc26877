// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>

#include <functional>
#include <vector>

#include "Errors.h"
#include "GuiApplication.h"
#include "Messages.h"
#include "PictureStore.h"
#include "PngFixtures.h"
#include "TestSupport.h"

namespace candora {
namespace {

using testing::TempDir;

// The notices the store gives, as the user gets them: through the event loop of a running
// application.
class Notices {
public:
  // The scope installs the recording handler before the application is ensured, and it stays
  // installed for the life of the Notices object.
  Notices() : scope_([this](const Message& m) { messages_.push_back(m); }) { testing::ensureGuiApplication(); }
  std::vector<Message> delivered() const {
    // Notices travel as posted events, so they are delivered before the list is read; without this
    // the list would miss them.
    QCoreApplication::sendPostedEvents();
    return messages_;
  }

private:
  std::vector<Message> messages_;
  // scope_ is declared after messages_, so it is destroyed first and the handler never writes into
  // a vector that is already gone.
  MessageHandlerScope scope_;
};

// Index i is the file of Picture(i), as the tests rely on when they name failures and size the
// sheets.
const char* const kSheetNames[] = {
    "plane_parts.png",     "plane_qu.png",    "plane_today.png",    "plane_total.png",    "plane_table.png",
    "plane_maxprofit.png", "plane_pair.png",  "plane_barafter.png", "plane_timestep.png", "plane_bgmask.png",
    "plane_correct.png",   "plane_wrong.png", "plane_even.png",     "plane_prompt.png",   "plane_edge.png"};

// A label sheet whose every pixel tells where it came from.
Color32 sheetPixel(int x, int y) { return color32(uint8_t(x), uint8_t(y), uint8_t(x + y), uint8_t(100 + y % 100)); }

class BitmapManager : public ::testing::Test {
protected:
  void SetUp() override {
    for (int i = 0; i < 15; ++i) {
      // Sheet i is (3 + i) × 2 and filled with red i, so both its width and its colour name it.
      // The parts and question sheets are written over below.
      Bitmap32 b(3 + i, 2);
      b.clear(color32(uint8_t(i), 0, 0, 255));
      testing::writeRgbaPng(dir_.file(kSheetNames[i]), b);
    }
    // The parts sheet is 218 columns by 16 label rows of 18 pixels.
    Bitmap32 parts(218, 18 * 16);
    for (int y = 0; y < parts.height(); ++y)
      for (int x = 0; x < parts.width(); ++x) parts.setPixel(x, y, sheetPixel(x, y));
    testing::writeRgbaPng(dir_.file("plane_parts.png"), parts);
    // One sheet without any transparency, as a plain RGB file.
    testing::writePng(dir_.file("plane_qu.png"), {2, 1, PNG_COLOR_TYPE_RGB, 8, false, {1, 2, 3, 4, 5, 6}, {}, {}, {}});
  }

  // The 2× set: every sheet twice the size of its 1× one and a colour of its own, the label sheet
  // likewise twice as large.
  void writeDoubleSet() {
    std::filesystem::create_directory(dir_.path() / "2x");
    for (int i = 0; i < 15; ++i) {
      // A 2× sheet is twice as wide and 4 tall, and blue 200 marks that it came from the 2× set.
      Bitmap32 b(2 * (3 + i), 4);
      b.clear(color32(uint8_t(i), 0, 200, 255));
      testing::writeRgbaPng(dir_.file(std::string("2x/") + kSheetNames[i]), b);
    }
    Bitmap32 parts(2 * 218, 2 * 18 * 16);
    for (int y = 0; y < parts.height(); ++y)
      for (int x = 0; x < parts.width(); ++x) parts.setPixel(x, y, sheetPixel(x, y));
    testing::writeRgbaPng(dir_.file("2x/plane_parts.png"), parts);
    // The 2× question is 4 × 2, twice the 2 × 1 RGB sheet.
    Bitmap32 question(4, 2);
    question.clear(color32(7, 7, 7, 255));
    testing::writeRgbaPng(dir_.file("2x/plane_qu.png"), question);
  }

  static void expectLabel(const Bitmap32& label, int width, int sheetLeft, int sheetTop, int scale = 1) {
    ASSERT_EQ(label.width(), width);
    ASSERT_EQ(label.height(), 18 * scale);
    EXPECT_EQ(label.drawMode(), DrawMode::Blend);
    for (int y = 0; y < 18 * scale; ++y) {
      for (int x = 0; x < width; ++x) {
        // The label holds the sheet's pixels from (sheetLeft, sheetTop), except for its last
        // `scale` columns and rows, which must be transparent.
        const bool fromSheet = x < width - scale && y < 18 * scale - scale;
        ASSERT_EQ(label.pixel(x, y), fromSheet ? sheetPixel(sheetLeft + x, sheetTop + y) : Color32(0)) << x << "," << y;
      }
    }
  }

  TempDir dir_;
};

TEST_F(BitmapManager, LoadsEverySheetWithItsDrawMode) {
  const PictureStore m(dir_.path().string());
  EXPECT_EQ(m.picture(Picture::Question).width(), 2);
  EXPECT_EQ(m.picture(Picture::Question).pixel(1, 0), Color32(0xFF040506));
  EXPECT_EQ(m.picture(Picture::Question).drawMode(), DrawMode::Opaque);
  const std::pair<const Bitmap32*, int> sheets[] = {
      {&m.picture(Picture::Today), 2},     {&m.picture(Picture::Total), 3},  {&m.picture(Picture::Table), 4},
      {&m.picture(Picture::MaxProfit), 5}, {&m.picture(Picture::Pair), 6},   {&m.picture(Picture::BarAfter), 7},
      {&m.picture(Picture::TimeStep), 8},  {&m.picture(Picture::BgMask), 9}, {&m.picture(Picture::Correct), 10},
      {&m.picture(Picture::Wrong), 11},    {&m.picture(Picture::Even), 12},  {&m.picture(Picture::Prompt), 13}};
  for (const auto& [bitmap, i] : sheets) {
    EXPECT_EQ(bitmap->width(), 3 + i) << kSheetNames[i];
    EXPECT_EQ(bitmap->pixel(0, 0), color32(uint8_t(i), 0, 0, 255)) << kSheetNames[i];
    EXPECT_EQ(bitmap->drawMode(), DrawMode::Blend) << kSheetNames[i];
  }
}

TEST_F(BitmapManager, LabelsAreCutFromTheirRows) {
  // The trailing slash is accepted in the same way as the bare folder path used elsewhere.
  const PictureStore m(dir_.path().string() + "/");
  for (const Pair p : {Pair::EURUSD, Pair::USDJPY, Pair::NZDJPY}) {
    Bitmap32 label;
    m.drawPairLabel(label, p);
    expectLabel(label, 100, 0, 18 * ordinal(p));
  }
  for (uint8_t t : {uint8_t(0), uint8_t(5), uint8_t(13)}) {
    Bitmap32 label;
    m.drawTimeStepLabel(label, TimeStep(t));
    // A time-step label starts at column 99, the column a pair label leaves out, and is 120 wide.
    expectLabel(label, 120, 99, 18 * t);
  }
}

TEST_F(BitmapManager, ReusedLabelTargetShowsOnlyTheNewLabel) {
  const PictureStore m(dir_.path().string());
  Bitmap32 label(100, 18);
  // A target that is opaque and magenta must come back blended and holding only the new label.
  label.clear(Color32(0xFFFF00FF));
  label.setDrawMode(DrawMode::Opaque);
  m.drawPairLabel(label, Pair::EURJPY);
  expectLabel(label, 100, 0, 18 * ordinal(Pair::EURJPY));
}

TEST_F(BitmapManager, EveryRatioAboveOneDrawsFromTheDoubleSet) {
  writeDoubleSet();
  const PictureStore m(dir_.path().string());
  ASSERT_TRUE(m.hasDoubleSet());
  // Any ratio above 1 chooses the 2× set; 1.0 keeps the 1× set.
  const std::pair<double, int32_t> ratios[] = {{1.0, 1}, {1.25, 2}, {1.5, 2}, {2.0, 2}, {3.0, 2}};
  for (const auto& [ratio, scale] : ratios) {
    SCOPED_TRACE(ratio);
    const PictureSet& set = m.forRatio(ratio);
    EXPECT_EQ(set.scale(), scale);
    EXPECT_EQ(set.picture(Picture::Today).width(), scale * 5);
    // Today is sheet 2, so it is 5 or 10 wide, and blue 0 or 200 tells which set it came from.
    EXPECT_EQ(set.picture(Picture::Today).pixel(0, 0), color32(2, 0, scale == 1 ? 0 : 200, 255));
    EXPECT_EQ(set.picture(Picture::Today).drawMode(), DrawMode::Blend);
  }
  // Labels of the 2× set come from its rows of twice the height, the last two columns and rows clear.
  Bitmap32 label;
  m.forRatio(2).drawPairLabel(label, Pair::USDJPY);
  expectLabel(label, 200, 0, 36 * ordinal(Pair::USDJPY), 2);
  m.forRatio(2).drawTimeStepLabel(label, TimeStep::H1);
  // At 2× the H1 label starts at column 198 of row 5, with rows 36 tall.
  expectLabel(label, 240, 198, 36 * 5, 2);
}

TEST_F(BitmapManager, PicturesAtARatioKeepOneSetsPixelsOrAreResampledFromTheDoubleOnce) {
  writeDoubleSet();
  const PictureStore m(dir_.path().string());
  struct Case {
    double ratio;
    int32_t width, height;
    Color32 colour;
  };
  // The correct card is 13 × 2 logical pixels: 26 × 4 at 2×.
  const Case cases[] = {{1.0, 13, 2, color32(10, 0, 0, 255)},
                        {2.0, 26, 4, color32(10, 0, 200, 255)},
                        {1.5, 20, 3, color32(10, 0, 200, 255)},
                        {3.0, 39, 6, color32(10, 0, 200, 255)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    const Bitmap32 card = m.pictureAt(Picture::Correct, c.ratio);
    EXPECT_EQ(card.width(), c.width);
    EXPECT_EQ(card.height(), c.height);
    EXPECT_EQ(card.drawMode(), DrawMode::Blend);
    // One colour stays that colour however it is resampled.
    EXPECT_EQ(card.pixel(c.width / 2, c.height / 2), c.colour);
  }
}

TEST_F(BitmapManager, AnOldInstallWithoutTheDoubleSetHasOnlyTheSingleOne) {
  const PictureStore m(dir_.path().string());
  EXPECT_FALSE(m.hasDoubleSet());
  // Without a 2× set, forRatio gives the store itself, and pictureAt at 2.0 enlarges the 5-wide
  // Today to 10.
  EXPECT_EQ(&m.forRatio(2.0), static_cast<const PictureSet*>(&m));
  EXPECT_EQ(m.pictureAt(Picture::Today, 2.0).width(), 10);
}

TEST_F(BitmapManager, AMissing2xPictureIsItsSingleOneEnlargedWithoutANotice) {
  writeDoubleSet();
  std::filesystem::remove(dir_.file("2x/plane_edge.png"));
  const Notices notices;
  const PictureStore m(dir_.path().string());
  ASSERT_TRUE(m.hasDoubleSet());
  const PictureSet& doubled = m.forRatio(2.0);
  // Edge is sheet 14, 17 wide; it appears doubled with the 1× colour (blue 0), while Today still
  // comes from the 2× set.
  EXPECT_EQ(doubled.picture(Picture::Edge).width(), 2 * 17);
  EXPECT_EQ(doubled.picture(Picture::Edge).pixel(3, 1), color32(14, 0, 0, 255));
  EXPECT_EQ(doubled.picture(Picture::Today).pixel(3, 1), color32(2, 0, 200, 255));
  // A 2× picture that is simply missing is not worth a notice.
  EXPECT_TRUE(notices.delivered().empty());
}

// A 2× picture that cannot be used must not cost a screen at ratio 1 anything, and at 2 it is the
// 1× picture enlarged, told of once however many there are.
TEST_F(BitmapManager, ADamagedOrMisfit2xPictureStandsInEnlargedWithOneNotice) {
  const std::pair<const char*, std::function<void(const std::string&)>> damages[] = {
      {"not a picture", [](const std::string& f) { testing::damagePng(f, testing::Damage::NotAPicture); }},
      {"cut short", [](const std::string& f) { testing::damagePng(f, testing::Damage::CutShort); }},
      {"the 1x size", [](const std::string& f) { testing::writeRgbaPng(f, Bitmap32(14, 2)); }},
  };
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    writeDoubleSet();
    const std::string wrong = dir_.file("2x/plane_wrong.png");
    damage(wrong);
    damage(dir_.file("2x/plane_even.png"));
    const Notices notices;
    const PictureStore m(dir_.path().string());

    // Drawing every picture at ratio 1 must leave every 2× picture unread and bring no notice.
    for (int i = 0; i < kPictureCount; ++i) m.forRatio(1.0).picture(Picture(i));
    for (int i = 0; i < kPictureCount; ++i) EXPECT_FALSE(m.forRatio(2.0).isRead(Picture(i))) << kSheetNames[i];
    EXPECT_TRUE(notices.delivered().empty());

    const Bitmap32& card = m.forRatio(2.0).picture(Picture::Wrong);
    // Wrong stands in as the 1× card (14 × 2, red 11, blue 0) enlarged to 28 × 4.
    EXPECT_EQ(card.width(), 28);
    EXPECT_EQ(card.height(), 4);
    EXPECT_EQ(card.pixel(14, 2), color32(11, 0, 0, 255));
    EXPECT_EQ(m.pictureAt(Picture::Even, 2.0).pixel(15, 2), color32(12, 0, 0, 255));
    // An intact 2× picture beside the damaged ones still comes from the 2× set.
    EXPECT_EQ(m.forRatio(2.0).picture(Picture::Correct).pixel(13, 2), color32(10, 0, 200, 255));
    const std::vector<Message> told = notices.delivered();
    // There are two damaged files but only one notice: a warning that names the 2×
    // plane_wrong.png.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].severity, Severity::Warning);
    EXPECT_NE(told[0].text.find(wrong), std::string::npos) << told[0].text;
  }
}

TEST_F(BitmapManager, ADamaged1xPictureNamesItsFileWhereverItIsDrawn) {
  const std::string even = dir_.file("plane_even.png");
  testing::damagePng(even, testing::Damage::CutShort);
  // A 1× picture cut short does not stop construction, and other pictures still load.
  const PictureStore m(dir_.path().string());
  EXPECT_EQ(m.picture(Picture::Correct).width(), 13);
  // Each attempt must throw again with the path; a failed read is not kept as a success.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      m.picture(Picture::Even);
      ADD_FAILURE() << "drew a damaged picture";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(even), std::string::npos) << e.what();
    }
  }
}

// The read-ahead thread and the window that draws meet on the same pictures: each is decoded once
// and both get it whole.
TEST_F(BitmapManager, AReadAheadAndADrawingShareEachPicture) {
  writeDoubleSet();
  const PictureStore m(dir_.path().string());
  const PictureStore reference(dir_.path().string());
  std::vector<Picture> all;
  for (int i = 0; i < kPictureCount; ++i) all.push_back(Picture(i));
  // The read-ahead reads every picture at ratio 2 while this thread asks for them in reverse
  // order.
  ReadAhead ahead(m.readingJobs(2.0, all));
  std::vector<const Bitmap32*> drawn;
  for (int i = kPictureCount - 1; i >= 0; --i) drawn.push_back(&m.forRatio(2.0).picture(Picture(i)));
  ahead.wait();
  for (int i = 0; i < kPictureCount; ++i) {
    const Bitmap32& picture = m.forRatio(2.0).picture(Picture(i));
    // The same object drawn earlier shows each picture was decoded once, and matching bits against
    // a second store show it was read whole.
    EXPECT_EQ(&picture, drawn[std::size_t(kPictureCount - 1 - i)]);
    EXPECT_EQ(picture.bits(), reference.forRatio(2.0).picture(Picture(i)).bits()) << kSheetNames[i];
  }
}

TEST_F(BitmapManager, AMissingSheetNamesItsFile) {
  // A missing 1× sheet fails in the constructor with a FileError naming the file.
  std::filesystem::remove(dir_.file("plane_even.png"));
  try {
    PictureStore m(dir_.path().string());
    FAIL() << "loaded without plane_even.png";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(dir_.file("plane_even.png")), std::string::npos) << e.what();
  }
  // A 1× sheet that is not a PNG also fails construction, unlike one cut short.
  testing::damagePng(dir_.file("plane_prompt.png"), testing::Damage::NotAPicture);
  EXPECT_THROW(PictureStore m(dir_.path().string()), FileError);
}

}  // namespace
}  // namespace candora
