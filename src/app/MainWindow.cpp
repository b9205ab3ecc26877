#include "MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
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

constexpr int kPageButtonHeight = 44;

// A page's big button: the width given at least, more when its caption needs it.
QToolButton* pageButton(QAction* action, const QString& text, int leastWidth, const QString& style) {
  auto* b = new QToolButton;
  b->setDefaultAction(action);
  b->setText(text);
  b->setMinimumSize(leastWidth, kPageButtonHeight);
  b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  b->setStyleSheet(style);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// A row of page buttons along the top of the page, with room to the window's edges.
QHBoxLayout* pageRow(QWidget* page, int left, int spacing) {
  auto* row = new QHBoxLayout(page);
  row->setContentsMargins(left, 4, 8, 0);
  row->setSpacing(spacing);
  row->setAlignment(Qt::AlignTop);
  return row;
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
  fitHeightToFrame();
}

void MainWindow::createActions() {
  struct ActionSpec {
    Action action;
    const char* caption;
    QString hint;
  };
  const ActionSpec specs[] = {
      {Action::Start, "はじめる", withKey("テストを始めます", "Enter")},
      {Action::Next, "NEXT", withKey("次のセッションに移ります", "Enter / N")},
      {Action::Long, "LONG", withKey("買いポジション", "L")},
      {Action::Short, "SHORT", withKey("売りポジション", "S")},
      {Action::Stay, "STAY", withKey("見送る", "Space")},
      {Action::ExtraCharts, "チャートの追加と削除", QString()},
      {Action::ScoreBoard, "スコアを見る", QStringLiteral("スコアボードを開きます。再度クリックすると閉じます")},
      {Action::Quit, "終了(&X)", QStringLiteral("終了|アプリケーションを終了する")},
      {Action::Help, "ヘルプファイルを開く", QStringLiteral("ヘルプファイルを開きます")},
      {Action::WebSite, "ウェブサイトを開く", QStringLiteral("Web サイトを開きます")},
      {Action::Import, "価格データの取り込み…", withKey("CSV の価格データを取り込みます (START ページで)", "Ctrl+I")},
  };
  static_assert(std::size(specs) == std::tuple_size_v<decltype(actions_)>, "one spec per action");
  for (const auto& spec : specs) {
    auto* a = new QAction(QString::fromUtf8(spec.caption), this);
    // A hint "short|long" shows its short part on the button and the long one in the status tip.
    const QStringList parts = spec.hint.split('|');
    a->setToolTip(parts.front());
    a->setStatusTip(parts.back());
    addAction(a);
    actions_[static_cast<std::size_t>(spec.action)] = a;
  }
  connect(action(Action::Quit), &QAction::triggered, this, &QWidget::close);
  action(Action::ExtraCharts)->setEnabled(false);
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
  action(Action::Quit)->setIcon(s->standardIcon(QStyle::SP_DialogCloseButton));
  action(Action::ScoreBoard)->setIcon(s->standardIcon(QStyle::SP_FileDialogDetailedView));
  action(Action::Help)->setIcon(s->standardIcon(QStyle::SP_DialogHelpButton));
  action(Action::WebSite)->setIcon(s->standardIcon(QStyle::SP_ComputerIcon));
  action(Action::Import)->setIcon(s->standardIcon(QStyle::SP_DialogOpenButton));
  action(Action::Import)->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
  // F1 brings the help from whichever of the program's windows is in front.
  action(Action::Help)->setShortcut(QKeySequence::HelpContents);
  action(Action::Help)->setShortcutContext(Qt::ApplicationShortcut);
  // Words, not just pictures, so a newcomer reads what each button does.
  action(Action::Quit)->setIconText(QStringLiteral("終了"));
  action(Action::ScoreBoard)->setIconText(QStringLiteral("スコア"));
  action(Action::Help)->setIconText(QStringLiteral("ヘルプ"));
  action(Action::WebSite)->setIconText(QStringLiteral("Web"));
  action(Action::Import)->setIconText(QStringLiteral("取込"));
  bar->addAction(action(Action::Quit));
  bar->addAction(action(Action::ScoreBoard));
  bar->addAction(action(Action::Import));
  bar->addAction(action(Action::Help));
  bar->addAction(action(Action::WebSite));
  // The web site's button shows its picture only, so every button fits the window's width.
  if (auto* web = qobject_cast<QToolButton*>(bar->widgetForAction(action(Action::WebSite))))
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

QWidget* MainWindow::createStartPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("startPage"));
  auto label = [](const QString& text) {
    auto* l = new QLabel(text);
    l->setMinimumHeight(14);
    l->setStyleSheet("color: rgb(150, 155, 175); font-size: 11px;");
    return l;
  };
  auto list = [](const char* name, const QString& hint) {
    auto* c = new QComboBox;
    c->setObjectName(QString::fromLatin1(name));
    c->setFixedHeight(24);
    c->setStyleSheet(kListStyle);
    c->setToolTip(hint);
    // Tab and a click reach the list, the wheel only once it has focus; Enter stays START.
    c->setFocusPolicy(Qt::StrongFocus);
    return c;
  };
  const QString why = QStringLiteral("データのある通貨ペアと時間足だけが並びます (ヘルプの 6 章)");
  pairList_ = list("pairList", QStringLiteral("通貨ペア  ") + why);
  // A pair's name is six letters in every language: the list keeps its width whatever is offered.
  pairList_->setFixedWidth(90);
  timeScaleList_ = list("timeScaleList", QStringLiteral("時間足  ") + why);
  timeScaleList_->setMinimumWidth(100);
  timeScaleList_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  connect(pairList_, &QComboBox::currentIndexChanged, this, [this] { fillTimeScaleList(); });
  auto* lists = new QGridLayout;
  lists->setHorizontalSpacing(4);
  lists->setVerticalSpacing(1);
  lists->addWidget(label(QStringLiteral("Pair")), 0, 0);
  lists->addWidget(label(QStringLiteral("Time Scale")), 0, 1);
  lists->addWidget(pairList_, 1, 0);
  lists->addWidget(timeScaleList_, 1, 1);

  QHBoxLayout* row = pageRow(page, 10, 10);
  row->addLayout(lists);
  row->setAlignment(lists, Qt::AlignTop);
  // START takes what width the lists leave.
  row->addWidget(pageButton(action(Action::Start), QStringLiteral("はじめる  ▶"), 151,
                            buttonStyle("rgb(30, 120, 80)", "rgb(40, 150, 100)")),
                 1);
  return page;
}

