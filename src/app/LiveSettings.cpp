// SPDX-License-Identifier: GPL-3.0-or-later
#include "LiveSettings.h"

#include "PracticeModeBox.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>

#include "ChartWindow.h"
#include "ExtraChartsDialog.h"
#include "FramePlacer.h"
#include "LineChartSetupList.h"
#include "MainWindow.h"
#include "ScoreWindow.h"
#include "SoundEffect.h"

namespace candora {

// Each FramePlacer takes its window as QObject parent, which deletes it; placer() indexes this
// array by the WindowKind value, so a new kind needs a placer at the matching position.
LiveSettings::LiveSettings(MainWindow& main, ChartWindow& chart, ExtraChartsDialog& extraCharts, ScoreWindow& score,
                           SoundEffect& sounds, LineChartSetupList& setups)
    : main_(main),
      chart_(chart),
      extraCharts_(extraCharts),
      score_(score),
      sounds_(sounds),
      setups_(setups),
      placers_{new FramePlacer(main_), new FramePlacer(score_), new FramePlacer(chart_),
               new FramePlacer(extraCharts_)} {}

// The stored value is the sound button's checked state; SoundEffect is only told when it is set.
bool LiveSettings::isSoundEnabled() const { return main_.soundButton()->isChecked(); }

void LiveSettings::setSoundEnabled(bool enabled) {
  // Both the player and the button are set, so the two stay in step.
  sounds_.setSoundEnabled(enabled);
  main_.soundButton()->setChecked(enabled);
}

std::string LiveSettings::lineChartSetupListString() const { return setups_.toSettingsText(); }

// refreshList runs whether loading returns or throws, so the dialog shows the list as it is left
// either way; the exception then goes on to the caller, and on success the text that was left out
// is returned.
std::string LiveSettings::setLineChartSetupListString(const std::string& text) {
  std::string leftOut;
  try {
    leftOut = setups_.loadSettingsText(text);
  } catch (...) {
    extraCharts_.refreshList();
    throw;
  }
  extraCharts_.refreshList();
  return leftOut;
}

// Main, and any value not listed, gives the main window.
QWidget& LiveSettings::window(WindowKind kind) const {
  switch (kind) {
    case WindowKind::Chart: return chart_;
    case WindowKind::ExtraCharts: return extraCharts_;
    case WindowKind::Score: return score_;
    case WindowKind::Main: break;
  }
  return main_;
}

ScreenRect LiveSettings::frame(WindowKind kind) const {
  const QWidget& w = window(kind);
  // For a top-level widget x() and y() are the frame's position, and the size is taken from the
  // frame geometry, so the rectangle is the outer frame, the same measure that setPlace and
  // setChartSize apply.
  const QRect frame = w.frameGeometry();
  return {w.x(), w.y(), frame.width(), frame.height()};
}

FramePlacer& LiveSettings::placer(WindowKind kind) const { return *placers_[static_cast<std::size_t>(kind)]; }

void LiveSettings::setPlace(WindowKind kind, int x, int y) { placer(kind).place({x, y}); }

// Only the chart window's size comes from the settings; the other windows are only placed.
void LiveSettings::setChartSize(int width, int height) { placer(WindowKind::Chart).resizeFrame({width, height}); }

// The primary screen comes first, then the others in Qt's order; with no primary screen the list
// holds only the others.
std::vector<ScreenRect> LiveSettings::screens() const {
  std::vector<ScreenRect> screens;
  const QScreen* primary = QGuiApplication::primaryScreen();
  auto add = [&screens](const QScreen* s) {
    const QRect g = s->availableGeometry();
    screens.push_back({g.x(), g.y(), g.width(), g.height()});
  };
  if (primary) add(primary);
  for (const QScreen* s : QGuiApplication::screens())
    if (s != primary) add(s);
  return screens;
}

const PracticeOffer& LiveSettings::practiceOffer() const { return main_.practiceOffer(); }
PracticeChoice LiveSettings::practiceChoice() const { return main_.practiceChoice(); }
void LiveSettings::setPracticeChoice(PracticeChoice choice) { main_.setPracticeChoice(choice); }
// The test kind is kept in the main window's practice mode box rather than in the choice.
TestKind LiveSettings::practiceKind() const { return main_.practiceModeBox()->kind(); }
void LiveSettings::setPracticeKind(const TestKind& kind) { main_.practiceModeBox()->setKind(kind); }

}  // namespace candora
