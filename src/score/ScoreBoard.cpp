#include "ScoreBoard.h"

#include "EdgeView.h"

namespace candora {

void ScoreBoard::setSources(ScoreHistory* history, const PictureStore* images, const DigitNumbers* numbering) {
  history_ = history;
  images_ = images;
  numbering_ = numbering;
}

bool ScoreBoard::showView(int view) {
  if (!history_ || !images_ || !numbering_) return false;
  if (history_->getResults().isEmpty()) return false;
  if (view < 0 || view >= kScoreViewCount) return false;
  selectedView_ = view;
  QuestionBarsStore& bars = sharedBars_ ? *sharedBars_ : ownBars_;
  if (view == svEdge) {
    drawEdgeStatistics(picture_, edge_.statisticsOf(*history_, bars.asClosesReader(), bars.getStamp()),
                       images_->edgeImage);
  } else {
    drawScoreView(view, picture_, *history_, ScoreSheets{*images_, *numbering_}, barColor_, bars.asClosesReader());
  }
  return true;
}

}  // namespace candora
