#include "PictureStore.h"

#include <utility>

#include "DataFolders.h"
#include "DrawingHelpers.h"

namespace candora {

PictureStore::PictureStore() { loadAll(getImagePath()); }

PictureStore::PictureStore(const std::string& imageFolder) {
  std::string folder = imageFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  loadAll(folder);
}

void PictureStore::loadAll(const std::string& folder) {
  const std::pair<Bitmap32*, const char*> sheets[] = {
      {&partsImage, "plane_parts.png"},   {&questionImage, "plane_qu.png"},
      {&todayImage, "plane_today.png"},   {&totalImage, "plane_total.png"},
      {&tableImage, "plane_table.png"},   {&maxProfitImage, "plane_maxprofit.png"},
      {&pairImage, "plane_pair.png"},     {&barAfterImage, "plane_barafter.png"},
      {&timeStepImage, "plane_timestep.png"}, {&bgMaskImage, "plane_bgmask.png"},
      {&correctImage, "plane_correct.png"},   {&wrongImage, "plane_wrong.png"},
      {&evenImage, "plane_even.png"},     {&promptImage, "plane_prompt.png"},
      {&edgeImage, "plane_edge.png"},
  };
  for (const auto& [bitmap, name] : sheets) {
    bitmap->setDrawMode(DrawMode::dmBlend);
    loadPngImage(*bitmap, folder + name);
  }
}

namespace {

void cutLabel(const Bitmap32& sheet, Bitmap32& target, int32_t left, int32_t width, int32_t row) {
  target.setDrawMode(DrawMode::dmBlend);
  target.setSize(width, kLabelRowHeight);
  // A target of the same size would keep its old picture, and the new label's transparent pixels
  // would let it show through; the label always starts from transparent, which is also what its
  // last column and row keep.
  target.clear();
  const int32_t top = kLabelRowHeight * row;
  sheet.drawTo(target, Rect{0, 0, width - 1, kLabelRowHeight - 1},
               Rect{left, top, left + width - 1, top + kLabelRowHeight - 1});
}

}  // namespace

void PictureStore::getPairLabel(Bitmap32& target, Pair pair) const {
  cutLabel(partsImage, target, kPairLabelLeft, kPairLabelWidth, pair.getOrdinal());
}

void PictureStore::getTimeStepLabel(Bitmap32& target, TimeStep timeStep) const {
  cutLabel(partsImage, target, kTimeStepLabelLeft, kTimeStepLabelWidth, timeStep.getOrdinal());
}

}  // namespace candora
