// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: a small always-on-top control panel with the toolbar (quit, score board, extra
// charts, import, help, web site, sounds, language) and three pages: START with the pair and
// time-scale lists, the question's LONG / SHORT / STAY and abandon, and the answer's NEXT. It is
// only a window: its actions are connected by the program to the objects that own the logic.

#include <QMainWindow>
#include <array>

#include "Language.h"
#include "MainPage.h"
#include "PracticeData.h"

class QAction;
class QActionGroup;
class QComboBox;
class QStackedWidget;
class QToolButton;

namespace candora {

class PracticeModeBox;

class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  // The least inside width: captions that need more make the window wider.
  static constexpr int kClientWidth = 373;
  static constexpr int kOuterHeight = 115;
  static constexpr int kToolBarHeight = 28;

  enum class Action { Start, Next, Long, Short, Stay, ExtraCharts, ScoreBoard, Quit, Help, WebSite, Import, Abandon };

  MainWindow();

  MainPage page() const;
  void showPage(MainPage page);

  QAction* action(Action action) const { return actions_[static_cast<std::size_t>(action)]; }
  QToolButton* soundButton() const { return soundButton_; }
  // The toolbar's language menu: automatic (the system's), 日本語 or English, each named in its own
  // language; the one checked is the setting.
  QToolButton* languageButton() const { return languageButton_; }
  void setLanguageSetting(LanguageSetting setting);
  LanguageSetting languageSetting() const;
  QComboBox* pairList() const { return pairList_; }
  QComboBox* timeScaleList() const { return timeScaleList_; }
  // Blind, mirror and years of the next test, under the lists.
  PracticeModeBox* practiceModeBox() const { return modeBox_; }

  // Fills the START page's lists from what the data folder offers.
  void setPracticeOffer(const PracticeOffer& offer);
  const PracticeOffer& practiceOffer() const { return offer_; }
  // The pair and time scale shown in the lists; setting one that is not offered changes nothing.
  PracticeChoice practiceChoice() const;
  void setPracticeChoice(PracticeChoice choice);

  // Brings the window to the front, for a second copy of the program that asked for it.
  void comeForward();
  // The outer height stays kOuterHeight, frame included, once the frame is known; the width is
  // kClientWidth unless the captions need more.
  void fitHeightToFrame();

Q_SIGNALS:
  // The user closed the window: the program writes what it keeps and ends.
  void closing();
  // The user chose a language in the menu (the check has moved to it already).
  void languageChosen(candora::LanguageSetting setting);

protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void createActions();
  QWidget* createToolBar();
  QToolButton* createLanguageButton(QWidget* parent);
  QWidget* createStartPage(QWidget* pages);
  QWidget* createQuestionPage(QWidget* pages);
  QWidget* createAnswerPage(QWidget* pages);
  // The time scales are the chosen pair's.
  void fillPairList();
  void fillTimeScaleList();

  std::array<QAction*, static_cast<std::size_t>(Action::Abandon) + 1> actions_{};
  QStackedWidget* pages_ = nullptr;
  QToolButton* soundButton_ = nullptr;
  QToolButton* languageButton_ = nullptr;
  QActionGroup* languages_ = nullptr;
  QComboBox* pairList_ = nullptr;
  QComboBox* timeScaleList_ = nullptr;
  PracticeModeBox* modeBox_ = nullptr;
  PracticeOffer offer_;
  bool closed_ = false;
};

}  // namespace candora
