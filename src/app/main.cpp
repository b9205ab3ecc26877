// The program's entry: one running copy, a data folder to work on, then the program's windows and
// objects, built in one place (Program).

#include <QDir>
#include <QFileInfo>

#include "AtomicFile.h"
#include "DataFolders.h"
#include "ErrorDisplay.h"
#include "Program.h"
#include "SingleInstance.h"
#include "StartupCheck.h"

using namespace candora;

int main(int argc, char* argv[]) {
  ignoreFileSizeLimitSignal();
  CandoraApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Candora"));
  QApplication::setApplicationDisplayName(QStringLiteral("Candora"));

  SingleInstance instance;
  if (!instance.tryAcquire()) {
    CandoraApplication::showBox(QString::fromUtf8(kAlreadyRunningTitle), QString::fromUtf8(kAlreadyRunningText));
    instance.askRunningCopyToComeForward();
    return 0;
  }

  const std::string problem = findMissingData(getApplicationPath());
  if (!problem.empty()) {
    CandoraApplication::showBox(QStringLiteral("Candora"), QString::fromStdString(problem));
    return 1;
  }

  // The windows load their pictures and sounds as they are made; a damaged file there ends the
  // program with its name in a box rather than with a crash.
  try {
    Program program;
    QObject::connect(&instance, &SingleInstance::raiseRequested, &program.mainWindow(), &MainWindow::comeForward);
    program.show();
    return app.exec();
  } catch (...) {
    CandoraApplication::showBox(QStringLiteral("Candora"), describeException(std::current_exception()));
    return 1;
  }
}
