#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <chrono>

#include "PictureStore.h"
#include "ChartWindow.h"
#include "ConversionTable.h"
#include "ErrorDisplay.h"
#include "ExtraChartsDialog.h"
#include "LineChartSetupList.h"
#include "Numeric.h"
#include "Support.h"
#include "DigitNumbers.h"
#include "PairInfo.h"
#include "ScoreWindow.h"
#include "SessionDisplay.h"
#include "SoundEffect.h"
#include "ScoreHistory.h"

namespace candora {

namespace {

const char* kPageStyle = "background: rgb(22, 26, 38); color: rgb(200, 200, 210);";

QString buttonStyle(const char* face, const char* hot) {
  return QStringLiteral(
             "QToolButton { background: %1; color: white; border: 1px solid rgb(70, 76, 96); border-radius: 4px;"
             " font-weight: bold; font-size: 15px; }"
             "QToolButton:hover { background: %2; }"
             "QToolButton:pressed { background: rgb(20, 20, 28); }"
             "QToolButton:disabled { background: rgb(50, 50, 58); color: rgb(110, 110, 120); }")
      .arg(face, hot);
}

const char* kListStyle =
    // A list that drops below its box, the chosen item marked, rather than one laid over the toolbar.
    "QComboBox { background: rgb(34, 40, 58); color: white; font-weight: bold; font-size: 14px;"
    " border: 1px solid rgb(70, 76, 96); border-radius: 3px; padding: 0px 4px; combobox-popup: 0; }"
    "QComboBox:hover, QComboBox:focus { border-color: rgb(120, 130, 165); }"
    "QComboBox:disabled { color: rgb(110, 110, 120); }"
    "QComboBox QAbstractItemView { background: rgb(34, 40, 58); color: white; font-size: 14px;"
    " selection-background-color: rgb(40, 110, 235); border: 1px solid rgb(70, 76, 96); outline: 0; }";

// The hint of an action with its key, so the keys are found where the buttons are.
QString withKey(const char* hint, const char* key) {
  return QString::fromUtf8(hint) + QStringLiteral("  [") + QString::fromUtf8(key) + QStringLiteral("]");
}

}  // namespace

MainWindow::MainWindow() {
  setWindowTitle(QStringLiteral("Candora"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
  // The constructor.
  seedRandom(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
             static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  chartForm_ = new ChartWindow(this);
  images_ = std::make_unique<PictureStore>();
  sounds_ = std::make_unique<SoundEffect>();

  createActions();
  addToolBar(static_cast<QToolBar*>(createToolBar()));
  tbpMain_ = new QStackedWidget(this);
  tbpMain_->setStyleSheet(kPageStyle);
  tbpMain_->addWidget(createStartPage());
  tbpMain_->addWidget(createQuestionPage());
  tbpMain_->addWidget(createAnswerPage());
  setCentralWidget(tbpMain_);
  setFixedSize(kClientWidth, kOuterHeight - 29);
  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  onClose();
}

void MainWindow::setWindows(ExtraChartsDialog* hint, ScoreWindow* score) {
  hint_ = hint;
  score_ = score;
}

QAction* MainWindow::action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

void MainWindow::createActions() {
  struct ActionSpec {
    const char* name;
    const char* caption;
    QString hint;
    void (MainWindow::*run)();
  };
  const ActionSpec specs[] = {
      {"startAction", "はじめる", withKey("テストを始めます", "Enter"), &MainWindow::onStartClicked},
      {"nextAction", "NEXT", withKey("次のセッションに移ります", "Enter / N"), &MainWindow::onNextClicked},
      {"longAction", "LONG", withKey("上昇すると予測するならクリック", "L"), &MainWindow::onLongClicked},
      {"shortAction", "SHORT", withKey("下降すると予測するならクリック", "S"), &MainWindow::onShortClicked},
      {"stayAction", "STAY", withKey("見送るならクリック", "Space"), &MainWindow::onStayClicked},
      {"extraChartsAction", "チャートの追加と削除", QString(), &MainWindow::onExtraChartsClicked},
      {"scoreAction", "スコアを見る", QStringLiteral("スコアボードを開きます。再度クリックすると閉じます"),
       &MainWindow::onScoreClicked},
      {"quitAction", "終了(&X)", QStringLiteral("終了|アプリケーションを終了する"), nullptr},
      {"helpAction", "ヘルプファイルを開く", QStringLiteral("ヘルプファイルを開きます"), &MainWindow::onHelpClicked},
      {"webSiteAction", "ウェブサイトを開く", QStringLiteral("Web サイトを開きます"), &MainWindow::onWebSiteClicked},
  };
  for (const auto& spec : specs) {
    auto* a = new QAction(QString::fromUtf8(spec.caption), this);
    a->setObjectName(QString::fromLatin1(spec.name));
    // A hint "short|long" shows its short part on the button and the long one in the status tip.
    const QStringList parts = spec.hint.split('|');
    a->setToolTip(parts.front());
    a->setStatusTip(parts.back());
    if (spec.run)
      connect(a, &QAction::triggered, this, [this, run = spec.run] { runShowingErrors([this, run] { (this->*run)(); }); });
    addAction(a);
  }
  connect(action("quitAction"), &QAction::triggered, this, &QWidget::close);
  action("extraChartsAction")->setEnabled(false);
}

QWidget* MainWindow::createToolBar() {
  auto* bar = new QToolBar(this);
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setFixedHeight(kToolBarHeight);
  bar->setIconSize(QSize(18, 18));
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  bar->setStyleSheet(QStringLiteral("QToolBar { spacing: 2px; } QToolButton { font-size: 11px; padding: 1px 3px; }"));
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  QStyle* s = style();
  action("quitAction")->setIcon(s->standardIcon(QStyle::SP_DialogCloseButton));
  action("scoreAction")->setIcon(s->standardIcon(QStyle::SP_FileDialogDetailedView));
  action("helpAction")->setIcon(s->standardIcon(QStyle::SP_DialogHelpButton));
  action("webSiteAction")->setIcon(s->standardIcon(QStyle::SP_ComputerIcon));
  // Words, not just pictures, so a newcomer reads what each button does.
  action("quitAction")->setIconText(QStringLiteral("終了"));
  action("scoreAction")->setIconText(QStringLiteral("スコア"));
  action("helpAction")->setIconText(QStringLiteral("ヘルプ"));
  action("webSiteAction")->setIconText(QStringLiteral("Web"));
  bar->addAction(action("quitAction"));
  bar->addSeparator();
  bar->addAction(action("scoreAction"));
  bar->addSeparator();
  bar->addAction(action("helpAction"));
  bar->addAction(action("webSiteAction"));
  bar->addSeparator();
  btnSoundEffect_ = new QToolButton(bar);
  btnSoundEffect_->setObjectName(QStringLiteral("soundButton"));
  btnSoundEffect_->setCheckable(true);
  btnSoundEffect_->setChecked(true);
  btnSoundEffect_->setToolTip(QStringLiteral("効果音の ON / OFF"));
  btnSoundEffect_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  btnSoundEffect_->setText(QStringLiteral("効果音"));
  auto soundIcon = [this, s] {
    btnSoundEffect_->setIcon(s->standardIcon(btnSoundEffect_->isChecked() ? QStyle::SP_MediaVolume
                                                                           : QStyle::SP_MediaVolumeMuted));
  };
  soundIcon();
  connect(btnSoundEffect_, &QToolButton::toggled, this, soundIcon);
  connect(btnSoundEffect_, &QToolButton::clicked, this, [this] { runShowingErrors([this] { onSoundClicked(); }); });
  bar->addWidget(btnSoundEffect_);
  return bar;
}

QToolButton* MainWindow::pageButton(QWidget* page, QAction* a, const QRect& place, const QString& style) {
  auto* b = new QToolButton(page);
  b->setDefaultAction(a);
  b->setGeometry(place);
  b->setStyleSheet(style);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

QWidget* MainWindow::createStartPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tabStart"));
  auto label = [page](const QString& text, const QRect& place) {
    auto* l = new QLabel(text, page);
    l->setGeometry(place);
    l->setStyleSheet("color: rgb(150, 155, 175); font-size: 11px;");
  };
  label(QStringLiteral("Pair"), {10, 4, 90, 14});
  label(QStringLiteral("Time Scale"), {104, 4, 100, 14});
  auto list = [page](const char* name, const QRect& place, const QString& hint) {
    auto* c = new QComboBox(page);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(place);
    c->setStyleSheet(kListStyle);
    c->setToolTip(hint);
    // Tab and a click reach the list, the wheel only once it has focus; Enter stays START.
    c->setFocusPolicy(Qt::StrongFocus);
    return c;
  };
  const QString why = QStringLiteral("データのある通貨ペアと時間足だけが並びます (ヘルプの 6 章)");
  cbxPair_ = list("cbxPair", {10, 19, 90, 24}, QStringLiteral("通貨ペア  ") + why);
  cbxTimeScale_ = list("cbxTimeScale", {104, 19, 100, 24}, QStringLiteral("時間足  ") + why);
  connect(cbxPair_, &QComboBox::currentIndexChanged, this, [this] { fillTimeScaleList(); });
  auto* start = pageButton(page, action("startAction"), {214, 4, 151, 44},
                           buttonStyle("rgb(30, 120, 80)", "rgb(40, 150, 100)"));
  start->setText(QStringLiteral("はじめる  ▶"));
  return page;
}

QWidget* MainWindow::createQuestionPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tabQuestion"));
  pageButton(page, action("longAction"), {8, 4, 115, 44}, buttonStyle("rgb(20, 80, 200)", "rgb(40, 110, 235)"))
      ->setText(QStringLiteral("▲ LONG"));
  pageButton(page, action("shortAction"), {129, 4, 115, 44}, buttonStyle("rgb(190, 35, 35)", "rgb(225, 60, 60)"))
      ->setText(QStringLiteral("▼ SHORT"));
  pageButton(page, action("stayAction"), {250, 4, 115, 44}, buttonStyle("rgb(85, 88, 100)", "rgb(115, 118, 130)"))
      ->setText(QStringLiteral("― STAY"));
  return page;
}

QWidget* MainWindow::createAnswerPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tabAnswer"));
  pageButton(page, action("nextAction"), {8, 4, 357, 44}, buttonStyle("rgb(60, 64, 80)", "rgb(85, 90, 110)"))
      ->setText(QStringLiteral("NEXT  ▶"));
  return page;
}

void MainWindow::fillPairList() {
  const QSignalBlocker block(cbxPair_);
  cbxPair_->clear();
  std::vector<Pair> pairs = offer_.getPairs();
  // With nothing to offer the default stays on show, so that START names the file it misses.
  if (pairs.empty()) pairs.push_back(kDefaultPracticeChoice.pair);
  for (const Pair pair : pairs) cbxPair_->addItem(QString::fromStdString(pair.getToString()), pair.getOrdinal());
  cbxPair_->setEnabled(!offer_.isEmpty());
  fillTimeScaleList();
}

void MainWindow::fillTimeScaleList() {
  const ScoreTimeScale before = getScoreTimeScale();
  const QSignalBlocker block(cbxTimeScale_);
  cbxTimeScale_->clear();
  std::vector<ScoreTimeScale> scales = offer_.getScales(getPair());
  if (scales.empty()) scales.push_back(kDefaultPracticeChoice.scale);
  for (const ScoreTimeScale scale : scales)
    cbxTimeScale_->addItem(QString::fromStdString(scale.toTimeStep().getToCandleString()), scale.getOrdinal());
  cbxTimeScale_->setEnabled(!offer_.isEmpty());
  // The scale the user had stays when the new pair has it, else the default one, else the first.
  int index = cbxTimeScale_->findData(before.getOrdinal());
  if (index < 0) index = std::max(0, cbxTimeScale_->findData(kDefaultPracticeChoice.scale.getOrdinal()));
  cbxTimeScale_->setCurrentIndex(index);
}

int MainWindow::getPage() const { return tbpMain_->currentIndex(); }

void MainWindow::showPage(int page) {
  if (page >= kPageStart && page <= kPageAnswer) tbpMain_->setCurrentIndex(page);
}

// --- first showing and closing -------------------------------------------------------------------

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  try {
    onFirstShow();
  } catch (...) {
    // The program stays up so the user can read the message, look at the score board or the help,
    // and close it; START says again why no test can begin.
    startupError_ = describeException(std::current_exception());
    CandoraApplication::showBox(QStringLiteral("Candora"), startupError_);
  }
}

void MainWindow::onFirstShow() {
  numbering_ = std::make_unique<DigitNumbers>(getImagePath() + "numbering.png");
  setupList_ = std::make_unique<LineChartSetupList>();
  conversionTable_ = std::make_unique<ConversionTable>();
  pairList_ = std::make_unique<PairList>();
  setPairList(pairList_.get());
  scoreStore_ = std::make_unique<ScoreStore>();
  PracticeTestList tests = scoreStore_->load();
  if (const std::string problems = describeLoadProblems(*scoreStore_, AfterLoad::Save); !problems.empty())
    showErrorMessage(problems);
  history_ = std::make_unique<ScoreHistory>(*conversionTable_, std::move(tests));
  display_ = std::make_unique<SessionDisplay>(*chartForm_, score_, *images_, *setupList_, *conversionTable_);
  engine_ = std::make_unique<PracticeEngine>(*history_, *scoreStore_, *this);
  if (score_) score_->setScoreSources(history_.get(), images_.get(), numbering_.get());
  if (hint_) {
    hint_->setSetupList(setupList_.get());
    hint_->setRedraw([this] {
      runShowingErrors([this] {
        if (engine_) engine_->redraw();
      });
    });
  }
  offer_ = findPracticeData();
  fillPairList();
  config_ = std::make_unique<Settings>(*this);

  if (history_->hasUnfinishedTest()) {
    action("extraChartsAction")->setEnabled(true);
    chartForm_->show();
    if (hint_) hint_->show();
    engine_->resumeTest();
  } else {
    showPage(kPageStart);
  }
  if (score_) score_->showView(0);
  // The window's outer height, frame included, once the frame is known.
  const int frame = frameGeometry().height() - height();
  setFixedSize(kClientWidth, kOuterHeight - (frame > 0 ? frame : 29));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  onClose();
  QMainWindow::closeEvent(event);
  QApplication::quit();
}

void MainWindow::onClose() {
  if (closed_ || !shown_) return;
  closed_ = true;
  if (score_) score_->setScoreSources(nullptr, nullptr, nullptr);
  if (hint_) {
    hint_->setRedraw({});
  }
  display_.reset();
  numbering_.reset();
  engine_.reset();
  if (history_) {
    try {
      scoreStore_->save(history_->getResults());
    } catch (const std::exception& e) {
      showErrorMessage(describeSaveFailure(e));
    }
  }
  history_.reset();
  conversionTable_.reset();
  config_.reset();  // writes the settings, while every window still exists
  setPairList(nullptr);
  pairList_.reset();
  if (hint_) hint_->setSetupList(nullptr);
  // The chart window, pictures and sounds go with this window; the extra line charts last.
}

// --- actions -------------------------------------------------------------------------------------

void MainWindow::onStartClicked() {
  if (!engine_ && !startupError_.isEmpty()) {
    CandoraApplication::showBox(QStringLiteral("Candora"),
                                 QStringLiteral("No test can start: ") + startupError_);
    return;
  }
  if (!engine_ || engine_->getState() != PracticeState::Start) return;
  if (score_) score_->hide();
  chartForm_->show();
  try {
    engine_->startTest(config_->getPair(), config_->getScoreTimeScale().toTimeStep());
  } catch (...) {
    // No test was added: back to where the user was, and the error goes to its box.
    chartForm_->hide();
    if (score_ && history_->getResults().getCount() > 0) score_->show();
    throw;
  }
  if (hint_) hint_->show();
  action("extraChartsAction")->setEnabled(true);
}

void MainWindow::onLongClicked() {
  if (engine_ && engine_->getState() == PracticeState::Question) engine_->selectPosition(Position(Position::Long));
}

void MainWindow::onShortClicked() {
  if (engine_ && engine_->getState() == PracticeState::Question) engine_->selectPosition(Position(Position::Short));
}

void MainWindow::onStayClicked() {
  if (engine_ && engine_->getState() == PracticeState::Question) engine_->selectPosition(Position(Position::Stay));
}

void MainWindow::onNextClicked() {
  if (engine_ && engine_->getState() == PracticeState::Answer) engine_->nextSession();
}

void MainWindow::onExtraChartsClicked() {
  if (hint_) hint_->setVisible(!hint_->isVisible());
}

void MainWindow::onScoreClicked() {
  if (score_) score_->setVisible(!score_->isVisible());
}

void MainWindow::onHelpClicked() {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(getHelpPath() + "index.html")));
}

