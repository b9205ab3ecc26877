// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the settings' values live while the program runs: the sound switch, the extra line charts,
// the START page's choice and the places of the four windows.

#include <array>

#include "Settings.h"

class QWidget;

namespace candora {

class ChartWindow;
class FramePlacer;
class ExtraChartsDialog;
class LineChartSetupList;
class MainWindow;
class ScoreWindow;
class SoundEffect;

class LiveSettings : public SettingsHost {
public:
  LiveSettings(MainWindow& main, ChartWindow& chart, ExtraChartsDialog& extraCharts, ScoreWindow& score,
               SoundEffect& sounds, LineChartSetupList& setups);

  bool isSoundEnabled() const override;
  void setSoundEnabled(bool enabled) override;
  std::string lineChartSetupListString() const override;
  std::string setLineChartSetupListString(const std::string& text) override;
  ScreenRect frame(WindowKind window) const override;
  void setPlace(WindowKind window, int x, int y) override;
  void setChartSize(int width, int height) override;
  std::vector<ScreenRect> screens() const override;
  const PracticeOffer& practiceOffer() const override;
  PracticeChoice practiceChoice() const override;
  void setPracticeChoice(PracticeChoice choice) override;
  TestKind practiceKind() const override;
  void setPracticeKind(const TestKind& kind) override;

private:
  QWidget& window(WindowKind window) const;
  FramePlacer& placer(WindowKind window) const;

  MainWindow& main_;
  ChartWindow& chart_;
  ExtraChartsDialog& extraCharts_;
  ScoreWindow& score_;
  SoundEffect& sounds_;
  LineChartSetupList& setups_;
  // One per window, in WindowKind's order; owned by their windows.
  std::array<FramePlacer*, 4> placers_;
};

}  // namespace candora
