// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's buttons, where its pages place them, and the keys of the drill as a user meets
// them beside the windows' own controls.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "KeyCommands.h"
#include "KeyFilter.h"
#include "ProgramHarness.h"
#include "Translations.h"

using namespace candora;
using namespace candora::testing;

namespace {

QToolButton* buttonOf(const MainWindow& main, MainWindow::Action action) {
  for (QToolButton* b : main.findChildren<QToolButton*>())
    if (b->defaultAction() == main.action(action)) return b;
  return nullptr;
}

QLabel* labelOf(const MainWindow& main, const QString& text) {
  for (QLabel* l : main.findChildren<QLabel*>())
    if (l->text() == text) return l;
  return nullptr;
}

// A caption's new size reaches the window and the window's new width comes back to the pages over
// a few turns of the event loop.
void settle() {
  for (int turn = 0; turn < 5; ++turn) QApplication::processEvents();
}

PracticeOffer everything() {
  PracticeOffer offer;
  for (uint8_t p = 0; p < kPairCount; ++p)
    for (uint8_t s = 0; s < kScoreTimeScaleCount; ++s) offer.add(Pair(p), ScoreTimeScale(s));
  return offer;
}

}  // namespace

TEST(MainWindowTest, TheAnswerButtonsHintAtTheirPositionAndTheirKeyInEitherLanguage) {
  auto app = makeApplication();
  ProgramFolder folder;
  using Hints = std::vector<std::pair<MainWindow::Action, QString>>;
  // English is the source; Japanese keeps the first edition's hints word for word.
  const std::pair<UiLanguage, Hints> languages[] = {
      {UiLanguage::English,
       {{MainWindow::Action::Long, QStringLiteral("Long position  [L]")},
        {MainWindow::Action::Short, QStringLiteral("Short position  [S]")},
        {MainWindow::Action::Stay, QStringLiteral("Stay out  [Space]")}}},
      {UiLanguage::Japanese,
       {{MainWindow::Action::Long, QStringLiteral("買いポジション  [L]")},
        {MainWindow::Action::Short, QStringLiteral("売りポジション  [S]")},
        {MainWindow::Action::Stay, QStringLiteral("見送る  [Space]")}}},
  };
  for (const auto& [language, hints] : languages) {
    const Translations speaking(language);
    ASSERT_EQ(speaking.problem(), "");
    MainWindow main;
    for (const auto& [action, hint] : hints) {
      QToolButton* button = buttonOf(main, action);
      ASSERT_NE(button, nullptr) << hint.toStdString();
      EXPECT_EQ(button->toolTip(), hint);
    }
  }
}

// In Japanese the window is the first edition's, to the pixel, and the room of the button that
// abandons a test beside the answers. English words need a few pixels more in the toolbar: the
// window grows, the lists keep their places (the time scales in words may widen theirs) and the big
// buttons take the room.
TEST(MainWindowTest, ThePagesKeepTheirPlacesWhateverTheListsOfferInEitherLanguage) {
  using Action = MainWindow::Action;
  auto app = makeApplication();
  ProgramFolder folder;
  for (const UiLanguage language : {UiLanguage::Japanese, UiLanguage::English}) {
    const Translations speaking(language);
    for (const bool offered : {false, true}) {
      SCOPED_TRACE(::testing::Message() << languageCode(language) << (offered ? " offered" : " empty"));
      MainWindow main;
      // Before loading the lists are empty; the longest pair names must not widen them either.
      if (offered) main.setPracticeOffer(everything());
      main.show();
      settle();
      // The abandon button and the spacing before it.
      const int abandonRoom = 6 + buttonOf(main, Action::Abandon)->minimumWidth();
      const int more = main.width() - MainWindow::kClientWidth;
      if (language == UiLanguage::Japanese) {
        EXPECT_EQ(more, abandonRoom);
      }
      EXPECT_GE(more, abandonRoom);
      EXPECT_LE(more, abandonRoom + 30);
      // The time scales in words ("30 minutes") may widen their list; the START button gives way.
      const int wider = main.timeScaleList()->width() - 100;
      if (language == UiLanguage::Japanese) {
        EXPECT_EQ(wider, 0);
      }
      EXPECT_GE(wider, 0);
      EXPECT_LE(wider, more);
      const std::pair<QWidget*, QRect> places[] = {
          {labelOf(main, QCoreApplication::translate("candora::MainWindow", "Pair")), {10, 4, 90, 14}},
          {labelOf(main, QCoreApplication::translate("candora::MainWindow", "Time Scale")), {104, 4, 100 + wider, 14}},
          {main.pairList(), {10, 19, 90, 24}},
          {main.timeScaleList(), {104, 19, 100 + wider, 24}},
          {buttonOf(main, Action::Start), {214 + wider, 4, 151 + more - wider, 44}},
          {buttonOf(main, Action::Next), {8, 4, 357 + more, 44}},
      };
      for (const MainPage page : {MainPage::Start, MainPage::Question, MainPage::Answer}) {
        main.showPage(page);
        settle();
        for (const auto& [widget, place] : places) {
          ASSERT_NE(widget, nullptr);
          if (widget->isVisible()) {
            EXPECT_EQ(widget->geometry(), place) << widget->objectName().toStdString();
          }
        }
      }
      // The answers side by side, the first edition's 115 pixels each at least; the small abandon
      // button apart from them at the right edge.
      main.showPage(MainPage::Question);
      settle();
      int left = 8;
      for (const Action answer : {Action::Long, Action::Short, Action::Stay}) {
        const QRect place = buttonOf(main, answer)->geometry();
        EXPECT_EQ(place.left(), left);
        EXPECT_EQ(place.top(), 4);
        EXPECT_GE(place.width(), 115);
        EXPECT_LE(place.width(), 115 + more - abandonRoom);
        left = place.right() + 1 + 6;
      }
      const QRect abandon = buttonOf(main, Action::Abandon)->geometry();
      EXPECT_GE(abandon.left(), left);
      EXPECT_EQ(abandon.top(), 4);
      EXPECT_EQ(abandon.right() + 1, main.width() - 8);
    }
  }
}

