#include "ResultCard.h"

namespace candora {

namespace {

constexpr Color32 kCardTextColor = Color32(0xFFFFFFFF);
constexpr int32_t kTextLeft = 94;

}  // namespace

ResultCard::ResultCard(const PracticeTest& test, int sessionNo, const PictureStore& images,
                             const ConversionTable& table) {
  const SessionRecord& s = test.getSession(sessionNo);
  const Bitmap32& background = s.isGrossWin(table)    ? images.correctImage
                                : s.isGrossLoss(table) ? images.wrongImage
                                                          : images.evenImage;
  assign(background);
  auto line = [this](int32_t y, const std::string& text) { renderText(kTextLeft, y, text, kCardTextColor, false); };

  setFont(kDefaultFontName, 26);
  line(80, moneyToString(s.getGrossProfit(table), true));
  setFontSize(12);
  line(126, s.position.getToString());
  line(150, s.getEntryRateString() + "  " + s.entryTime.getToString());
  line(174, s.getExitRateString() + "  " + s.exitTime.getToString());
  line(212, std::to_string(ratioToDisplay(test.gross.winRate)) + "%   (" + std::to_string(test.gross.winCount) + "勝 " +
                std::to_string(test.gross.lossCount) + "敗 " + std::to_string(test.gross.evenCount) + "引分)");
  line(236, std::to_string(moneyToDisplay(test.gross.total)) + "円 ");
}

}  // namespace candora
