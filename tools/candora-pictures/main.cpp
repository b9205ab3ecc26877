// Draws the program's pictures into the folder given on the command line. Run by the build; the
// pictures depend on nothing but this program and the fonts, so the same build gives the same files.
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "Pictures.h"

namespace {

bool writePicture(QImage image, const QString& path) {
  // Straight alpha in the file; fully opaque pictures are written without an alpha channel. The
  // file carries no scale: its folder says which set it belongs to.
  image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  image.setDevicePixelRatio(1);
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "candora-pictures: cannot write %s\n", path.toLocal8Bit().constData());
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: candora-pictures <image folder>\n");
    return 2;
  }
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);

  using namespace pictures;
  using Make = std::function<QImage(int scale)>;
  const std::pair<const char*, Make> files[] = {
      {"numbering.png", makeDigitSheet},
      {"plane_parts.png", makeLabelSheet},
      {"plane_qu.png", makeChartBackground},
      {"plane_bgmask.png", makeChartMask},
      {"plane_prompt.png", makePrompt},
      {"plane_correct.png", [](int scale) { return makeResultCard(Outcome::Correct, scale); }},
      {"plane_wrong.png", [](int scale) { return makeResultCard(Outcome::Wrong, scale); }},
      {"plane_even.png", [](int scale) { return makeResultCard(Outcome::Even, scale); }},
      {"plane_today.png", makeTodaySheet},
      {"plane_total.png", makeTotalSheet},
      {"plane_table.png", makeRatingTableSheet},
      {"plane_maxprofit.png", makeMaxProfitSheet},
      {"plane_pair.png", makePairBarsSheet},
      {"plane_timestep.png", makeTimeScaleBarsSheet},
      {"plane_barafter.png", makeBarsAfterSheet},
      {"plane_edge.png", makeEdgeSheet},
      {"icon-48.png", [](int scale) { return makeIcon(48, scale); }},
      {"icon-256.png", [](int scale) { return makeIcon(256, scale); }},
  };
  // Every picture at 1× in the folder and at 2× under 2x/ with the same name, for screens of a
  // device pixel ratio above 1.
  const QDir top(QString::fromLocal8Bit(argv[1]));
  const std::pair<int, QString> sets[] = {{1, QStringLiteral(".")}, {2, QStringLiteral("2x")}};
  for (const auto& [scale, sub] : sets) {
    const QString folder = QDir::cleanPath(top.filePath(sub));
    if (!QDir().mkpath(folder)) {
      std::fprintf(stderr, "candora-pictures: cannot create the folder %s\n", folder.toLocal8Bit().constData());
      return 1;
    }
    for (const auto& [name, make] : files) {
      if (!writePicture(make(scale), QDir(folder).filePath(QString::fromUtf8(name)))) return 1;
    }
  }
  return 0;
}
