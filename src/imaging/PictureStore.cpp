#include "PictureStore.h"

#include <cmath>
#include <filesystem>
#include <utility>

#include <QImage>

#include "DataFolders.h"
#include "PngFile.h"
#include "Translation.h"
#include "Errors.h"

namespace candora {

namespace {

constexpr const char* kDoubleFolder = "2x/";

using Member = Bitmap32 PictureSet::*;
constexpr std::pair<Member, const char*> kSheets[] = {
    {&PictureSet::partsImage, "plane_parts.png"},       {&PictureSet::questionImage, "plane_qu.png"},
    {&PictureSet::todayImage, "plane_today.png"},       {&PictureSet::totalImage, "plane_total.png"},
    {&PictureSet::tableImage, "plane_table.png"},       {&PictureSet::maxProfitImage, "plane_maxprofit.png"},
    {&PictureSet::pairImage, "plane_pair.png"},         {&PictureSet::barAfterImage, "plane_barafter.png"},
    {&PictureSet::timeStepImage, "plane_timestep.png"}, {&PictureSet::bgMaskImage, "plane_bgmask.png"},
    {&PictureSet::correctImage, "plane_correct.png"},   {&PictureSet::wrongImage, "plane_wrong.png"},
    {&PictureSet::evenImage, "plane_even.png"},         {&PictureSet::promptImage, "plane_prompt.png"},
    {&PictureSet::edgeImage, "plane_edge.png"},
};

void loadSet(PictureSet& set, const std::string& folder) {
  for (const auto& [member, name] : kSheets) {
    Bitmap32& bitmap = set.*member;
    bitmap.setDrawMode(DrawMode::Blend);
    loadPngImage(bitmap, folder + name);
  }
}

bool allPresent(const std::string& folder) {
  std::error_code ignored;
  for (const auto& [member, name] : kSheets) {
    if (!std::filesystem::exists(folder + name, ignored)) return false;
  }
  return true;
}

// A 2× picture of another size than twice its 1× one would put every figure in the wrong place.
void checkDoubleSizes(const PictureSet& single, const PictureSet& doubled, const std::string& folder) {
  for (const auto& [member, name] : kSheets) {
    const Bitmap32& one = single.*member;
    const Bitmap32& two = doubled.*member;
    if (two.width() != 2 * one.width() || two.height() != 2 * one.height()) {
      throw FileError(withArguments(
          trText("PictureStore", "The picture file %1 is not twice the size of its 1x picture"), {folder + name}));
    }
  }
}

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
  const int32_t w = width - scale, h = height - scale;
  sheet.drawTo(target, Rect{0, 0, w, h}, Rect{left, top, left + w, top + h});
}

}  // namespace

void PictureSet::drawPairLabel(Bitmap32& target, Pair pair) const {
  cutLabel(partsImage, scale, target, kPairLabelLeft, kPairLabelWidth, ordinal(pair));
}

void PictureSet::drawTimeStepLabel(Bitmap32& target, TimeStep timeStep) const {
  cutLabel(partsImage, scale, target, kTimeStepLabelLeft, kTimeStepLabelWidth, ordinal(timeStep));
}

PictureStore::PictureStore(const std::string& imageFolder) {
  std::string folder = imageFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  loadSet(*this, folder);
  const std::string doubleFolder = folder + kDoubleFolder;
  if (!allPresent(doubleFolder)) return;
  auto doubled = std::make_unique<PictureSet>();
  doubled->scale = 2;
  loadSet(*doubled, doubleFolder);
  checkDoubleSizes(*this, *doubled, doubleFolder);
  doubled_ = std::move(doubled);
}

const PictureSet& PictureStore::forRatio(double ratio) const {
  if (ratio > 1.0 && doubled_) return *doubled_;
  return *this;
}

Bitmap32 PictureStore::pictureAt(Bitmap32 PictureSet::*picture, double ratio) const {
  const PictureSet& set = forRatio(ratio);
  const Bitmap32& source = set.*picture;
  if (ratio == double(set.scale)) return source;
  const double factor = ratio / double(set.scale);
  return resampled(source, int32_t(std::lround(source.width() * factor)),
                   int32_t(std::lround(source.height() * factor)));
}

Bitmap32 resampled(const Bitmap32& picture, int32_t width, int32_t height) {
  Bitmap32 result(width, height);
  result.setDrawMode(picture.drawMode());
  if (picture.isEmpty() || result.isEmpty()) return result;
  // Straight alpha would let the colour of transparent pixels bleed into the edges; Qt resamples
  // premultiplied pixels and the result is turned back.
  const QImage source(reinterpret_cast<const uchar*>(picture.bits().data()), picture.width(), picture.height(),
                      picture.width() * 4, QImage::Format_ARGB32);
  const QImage scaled = source.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                            .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_ARGB32);
  for (int32_t y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(scaled.constScanLine(y));
    Color32* out = result.scanLine(y);
    for (int32_t x = 0; x < width; ++x) out[x] = Color32(row[x]);
  }
  return result;
}

}  // namespace candora
