// SPDX-License-Identifier: GPL-3.0-or-later
// Which picture is drawn into which file.
#include "Pictures.h"

namespace pictures {

// The icon entries wrap makeIcon in lambdas that fix its size, so every entry takes only the
// scale, as PictureFile requires.
std::vector<PictureFile> wordlessPictures() {
  return {
      {"numbering.png", makeDigitSheet},
      {"icon-48.png", [](int scale) { return makeIcon(48, scale); }},
      {"icon-256.png", [](int scale) { return makeIcon(256, scale); }},
  };
}

// The three result cards share makeResultCard; each lambda passes its own Outcome.
std::vector<PictureFile> picturesWithWords() {
  return {
      {"plane_parts.png", makeLabelSheet},
      {"plane_qu.png", makeChartBackground},
      {"plane_bgmask.png", makeChartMask},
      {"plane_prompt.png", makePrompt},
      {"plane_correct.png", [](int scale) { return makeResultCard(Outcome::Correct, scale); }},
      {"plane_wrong.png", [](int scale) { return makeResultCard(Outcome::Wrong, scale); }},
      {"plane_even.png", [](int scale) { return makeResultCard(Outcome::Even, scale); }},
      {"plane_today.png", makeTodaySheet},
      {"plane_total.png", makeTotalSheet},
      {"plane_table.png", makeRatingTableSheet},
      {"plane_maxprofit.png", makeMaxProfitSheet},
      {"plane_pair.png", makePairBarsSheet},
      {"plane_timestep.png", makeTimeScaleBarsSheet},
      {"plane_barafter.png", makeBarsAfterSheet},
      {"plane_edge.png", makeEdgeSheet},
  };
}

}  // namespace pictures
