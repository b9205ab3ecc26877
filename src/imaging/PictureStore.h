#pragma once
// The program's pictures, loaded once at start-up from the image folder and never changed: the chart
// background and mask, the prompt and result cards, the score board sheets, and the sheet the pair and
// time-step labels are cut from.

#include <string>

#include "Bitmap32.h"
#include "Vocabulary.h"
#include "PairInfo.h"

namespace candora {

// The label sheet: rows of kLabelRowHeight pixels, pair k and time step k in row k.
constexpr int32_t kLabelRowHeight = 18;
constexpr int32_t kPairLabelLeft = 0;
constexpr int32_t kPairLabelWidth = 100;       // the label bitmap; its last column stays transparent
constexpr int32_t kTimeStepLabelLeft = 99;
constexpr int32_t kTimeStepLabelWidth = 120;   // likewise

class PictureStore {
public:
  // Loads the fifteen sheets from getImagePath().
  PictureStore();
  // Loads them from another folder (with or without a trailing separator).
  explicit PictureStore(const std::string& imageFolder);

  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;

  // The target becomes the 100 × 18 label of the pair, in blend mode.
  void getPairLabel(Bitmap32& target, Pair pair) const;
  // The target becomes the 120 × 18 label of the time step, in blend mode.
  void getTimeStepLabel(Bitmap32& target, TimeStep timeStep) const;

  Bitmap32 partsImage;      // plane_parts.png
  Bitmap32 questionImage;   // plane_qu.png
  Bitmap32 todayImage;      // plane_today.png
  Bitmap32 totalImage;      // plane_total.png
  Bitmap32 pairImage;       // plane_pair.png
  Bitmap32 timeStepImage;   // plane_timestep.png
  Bitmap32 bgMaskImage;     // plane_bgmask.png
  Bitmap32 correctImage;    // plane_correct.png
  Bitmap32 evenImage;       // plane_even.png
  Bitmap32 wrongImage;      // plane_wrong.png
  Bitmap32 promptImage;     // plane_prompt.png
  Bitmap32 tableImage;      // plane_table.png
  Bitmap32 maxProfitImage;  // plane_maxprofit.png
  Bitmap32 barAfterImage;   // plane_barafter.png
  Bitmap32 edgeImage;       // plane_edge.png: the score board's luck-or-skill view

private:
  void loadAll(const std::string& folder);
};

}  // namespace candora
