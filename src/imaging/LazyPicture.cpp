// SPDX-License-Identifier: GPL-3.0-or-later
#include "LazyPicture.h"

#include <QCoreApplication>
#include <QImage>
#include <filesystem>

#include "Errors.h"
#include "Messages.h"
#include "Translation.h"

namespace candora {

std::optional<Bitmap32> readDoublePicture(const std::string& fileName, PngSize singleSize, std::string& problem) {
  problem.clear();
  std::error_code ignored;
  if (!std::filesystem::exists(fileName, ignored)) return std::nullopt;
  try {
    // The header first: a 2× picture of another size is not decoded at all.
    const PngSize size = readPngSize(fileName);
    if (size.width != 2 * singleSize.width || size.height != 2 * singleSize.height) {
      // A picture of another size would put every figure in the wrong place.
      problem = withArguments(trText("PictureStore",
                                     "The picture file %1 is %2 x %3 pixels, not twice the size of "
                                     "its 1x picture (%4 x %5)"),
                              {fileName, std::to_string(size.width), std::to_string(size.height),
                               std::to_string(2 * singleSize.width), std::to_string(2 * singleSize.height)});
      return std::nullopt;
    }
    Bitmap32 picture;
    loadPngImage(picture, fileName);
    return picture;
  } catch (const FileError& e) {
    problem = e.what();
    return std::nullopt;
  }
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

void PictureNotice::tell(const std::string& problem) {
  if (told_.exchange(true)) return;
  const std::string text =
      problem + "\n\n" +
      QCoreApplication::translate("PictureNotice",
                                  "Pictures for high-resolution screens that cannot be read are shown enlarged from "
                                  "the ordinary ones. Installing Candora again brings them back.")
          .toStdString();
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) {
    report(Severity::Warning, text);
    return;
  }
  QMetaObject::invokeMethod(
      app, [text] { report(Severity::Warning, text); }, Qt::QueuedConnection);
}

ReadAhead::ReadAhead(std::vector<std::function<void()>> jobs)
    : thread_([jobs = std::move(jobs)](std::stop_token stop) {
        for (const auto& job : jobs) {
          if (stop.stop_requested()) return;
          try {
            job();
          } catch (...) {
            // Met again where the picture is drawn, and reported there.
          }
        }
      }) {}

ReadAhead::~ReadAhead() = default;  // std::jthread asks the thread to stop and waits for it

void ReadAhead::wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace candora
