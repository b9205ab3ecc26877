#include "ResultCard.h"

#include <cmath>

#include "Pips.h"
#include "Translation.h"

namespace candora {

namespace {

constexpr Color32 kCardTextColor = Color32(0xFFFFFFFF);
constexpr int32_t kTextLeft = 94;

}  // namespace

ResultCard::ResultCard(const PracticeTest& test, int sessionNo, const PictureStore& images,
                       const ConversionTable& table, double ratio) {
  const SessionRecord& s = test.session(sessionNo);
  Bitmap32 PictureSet::*background = s.isGrossWin(table)    ? &PictureSet::correctImage
                                     : s.isGrossLoss(table) ? &PictureSet::wrongImage
                                                            : &PictureSet::evenImage;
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
  line(212, std::to_string(ratioToDisplay(test.gross.winRate)) + "%   (" + std::to_string(test.gross.winCount) + "勝 " +
                std::to_string(test.gross.lossCount) + "敗 " + std::to_string(test.gross.evenCount) + "引分)");
  line(236, std::to_string(moneyToDisplay(test.gross.total)) + "円 ");
}

}  // namespace candora
