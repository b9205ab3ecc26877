// The program's entry: one running copy, a data folder to work on, then the main window, the
// extra-chart dialog and the score board, in that order.

#include <QDir>
#include <QFileInfo>

#include "untErrorDisplay.h"
#include "untHintForm.h"
#include "untMainForm.h"
#include "untNivraUtil.h"
#include "untScoreForm.h"
#include "untSingleInstance.h"
#include "untStartupCheck.h"

using namespace candora;

int main(int argc, char* argv[]) {
  TCandoraApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Candora"));
  QApplication::setApplicationDisplayName(QStringLiteral("Candora"));

  TSingleInstance instance;
  if (!instance.tryAcquire()) {
    TCandoraApplication::showBox(QString::fromUtf8(kAlreadyRunningTitle), QString::fromUtf8(kAlreadyRunningText));
    instance.askRunningCopyToComeForward();
    return 0;
  }

  const std::string problem = findMissingData(getApplicationPath());
  if (!problem.empty()) {
    TCandoraApplication::showBox(QStringLiteral("Candora"), QString::fromStdString(problem));
    return 1;
  }

  // The windows load their pictures and sounds as they are made; a damaged file there ends the
  // program with its name in a box rather than with a crash.
  try {
    TfrmMain main;
    TfrmHint hint;
    TfrmScore score;
    main.setWindows(&hint, &score);
    QObject::connect(&instance, &TSingleInstance::raiseRequested, &main, &TfrmMain::comeForward);
    main.show();
    return app.exec();
  } catch (...) {
    TCandoraApplication::showBox(QStringLiteral("Candora"), describeException(std::current_exception()));
    return 1;
  }
}
