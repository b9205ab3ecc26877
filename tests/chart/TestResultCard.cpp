// SPDX-License-Identifier: GPL-3.0-or-later
// The result card: its picture by the outcome and its six lines of text, in Japanese as the first
// edition wrote them and in English on the English pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GuiApplication.h"
#include "LanguageScope.h"
#include "RecordsFixture.h"
#include "PictureStore.h"
#include "ResultCard.h"

namespace candora::testing {
namespace {

class ResultBitmap : public RecordsTest {
protected:
  void SetUp() override {
    ensureGuiApplication();
    RecordsTest::SetUp();
  }

  // The card as it should be: the picture with the six lines drawn on it, white and unsmoothed.
  // The tally line (the fifth) may be drawn a size or two smaller to fit the card.
  static Bitmap32 expectedCard(const Bitmap32& picture, const std::vector<std::string>& lines, int32_t tallySize = 12) {
    Bitmap32 card;
    card.assign(picture);
    const int32_t tops[] = {80, 126, 150, 174, 212, 236};
    for (std::size_t i = 0; i < lines.size(); ++i) {
      card.setFont(kDefaultFontName, i == 0 ? 26 : i == 4 ? tallySize : 12);
      card.renderText(94, tops[i], lines[i], Color32(0xFFFFFFFF), false);
    }
    return card;
  }

  const PictureStore images{CANDORA_IMAGE_DIR "/ja"};
  const LanguageScope japanese{"ja"};
};

TEST_F(ResultBitmap, ShowsTheOutcomeTheTradeAndTheTestSoFar) {
  struct Case {
    const char* what;
    Answer answer;
    const Bitmap32* picture;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"winning Long",
       {kLong, 607},
       &images.picture(Picture::Correct),
       {"607円", "Long", "99.393  09/06/02 05:00", "100.000  09/06/01 12:00", "100%   (1勝 0敗 0引分)", "607円 "}},
      {"losing Long",
       {kLong, -250},
       &images.picture(Picture::Wrong),
       {"-250円", "Long", "100.250  09/06/02 05:00", "100.000  09/06/01 12:00", "0%   (0勝 1敗 0引分)", "-250円 "}},
      {"Stay",
       {kStay, 480},
       &images.picture(Picture::Even),
       {"0円", "Stay", "99.520  09/06/02 05:00", "100.000  09/06/01 12:00", "0%   (0勝 0敗 1引分)", "0円 "}},
  };
  for (const Case& c : cases) {
    auto test = makeTest({c.answer});
    test->calculate(*table);
    const ResultCard card(*test, 1, images, *table);
    const Bitmap32 expected = expectedCard(*c.picture, c.lines);
    EXPECT_EQ(card.width(), c.picture->width()) << c.what;
    EXPECT_EQ(card.drawMode(), c.picture->drawMode()) << c.what;
    EXPECT_TRUE(card.bits() == expected.bits()) << c.what;
    EXPECT_FALSE(card.bits() == c.picture->bits()) << c.what << ": no text drawn";
  }
}

TEST_F(ResultBitmap, ALaterSessionShowsItsOwnTradeAndTheRunningTotals) {
  // +100 (Long, rose), -300 (Short, rose), +50 (Short, fell): two of three won, -150 in all.
  auto test = makeTest({{kLong, 100}, {kShort, 300}, {kShort, -50}});
  test->calculate(*table);
  const ResultCard card(*test, 3, images, *table);
  const Bitmap32 expected = expectedCard(
      images.picture(Picture::Correct),
      {"50円", "Short", "100.050  09/06/02 05:00", "100.000  09/06/01 12:00", "67%   (2勝 1敗 0引分)", "-150円 "});
  EXPECT_TRUE(card.bits() == expected.bits());
  EXPECT_THROW(ResultCard(*test, 21, images, *table), IndexError);
}

TEST_F(ResultBitmap, InEnglishTheLinesAreEnglishOnTheEnglishPicture) {
  const LanguageScope english("en");
  const PictureStore englishImages(CANDORA_IMAGE_DIR "/en");
  auto test = makeTest({{kLong, 100}, {kShort, 300}, {kShort, -50}});
  test->calculate(*table);
  const ResultCard card(*test, 3, englishImages, *table);
  bool same = false;
  for (int32_t tallySize = 12; tallySize >= 9 && !same; --tallySize)
    same = card.bits() == expectedCard(englishImages.picture(Picture::Correct),
                                       {"50 yen", "Short", "100.050  09/06/02 05:00", "100.000  09/06/01 12:00",
                                        "67%   (2 wins, 1 loss, 0 even)", "-150 yen"},
                                       tallySize)
                              .bits();
  EXPECT_TRUE(same);
}

// The counts in English words are longer than the card leaves room for at the line's size: the
// line steps down rather than run past the card's edge.
TEST_F(ResultBitmap, ALongTallyLineStaysInsideTheCard) {
  const LanguageScope english("en");
  const PictureStore englishImages(CANDORA_IMAGE_DIR "/en");
  auto test = makeTest({{kLong, 100}, {kShort, -300}, {kShort, 0}});
  test->calculate(*table);
  const ResultCard card(*test, 3, englishImages, *table);
  int inkNearTheEdge = 0, ink = 0;
  for (int32_t y = 205; y < 230; ++y)
    for (int32_t x = 94; x < card.width(); ++x) {
      if (card.pixel(x, y) != Color32(0xFFFFFFFF)) continue;
      ++ink;
      if (x >= card.width() - 12) ++inkNearTheEdge;
    }
  EXPECT_GT(ink, 0);
  EXPECT_EQ(inkNearTheEdge, 0);
}

// The white ink of the profit line (logical y 70 to 120): its first and last column and its top row.
struct WhiteInk {
  int32_t left, right, top;
};

WhiteInk profitInk(const Bitmap32& card, double ratio) {
  WhiteInk ink{card.width(), 0, card.height()};
  for (int32_t y = int32_t(std::lround(70 * ratio)); y < int32_t(std::lround(120 * ratio)); ++y) {
    for (int32_t x = 0; x < card.width(); ++x) {
      if (card.pixel(x, y) != Color32(0xFFFFFFFF)) continue;
      ink = {std::min(ink.left, x), std::max(ink.right, x), std::min(ink.top, y)};
    }
  }
  return ink;
}

TEST_F(ResultBitmap, OnAHiDpiScreenTheCardIsDrawnAtTheScreensRatio) {
  auto test = makeTest({{kLong, 607}});
  test->calculate(*table);
  const WhiteInk single = profitInk(ResultCard(*test, 1, images, *table), 1.0);
  for (const double ratio : {1.25, 1.5, 2.0, 3.0}) {
    SCOPED_TRACE(ratio);
    const ResultCard card(*test, 1, images, *table, ratio);
    auto at = [ratio](int logical) { return int(std::lround(logical * ratio)); };
    ASSERT_EQ(card.width(), at(340));
    ASSERT_EQ(card.height(), at(270));
    EXPECT_EQ(card.drawMode(), DrawMode::Blend);
    // "607円" in white from x 94, y 80 (logical) in a font as many times larger: as wide in logical
    // pixels as at 1×, within a glyph's rounding.
    const WhiteInk ink = profitInk(card, ratio);
    EXPECT_GE(ink.left, at(94));
    EXPECT_LE(ink.left, at(94) + at(6));
    EXPECT_GE(ink.top, at(80));
    EXPECT_NEAR((ink.right - ink.left) / ratio, single.right - single.left, 4.0);
  }
}

}  // namespace
}  // namespace candora::testing
