#include "Program.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <chrono>

#include "ConversionTable.h"
#include "DataFolders.h"
#include "DigitNumbers.h"
#include "EngineView.h"
#include "ErrorDisplay.h"
#include "KeyCommands.h"
#include "Errors.h"
#include "ImportDialog.h"
#include "KeyFilter.h"
#include "LineChartSetupList.h"
#include "LiveSettings.h"
#include "Messages.h"
#include "PairInfo.h"
#include "PictureStore.h"
#include "PriceImport.h"
#include "PracticeEngine.h"
#include "ScoreHistory.h"
#include "ScoreStore.h"
#include "SessionDisplay.h"
#include "Settings.h"
#include "SoundEffect.h"
#include "Random.h"

namespace candora {

namespace {

void seedFromClocks() {
  seedRandom(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
             static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

}  // namespace

Program::Program() : chart_((seedFromClocks(), new ChartWindow(&main_))) {
  images_ = std::make_unique<PictureStore>();
  sounds_ = std::make_unique<SoundEffect>();
  connectActions();
  keys_ =
      std::make_unique<KeyFilter>([this] { return main_.page(); }, [this](const QWidget* w) { return isOurWindow(w); },
                                  [this](int key) { runKey(key); });
  qApp->installEventFilter(keys_.get());
}

Program::~Program() {
  qApp->removeEventFilter(keys_.get());
  close();
}

void Program::connectActions() {
  const std::pair<const char*, void (Program::*)()> actions[] = {
      {"startAction", &Program::startTest},
      {"nextAction", &Program::nextSession},
      {"extraChartsAction", &Program::toggleExtraCharts},
      {"scoreAction", &Program::toggleScoreBoard},
      {"helpAction", &Program::openHelp},
      {"importAction", &Program::importPriceFile},
      {"webSiteAction", &Program::openWebSite},
  };
  for (const auto& [name, run] : actions)
    QObject::connect(main_.action(name), &QAction::triggered, &main_,
                     [this, run = run] { runShowingErrors([this, run] { (this->*run)(); }); });
  const std::pair<const char*, uint8_t> answers[] = {
      {"longAction", Position::Long}, {"shortAction", Position::Short}, {"stayAction", Position::Stay}};
  for (const auto& [name, position] : answers)
    QObject::connect(main_.action(name), &QAction::triggered, &main_,
                     [this, p = position] { runShowingErrors([this, p] { answer(Position(p)); }); });
  QObject::connect(score_.reviewAction(), &QAction::triggered, &main_,
                   [this] { runShowingErrors([this] { openReview(); }); });
  QToolButton* sound = main_.soundButton();
  QObject::connect(sound, &QToolButton::clicked, &main_,
                   [this, sound] { runShowingErrors([this, sound] { switchSound(sound->isChecked()); }); });
  QObject::connect(&main_, &MainWindow::closing, &main_, [this] {
    close();
    QApplication::quit();
  });
}

// --- start and close -----------------------------------------------------------------------------

void Program::show() {
  main_.show();
  if (loaded_) return;
  loaded_ = true;
  try {
    load();
  } catch (...) {
    // The program stays up so the user can read the message, look at the score board or the help,
    // and close it; START says again why no test can begin.
    startupError_ = describeException(std::current_exception());
    CandoraApplication::showBox(QStringLiteral("Candora"), startupError_);
  }
  main_.fitHeightToFrame();
}

void Program::load() {
  digits_ = std::make_unique<DigitNumbers>(imagePath() + "numbering.png");
  setupList_ = std::make_unique<LineChartSetupList>();
  conversionTable_ = std::make_unique<ConversionTable>();
  pairList_ = std::make_unique<PairList>();
  setPairList(pairList_.get());
  scoreStore_ = std::make_unique<ScoreStore>();
  PracticeTestList tests = scoreStore_->load();
  if (const std::string problems = describeLoadProblems(*scoreStore_, AfterLoad::Save); !problems.empty())
    showErrorMessage(problems);
  history_ = std::make_unique<ScoreHistory>(*conversionTable_, std::move(tests));
  display_ = std::make_unique<SessionDisplay>(*chart_, &score_, *images_, *setupList_, *conversionTable_);
  view_ = std::make_unique<EngineView>(*display_, *sounds_, main_, *chart_, extraCharts_, score_);
  engine_ = std::make_unique<PracticeEngine>(*history_, *scoreStore_, *view_);
  score_.setScoreSources(history_.get(), images_.get(), digits_.get());
  score_.setQuestionBars(&questionBars_);
  review_.setQuestionBars(&questionBars_);
  extraCharts_.setSetupList(setupList_.get());
  extraCharts_.setRedraw([this] { runShowingErrors([this] { engine_->redraw(); }); });
  main_.setPracticeOffer(findPracticeData());
  liveSettings_ = std::make_unique<LiveSettings>(main_, *chart_, extraCharts_, score_, *sounds_, *setupList_);
  settings_ = std::make_unique<Settings>(*liveSettings_);
  for (const std::string& problem : settings_->problems()) showErrorMessage(problem);

  if (history_->hasUnfinishedTest()) {
    main_.action("extraChartsAction")->setEnabled(true);
    chart_->show();
    extraCharts_.show();
    // A test whose price file broke since is told of once and left; START begins a new one.
    runShowingErrors([this] { engine_->resumeTest(); });
  } else {
    main_.showPage(MainPage::Start);
  }
  score_.showView(ScoreView::TestResult);
  // The Edge figures once the windows are up, so that opening that view later takes one frame.
  QTimer::singleShot(0, &score_, [this] { runShowingErrors([this] { score_.prepareEdgeFigures(); }); });
}

void Program::close() {
  if (closed_ || !loaded_) return;
  closed_ = true;
  score_.setScoreSources(nullptr, nullptr, nullptr);
  extraCharts_.setRedraw({});
  engine_.reset();
  view_.reset();
  display_.reset();
  digits_.reset();
  if (history_) {
    try {
      scoreStore_->save(history_->results());
    } catch (const std::exception& e) {
      showErrorMessage(describeSaveFailure(e));
    }
  }
  // The review reads the history and the table: it lets go of them first.
  review_.release();
  history_.reset();
  conversionTable_.reset();
  if (settings_) {
    // Written while every window still exists, so their places are read from them.
    try {
      settings_->save();
    } catch (const std::exception& e) {
      showErrorMessage(std::string("The settings were not saved. ") + e.what());
    }
  }
  settings_.reset();
  liveSettings_.reset();
  setPairList(nullptr);
  pairList_.reset();
  extraCharts_.setSetupList(nullptr);
}

// --- actions -------------------------------------------------------------------------------------

void Program::startTest() {
  if (!engine_ && !startupError_.isEmpty()) {
    CandoraApplication::showBox(QStringLiteral("Candora"), QStringLiteral("No test can start: ") + startupError_);
    return;
  }
  if (!engine_ || engine_->state() != PracticeState::Start) return;
  score_.hide();
  chart_->show();
  try {
    engine_->startTest(settings_->pair(), settings_->scoreTimeScale().toTimeStep());
  } catch (...) {
    // No test was added: back to where the user was, and the error goes to its box.
    chart_->hide();
    if (history_->results().count() > 0) score_.show();
    throw;
  }
  extraCharts_.show();
  main_.action("extraChartsAction")->setEnabled(true);
}

void Program::answer(Position position) {
  if (engine_ && engine_->state() == PracticeState::Question) engine_->selectPosition(position);
}

void Program::nextSession() {
  if (engine_ && engine_->state() == PracticeState::Answer) engine_->nextSession();
}

void Program::toggleExtraCharts() { extraCharts_.setVisible(!extraCharts_.isVisible()); }

void Program::toggleScoreBoard() { score_.setVisible(!score_.isVisible()); }

void Program::openReview() {
  if (!history_) return;
  review_.open(history_->results(), *conversionTable_, setupList_.get(), images_.get());
  review_.show();
  review_.raise();
  review_.activateWindow();
}

void Program::openHelp() {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(helpPath() + "index.html")));
}

void Program::openWebSite() {
  QUrl url(QString::fromLatin1(kWebSiteAddress));
  if (url.isRelative()) url = QUrl::fromLocalFile(QString::fromStdString(applicationPath())).resolved(url);
  QDesktopServices::openUrl(url);
}

void Program::switchSound(bool enabled) {
  if (liveSettings_) liveSettings_->setSoundEnabled(enabled);
  else sounds_->setSoundEnabled(enabled);
}

void Program::importPriceFile() {
  if (!engine_ || engine_->state() != PracticeState::Start) {
    CandoraApplication::showBox(QStringLiteral("Candora"),
                                QStringLiteral("Price data can be imported on the START page, between tests."));
    return;
  }
  const QString file =
      QFileDialog::getOpenFileName(&main_, QStringLiteral("Import price data — Candora"), QDir::homePath(),
                                   QStringLiteral("Bars as CSV (*.csv *.txt);;All files (*)"));
  if (file.isEmpty()) return;
  QFile head(file);
  const std::string firstLines = head.open(QIODevice::ReadOnly) ? head.read(4096).toStdString() : std::string();
  ImportDialog dialog(file, guessPairOf(file.toStdString(), firstLines), &main_);
  if (dialog.exec() != QDialog::Accepted) return;

  const Pair pair = dialog.pair();
  const ImportOutcome outcome = importPrices({file.toStdString(), pair, dialog.timeZone()}, &main_);
  if (outcome.cancelled) return;
  if (!outcome.imported)
    throw FileError("Nothing was imported from \"" + file.toStdString() + "\".\n" + outcome.report);
  if (!outcome.report.empty())
    CandoraApplication::showBox(QStringLiteral("Candora"), QString::fromStdString(shortReport(outcome.report)));

  // The new prices and yen rates count from now on: the table, the history's figures, the offer,
  // and the bars the review and the Edge view read (a file that was missing or replaced is read again).
  *conversionTable_ = ConversionTable(conversionRateFileName());
  questionBars_.clear();
  history_->calculate();
  main_.setPracticeOffer(findPracticeData());
  settings_->setPracticeChoice(pair, settings_->scoreTimeScale());
  score_.showView(score_.selectedView());
}

// --- keys ----------------------------------------------------------------------------------------

bool Program::runKey(int key) {
  switch (keyCommandFor(main_.page(), key)) {
    case KeyCommand::Start: startTest(); return true;
    case KeyCommand::Long: answer(Position(Position::Long)); return true;
    case KeyCommand::Short: answer(Position(Position::Short)); return true;
    case KeyCommand::Stay: answer(Position(Position::Stay)); return true;
    case KeyCommand::Next: nextSession(); return true;
    case KeyCommand::Review: openReview(); return true;
    case KeyCommand::None: break;
  }
  return false;
}

bool Program::isOurWindow(const QWidget* window) const {
  return window == &main_ || window == chart_ || window == &extraCharts_ || window == &score_;
}

}  // namespace candora
