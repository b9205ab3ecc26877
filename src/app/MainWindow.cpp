// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"

#include "PracticeModeBox.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "PracticeEngine.h"
#include "ToolBarIcons.h"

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
QString withKey(const QString& hint, const char* key) {
  return QStringLiteral("%1  [%2]").arg(hint, QString::fromLatin1(key));
}

constexpr int kPageButtonHeight = 44;

// A page's big button: the width given at least, more when its caption needs it.
QToolButton* pageButton(QWidget* page, QAction* action, const QString& text, int leastWidth, const QString& style) {
  auto* b = new QToolButton(page);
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
  setWindowTitle(QStringLiteral("Candora"));  // the program's name in every language
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
  createActions();
  addToolBar(static_cast<QToolBar*>(createToolBar()));
  // Every widget is made in its place under the pages' style sheet: one moved there later would be
  // styled again, and a list styled again makes its drop-down view again.
  pages_ = new QStackedWidget(this);
  pages_->setStyleSheet(QString::fromLatin1(kPageStyle));
  pages_->addWidget(createStartPage(pages_));
  pages_->addWidget(createQuestionPage(pages_));
  pages_->addWidget(createAnswerPage(pages_));
  setCentralWidget(pages_);
  fitHeightToFrame();
}

void MainWindow::createActions() {
  struct ActionSpec {
    Action action;
    QString caption;
    QString hint;
    // The status tip, where it says more than the hint.
    QString statusTip = {};
  };
  const ActionSpec specs[] = {
      {Action::Start, tr("START"), withKey(tr("Starts a test"), "Enter")},
      {Action::Next, tr("NEXT"), withKey(tr("Moves on to the next session"), "Enter / N")},
      {Action::Long, tr("LONG"), withKey(tr("Long position"), "L")},
      {Action::Short, tr("SHORT"), withKey(tr("Short position"), "S")},
      {Action::Stay, tr("STAY"), withKey(tr("Stay out"), "Space")},
      {Action::ExtraCharts, tr("Extra charts"),
       withKey(tr("Shows or hides the extra-charts dialog (while a test runs)"), "Ctrl+E")},
      {Action::ScoreBoard, tr("Show the score"), tr("Opens the score board; a second click closes it")},
      {Action::Quit, tr("&Quit"), tr("Quit"), tr("Ends the program")},
      {Action::Help, tr("Open the help"), tr("Opens the help pages")},
      {Action::WebSite, tr("Open the web site"), tr("Opens the web site")},
      {Action::Import, tr("Import price data…"),
       withKey(tr("Imports price data from a CSV file (on the START page)"), "Ctrl+I")},
      {Action::Abandon, tr("Abandon the test"),
       withKey(tr("Abandons the test; its answers stay in the score history as unfinished"), "Esc")},
  };
  static_assert(std::size(specs) == std::tuple_size_v<decltype(actions_)>, "one spec per action");
  for (const auto& spec : specs) {
    auto* a = new QAction(spec.caption, this);
    a->setToolTip(spec.hint);
    a->setStatusTip(spec.statusTip.isEmpty() ? spec.hint : spec.statusTip);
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
  const QColor ink = palette().color(QPalette::ButtonText);
  action(Action::Quit)->setIcon(toolBarIcon(ToolBarIcon::Quit, ink));
  action(Action::ScoreBoard)->setIcon(toolBarIcon(ToolBarIcon::ScoreBoard, ink));
  action(Action::Help)->setIcon(toolBarIcon(ToolBarIcon::Help, ink));
  action(Action::WebSite)->setIcon(toolBarIcon(ToolBarIcon::WebSite, ink));
  action(Action::Import)->setIcon(toolBarIcon(ToolBarIcon::Import, ink));
  action(Action::Import)->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
  // The dialog comes back from whichever window is in front, after its own × closed it too.
  action(Action::ExtraCharts)->setIcon(toolBarIcon(ToolBarIcon::ExtraCharts, ink));
  action(Action::ExtraCharts)->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
  action(Action::ExtraCharts)->setShortcutContext(Qt::ApplicationShortcut);
  // F1 brings the help from whichever of the program's windows is in front.
  action(Action::Help)->setShortcut(QKeySequence::HelpContents);
  action(Action::Help)->setShortcutContext(Qt::ApplicationShortcut);
  // Words, not just pictures, so a newcomer reads what each button does.
  action(Action::Quit)->setIconText(tr("Quit"));
  action(Action::ScoreBoard)->setIconText(tr("Score"));
  action(Action::Help)->setIconText(tr("Help"));
  action(Action::WebSite)->setIconText(tr("Web"));
  action(Action::Import)->setIconText(tr("Import"));
  action(Action::ExtraCharts)->setIconText(tr("Lines"));
  bar->addAction(action(Action::Quit));
  bar->addAction(action(Action::ScoreBoard));
  bar->addAction(action(Action::ExtraCharts));
  bar->addAction(action(Action::Import));
  bar->addAction(action(Action::Help));
  bar->addAction(action(Action::WebSite));
  // The web site's and the extra charts' buttons show their pictures only, so every button fits the
  // window's width; their hints say what they do.
  for (const Action pictureOnly : {Action::WebSite, Action::ExtraCharts})
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action(pictureOnly))))
      button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  bar->addSeparator();
  soundButton_ = new QToolButton(bar);
  soundButton_->setObjectName(QStringLiteral("soundButton"));
  soundButton_->setCheckable(true);
  soundButton_->setChecked(true);
  soundButton_->setToolTip(tr("Sound effects on / off"));
  // A speaker or a muted one says enough, and leaves the toolbar room for every button.
  soundButton_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  soundButton_->setText(tr("Sound effects"));
  // Both drawn once, the toggle only swaps them.
  const QIcon soundOn = toolBarIcon(ToolBarIcon::SoundOn, ink);
  const QIcon soundOff = toolBarIcon(ToolBarIcon::SoundOff, ink);
  auto soundIcon = [this, soundOn, soundOff] { soundButton_->setIcon(soundButton_->isChecked() ? soundOn : soundOff); };
  soundIcon();
  connect(soundButton_, &QToolButton::toggled, this, soundIcon);
  bar->addWidget(soundButton_);
  bar->addWidget(createLanguageButton(bar));
  return bar;
}

