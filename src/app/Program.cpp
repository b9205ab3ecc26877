// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWindow>
#include <chrono>
#include <functional>
#include <utility>

#include "ConversionTable.h"
#include "DataFolders.h"
#include "DigitNumbers.h"
#include "EngineView.h"
#include "ErrorDisplay.h"
#include "KeyCommands.h"
#include "KeyFilter.h"
#include "LazyPicture.h"
#include "LineChartSetupList.h"
#include "LiveSettings.h"
#include "Messages.h"
#include "PairInfo.h"
#include "PictureStore.h"
#include "ImportFlow.h"
#include "PracticeEngine.h"
#include "ScoreHistory.h"
#include "ScoreStore.h"
#include "ScoreViews.h"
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

// Runs a job once a window is first exposed (mapped by the window manager and about to be
// painted), or after a second at the latest for a window that is never exposed (started minimised).
class OnceOnScreen : public QObject {
public:
  OnceOnScreen(QWindow* window, QObject* context, std::function<void()> job)
      : QObject(context), window_(window), job_(std::move(job)) {
    window->installEventFilter(this);
    QTimer::singleShot(1000, this, [this] { run(); });
  }
  ~OnceOnScreen() override {
    if (window_) window_->removeEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && window_ && window_->isExposed())
      QTimer::singleShot(0, this, [this] { run(); });
    return false;
  }

private:
  void run() {
    if (std::function<void()> job = std::exchange(job_, nullptr)) {
      deleteLater();
      job();
    }
  }

  QPointer<QWindow> window_;
  std::function<void()> job_;
};

void runOnceOnScreen(QWindow* window, QObject* context, std::function<void()> job) {
  if (window) new OnceOnScreen(window, context, std::move(job));
  else QTimer::singleShot(0, context, std::move(job));
}
ScreenRect toScreenRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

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
      display(*p.chart_, p.score_.get(), *p.images_, setupList, conversionTable),
      view(display, *p.sounds_, p.main_, *p.chart_, *p.extraCharts_, *p.score_),
      engine(history, scoreStore, view),
      handedToWindows(p, *this),
      liveSettings(p.main_, *p.chart_, *p.extraCharts_, *p.score_, *p.sounds_, setupList),
      settings(liveSettings) {}

Program::Loaded::HandedToWindows::HandedToWindows(Program& p, Loaded& loaded) : program(p) {
  p.score_->setScoreSources(&loaded.history, p.images_.get(), &loaded.digits);
  p.score_->setQuestionBars(&p.questionBars_);
  p.extraCharts_->setSetupList(&loaded.setupList);
  p.extraCharts_->setRedraw([&engine = loaded.engine] { runShowingErrors([&engine] { engine.redraw(); }); });
  p.main_.setPracticeOffer(findPracticeData());
}

Program::Loaded::HandedToWindows::~HandedToWindows() {
  program.score_->setScoreSources(nullptr, nullptr, nullptr);
  program.extraCharts_->setRedraw({});
  // The review reads the history and the table.
  if (program.review_) program.review_->release();
  program.extraCharts_->setSetupList(nullptr);
}

// Only the main window is made here: the others, the pictures' store and the sounds are made once it
// is on its way to the screen (buildWindows), so that it never waits for them.
Program::Program(UiLanguage language) : language_(language) {
  seedFromClocks();
  connectActions();
}

// The chart window has no parent window: a window manager keeps a child window above its parent,
// and the main window's answers must come to the front over the chart.
void Program::buildWindows() {
  if (score_) return;
  chart_ = std::make_unique<ChartWindow>();
  extraCharts_ = std::make_unique<ExtraChartsDialog>();
  score_ = std::make_unique<ScoreWindow>();
  // The pictures with words come in a set per language.
  images_ = std::make_unique<PictureStore>(imagePath() + languageCode(language_) + "/");
  sounds_ = std::make_unique<SoundEffect>();
  QObject::connect(score_->reviewAction(), &QAction::triggered, &main_,
                   [this] { runShowingErrors([this] { openReview(); }); });
  keys_ =
      std::make_unique<KeyFilter>([this] { return main_.page(); }, [this](const QWidget* w) { return isOurWindow(w); },
                                  [this](int key) { runKey(key); });
  qApp->installEventFilter(keys_.get());
}