void MainWindow::onWebSiteClicked() {
  QUrl url(QString::fromLatin1(kWebSiteAddress));
  if (url.isRelative()) {
    const QUrl base = QUrl::fromLocalFile(QString::fromStdString(getApplicationPath()));
    url = base.resolved(url);
  }
  QDesktopServices::openUrl(url);
}

void MainWindow::onSoundClicked() {
  if (config_) config_->setSoundEnabled(btnSoundEffect_->isChecked());
  else sounds_->setSoundEnabled(btnSoundEffect_->isChecked());
}

void MainWindow::comeForward() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

// --- keys ----------------------------------------------------------------------------------------

bool MainWindow::runKey(int key) {
  switch (keyCommandFor(getPage(), key)) {
    case KeyCommand::Start: onStartClicked(); return true;
    case KeyCommand::Long: onLongClicked(); return true;
    case KeyCommand::Short: onShortClicked(); return true;
    case KeyCommand::Stay: onStayClicked(); return true;
    case KeyCommand::Next: onNextClicked(); return true;
    case KeyCommand::None: break;
  }
  return false;
}

bool MainWindow::isOurWindow(QObject* object) const {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return false;
  QWidget* window = widget->window();
  return window == this || window == chartForm_ || window == hint_ || window == score_;
}

// A key pressed in any of the program's windows reaches the main window's pages; an open drop-down
// list or message box keeps its keys.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && isOurWindow(watched) && !QApplication::activePopupWidget() &&
      !QApplication::activeModalWidget()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !key->isAutoRepeat() &&
        keyCommandFor(getPage(), key->key()) != KeyCommand::None) {
      runShowingErrors([this, k = key->key()] { runKey(k); });
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// --- the engine's view -----------------------------------------------------------------------------

void MainWindow::showQuestion(const PracticeTest& test, int sessionNo) { display_->showQuestion(test, sessionNo); }
void MainWindow::showPrompt(const PracticeTest& test, int sessionNo) { display_->showPrompt(test, sessionNo); }
void MainWindow::showAnswer(const PracticeTest& test, int sessionNo) { display_->showAnswer(test, sessionNo); }

void MainWindow::showResult(const PracticeTest& test, int sessionNo, SoundKind sound) {
  sounds_->play(sound);
  display_->showResult(test, sessionNo);
}

void MainWindow::setAdditionalChartEnabled(bool enabled) { action("extraChartsAction")->setEnabled(enabled); }
void MainWindow::showScoreBoard() {
  if (score_) score_->show();
}
void MainWindow::hideChartWindow() { chartForm_->hide(); }
void MainWindow::hideExtraChartDialog() {
  if (hint_) hint_->hide();
}

// --- the settings' view ----------------------------------------------------------------------------

Pair MainWindow::getPair() const {
  const QVariant data = cbxPair_->currentData();
  return data.isValid() ? Pair(uint8_t(data.toInt())) : kDefaultPracticeChoice.pair;
}

ScoreTimeScale MainWindow::getScoreTimeScale() const {
  const QVariant data = cbxTimeScale_->currentData();
  return data.isValid() ? ScoreTimeScale(uint8_t(data.toInt())) : kDefaultPracticeChoice.scale;
}

void MainWindow::setPair(Pair pair) {
  const int index = cbxPair_->findData(pair.getOrdinal());
  if (index >= 0) cbxPair_->setCurrentIndex(index);
}

void MainWindow::setScoreTimeScale(ScoreTimeScale scale) {
  const int index = cbxTimeScale_->findData(scale.getOrdinal());
  if (index >= 0) cbxTimeScale_->setCurrentIndex(index);
}

bool MainWindow::isSoundEnabled() const { return btnSoundEffect_->isChecked(); }

void MainWindow::setSoundEnabled(bool enabled) {
  sounds_->setSoundEnabled(enabled);
  btnSoundEffect_->setChecked(enabled);
}

std::string MainWindow::getLineChartSetupListString() const { return setupList_->getCommaText(); }

void MainWindow::setLineChartSetupListString(const std::string& text) {
  try {
    setupList_->setCommaText(text);
  } catch (...) {
    if (hint_) hint_->refreshList();
    throw;
  }
  if (hint_) hint_->refreshList();
}

QWidget* MainWindow::form(FormKind kind) const {
  switch (kind) {
    case FormKind::Chart: return chartForm_;
    case FormKind::Hint: return hint_;
    case FormKind::Score: return score_;
    case FormKind::Main: break;
  }
  return const_cast<MainWindow*>(this);
}

int MainWindow::getFormX(FormKind kind) const {
  const QWidget* w = form(kind);
  return w ? w->x() : 0;
}

int MainWindow::getFormY(FormKind kind) const {
  const QWidget* w = form(kind);
  return w ? w->y() : 0;
}

void MainWindow::setFormX(FormKind kind, int x) {
  if (QWidget* w = form(kind)) w->move(x, w->y());
}

void MainWindow::setFormY(FormKind kind, int y) {
  if (QWidget* w = form(kind)) w->move(w->x(), y);
}

int MainWindow::getFormWidth(FormKind kind) const {
  const QWidget* w = form(kind);
  return w ? w->frameGeometry().width() : 0;
}

int MainWindow::getFormHeight(FormKind kind) const {
  const QWidget* w = form(kind);
  return w ? w->frameGeometry().height() : 0;
}

void MainWindow::setChartWidth(int width) {
  chartForm_->resize(width - (chartForm_->frameGeometry().width() - chartForm_->width()), chartForm_->height());
}

void MainWindow::setChartHeight(int height) {
  chartForm_->resize(chartForm_->width(), height - (chartForm_->frameGeometry().height() - chartForm_->height()));
}

std::vector<ScreenRect> MainWindow::getScreens() const {
  std::vector<ScreenRect> screens;
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (primary) {
    const QRect g = primary->availableGeometry();
    screens.push_back({g.x(), g.y(), g.width(), g.height()});
  }
  for (const QScreen* s : QGuiApplication::screens()) {
    if (s == primary) continue;
    const QRect g = s->availableGeometry();
    screens.push_back({g.x(), g.y(), g.width(), g.height()});
  }
  return screens;
}

}  // namespace candora