QWidget* MainWindow::createQuestionPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("questionPage"));
  QHBoxLayout* row = pageRow(page, 8, 6);
  // No stretch: each answer keeps the width its caption needs, so one longer caption widens the
  // window rather than being squeezed back to an equal share.
  row->addWidget(pageButton(action(Action::Long), QStringLiteral("▲ LONG"), 115,
                            buttonStyle("rgb(20, 80, 200)", "rgb(40, 110, 235)")));
  row->addWidget(pageButton(action(Action::Short), QStringLiteral("▼ SHORT"), 115,
                            buttonStyle("rgb(190, 35, 35)", "rgb(225, 60, 60)")));
  row->addWidget(pageButton(action(Action::Stay), QStringLiteral("― STAY"), 115,
                            buttonStyle("rgb(85, 88, 100)", "rgb(115, 118, 130)")));
  return page;
}

QWidget* MainWindow::createAnswerPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("answerPage"));
  // NEXT spans the page, whatever width the other pages give the window.
  pageRow(page, 8, 0)
      ->addWidget(pageButton(action(Action::Next), QStringLiteral("NEXT  ▶"), 0,
                             buttonStyle("rgb(60, 64, 80)", "rgb(85, 90, 110)")));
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
  const QSize needed = sizeHint();
  setFixedSize(std::max(kClientWidth, needed.width()),
               std::max(kOuterHeight - (frame > 0 ? frame : 29), needed.height()));
}

bool MainWindow::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  // A caption that changed may need more width; the height stays until the frame is fitted again.
  if (event->type() == QEvent::LayoutRequest)
    setFixedSize(std::max(kClientWidth, sizeHint().width()), std::max(height(), sizeHint().height()));
  return handled;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    Q_EMIT closing();
  }
  QMainWindow::closeEvent(event);
}

}  // namespace candora
