#include "MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "PracticeEngine.h"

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
  createActions();
  addToolBar(static_cast<QToolBar*>(createToolBar()));
  pages_ = new QStackedWidget(this);
  pages_->setStyleSheet(kPageStyle);
  pages_->addWidget(createStartPage());
  pages_->addWidget(createQuestionPage());
  pages_->addWidget(createAnswerPage());
  setCentralWidget(pages_);
  setFixedSize(kClientWidth, kOuterHeight - 29);
}

QAction* MainWindow::action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

void MainWindow::createActions() {
  struct ActionSpec {
    const char* name;
    const char* caption;
    QString hint;
  };
  const ActionSpec specs[] = {
      {"startAction", "はじめる", withKey("テストを始めます", "Enter")},
      {"nextAction", "NEXT", withKey("次のセッションに移ります", "Enter / N")},
      {"longAction", "LONG", withKey("買いポジション", "L")},
      {"shortAction", "SHORT", withKey("売りポジション", "S")},
      {"stayAction", "STAY", withKey("見送る", "Space")},
      {"extraChartsAction", "チャートの追加と削除", QString()},
      {"scoreAction", "スコアを見る", QStringLiteral("スコアボードを開きます。再度クリックすると閉じます")},
      {"quitAction", "終了(&X)", QStringLiteral("終了|アプリケーションを終了する")},
      {"helpAction", "ヘルプファイルを開く", QStringLiteral("ヘルプファイルを開きます")},
      {"webSiteAction", "ウェブサイトを開く", QStringLiteral("Web サイトを開きます")},
      {"importAction", "価格データの取り込み…", withKey("CSV の価格データを取り込みます (START ページで)", "Ctrl+I")},
  };
  for (const auto& spec : specs) {
    auto* a = new QAction(QString::fromUtf8(spec.caption), this);
    a->setObjectName(QString::fromLatin1(spec.name));
    // A hint "short|long" shows its short part on the button and the long one in the status tip.
    const QStringList parts = spec.hint.split('|');
    a->setToolTip(parts.front());
    a->setStatusTip(parts.back());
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
  action("importAction")->setIcon(s->standardIcon(QStyle::SP_DialogOpenButton));
  action("importAction")->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
  // Words, not just pictures, so a newcomer reads what each button does.
  action("quitAction")->setIconText(QStringLiteral("終了"));
  action("scoreAction")->setIconText(QStringLiteral("スコア"));
  action("helpAction")->setIconText(QStringLiteral("ヘルプ"));
  action("webSiteAction")->setIconText(QStringLiteral("Web"));
  action("importAction")->setIconText(QStringLiteral("取込"));
  bar->addAction(action("quitAction"));
  bar->addAction(action("scoreAction"));
  bar->addAction(action("importAction"));
  bar->addAction(action("helpAction"));
  bar->addAction(action("webSiteAction"));
  // The web site's button shows its picture only, so every button fits the window's width.
  if (auto* web = qobject_cast<QToolButton*>(bar->widgetForAction(action("webSiteAction"))))
    web->setToolButtonStyle(Qt::ToolButtonIconOnly);
  bar->addSeparator();
  soundButton_ = new QToolButton(bar);
  soundButton_->setObjectName(QStringLiteral("soundButton"));
  soundButton_->setCheckable(true);
  soundButton_->setChecked(true);
  soundButton_->setToolTip(QStringLiteral("効果音の ON / OFF"));
  // A speaker or a muted one says enough, and leaves the toolbar room for every button.
  soundButton_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  soundButton_->setText(QStringLiteral("効果音"));
  auto soundIcon = [this, s] {
    soundButton_->setIcon(
        s->standardIcon(soundButton_->isChecked() ? QStyle::SP_MediaVolume : QStyle::SP_MediaVolumeMuted));
  };
  soundIcon();
  connect(soundButton_, &QToolButton::toggled, this, soundIcon);
  bar->addWidget(soundButton_);
  return bar;
}

static QToolButton* pageButton(QWidget* page, QAction* a, const QRect& place, const QString& style) {
  auto* b = new QToolButton(page);
  b->setDefaultAction(a);
  b->setGeometry(place);
  b->setStyleSheet(style);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

QWidget* MainWindow::createStartPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("startPage"));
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
  pairList_ = list("pairList", {10, 19, 90, 24}, QStringLiteral("通貨ペア  ") + why);
  timeScaleList_ = list("timeScaleList", {104, 19, 100, 24}, QStringLiteral("時間足  ") + why);
  connect(pairList_, &QComboBox::currentIndexChanged, this, [this] { fillTimeScaleList(); });
  auto* start =
      pageButton(page, action("startAction"), {214, 4, 151, 44}, buttonStyle("rgb(30, 120, 80)", "rgb(40, 150, 100)"));
  start->setText(QStringLiteral("はじめる  ▶"));
  return page;
}

