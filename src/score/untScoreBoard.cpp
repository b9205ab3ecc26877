/*
 * Holds the board's sources and redraws its picture on request. showView draws only when all three
 * sources are set, the history has results and the index is in the menu.
 */
#include "untScoreBoard.h"

namespace candora {

void TScoreBoard::setSources(TNivraResult* history, const TBitmapManager* images, const TNumbering* numbering) {
  history_ = history;
  images_ = images;
  numbering_ = numbering;
}

bool TScoreBoard::showView(int view) {
  if (!history_ || !images_ || !numbering_) return false;
  if (history_->getResults().isEmpty()) return false;
  // Every check comes before the selection changes, so a refused call leaves the selected view and
  // the picture as they were.
  if (view < 0 || view >= kScoreViewCount) return false;
  selectedView_ = view;
  drawScoreView(view, picture_, *history_, TScoreSheets{*images_, *numbering_}, barColor_, questionCloses_.asReader());
  return true;
}

}  // namespace candora
