// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultCard.h"

#include <cmath>

#include "TallyTexts.h"
#include "Pips.h"
#include "Translation.h"

namespace candora {

namespace {

constexpr Color32 kCardTextColor = Color32(0xFFFFFFFF);
constexpr int32_t kTextLeft = 94;
constexpr int32_t kTextRightMargin = 12;

}  // namespace

ResultCard::ResultCard(const PracticeTest& test, int sessionNo, const PictureStore& images,
                       const ConversionTable& table, double ratio) {
  const SessionRecord& s = test.session(sessionNo);
  const Picture background = s.isGrossWin(table)    ? Picture::Correct
                             : s.isGrossLoss(table) ? Picture::Wrong
                                                    : Picture::Even;
  assign(images.pictureAt(background, ratio));
  setFontScale(ratio);
  // Unsmoothed at 1× so that the figures stay crisp; above it a glyph has the pixels to be smoothed.
  const bool smooth = ratio > 1.0;
  auto at = [ratio](int32_t logical) { return int32_t(std::lround(logical * ratio)); };
  auto line = [&](int32_t y, const std::string& text) {
    renderText(at(kTextLeft), at(y), text, kCardTextColor, smooth);
  };

  setFont(kDefaultFontName, 26);
  line(80, moneyToString(s.grossProfit(table), true));
  setFontSize(12);
  line(126, toString(s.position));
  // A blind question keeps its dates and levels until the answer page's lines reveal them.
  if (test.kind.blind) {
    // The entry is where the pips are counted from; the exit is the move the chart made.
    const std::string pips = trText("ResultCard", "%1 pips");
    line(150, withArguments(pips, {pipsLabel(s.pair, s.entryRate, s.entryRate)}));
    line(174, withArguments(pips, {pipsLabel(s.pair, s.exitRate, s.entryRate)}));
  } else {
    line(150, s.entryRateString() + "  " + s.entryTime.toString());
    line(174, s.exitRateString() + "  " + s.exitTime.toString());
  }
  //: The test so far: win rate, then the counts of wins, losses and evens.
  const std::string tally =
      withArguments(trText("ResultCard", "%1%   (%2, %3, %4)"),
                    {std::to_string(ratioToDisplay(test.gross.winRate)), winCountText(test.gross.winCount),
                     lossCountText(test.gross.lossCount), evenCountText(test.gross.evenCount)});
  // The counts in words run longer in some languages than the card is wide: a size or two smaller
  // rather than cut at the card's edge.
  const int32_t room = width() - at(kTextLeft) - at(kTextRightMargin);
  for (int32_t size = 11; size >= 9 && textWidth(tally) > room; --size) setFontSize(size);
  line(212, tally);
  setFontSize(12);
  //: The test's gross total so far.
  line(236, withArguments(trText("ResultCard", "%1 yen"), {std::to_string(moneyToDisplay(test.gross.total))}));
}

}  // namespace candora
