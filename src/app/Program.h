#pragma once
// The running program and the one place that builds it: the four windows, then the pictures and
// sounds they show, then (at start) the score history, the engine and the settings. Each window is
// handed the objects it shows, every action of the main window is carried out here through the
// engine, and at close the score history is written before the settings, while every window still
// exists.

#include <QString>
#include <memory>

#include "ChartWindow.h"
#include "ExtraChartsDialog.h"
#include "Language.h"
#include "MainWindow.h"
#include "ReviewWindow.h"
#include "ScoreWindow.h"

namespace candora {

class KeyFilter;
class PictureStore;
class PracticeEngine;
class ScoreHistory;
class SoundEffect;

// The product's web site. While the project has none it is the help page's About section; a
// relative address is taken from the program's folder.
inline constexpr const char* kWebSiteAddress = "help/index.html#about";

class Program {
public:
  // Makes the windows, the pictures and the sounds; a damaged picture or sound throws naming it.
  // The pictures with words are the language's; every text comes through the translations installed
  // before (Translations).
  explicit Program(UiLanguage language = UiLanguage::Japanese);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the main window and loads the rest: the score history, what the data folder offers and
  // the settings; an unfinished test is resumed. What fails here is shown once, the program stays
  // up, and START says again why no test can begin.
  void show();

  // The user's actions, as the buttons and keys run them.
  void startTest();
  void answer(Position position);
  void nextSession();
  void toggleExtraCharts();
  void toggleScoreBoard();
  // Opens the Review window on the latest test; the history is only read.
  void openReview();
  void openHelp();
  void openWebSite();
  // Imports a CSV of bars into the user's data folder and offers its pair at once.
  void importPriceFile();
  void switchSound(bool enabled);
  // Runs a key's command on the main window's page; true when the key was one of ours.
  bool runKey(int key);

  MainWindow& mainWindow() { return main_; }
  ChartWindow& chartWindow() { return *chart_; }
  ExtraChartsDialog& extraChartsDialog() { return extraCharts_; }
  ScoreWindow& scoreWindow() { return score_; }
  ReviewWindow& reviewWindow() { return review_; }
  // Null until the program has loaded, and when loading failed.
  PracticeEngine* engine() const;
  ScoreHistory* history() const;

private:
  // What exists only once the program has loaded, made in one step (see Program.cpp).
  struct Loaded;

  void connectActions();
  void load();
  void close();
  bool isOurWindow(const QWidget* window) const;

  MainWindow main_;
  ChartWindow* chart_;  // a tool window of the main window, which owns it
  ExtraChartsDialog extraCharts_;
  // Each question's bars, read once: the review and the Edge view share it, and it outlives both.
  QuestionBarsStore questionBars_;
  ScoreWindow score_;
  ReviewWindow review_;
  std::unique_ptr<PictureStore> images_;
  std::unique_ptr<SoundEffect> sounds_;
  std::unique_ptr<KeyFilter> keys_;

  std::unique_ptr<Loaded> loaded_;
  // Why loading failed, for START to say again.
  QString startupError_;
  bool started_ = false;
  bool closed_ = false;
};

}  // namespace candora
