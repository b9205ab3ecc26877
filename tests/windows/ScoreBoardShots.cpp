// SPDX-License-Identifier: GPL-3.0-or-later
// Plays thirty tests through the practice engine on the bundled sample with scripted answers, then
// saves the score board window's eight views (and the latest-test view of a test half done, and the
// Edge view before the first test is complete and after three) as PNG files, so that the pictures
// can be looked at.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <filesystem>
#include <memory>
#include <random>

#include "PictureStore.h"
#include "ConversionTable.h"
#include "DigitNumbers.h"
#include "PairInfo.h"
#include "ScoreWindow.h"
#include "ScoreMenu.h"
#include "ScoreMenuBar.h"
#include "StopWatch.h"
#include "PracticeEngine.h"
#include "Random.h"

using namespace candora;

namespace {

// A user who passes now and then and reads a little more than half of the charts right.
Position answerFor(const SessionRecord& s, std::mt19937& random, double skill) {
  std::uniform_real_distribution<double> u(0.0, 1.0);
  if (u(random) < 0.1) return Position::Stay;
  const bool rises = s.exitRate > s.entryRate;
  const bool right = u(random) < skill;
  return rises == right ? Position::Long : Position::Short;
}

void playSessions(PracticeEngine& engine, ScoreHistory& history, int sessions, std::mt19937& random, double skill,
                  uint32_t& tick) {
  for (int n = 0; n < sessions; ++n) {
    const SessionRecord& s = history.currentTestResult()->session(engine.sessionNo());
    tick += 2000 + random() % 9000;
    engine.selectPosition(answerFor(s, random, skill));
    engine.nextSession();
  }
}

bool save(ScoreWindow& window, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name);
  if (window.grab().save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  // With --show N the window stays on screen at view N after the pictures are saved, for looking at
  // it with its frame (for instance under Xvfb).
  const bool stay = argc == 5 && std::string(argv[3]) == "--show";
  if (argc != 3 && !stay) {
    std::fprintf(stderr, "usage: score_board_shots <program folder, e.g. build/bin> <output folder> [--show VIEW]\n");
    return 2;
  }
  QApplication app(argc, argv);
  const std::string programFolder = argv[1];
  const QDir out(QString::fromLocal8Bit(argv[2]));
  out.mkpath(QStringLiteral("."));
  setApplicationPath(programFolder);

  const std::filesystem::path work = std::filesystem::temp_directory_path() / "candora-score-shots";
  std::filesystem::create_directories(work);
  PairList pairs(pairInfoFileName());
  setPairList(&pairs);
  const ConversionTable table;
  // A fresh history every run; the engine keeps it on disk after each answer.
  std::filesystem::remove(work / "score.txt");
  ScoreStore store((work / "score.txt").string());
  ScoreHistory history(table);

  std::mt19937 random(20261212);
  setRandomSource([&random] { return std::uniform_real_distribution<double>(0.0, 1.0)(random); });
  uint32_t tick = 1000;
  setTickSource([&tick] { return tick; });

  SilentPracticeView view;
  PracticeEngine engine(history, store, view);
  const PictureStore images(imagePath());
  const DigitNumbers numbering(imagePath() + "numbering.png");
  ScoreWindow window;
  window.setScoreSources(&history, &images, &numbering);
  window.show();
  bool ok = true;
  // The sample holds USDJPY; three of its steps are score time scales: 1 hour, 6 hours, 1 day.
  const uint8_t steps[] = {5, 5, 5, 7, 5, 9, 5, 7};
  for (int t = 0; t < 30; ++t) {
    engine.startTest(Pair::USDJPY, TimeStep(steps[t % 8]));
    const double skill = 0.5 + 0.01 * t;
    playSessions(engine, history, 7, random, skill, tick);
    // The Edge view before any test is complete (captions only), and after the first three.
    if (t == 0) {
      window.showView(ScoreView::Edge);
      ok = save(window, out, QStringLiteral("7-edge-no-complete-test.png")) && ok;
    }
    playSessions(engine, history, kSessionCount - 7, random, skill, tick);
    if (t == 2) {
      window.showView(ScoreView::Edge);
      ok = save(window, out, QStringLiteral("7-edge-after-3-tests.png")) && ok;
    }
  }

  const char* names[] = {"0-test-result", "1-total-result", "2-rating", "3-max-profit",
                         "4-pair",        "5-time-scale",   "6-bar",    "7-edge"};
  for (const ScoreView v : kScoreViews) {
    window.showView(v);
    ok = save(window, out, QString::fromUtf8(names[menuIndexOf(v)]) + QStringLiteral(".png")) && ok;
  }

  // The mouse over "Pair" while the latest test is shown: its item lights up and the note line tells
  // what it would show.
  window.showView(ScoreView::TestResult);
  const Rect pairItem = window.menuBar()->layout().itemRect(4);
  QMouseEvent move(QEvent::MouseMove, QPointF(pairItem.left + 20, 12), QPointF(pairItem.left + 20, 12), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(window.menuBar(), &move);
  ok = save(window, out, QStringLiteral("0-test-result-mouse-over-pair.png")) && ok;
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(window.menuBar(), &leave);

  // A thirty-first test, seven answers in.
  engine.startTest(Pair::USDJPY, TimeStep::H1);
  playSessions(engine, history, 7, random, 0.6, tick);
  window.showView(ScoreView::TestResult);
  ok = save(window, out, QStringLiteral("0-test-result-in-progress.png")) && ok;

  std::printf("%d tests, %d complete; pictures in %s\n", history.results().count(), history.testCount, argv[2]);
  std::fflush(stdout);
  if (stay) {
    window.showView(scoreViewAt(std::atoi(argv[4])).value_or(ScoreView::TestResult));
    window.move(QPoint(40, 40));
    app.exec();
  }
  setRandomSource({});
  setTickSource({});
  setPairList(nullptr);
  return ok ? 0 : 1;
}
