#pragma once
// The program's pictures, loaded once at start-up from the image folder of the user's language
// (image/ja/, image/en/) and never changed: the chart background and mask, the prompt and result
// cards, the score board sheets, and the sheet the pair and time-step labels are cut from. They come
// in two sets, drawn at 1× and at 2× (the folder's 2x/), and a picture for a screen is taken from
// the set of its device pixel ratio.

#include <memory>
#include <string>

#include "Bitmap32.h"
#include "Vocabulary.h"
#include "PairInfo.h"

namespace candora {

// The label sheet: rows of kLabelRowHeight pixels, pair k and time step k in row k. At 2× every
// figure is twice as large.
constexpr int32_t kLabelRowHeight = 18;
constexpr int32_t kPairLabelLeft = 0;
constexpr int32_t kPairLabelWidth = 100;  // the label bitmap; its last column stays transparent
constexpr int32_t kTimeStepLabelLeft = 99;
constexpr int32_t kTimeStepLabelWidth = 120;  // likewise

// The fifteen pictures drawn at one scale: `scale` device pixels per logical pixel (1 or 2).
struct PictureSet {
  int32_t scale = 1;

  // The target becomes the 100 × 18 label of the pair (times the scale), in blend mode.
  void drawPairLabel(Bitmap32& target, Pair pair) const;
  // The target becomes the 120 × 18 label of the time step (times the scale), in blend mode.
  void drawTimeStepLabel(Bitmap32& target, TimeStep timeStep) const;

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
};

// The store is the 1× set, with the 2× set beside it when it was installed.
class PictureStore : public PictureSet {
public:
  // Loads the sets from a folder (with or without a trailing separator), the language's: the program
  // passes imagePath() + "ja/" or "en/". A damaged or unreadable
  // picture is a FileError naming the file; a 2× set that is missing altogether, or any file of it
  // (an install from before there was one), leaves only the 1× set, without an error.
  explicit PictureStore(const std::string& imageFolder);

  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;

  bool hasDoubleSet() const { return doubled_ != nullptr; }
  // The set to draw from on a screen of the ratio: the 1× set at 1 (and below), the 2× set above 1,
  // the nearer larger one for 1.25 and 1.5 as for 3, when it is there.
  const PictureSet& forRatio(double ratio) const;

  // A copy of one picture for a screen of the ratio, at ratio device pixels per logical pixel: the
  // picture of the set for the ratio, brought to that size with one smooth resample when the set's
  // scale is not the ratio itself (1.25, 1.5, 3). At 1 the 1× picture as it is.
  Bitmap32 pictureAt(Bitmap32 PictureSet::*picture, double ratio) const;

private:
  std::unique_ptr<PictureSet> doubled_;
};

// The picture smoothly resampled to width × height, keeping its draw mode; for pictures brought from
// the nearer larger set to a screen's size.
Bitmap32 resampled(const Bitmap32& picture, int32_t width, int32_t height);

}  // namespace candora