TEST(MainWindowTest, ALongerCaptionWidensTheWindowRatherThanBeingCut) {
  using Action = MainWindow::Action;
  auto app = makeApplication();
  MainWindow main;
  main.show();
  settle();
  QToolButton* stay = buttonOf(main, Action::Stay);
  stay->setText(QStringLiteral("― Stay out of the market this time"));
  QLabel* scale = labelOf(main, QStringLiteral("Time Scale"));
  scale->setText(QStringLiteral("Time scale of the chart and its candles"));
  main.showPage(MainPage::Question);
  settle();
  EXPECT_GT(main.width(), MainWindow::kClientWidth);
  EXPECT_GE(stay->width(), stay->sizeHint().width());
  // The other answers keep their width, and the window's edges their room.
  EXPECT_EQ(buttonOf(main, Action::Long)->width(), 115);
  EXPECT_EQ(main.width() - buttonOf(main, Action::Abandon)->geometry().right() - 1, 8);
  EXPECT_GE(buttonOf(main, Action::Abandon)->geometry().left(), stay->geometry().right() + 1 + 6);
  main.showPage(MainPage::Start);
  settle();
  EXPECT_GE(scale->width(), scale->sizeHint().width());
  EXPECT_EQ(main.timeScaleList()->geometry().width(), scale->width());
  EXPECT_EQ(buttonOf(main, Action::Start)->geometry().left(), scale->geometry().right() + 1 + 10);

  // The toolbar's words too: every button stays on show rather than behind an overflow arrow.
  MainWindow other;
  other.action(Action::Help)->setIconText(QStringLiteral("Open the help pages"));
  other.action(Action::Import)->setIconText(QStringLiteral("Import price data"));
  other.show();
  settle();
  EXPECT_GT(other.width(), MainWindow::kClientWidth);
  QToolButton* sound = other.soundButton();
  EXPECT_TRUE(sound->isVisible());
  EXPECT_LE(sound->mapTo(&other, QPoint(sound->width(), 0)).x(), other.width());
}

TEST(MainWindowTest, SpaceLAndSInAListWithTheFocusAreTheListsAndElsewhereAnswer) {
  auto app = makeApplication();
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* list = new QListWidget;
  list->addItems({QStringLiteral("Long line"), QStringLiteral("Short line"), QStringLiteral("Stay")});
  auto* dropDown = new QComboBox;
  dropDown->addItems({QStringLiteral("USDJPY"), QStringLiteral("EURUSD")});
  auto* plain = new QWidget;
  plain->setFocusPolicy(Qt::StrongFocus);
  for (QWidget* w : {static_cast<QWidget*>(list), static_cast<QWidget*>(dropDown), plain}) layout->addWidget(w);
  std::vector<int> ran;
  KeyFilter filter([] { return MainPage::Question; }, [&window](const QWidget* w) { return w == &window; },
                   [&ran](int key) { ran.push_back(key); });
  qApp->installEventFilter(&filter);
  window.show();
  window.activateWindow();
  QApplication::processEvents();
  // The list finds its item by the letter, as lists do.
  list->setFocus();
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
  QApplication::sendEvent(list, &letter);
  EXPECT_EQ(list->currentRow(), 1);
  for (QWidget* focus : {static_cast<QWidget*>(list), static_cast<QWidget*>(dropDown)}) {
    focus->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), focus);
    for (const int key : {Qt::Key_L, Qt::Key_S, Qt::Key_Space}) pressKey(focus, key);
    EXPECT_TRUE(ran.empty()) << ran.size();
  }
  // Space opened the drop-down list, as it does.
  EXPECT_NE(QApplication::activePopupWidget(), nullptr);
  dropDown->hidePopup();
  QApplication::processEvents();
  plain->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), plain);
  for (const int key : {Qt::Key_L, Qt::Key_S, Qt::Key_Space}) pressKey(plain, key);
  EXPECT_EQ(ran, (std::vector<int>{Qt::Key_L, Qt::Key_S, Qt::Key_Space}));
  qApp->removeEventFilter(&filter);
}
