// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: one running copy, a data folder to work on, then the program's windows and
// objects, built in one place (Program).

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStandardPaths>
#include <QProcess>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AtomicFile.h"
#include "DataFolders.h"
#include "ErrorDisplay.h"
#include "Program.h"
#include "SingleInstance.h"
#include "StartupCheck.h"
#include "Translations.h"
#include "UserFiles.h"

using namespace candora;

namespace {

// Read as the PNG it is: an icon made from the file's name asks every image format plugin whether
// it can read the file, which loads them all before the first window shows.
QPixmap iconPicture(const char* name) {
  QImageReader reader(QString::fromStdString(imagePath() + name), "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

// The small picture is what a title bar shows; the large one, for task switchers and screens at
// 200 %, is added once the main window is up, as every window sends its icon whole to the display
// and the window manager reads it before it shows the window.
void addLargeWindowIcon() {
  QIcon icon = QApplication::windowIcon();
  icon.addPixmap(iconPicture("icon-256.png"));
  QApplication::setWindowIcon(icon);
}

}  // namespace

int main(int argc, char* argv[]) {
  ignoreFileSizeLimitSignal();
  CandoraApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Candora"));
  QApplication::setApplicationDisplayName(QStringLiteral("Candora"));
  QApplication::setDesktopFileName(QStringLiteral("candora"));
  QApplication::setWindowIcon(QIcon(iconPicture("icon-48.png")));

  // The system's language until the settings, found through the command line, say which one.
  std::optional<Translations> translations;
  translations.emplace(chooseUiLanguage(LanguageSetting::Auto, systemUiLanguages()));

  // The user's files: the desktop's folders, or the one given on the command line.
  UserFilesChoice folders;
  bool chosenOnCommandLine = false;
  try {
    std::vector<std::string> arguments;
    for (const QString& a : QCoreApplication::arguments()) arguments.push_back(a.toStdString());
    folders = chooseUserFolders(arguments);
    chosenOnCommandLine = arguments.size() > 1;
  } catch (const std::exception& e) {
    report(Severity::Error, e.what());
    return 2;
  }
  const std::string olderFiles = applicationPath() + "user/";
  setUserFolders(folders.dataFolder, folders.configFolder);
  // What can always be made again (the indicator files) goes where the desktop keeps such things,
  // or, for a folder given on the command line, into it, so that a portable copy stays in one place.
  setCacheFolder(chosenOnCommandLine ? folders.dataFolder + "/cache"
                                     : QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString());

  // The language first: every window and message after this speaks it.
  translations.reset();
  translations.emplace(chooseUiLanguage(readLanguageSetting(configFileName()), systemUiLanguages()));
  if (!translations->problem().empty()) report(Severity::Warning, translations->problem());

  // Let go of before a restart in another language, so that the new copy is the one running.
  auto instance = std::make_unique<SingleInstance>();
  if (!instance->tryAcquire()) {
    report(Severity::Information, QCoreApplication::translate("SingleInstance", kAlreadyRunningText).toStdString(),
           QCoreApplication::translate("SingleInstance", kAlreadyRunningTitle).toStdString());
    instance->askRunningCopyToComeForward();
    return 0;
  }

  const std::string problem = findMissingData(applicationPath());
  if (!problem.empty()) {
    report(Severity::Error, problem);
    return 1;
  }

  // The windows load their pictures and sounds as they are made; a damaged file there ends the
  // program with its name in a box rather than with a crash.
  // A folder given on the command line is the user's own choice: nothing is brought into it.
  if (const std::string copied = chosenOnCommandLine ? std::string() : copyOlderUserFiles(olderFiles, folders);
      !copied.empty())
    report(Severity::Information, copied);
  bool restart = false;
  int status = 0;
  try {
    Program program(translations->language());
    QObject::connect(instance.get(), &SingleInstance::raiseRequested, &program.mainWindow(), &MainWindow::comeForward);
    program.show();
    QTimer::singleShot(0, &app, addLargeWindowIcon);
    status = app.exec();
    restart = program.restartRequested();
  } catch (...) {
    report(Severity::Error, describeException(std::current_exception()));
    return 1;
  }
  if (restart) {
    // Everything is written and the program's windows are gone; the same program with the same
    // arguments starts in the language now set.
    instance.reset();
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1)))
      report(Severity::Error,
             QCoreApplication::translate("main",
                                         "Candora could not start again. Start it as you did before; it "
                                         "will speak the language you chose.")
                 .toStdString());
  }
  return status;
}
