// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureStore.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>

#include "DataFolders.h"
#include "PngFile.h"

namespace candora {

namespace {

constexpr const char* kDoubleFolder = "2x/";

// Indexed by the Picture value, so the order must follow the enum: kFileNames[i] is the file of
// Picture(i).
constexpr std::array<const char*, kPictureCount> kFileNames = {
    "plane_parts.png",     "plane_qu.png",    "plane_today.png",    "plane_total.png",    "plane_table.png",
    "plane_maxprofit.png", "plane_pair.png",  "plane_barafter.png", "plane_timestep.png", "plane_bgmask.png",
    "plane_correct.png",   "plane_wrong.png", "plane_even.png",     "plane_prompt.png",   "plane_edge.png",
};

// left, width and row are logical pixels, multiplied by scale: at 2× the pair label in row 3 is
// 200 × 36, taken from top 108.
void cutLabel(const Bitmap32& sheet, int32_t scale, Bitmap32& target, int32_t left, int32_t width, int32_t row) {
  const int32_t height = kLabelRowHeight * scale;
  left *= scale;
  width *= scale;
  target.setDrawMode(DrawMode::Blend);
  target.setSize(width, height);
  // A target of the same size would keep its old picture, and the new label's transparent pixels
  // would let it show through; the label always starts from transparent, which is also what its
  // last column and row keep.
  target.clear();
  // The last logical column and row are not the label's: `scale` device pixels of them.
  const int32_t top = height * row;
  // Both rectangles are w × h, so the copy is unscaled: 198 × 34 at 2×, leaving two columns and
  // two rows transparent.
  const int32_t w = width - scale, h = height - scale;
  sheet.drawTo(target, Rect{0, 0, w, h}, Rect{left, top, left + w, top + h});
}

}  // namespace

PictureSet::PictureSet(const std::string& folder) : folder_(folder) {
  // These 1× sizes from the headers are what the 2× set checks its files against.
  for (int32_t i = 0; i < kPictureCount; ++i) sizes_[std::size_t(i)] = readPngSize(fileOf(Picture(i)));
}

PictureSet::PictureSet(const std::string& folder, const PictureSet& single)
    : scale_(2), folder_(folder), single_(&single), sizes_(single.sizes_) {}

std::string PictureSet::fileOf(Picture which) const { return folder_ + kFileNames[std::size_t(which)]; }

const Bitmap32& PictureSet::picture(Picture which) const {
  // LazyPicture runs read once per picture; if read throws, the next call reads again.
  return pictures_[std::size_t(which)].get([&] { return read(which); });
}

Bitmap32 PictureSet::read(Picture which) const {
  if (!single_) {
    Bitmap32 bitmap;
    loadPngImage(bitmap, fileOf(which));
    return bitmap;
  }
  std::string problem;
  if (std::optional<Bitmap32> doubled = readDoublePicture(fileOf(which), sizes_[std::size_t(which)], problem))
    return std::move(*doubled);
  // A missing file leaves problem empty and is not told of; notice_ tells only the first problem
  // of this set.
  if (!problem.empty()) notice_.tell(problem);
  // Goes through the 1× set's cache, so the 1× file is decoded once for both sets.
  const Bitmap32& one = single_->picture(which);
  return resampled(one, 2 * one.width(), 2 * one.height());
}

void PictureSet::drawPairLabel(Bitmap32& target, Pair pair) const {
  cutLabel(picture(Picture::Parts), scale_, target, kPairLabelLeft, kPairLabelWidth, ordinal(pair));
}

void PictureSet::drawTimeStepLabel(Bitmap32& target, TimeStep timeStep) const {
  cutLabel(picture(Picture::Parts), scale_, target, kTimeStepLabelLeft, kTimeStepLabelWidth, ordinal(timeStep));
}

PictureStore::PictureStore(const std::string& imageFolder) : PictureSet(withSeparator(imageFolder)) {
  const std::string doubleFolder = withSeparator(imageFolder) + kDoubleFolder;
  std::error_code ignored;
  // The 2× set keeps a pointer to this store, which owns it through doubled_.
  if (std::filesystem::is_directory(doubleFolder, ignored))
    doubled_.reset(new PictureSet(doubleFolder, static_cast<const PictureSet&>(*this)));
}

PictureStore::~PictureStore() = default;

const PictureSet& PictureStore::forRatio(double ratio) const {
  // Any ratio above 1 takes the 2× set when there is one, so 1.5 and 3 both do; without it every
  // ratio takes the 1× set.
  if (ratio > 1.0 && doubled_) return *doubled_;
  return *this;
}

Bitmap32 PictureStore::pictureAt(Picture which, double ratio) const {
  const PictureSet& set = forRatio(ratio);
  const Bitmap32& source = set.picture(which);
  if (ratio == double(set.scale())) return source;
  // Ratio 1.5 on the 2× set gives factor 0.75: a 400 × 300 picture becomes 300 × 225.
  const double factor = ratio / double(set.scale());
  return resampled(source, int32_t(std::lround(source.width() * factor)),
                   int32_t(std::lround(source.height() * factor)));
}

std::vector<std::function<void()>> PictureStore::readingJobs(double ratio, const std::vector<Picture>& order) const {
  std::vector<std::function<void()>> jobs;
  const PictureSet* set = &forRatio(ratio);
  // Each job keeps a raw pointer to the set and calls picture only to fill its cache, so the store
  // must outlive the ReadAhead that runs it.
  for (const Picture which : order) jobs.push_back([set, which] { set->picture(which); });
  return jobs;
}

}  // namespace candora