QToolButton* MainWindow::createLanguageButton(QWidget* parent) {
  languageButton_ = new QToolButton(parent);
  languageButton_->setObjectName(QStringLiteral("languageButton"));
  languageButton_->setText(tr("Language"));
  languageButton_->setToolTip(tr("The language of the windows; a change takes effect at the next start"));
  languageButton_->setPopupMode(QToolButton::InstantPopup);
  // The globe alone, as the speaker beside it, so that the toolbar keeps its width in every language;
  // its text is what a screen reader says.
  languageButton_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  languageButton_->setIcon(toolBarIcon(ToolBarIcon::Language, palette().color(QPalette::ButtonText)));
  languageButton_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
  auto* menu = new QMenu(languageButton_);
  languages_ = new QActionGroup(menu);
  // Each language by its own name, so that whoever cannot read the present one still finds theirs.
  const std::pair<LanguageSetting, QString> choices[] = {
      {LanguageSetting::Auto, tr("Automatic")},
      {LanguageSetting::Japanese, QStringLiteral("日本語")},
      {LanguageSetting::English, QStringLiteral("English")},
  };
  for (const auto& [setting, name] : choices) {
    QAction* choice = menu->addAction(name);
    choice->setCheckable(true);
    choice->setData(static_cast<int>(setting));
    languages_->addAction(choice);
  }
  languages_->actions().front()->setChecked(true);
  connect(languages_, &QActionGroup::triggered, this,
          [this](QAction* choice) { Q_EMIT languageChosen(static_cast<LanguageSetting>(choice->data().toInt())); });
  languageButton_->setMenu(menu);
  // The choice is kept in the settings, which exist once the program has loaded.
  languageButton_->setEnabled(false);
  return languageButton_;
}

void MainWindow::setLanguageSetting(LanguageSetting setting) {
  for (QAction* choice : languages_->actions())
    if (choice->data().toInt() == static_cast<int>(setting)) choice->setChecked(true);
}

LanguageSetting MainWindow::languageSetting() const {
  const QAction* checked = languages_->checkedAction();
  return checked ? static_cast<LanguageSetting>(checked->data().toInt()) : LanguageSetting::Auto;
}

