// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreBoard.h"

#include "EdgeView.h"

namespace candora {

void ScoreBoard::setSources(ScoreHistory* history, const PictureStore* images, const DigitNumbers* numbering) {
  history_ = history;
  images_ = images;
  numbering_ = numbering;
}

// Uses the same bar store that showView picks, so the cache filled here is the one the Edge view
// draws from later. The returned statistics are not used here; the call is made only for what it
// leaves in edge_.
void ScoreBoard::prepareEdgeFigures() {
  if (!history_ || history_->results().isEmpty()) return;
  QuestionBarsStore& bars = sharedBars_ ? *sharedBars_ : ownBars_;
  edge_.statisticsOf(*history_, bars.asClosesReader(), bars.stamp());
}

bool ScoreBoard::showView(ScoreView view) {
  if (!history_ || !images_ || !numbering_) return false;
  if (history_->results().isEmpty()) return false;
  selectedView_ = view;
  QuestionBarsStore& bars = sharedBars_ ? *sharedBars_ : ownBars_;
  const int32_t scale = scoreScaleFor(ratio_, *images_, *numbering_);
  const ScoreSheets sheets{*images_, *numbering_, scale};
  // Edge takes its statistics from edge_ rather than going through drawScoreView, whose Edge case
  // (drawEdge) would work them out again from the whole history on every showing.
  if (view == ScoreView::Edge) {
    drawEdgeStatistics(picture_, edge_.statisticsOf(*history_, bars.asClosesReader(), bars.stamp()),
                       sheets.pictures().picture(Picture::Edge), scale);
  } else {
    drawScoreView(view, picture_, *history_, sheets, kScoreBarColor, bars.asClosesReader());
  }
  // Set only after a drawing, so pictureScale() always describes the picture actually held.
  pictureScale_ = scale;
  return true;
}

}  // namespace candora
