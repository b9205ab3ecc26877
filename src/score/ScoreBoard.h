// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the score board shows, without a window: the selected view and its picture. The picture
// changes only through showView, which reads the history each time; only the Edge view's figures
// are kept between drawings, and once the history has calculated again only its newly complete
// tests are worked out.

#include "Bitmap32.h"
#include "PictureStore.h"
#include "EdgeStatistics.h"
#include "EdgeStatisticsCache.h"
#include "DigitNumbers.h"
#include "QuestionBarsStore.h"
#include "ScoreViews.h"
#include "ScoreHistory.h"

namespace candora {

class ScoreBoard {
public:
  // The history and the pictures arrive later than the board (they are made when the main window is
  // first shown); until all three are set the board behaves as for an empty history.
  void setSources(ScoreHistory* history, const PictureStore* images, const DigitNumbers* numbering);

  // Selects a view and draws it. With no test in the history (or no sources) nothing happens:
  // neither the selection nor the picture changes. Returns whether it drew.
  bool showView(ScoreView view);

  // Works out the Edge view's figures without drawing, so that the view's first showing costs only
  // its picture: at ten thousand tests the figures take most of a frame, and the question bars
  // behind them a price file read each. The program calls it when idle after start. Without
  // sources or tests it does nothing.
  void prepareEdgeFigures();

  ScoreView selectedView() const { return selectedView_; }
  // Empty until the first view is drawn.
  const Bitmap32& picture() const { return picture_; }
  // The device pixels per logical pixel of the picture: 1, or 2 when it was drawn for a HiDPI screen.
  int32_t pictureScale() const { return pictureScale_; }

  // The device pixel ratio of the screen the board is shown on (1 unless set): the next showView
  // draws for it, from the 2× sheets above 1 (scoreScaleFor). Draws nothing.
  void setDevicePixelRatio(double ratio) { ratio_ = ratio > 0.0 ? ratio : 1.0; }
  double devicePixelRatio() const { return ratio_; }

  // The store the Edge view reads its question bars from, shared with the review; not owned, null
  // for the board's own.
  void setQuestionBars(QuestionBarsStore* store) { sharedBars_ = store; }

  Color32 barColor() const { return kScoreBarColor; }

private:
  ScoreHistory* history_ = nullptr;
  const PictureStore* images_ = nullptr;
  const DigitNumbers* numbering_ = nullptr;
  ScoreView selectedView_ = ScoreView::TestResult;
  Bitmap32 picture_;
  int32_t pictureScale_ = 1;
  double ratio_ = 1.0;
  // The Edge view's question bars, read once per run.
  QuestionBarsStore ownBars_;
  QuestionBarsStore* sharedBars_ = nullptr;
  EdgeStatisticsCache edge_;
};

}  // namespace candora