ChartWindow& Program::chartWindow() {
  buildWindows();
  return *chart_;
}

ExtraChartsDialog& Program::extraChartsDialog() {
  buildWindows();
  return *extraCharts_;
}

ScoreWindow& Program::scoreWindow() {
  buildWindows();
  return *score_;
}

Program::~Program() {
  if (keys_) qApp->removeEventFilter(keys_.get());
  close();
}

namespace {

// A window opened from the main window shares its layer: the main window stays on top of every other
// window, and would otherwise hide the middle of one opened over it. The one used last is in front.
void keepAboveMain(QWidget& window) { window.setWindowFlag(Qt::WindowStaysOnTopHint); }

}  // namespace

ReviewWindow& Program::reviewWindow() {
  if (!review_) {
    review_ = std::make_unique<ReviewWindow>();
    review_->setQuestionBars(&questionBars_);
    review_->setPictureFolder(pictureFolder_);
    keepAboveMain(*review_);
  }
  return *review_;
}

HelpWindow& Program::helpWindow() {
  if (!help_) {
    help_ = std::make_unique<HelpWindow>();
    keepAboveMain(*help_);
  }
  return *help_;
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
      {Action::Abandon, &Program::abandonTest},
  };
  for (const auto& [action, run] : actions)
    QObject::connect(main_.action(action), &QAction::triggered, &main_,
                     [this, run = run] { runShowingErrors([this, run] { (this->*run)(); }); });
  const std::pair<Action, Position> answers[] = {
      {Action::Long, Position::Long}, {Action::Short, Position::Short}, {Action::Stay, Position::Stay}};
  for (const auto& [action, position] : answers)
    QObject::connect(main_.action(action), &QAction::triggered, &main_,
                     [this, p = position] { runShowingErrors([this, p] { answer(p); }); });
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
  buildWindows();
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
  pictureFolder_ = QString::fromStdString(loaded_->settings.pictureFolder());
  if (review_) review_->setPictureFolder(pictureFolder_);
  main_.languageButton()->setEnabled(true);
  if (loaded_->history.hasUnfinishedTest()) {
    main_.action(MainWindow::Action::ExtraCharts)->setEnabled(true);
    chart_->show();
    extraCharts_->show();
    // A test whose price file broke since is told of once and left; START begins a new one.
    runShowingErrors([this] { loaded_->engine.resumeTest(); });
  } else {
    main_.showPage(MainPage::Start);
  }
  score_->showView(ScoreView::TestResult);
  // Between tests the board is on show, with the latest result or with what to do for a first one.
  if (main_.page() == MainPage::Start) score_->show();
  // The pictures START needs are read on a thread of their own at once; the Edge figures, which
  // read whole price files, once the main window is on the screen, so that the window never waits
  // for them and opening that view later takes one frame.
  QTimer::singleShot(0, &main_, [this] { readPicturesAhead(); });
  // The sound module too: it reads the audio libraries, which the window need not wait for.
  runOnceOnScreen(main_.windowHandle(), score_.get(), [this] {
    sounds_->preparePlayer();
    runShowingErrors([this] { score_->prepareEdgeFigures(); });
  });
}

// Only the set of the screen's ratio: the chart's pictures first, as START needs them, then the
// score board's, which opens at the end of a test.
void Program::readPicturesAhead() {
  if (!loaded_ || readAhead_) return;
  std::vector<std::function<void()>> jobs =
      images_->readingJobs(chart_->chartRatio(), {std::begin(kChartPictures), std::end(kChartPictures)});
  const int32_t scoreScale = scoreScaleFor(score_->devicePixelRatioF(), *images_, loaded_->digits);
  jobs.push_back(loaded_->digits.readingJob(scoreScale));
  for (auto& job : images_->readingJobs(scoreScale, {std::begin(kScorePictures), std::end(kScorePictures)}))
    jobs.push_back(std::move(job));
  readAhead_ = std::make_unique<ReadAhead>(std::move(jobs));
}

