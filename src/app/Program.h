// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running program and the one place that builds it: the main window, then, once that is shown,
// the three other windows with the pictures and sounds they show, then the score history, the
// engine and the settings. Each window is handed the objects it shows, every action of the main
// window is carried out here through the engine, and at close the score history is written before
// the settings, while every window still exists.

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <optional>

#include "ChartWindow.h"
#include "ExtraChartsDialog.h"
#include "HelpWindow.h"
#include "ImportFlow.h"
#include "Language.h"
#include "Translations.h"
#include "MainWindow.h"
#include "ReviewWindow.h"
#include "ScoreWindow.h"

namespace candora {

class KeyFilter;
class PictureStore;
class PracticeEngine;
class ReadAhead;
class ScoreHistory;
class SoundEffect;

// The product's web site. While the project has none it is the help page's About section: an
// address that is only a fragment names a section of the help.
inline constexpr const char* kWebSiteAddress = "#about";

class Program {
  Q_DECLARE_TR_FUNCTIONS(Program)

public:
  // Makes the main window; the other windows, the pictures and the sounds come with show(), after
  // the main window, or when first asked for. A damaged picture or sound throws naming it. The
  // pictures with words are the language's; every text comes through the translations installed
  // before (Translations).
  explicit Program(UiLanguage language = uiLanguageInUse());
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the main window, makes the other windows and loads the rest: the score history, what the data folder offers
  // and the settings; an unfinished test is resumed. What fails here is shown once, the program stays up, and START
  // says again why no test can begin.
  void show();

  // The user's actions, as the buttons and keys run them.
  void startTest();
  void answer(Position position);
  void nextSession();
  // Asks first (No is the default); a test given up stays in the history as unfinished.
  void abandonTest();
  void toggleExtraCharts();
  void toggleScoreBoard();
  // Opens the Review window on the latest test; the history is only read.
  void openReview();
  void openHelp();
  void openWebSite();
  // Imports a CSV of bars into the user's data folder and offers its pair at once.
  void importPriceFile();
  void switchSound(bool enabled);
  // Keeps the language the user chose in the settings. When it changes the language the program
  // speaks, the user is told that it takes effect at the next start and may restart at once:
  // the program then closes as at the window's close button and restartRequested() says so.
  void chooseLanguage(LanguageSetting setting);
  // True once the user asked to restart in another language and the settings holding it were
  // saved; the program's entry starts the new copy after this one has let go of everything.
  bool restartRequested() const { return restartRequested_ && settingsSaved_; }
  // Runs a key's command on the main window's page; true when the key was one of ours.
  bool runKey(int key);

  MainWindow& mainWindow() { return main_; }
  // Made by show(), or here when asked for before it.
  ChartWindow& chartWindow();
  ExtraChartsDialog& extraChartsDialog();
  ScoreWindow& scoreWindow();
  // Both are made when first wanted: few sessions open them, and the program starts sooner.
  ReviewWindow& reviewWindow();
  HelpWindow& helpWindow();
  // Null until the program has loaded, and when loading failed.
  PracticeEngine* engine() const;
  ScoreHistory* history() const;
  // What reads the price files, for an import to bring up to date; nothing until loaded.
  std::optional<PriceReaders> priceReaders();
  QuestionBarsStore& questionBars() { return questionBars_; }

private:
  // What exists only once the program has loaded, made in one step (see Program.cpp).
  struct Loaded;

  void buildWindows();
  void connectActions();
  void load();
  void readPicturesAhead();
  void close();
  bool isOurWindow(const QWidget* window) const;

  UiLanguage language_;
  MainWindow main_;
  std::unique_ptr<ChartWindow> chart_;
  std::unique_ptr<ExtraChartsDialog> extraCharts_;
  // Each question's bars, read once: the review and the Edge view share it, and it outlives both.
  QuestionBarsStore questionBars_;
  std::unique_ptr<ScoreWindow> score_;
  std::unique_ptr<ReviewWindow> review_;
  std::unique_ptr<HelpWindow> help_;
  // Where the review last saved pictures, kept here until the review exists.
  QString pictureFolder_;
  std::unique_ptr<PictureStore> images_;
  std::unique_ptr<SoundEffect> sounds_;
  std::unique_ptr<KeyFilter> keys_;

  std::unique_ptr<Loaded> loaded_;
  // Decodes the pictures the chart and the score board will want while the user is on the START
  // page; reads what images_ and loaded_ hold, so it goes first.
  std::unique_ptr<ReadAhead> readAhead_;
  // Why loading failed, for START to say again.
  QString startupError_;
  bool started_ = false;
  bool closed_ = false;
  bool restartRequested_ = false;
  // The review opens in the middle of the screen the first time, then where the user left it.
  bool reviewPlaced_ = false;
  bool settingsSaved_ = false;
};

}  // namespace candora
