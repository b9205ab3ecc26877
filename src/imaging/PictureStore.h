// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's pictures, read from the image folder of the language in use (image/ja/, image/en/)
// and never changed: the chart background and mask, the prompt and result cards, the score board
// sheets, and the sheet the pair and time-step labels are cut from. They come in two sets, drawn at
// 1× and at 2× (the folder's 2x/), and a picture for a screen is taken from the set of its device
// pixel ratio. A picture is decoded only when it is first drawn or read ahead, and a set only for a
// screen of its ratio.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Bitmap32.h"
#include "LazyPicture.h"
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

// The fifteen pictures of a set, by the file they come from.
enum class Picture : int32_t {
  Parts,      // plane_parts.png: the label sheet
  Question,   // plane_qu.png: the chart's background
  Today,      // plane_today.png: the score board's sheets, one a view
  Total,      // plane_total.png
  Table,      // plane_table.png
  MaxProfit,  // plane_maxprofit.png
  Pair,       // plane_pair.png
  BarAfter,   // plane_barafter.png
  TimeStep,   // plane_timestep.png
  BgMask,     // plane_bgmask.png: the chart's frame over the candles
  Correct,    // plane_correct.png: the result cards
  Wrong,      // plane_wrong.png
  Even,       // plane_even.png
  Prompt,     // plane_prompt.png: the question's card
  Edge,       // plane_edge.png: the score board's luck-or-skill view
};
inline constexpr int32_t kPictureCount = 15;

// The pictures the chart window shows from START to the result card, and the score board's sheets,
// in the order a read-ahead wants them.
inline constexpr Picture kChartPictures[] = {Picture::Question, Picture::BgMask, Picture::Prompt,
                                             Picture::Correct,  Picture::Wrong,  Picture::Even};
inline constexpr Picture kScorePictures[] = {Picture::Today,    Picture::Parts,     Picture::Total,
                                             Picture::Table,    Picture::MaxProfit, Picture::Pair,
                                             Picture::TimeStep, Picture::BarAfter,  Picture::Edge};

// The pictures drawn at one scale: `scale()` device pixels per logical pixel (1 or 2). Each is read
// from its file the first time it is asked for (from any thread) and kept.
class PictureSet {
public:
  PictureSet(const PictureSet&) = delete;
  PictureSet& operator=(const PictureSet&) = delete;

  int32_t scale() const { return scale_; }

  // The picture. A damaged 1× picture is a FileError naming the file, at every call. A 2× picture
  // that is missing, damaged or not twice its 1× size is the 1× picture enlarged to twice its size;
  // but for one that is simply missing, the first such picture is told of once.
  const Bitmap32& picture(Picture which) const;
  // Whether the picture has been read (by a read-ahead, or by drawing it).
  bool isRead(Picture which) const { return pictures_[std::size_t(which)].isRead(); }

  // The target becomes the 100 × 18 label of the pair (times the scale), in blend mode.
  void drawPairLabel(Bitmap32& target, Pair pair) const;
  // The target becomes the 120 × 18 label of the time step (times the scale), in blend mode.
  void drawTimeStepLabel(Bitmap32& target, TimeStep timeStep) const;

protected:
  // The 1× set in the folder (ending in a separator): every picture's header is read, so a
  // missing file or one that is not a PNG picture is a FileError naming it at once.
  explicit PictureSet(const std::string& folder);

private:
  friend class PictureStore;
  // The 2× set in the folder, standing on the 1× one.
  PictureSet(const std::string& folder, const PictureSet& single);

  Bitmap32 read(Picture which) const;
  std::string fileOf(Picture which) const;

  int32_t scale_ = 1;
  std::string folder_;
  const PictureSet* single_ = nullptr;          // for the 2× set: the 1× set that stands in for it
  std::array<PngSize, kPictureCount> sizes_{};  // of the 1× pictures, from their headers
  std::array<LazyPicture, kPictureCount> pictures_;
  mutable PictureNotice notice_;
};

// The store is the 1× set, with the 2× set beside it when it was installed. The image folder is a
// parameter, so that a set of pictures per language can be chosen at start.
class PictureStore : public PictureSet {
public:
  // The pictures in a folder (with or without a trailing separator), the language's: the program
  // passes imagePath() + "ja/" or "en/". Only the 1× pictures' headers are read here (see
  // PictureSet); a folder without 2x/ (an install from before there was one) has only the 1× set.
  explicit PictureStore(const std::string& imageFolder);
  ~PictureStore();

  bool hasDoubleSet() const { return doubled_ != nullptr; }
  // The set to draw from on a screen of the ratio: the 1× set at 1 (and below), the 2× set above 1,
  // the nearer larger one for 1.25 and 1.5 as for 3, when it is there.
  const PictureSet& forRatio(double ratio) const;

  // A copy of one picture for a screen of the ratio, at ratio device pixels per logical pixel: the
  // picture of the set for the ratio, brought to that size with one smooth resample when the set's
  // scale is not the ratio itself (1.25, 1.5, 3). At 1 the 1× picture as it is.
  Bitmap32 pictureAt(Picture which, double ratio) const;

  // Jobs that read the pictures of the set for the ratio, in the order given, for a ReadAhead.
  std::vector<std::function<void()>> readingJobs(double ratio, const std::vector<Picture>& order) const;

private:
  std::unique_ptr<PictureSet> doubled_;
};

}  // namespace candora
