// The program's entry: one running copy, a data folder to work on, then the program's windows and
// objects, built in one place (Program).

#include <QIcon>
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

int main(int argc, char* argv[]) {
  ignoreFileSizeLimitSignal();
  CandoraApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Candora"));
  QApplication::setApplicationDisplayName(QStringLiteral("Candora"));
  QApplication::setDesktopFileName(QStringLiteral("candora"));
  QApplication::setWindowIcon(QIcon(QString::fromStdString(imagePath() + "icon-256.png")));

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

  // The language first: every window and message after this speaks it.
  const Translations translations(chooseUiLanguage(readLanguageSetting(configFileName()), systemUiLanguages()));
  if (!translations.problem().empty()) report(Severity::Warning, translations.problem());

  SingleInstance instance;
  if (!instance.tryAcquire()) {
    report(Severity::Information, kAlreadyRunningText, kAlreadyRunningTitle);
    instance.askRunningCopyToComeForward();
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
  try {
    Program program(translations.language());
    QObject::connect(&instance, &SingleInstance::raiseRequested, &program.mainWindow(), &MainWindow::comeForward);
    program.show();
    return app.exec();
  } catch (...) {
    report(Severity::Error, describeException(std::current_exception()));
    return 1;
  }
}
