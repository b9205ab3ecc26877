// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's pictures into the folder given on the command line: the pictures without
// words in it, and the pictures with words once per language, in its ja/ and en/, with the
// captions of the program's translation files. Run by the build; the pictures depend on nothing but
// this program, the translations and the fonts, so the same build gives the same files.
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>

#include "PictureKit.h"
#include "Pictures.h"
#include "Translation.h"

namespace {

using PictureList = std::vector<pictures::PictureFile>;

bool writePicture(QImage image, const QString& path) {
  // Straight alpha in the file; fully opaque pictures are written without an alpha channel. The
  // file carries no scale: its folder says which set it belongs to.
  image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  image.setDevicePixelRatio(1);
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "candora-pictures: cannot write %s\n", path.toLocal8Bit().constData());
  return false;
}

// Every picture at 1× in the folder and at 2× under 2x/ with the same name, for screens of a device
// pixel ratio above 1.
bool writeSet(const QDir& top, const PictureList& pictures) {
  const std::pair<int, QString> sets[] = {{1, QStringLiteral(".")}, {2, QStringLiteral("2x")}};
  for (const auto& [scale, sub] : sets) {
    const QString folder = QDir::cleanPath(top.filePath(sub));
    if (!QDir().mkpath(folder)) {
      std::fprintf(stderr, "candora-pictures: cannot create the folder %s\n", folder.toLocal8Bit().constData());
      return false;
    }
    for (const auto& [name, make] : pictures) {
      if (!writePicture(make(scale), QDir(folder).filePath(QString::fromUtf8(name)))) return false;
    }
  }
  return true;
}

// The program's words in one language for as long as it lives: Qt's translator on the application
// and trText answered through it, as the program itself does.
class LanguageScope {
public:
  LanguageScope(const QString& code, const QString& translations) {
    if (!translator_.load(QStringLiteral("candora_") + code, translations))
      throw std::runtime_error("cannot load candora_" + code.toStdString() + ".qm from " + translations.toStdString());
    QCoreApplication::installTranslator(&translator_);
    hook_ = std::make_unique<candora::TranslateFunctionScope>(
        [](const char* context, const char* source, const char* disambiguation, int n) {
          return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
        });
  }
  ~LanguageScope() { QCoreApplication::removeTranslator(&translator_); }
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;

private:
  QTranslator translator_;
  std::unique_ptr<candora::TranslateFunctionScope> hook_;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: candora-pictures <image folder> <translations folder>\n");
    return 2;
  }
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  using namespace pictures;
  const QDir top(QString::fromLocal8Bit(argv[1]));
  const QString translations = QString::fromLocal8Bit(argv[2]);
  try {
    if (!writeSet(top, wordlessPictures())) return 1;
    const std::pair<PictureLanguage, QString> languages[] = {{PictureLanguage::Japanese, QStringLiteral("ja")},
                                                             {PictureLanguage::English, QStringLiteral("en")}};
    for (const auto& [language, code] : languages) {
      const LanguageScope words(code, translations);
      setPictureLanguage(language);
      if (!writeSet(QDir(top.filePath(code)), picturesWithWords())) return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "candora-pictures: %s\n", e.what());
    return 1;
  }
  return 0;
}
