// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the practice engine sees of the windows: the session display draws each step on the chart
// window, the main window turns its pages, the sounds play the verdict, and the other windows show
// or hide as a test begins and ends.

#include "PracticeEngine.h"

namespace candora {

class ChartWindow;
class ExtraChartsDialog;
class MainWindow;
class ScoreWindow;
class SessionDisplay;
class SoundEffect;

class EngineView : public PracticeView {
public:
  EngineView(SessionDisplay& display, SoundEffect& sounds, MainWindow& main, ChartWindow& chart,
             ExtraChartsDialog& extraCharts, ScoreWindow& score);

  void showQuestion(const PracticeTest& test, int sessionNo) override;
  void showPrompt(const PracticeTest& test, int sessionNo) override;
  void showAnswer(const PracticeTest& test, int sessionNo) override;
  void showResult(const PracticeTest& test, int sessionNo, SoundKind sound) override;
  void showPage(MainPage page) override;
  void setAdditionalChartEnabled(bool enabled) override;
  void showScoreBoard() override;
  void hideChartWindow() override;
  void hideExtraChartDialog() override;
  void showSaveFailure(const std::string& message) override;

private:
  SessionDisplay& display_;
  SoundEffect& sounds_;
  MainWindow& main_;
  ChartWindow& chart_;
  ExtraChartsDialog& extraCharts_;
  ScoreWindow& score_;
};

}  // namespace candora
