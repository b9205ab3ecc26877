// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineView.h"

#include <QAction>

#include "ChartWindow.h"
#include "ExtraChartsDialog.h"
#include "MainWindow.h"
#include "Messages.h"
#include "ScoreWindow.h"
#include "SessionDisplay.h"
#include "SoundEffect.h"

namespace candora {

// Holds references only, so the session display, the sounds and every window must outlive the
// view; each call below forwards to one of them.
EngineView::EngineView(SessionDisplay& display, SoundEffect& sounds, MainWindow& main, ChartWindow& chart,
                       ExtraChartsDialog& extraCharts, ScoreWindow& score)
    : display_(display), sounds_(sounds), main_(main), chart_(chart), extraCharts_(extraCharts), score_(score) {}

void EngineView::showQuestion(const PracticeTest& test, int sessionNo) { display_.showQuestion(test, sessionNo); }
void EngineView::showPrompt(const PracticeTest& test, int sessionNo) { display_.showPrompt(test, sessionNo); }
void EngineView::showAnswer(const PracticeTest& test, int sessionNo) { display_.showAnswer(test, sessionNo); }

// The verdict's sound is played first, then the result is drawn.
void EngineView::showResult(const PracticeTest& test, int sessionNo, SoundKind sound) {
  sounds_.play(sound);
  display_.showResult(test, sessionNo);
}

void EngineView::showPage(MainPage page) { main_.showPage(page); }
// The extra charts are switched through the main window's ExtraCharts action, so every widget
// bound to that action is enabled or disabled with it.
void EngineView::setAdditionalChartEnabled(bool enabled) {
  main_.action(MainWindow::Action::ExtraCharts)->setEnabled(enabled);
}
void EngineView::showScoreBoard() { score_.show(); }
void EngineView::hideChartWindow() { chart_.hide(); }
void EngineView::hideExtraChartDialog() { extraCharts_.hide(); }
// A failed save reaches the user as an error through report(), that is, through whatever message
// handler is set.
void EngineView::showSaveFailure(const std::string& message) { report(Severity::Error, message); }

}  // namespace candora