QWidget* MainWindow::createQuestionPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("questionPage"));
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
  page->setObjectName(QStringLiteral("answerPage"));
  pageButton(page, action("nextAction"), {8, 4, 357, 44}, buttonStyle("rgb(60, 64, 80)", "rgb(85, 90, 110)"))
      ->setText(QStringLiteral("NEXT  ▶"));
  return page;
}

void MainWindow::fillPairList() {
  const QSignalBlocker block(pairList_);
  pairList_->clear();
  std::vector<Pair> pairs = offer_.pairs();
  // With nothing to offer the default stays on show, so that START names the file it misses.
  if (pairs.empty()) pairs.push_back(kDefaultPracticeChoice.pair);
  for (const Pair pair : pairs) pairList_->addItem(QString::fromStdString(toString(pair)), ordinal(pair));
  pairList_->setEnabled(!offer_.isEmpty());
  fillTimeScaleList();
}

void MainWindow::fillTimeScaleList() {
  const ScoreTimeScale before = practiceChoice().scale;
  const QSignalBlocker block(timeScaleList_);
  timeScaleList_->clear();
  std::vector<ScoreTimeScale> scales = offer_.scales(practiceChoice().pair);
  if (scales.empty()) scales.push_back(kDefaultPracticeChoice.scale);
  for (const ScoreTimeScale scale : scales)
    timeScaleList_->addItem(QString::fromStdString(toCandleString(toTimeStep(scale))), ordinal(scale));
  timeScaleList_->setEnabled(!offer_.isEmpty());
  // The scale the user had stays when the new pair has it, else the default one, else the first.
  int index = timeScaleList_->findData(ordinal(before));
  if (index < 0) index = std::max(0, timeScaleList_->findData(ordinal(kDefaultPracticeChoice.scale)));
  timeScaleList_->setCurrentIndex(index);
}

MainPage MainWindow::page() const { return static_cast<MainPage>(pages_->currentIndex()); }

void MainWindow::showPage(MainPage page) { pages_->setCurrentIndex(static_cast<int>(page)); }

void MainWindow::setPracticeOffer(const PracticeOffer& offer) {
  offer_ = offer;
  fillPairList();
}

PracticeChoice MainWindow::practiceChoice() const {
  const QVariant pair = pairList_->currentData();
  const QVariant scale = timeScaleList_->currentData();
  return {pair.isValid() ? fromOrdinal<Pair>(pair.toInt()) : kDefaultPracticeChoice.pair,
          scale.isValid() ? fromOrdinal<ScoreTimeScale>(scale.toInt()) : kDefaultPracticeChoice.scale};
}

void MainWindow::setPracticeChoice(PracticeChoice choice) {
  // The pair first: choosing it offers its own time scales.
  const int pair = pairList_->findData(ordinal(choice.pair));
  if (pair >= 0) pairList_->setCurrentIndex(pair);
  const int scale = timeScaleList_->findData(ordinal(choice.scale));
  if (scale >= 0) timeScaleList_->setCurrentIndex(scale);
}

void MainWindow::comeForward() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void MainWindow::fitHeightToFrame() {
  const int frame = frameGeometry().height() - height();
  setFixedSize(kClientWidth, kOuterHeight - (frame > 0 ? frame : 29));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    Q_EMIT closing();
  }
  QMainWindow::closeEvent(event);
}

}  // namespace candora
