// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole program in the test's own process: its three windows over a private program folder
// whose data are the build's sample (linked, never written) and whose user/ folder is its own.
// Keys are sent as the user types them, into whichever window the test names.

#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <filesystem>
#include <memory>
#include <string>

#include "ChartWindow.h"
#include "DataFolders.h"
#include "ErrorDisplay.h"
#include "ExtraChartsDialog.h"
#include "MainWindow.h"
#include "PracticeEngine.h"
#include "Program.h"
#include "ScoreHistory.h"
#include "ScoreWindow.h"
#include "TestSupport.h"

namespace candora::testing {

// A program folder that shares the build's data and keeps its own user/.
class ProgramFolder {
public:
  // `without` names a data folder that is left out (made empty instead).
  explicit ProgramFolder(const std::string& folder = {}, const std::string& without = {}) {
    root_ = folder.empty() ? dir_.path() : std::filesystem::path(folder);
    for (const char* name : {"etc", "ohlc", "image", "sound", "help", "translations"}) {
      const auto link = root_ / name;
      if (name == without) {
        std::filesystem::create_directories(link);
        continue;
      }
      if (!std::filesystem::exists(link))
        std::filesystem::create_directory_symlink(std::filesystem::path(CANDORA_BIN_DIR) / name, link);
    }
    setApplicationPath(root_.string());
  }
  const std::filesystem::path& path() const { return root_; }
  std::string user(const std::string& name) const { return (root_ / "user" / name).string(); }

private:
  TempDir dir_;
  std::filesystem::path root_;
};

// The program as its entry makes it, shown, with its windows at hand.
struct ShownProgram {
  ShownProgram() : main(program.mainWindow()), hint(program.extraChartsDialog()), score(program.scoreWindow()) {
    program.show();
    QApplication::processEvents();
  }
  ~ShownProgram() {
    if (main.isVisible()) main.close();
  }

  ChartWindow* chart() { return &program.chartWindow(); }
  ScoreHistory* history() const { return program.history(); }
  PracticeEngine* engine() const { return program.engine(); }

  Program program;
  MainWindow& main;
  ExtraChartsDialog& hint;
  ScoreWindow& score;
};

inline void pressKey(QWidget* target, int key) {
  const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
  QApplication::processEvents();
}

// The answer keys in turn: L, S, Space.
inline int answerKey(int sessionNo) {
  static const int keys[] = {Qt::Key_L, Qt::Key_S, Qt::Key_Space};
  return keys[(sessionNo - 1) % 3];
}

// The program's own application, whose message boxes a MessageRecorder made after it records instead
// of showing.
inline std::unique_ptr<CandoraApplication> makeApplication() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "candora-test";
  static char* argv[] = {name, nullptr};
  return std::make_unique<CandoraApplication>(argc, argv);
}

}  // namespace candora::testing