QWidget* MainWindow::createStartPage(QWidget* pages) {
  auto* page = new QWidget(pages);
  page->setObjectName(QStringLiteral("startPage"));
  auto label = [page](const QString& text) {
    auto* l = new QLabel(text, page);
    l->setMinimumHeight(14);
    l->setStyleSheet("color: rgb(150, 155, 175); font-size: 11px;");
    return l;
  };
  auto list = [page](const char* name, const QString& hint) {
    // Styled before it is placed: a list judges from its style, when it is placed, whether its
    // drop-down is a list below it or a menu over it.
    auto* c = new QComboBox;
    c->setStyleSheet(QString::fromLatin1(kListStyle));
    c->setParent(page);
    c->setObjectName(QString::fromLatin1(name));
    c->setFixedHeight(24);
    c->setToolTip(hint);
    // Tab and a click reach the list, the wheel only once it has focus; Enter stays START.
    c->setFocusPolicy(Qt::StrongFocus);
    return c;
  };
  pairList_ = list("pairList", tr("Currency pair  Only pairs and time scales with data are listed (help, chapter 6)"));
  // A pair's name is six letters in every language: the list keeps its width whatever is offered.
  pairList_->setFixedWidth(90);
  timeScaleList_ =
      list("timeScaleList", tr("Time scale  Only pairs and time scales with data are listed (help, chapter 6)"));
  timeScaleList_->setMinimumWidth(100);
  timeScaleList_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  connect(pairList_, &QComboBox::currentIndexChanged, this, [this] { fillTimeScaleList(); });
  auto* lists = new QGridLayout;
  lists->setHorizontalSpacing(4);
  lists->setVerticalSpacing(1);
  QLabel* pairCaption = label(tr("Pair"));
  QLabel* scaleCaption = label(tr("Time Scale"));
  pairCaption->setBuddy(pairList_);
  scaleCaption->setBuddy(timeScaleList_);
  lists->addWidget(pairCaption, 0, 0);
  lists->addWidget(scaleCaption, 0, 1);
  lists->addWidget(pairList_, 1, 0);
  lists->addWidget(timeScaleList_, 1, 1);
  modeBox_ = new PracticeModeBox(page);
  lists->addWidget(modeBox_, 2, 0, 1, 2);

  QHBoxLayout* row = pageRow(page, 10, 10);
  row->addLayout(lists);
  row->setAlignment(lists, Qt::AlignTop);
  // START takes what width the lists leave.
  row->addWidget(pageButton(page, action(Action::Start), tr("START") + QStringLiteral("  ▶"), 151,
                            buttonStyle("rgb(30, 120, 80)", "rgb(40, 150, 100)")),
                 1, Qt::AlignTop);
  return page;
}

QWidget* MainWindow::createQuestionPage(QWidget* pages) {
  auto* page = new QWidget(pages);
  page->setObjectName(QStringLiteral("questionPage"));
  QHBoxLayout* row = pageRow(page, 8, 6);
  // No stretch: each answer keeps the width its caption needs, so one longer caption widens the
  // window rather than being squeezed back to an equal share.
  row->addWidget(pageButton(page, action(Action::Long), QStringLiteral("▲ ") + tr("LONG"), 115,
                            buttonStyle("rgb(20, 80, 200)", "rgb(40, 110, 235)")));
  row->addWidget(pageButton(page, action(Action::Short), QStringLiteral("▼ ") + tr("SHORT"), 115,
                            buttonStyle("rgb(190, 35, 35)", "rgb(225, 60, 60)")));
  row->addWidget(pageButton(page, action(Action::Stay), QStringLiteral("― ") + tr("STAY"), 115,
                            buttonStyle("rgb(85, 88, 100)", "rgb(115, 118, 130)")));
  // Small and apart from the answers, so it is not hit for one of them; a box asks before it acts.
  QToolButton* abandon = pageButton(page, action(Action::Abandon), QStringLiteral("✕"), 30,
                                    buttonStyle("rgb(45, 45, 55)", "rgb(120, 50, 50)"));
  abandon->setObjectName(QStringLiteral("abandonButton"));
  abandon->setAccessibleName(tr("Abandon the test"));
  row->addStretch();
  row->addWidget(abandon);
  return page;
}

QWidget* MainWindow::createAnswerPage(QWidget* pages) {
  auto* page = new QWidget(pages);
  page->setObjectName(QStringLiteral("answerPage"));
  // NEXT spans the page, whatever width the other pages give the window.
  pageRow(page, 8, 0)
      ->addWidget(pageButton(page, action(Action::Next), tr("NEXT") + QStringLiteral("  ▶"), 0,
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