// The score history is written before the settings, while every window still exists: the
// settings read the windows' places from them.
void Program::close() {
  readAhead_.reset();
  if (!loaded_) return;
  try {
    loaded_->scoreStore.save(loaded_->history.results());
  } catch (const std::exception& e) {
    report(Severity::Error, describeSaveFailure(e));
  }
  try {
    loaded_->settings.setPictureFolder((review_ ? review_->pictureFolder() : pictureFolder_).toStdString());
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
  score_->hide();
  chart_->show();
  try {
    const Settings& settings = loaded_->settings;
    loaded_->engine.startTest(settings.pair(), toTimeStep(settings.scoreTimeScale()), settings.practiceKind());
  } catch (...) {
    // No test was added: back to where the user was, and the error goes to its box.
    chart_->hide();
    if (loaded_->history.results().count() > 0) score_->show();
    throw;
  }
  extraCharts_->show();
  main_.action(MainWindow::Action::ExtraCharts)->setEnabled(true);
}

void Program::answer(Position position) {
  if (loaded_ && loaded_->engine.state() == PracticeState::Question) loaded_->engine.selectPosition(position);
}

void Program::nextSession() {
  if (loaded_ && loaded_->engine.state() == PracticeState::Answer) loaded_->engine.nextSession();
}

void Program::abandonTest() {
  if (!loaded_ || loaded_->engine.state() == PracticeState::Start) return;
  QMessageBox box(QMessageBox::Question, QStringLiteral("Candora"),
                  tr("Abandon this test?\n\nThe answers given so far stay in the score history as an unfinished "
                     "test, and START begins a new one."),
                  QMessageBox::Yes | QMessageBox::No, &main_);
  box.setDefaultButton(QMessageBox::No);
  if (box.exec() != QMessageBox::Yes) return;
  loaded_->engine.abandonTest();
  score_->showView(ScoreView::TestResult);
  score_->show();
}

// Shown again after its own × closed it or it was minimized, and at the front; hidden when on show.
void Program::toggleExtraCharts() {
  if (!extraCharts_) return;
  if (extraCharts_->isVisible() && !extraCharts_->isMinimized()) {
    extraCharts_->hide();
    return;
  }
  extraCharts_->showNormal();
  extraCharts_->raise();
  extraCharts_->activateWindow();
}

void Program::toggleScoreBoard() {
  if (score_) score_->setVisible(!score_->isVisible());
}

void Program::openReview() {
  if (!loaded_) return;
  ReviewWindow& review = reviewWindow();
  review.open(loaded_->history.results(), loaded_->conversionTable, &loaded_->setupList, images_.get());
  review.adjustSize();
  if (const QScreen* screen = main_.screen()) {
    const QRect frame = review.frameGeometry();
    const bool framed = frame != review.geometry();
    const QRect area = screen->availableGeometry();
    const ScreenRect place = placeWithin(toScreenRect(area),
                                         {frame.x(), frame.y(), frame.width() + (framed ? 0 : kFrameWidthAllowance),
                                          frame.height() + (framed ? 0 : kFrameHeightAllowance)},
                                         !review.isVisible() && !reviewPlaced_);
    review.move(place.left, place.top);
    reviewPlaced_ = true;
  }
  review.show();
  review.raise();
  review.activateWindow();
}

void Program::openHelp() {
  helpWindow().showPage(QUrl::fromLocalFile(QString::fromStdString(helpPageFile(uiLanguageInUse()))));
}

void Program::openWebSite() {
  const QUrl address(QString::fromLatin1(kWebSiteAddress));
  if (isOutsideAddress(address)) {
    helpWindow().openOutside(address);
    return;
  }
  QUrl section = QUrl::fromLocalFile(QString::fromStdString(helpPageFile(uiLanguageInUse())));
  section.setFragment(address.fragment());
  helpWindow().showPage(section);
}

void Program::switchSound(bool enabled) {
  if (loaded_) loaded_->liveSettings.setSoundEnabled(enabled);
  else if (sounds_) sounds_->setSoundEnabled(enabled);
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
  return PriceReaders{main_, loaded_->conversionTable, questionBars_, loaded_->history, loaded_->settings, *score_};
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
    case KeyCommand::Abandon: abandonTest(); return true;
    case KeyCommand::None: break;
  }
  return false;
}

bool Program::isOurWindow(const QWidget* window) const {
  return window == &main_ || window == chart_.get() || window == extraCharts_.get() || window == score_.get();
}

}  // namespace candora
