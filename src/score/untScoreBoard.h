#pragma once
// What the score board shows, without a window: the selected view and its picture. The picture
// changes only through showView; the board keeps no statistics and reads the history each time.

#include "untBitmap32.h"
#include "untBitmapManager.h"
#include "untEdgeStatistics.h"
#include "untNumbering.h"
#include "untScoreViews.h"
#include "untTotalResult.h"

namespace candora {

class TScoreBoard {
public:
  // The history and the pictures arrive later than the board (they are made when the main window is
  // first shown); until all three are set the board behaves as for an empty history.
  void setSources(TNivraResult* history, const TBitmapManager* images, const TNumbering* numbering);

  // Selects a view of the menu (0..kScoreViewCount - 1) and draws it. With no test in the history
  // (or no sources, or a view outside the menu) nothing happens: neither the selection nor the
  // picture changes. Returns whether it drew.
  bool showView(int view);

  int getSelectedView() const { return selectedView_; }
  // Empty until the first view is drawn.
  const TBitmap32& getPicture() const { return picture_; }

  TColor32 getBarColor() const { return barColor_; }
  void setBarColor(TColor32 color) { barColor_ = color; }

private:
  TNivraResult* history_ = nullptr;
  const TBitmapManager* images_ = nullptr;
  const TNumbering* numbering_ = nullptr;
  int selectedView_ = svTestResult;
  TBitmap32 picture_;
  TColor32 barColor_ = kScoreBarColor;
  // The Edge view's question bars, read once per run.
  TQuestionClosesCache questionCloses_;
};

}  // namespace candora
