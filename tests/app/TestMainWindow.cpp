// The main window's buttons and the keys of the drill as a user meets them beside the windows'
// own controls.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "KeyCommands.h"
#include "KeyFilter.h"
#include "ProgramHarness.h"

using namespace candora;
using namespace candora::testing;

TEST(MainWindowTest, TheAnswerButtonsHintAtTheirPositionAndTheirKey) {
  auto app = makeApplication();
  MainWindow main;
  const std::pair<MainWindow::Action, QString> hints[] = {
      {MainWindow::Action::Long, QStringLiteral("買いポジション  [L]")},
      {MainWindow::Action::Short, QStringLiteral("売りポジション  [S]")},
      {MainWindow::Action::Stay, QStringLiteral("見送る  [Space]")}};
  for (const auto& [action, hint] : hints) {
    QToolButton* button = nullptr;
    for (QToolButton* b : main.findChildren<QToolButton*>())
      if (b->defaultAction() == main.action(action)) button = b;
    ASSERT_NE(button, nullptr) << hint.toStdString();
    EXPECT_EQ(button->toolTip(), hint);
  }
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
