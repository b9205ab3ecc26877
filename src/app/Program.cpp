#include "Program.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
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
#include "KeyFilter.h"
#include "LineChartSetupList.h"
#include "LiveSettings.h"
#include "Messages.h"
#include "PairInfo.h"
#include "PictureStore.h"
#include "ImportFlow.h"
#include "PracticeEngine.h"
#include "ScoreHistory.h"
#include "ScoreStore.h"
#include "SessionDisplay.h"
#include "Settings.h"
#include "SoundEffect.h"
#include "Random.h"
#include "Translations.h"

namespace candora {

namespace {

void seedFromClocks() {
  seedRandom(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
             static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

// What the score file holds; what could not be read is told of once, and kept beside the file at
// the next save.
PracticeTestList readScores(ScoreStore& store) {
  PracticeTestList tests = store.load();
  if (const std::string problems = describeLoadProblems(store, AfterLoad::Save); !problems.empty())
    report(Severity::Warning, problems);
  return tests;
}

}  // namespace

// What exists only once the program has loaded: made in one step in this order, let go of in the
// reverse one.
struct Program::Loaded {
  // The windows are handed what they show once it exists and before the settings fill them, and
  // let go of it before it goes.
  struct HandedToWindows {
    HandedToWindows(Program& program, Loaded& loaded);
    ~HandedToWindows();
    Program& program;
  };

  explicit Loaded(Program& program);

  DigitNumbers digits;
  LineChartSetupList setupList;
  ConversionTable conversionTable;
  PairList pairList;
  PairListScope pairListInUse{&pairList};
  ScoreStore scoreStore;
  ScoreHistory history;
  SessionDisplay display;
  EngineView view;
  PracticeEngine engine;
  HandedToWindows handedToWindows;
  LiveSettings liveSettings;
  Settings settings;
};

Program::Loaded::Loaded(Program& p)
    : digits(imagePath() + "numbering.png"),
      history(conversionTable, readScores(scoreStore)),
      display(*p.chart_, &p.score_, *p.images_, setupList, conversionTable),
      view(display, *p.sounds_, p.main_, *p.chart_, p.extraCharts_, p.score_),
      engine(history, scoreStore, view),
      handedToWindows(p, *this),
      liveSettings(p.main_, *p.chart_, p.extraCharts_, p.score_, *p.sounds_, setupList),
      settings(liveSettings) {}

Program::Loaded::HandedToWindows::HandedToWindows(Program& p, Loaded& loaded) : program(p) {
  p.score_.setScoreSources(&loaded.history, p.images_.get(), &loaded.digits);
  p.score_.setQuestionBars(&p.questionBars_);
  p.review_.setQuestionBars(&p.questionBars_);
  p.extraCharts_.setSetupList(&loaded.setupList);
  p.extraCharts_.setRedraw([&engine = loaded.engine] { runShowingErrors([&engine] { engine.redraw(); }); });
  p.main_.setPracticeOffer(findPracticeData());
}

Program::Loaded::HandedToWindows::~HandedToWindows() {
  program.score_.setScoreSources(nullptr, nullptr, nullptr);
  program.extraCharts_.setRedraw({});
  // The review reads the history and the table.
  program.review_.release();
  program.extraCharts_.setSetupList(nullptr);
}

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

PracticeEngine* Program::engine() const { return loaded_ ? &loaded_->engine : nullptr; }

ScoreHistory* Program::history() const { return loaded_ ? &loaded_->history : nullptr; }

void Program::connectActions() {
  using Action = MainWindow::Action;
  const std::pair<Action, void (Program::*)()> actions[] = {
      {Action::Start, &Program::startTest},
      {Action::Next, &Program::nextSession},
      {Action::ExtraCharts, &Program::toggleExtraCharts},
      {Action::ScoreBoard, &Program::toggleScoreBoard},
      {Action::Help, &Program::openHelp},
      {Action::Import, &Program::importPriceFile},
      {Action::WebSite, &Program::openWebSite},
  };
  for (const auto& [action, run] : actions)
    QObject::connect(main_.action(action), &QAction::triggered, &main_,
                     [this, run = run] { runShowingErrors([this, run] { (this->*run)(); }); });
  const std::pair<Action, Position> answers[] = {
      {Action::Long, Position::Long}, {Action::Short, Position::Short}, {Action::Stay, Position::Stay}};
  for (const auto& [action, position] : answers)
    QObject::connect(main_.action(action), &QAction::triggered, &main_,
                     [this, p = position] { runShowingErrors([this, p] { answer(p); }); });
  QObject::connect(score_.reviewAction(), &QAction::triggered, &main_,
                   [this] { runShowingErrors([this] { openReview(); }); });
  QToolButton* sound = main_.soundButton();
  QObject::connect(sound, &QToolButton::clicked, &main_,
                   [this, sound] { runShowingErrors([this, sound] { switchSound(sound->isChecked()); }); });
  QObject::connect(&main_, &MainWindow::languageChosen, &main_,
                   [this](LanguageSetting setting) { runShowingErrors([this, setting] { chooseLanguage(setting); }); });
  QObject::connect(&main_, &MainWindow::closing, &main_, [this] {
    close();
    QApplication::quit();
  });
}

// --- start and close -----------------------------------------------------------------------------

void Program::show() {
  main_.show();
  if (started_) return;
  started_ = true;
  try {
    load();
  } catch (...) {
    // The program stays up so the user can read the message, look at the score board or the help,
    // and close it; START says again why no test can begin.
    startupError_ = QString::fromStdString(describeException(std::current_exception()));
    report(Severity::Error, startupError_.toStdString());
  }
  main_.fitHeightToFrame();
}

void Program::load() {
  loaded_ = std::make_unique<Loaded>(*this);
  for (const std::string& problem : loaded_->settings.problems()) report(Severity::Warning, problem);
  main_.setLanguageSetting(loaded_->settings.language());
  main_.languageButton()->setEnabled(true);
  if (loaded_->history.hasUnfinishedTest()) {
    main_.action(MainWindow::Action::ExtraCharts)->setEnabled(true);
    chart_->show();
    extraCharts_.show();
    // A test whose price file broke since is told of once and left; START begins a new one.
    runShowingErrors([this] { loaded_->engine.resumeTest(); });
  } else {
    main_.showPage(MainPage::Start);
  }
  score_.showView(ScoreView::TestResult);
  // The Edge figures once the windows are up, so that opening that view later takes one frame.
  QTimer::singleShot(0, &score_, [this] { runShowingErrors([this] { score_.prepareEdgeFigures(); }); });
}

// The score history is written before the settings, while every window still exists: the
// settings read the windows' places from them.
void Program::close() {
  if (!loaded_) return;
  try {
    loaded_->scoreStore.save(loaded_->history.results());
  } catch (const std::exception& e) {
    report(Severity::Error, describeSaveFailure(e));
  }
  try {
    loaded_->settings.save();
    settingsSaved_ = true;
  } catch (const std::exception& e) {
    report(Severity::Error, tr("The settings were not saved. %1").arg(QString::fromUtf8(e.what())).toStdString());
  }
  loaded_.reset();
}

// --- actions -------------------------------------------------------------------------------------

void Program::startTest() {
  if (!loaded_ && !startupError_.isEmpty()) {
    report(Severity::Error, tr("No test can start: %1").arg(startupError_).toStdString());
    return;
  }
  if (!loaded_ || loaded_->engine.state() != PracticeState::Start) return;
  score_.hide();
  chart_->show();
  try {
    const Settings& settings = loaded_->settings;
    loaded_->engine.startTest(settings.pair(), toTimeStep(settings.scoreTimeScale()), settings.practiceKind());
  } catch (...) {
    // No test was added: back to where the user was, and the error goes to its box.
    chart_->hide();
    if (loaded_->history.results().count() > 0) score_.show();
    throw;
  }
  extraCharts_.show();
  main_.action(MainWindow::Action::ExtraCharts)->setEnabled(true);
}

void Program::answer(Position position) {
  if (loaded_ && loaded_->engine.state() == PracticeState::Question) loaded_->engine.selectPosition(position);
}

void Program::nextSession() {
  if (loaded_ && loaded_->engine.state() == PracticeState::Answer) loaded_->engine.nextSession();
}

void Program::toggleExtraCharts() { extraCharts_.setVisible(!extraCharts_.isVisible()); }

void Program::toggleScoreBoard() { score_.setVisible(!score_.isVisible()); }

void Program::openReview() {
  if (!loaded_) return;
  review_.open(loaded_->history.results(), loaded_->conversionTable, &loaded_->setupList, images_.get());
  review_.show();
  review_.raise();
  review_.activateWindow();
}

void Program::openHelp() {
  help_.showPage(QUrl::fromLocalFile(QString::fromStdString(helpPageFile(uiLanguageInUse()))));
}

void Program::openWebSite() {
  const QUrl address(QString::fromLatin1(kWebSiteAddress));
  if (isOutsideAddress(address)) {
    help_.openOutside(address);
    return;
  }
  QUrl section = QUrl::fromLocalFile(QString::fromStdString(helpPageFile(uiLanguageInUse())));
  section.setFragment(address.fragment());
  help_.showPage(section);
}

void Program::switchSound(bool enabled) {
  if (loaded_) loaded_->liveSettings.setSoundEnabled(enabled);
  else sounds_->setSoundEnabled(enabled);
}

void Program::chooseLanguage(LanguageSetting setting) {
  if (!loaded_) return;
  Settings& settings = loaded_->settings;
  main_.setLanguageSetting(setting);
  if (settings.language() == setting) return;
  settings.setLanguage(setting);
  // The translations are chosen once, at start; the default locale follows the language spoken.
  const UiLanguage speaking = QLocale().language() == QLocale::Japanese ? UiLanguage::Japanese : UiLanguage::English;
  if (chooseUiLanguage(setting, systemUiLanguages()) == speaking) return;
  QMessageBox box(QMessageBox::Information, QStringLiteral("Candora"),
                  tr("The new language takes effect when Candora starts again.\n\nRestart Candora now? A test "
                     "in progress is kept and goes on after the restart."),
                  QMessageBox::NoButton, &main_);
  QPushButton* now = box.addButton(tr("Restart now"), QMessageBox::AcceptRole);
  box.addButton(tr("Later"), QMessageBox::RejectRole);
  box.setDefaultButton(now);
  box.exec();
  if (box.clickedButton() != now) return;
  restartRequested_ = true;
  main_.close();
}

void Program::importPriceFile() {
  if (!loaded_ || loaded_->engine.state() != PracticeState::Start) {
    report(Severity::Information, tr("Price data can be imported on the START page, between tests.").toStdString());
    return;
  }
  runPriceImport(*priceReaders());
}

std::optional<PriceReaders> Program::priceReaders() {
  if (!loaded_) return std::nullopt;
  return PriceReaders{main_, loaded_->conversionTable, questionBars_, loaded_->history, loaded_->settings, score_};
}

// --- keys ----------------------------------------------------------------------------------------

bool Program::runKey(int key) {
  switch (keyCommandFor(main_.page(), key)) {
    case KeyCommand::Start: startTest(); return true;
    case KeyCommand::Long: answer(Position::Long); return true;
    case KeyCommand::Short: answer(Position::Short); return true;
    case KeyCommand::Stay: answer(Position::Stay); return true;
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
