// SPDX-License-Identifier: GPL-3.0-or-later
// The pair and time scale lists of the START page in the real windows: what they offer, what the
// keys do with them, what a restart keeps, and a pair imported by the user practised end to end.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ProgramHarness.h"
#include "ToolRunner.h"
#include "PictureStore.h"
#include "ChartWindow.h"
#include "HistoricalData.h"
#include "DateTime.h"
#include "PracticeData.h"
#include "ScoreViews.h"
#include "ScoreHistory.h"

using namespace candora;
using namespace candora::testing;
namespace fs = std::filesystem;

namespace {

// Data folders of the test's own whose files link the build's sample, so that removing or
// importing one leaves the build's data alone.
void linkFilesOf(const fs::path& root, const char* folder) {
  fs::create_directories(root / folder);
  for (const auto& entry : fs::directory_iterator(fs::path(CANDORA_BIN_DIR) / folder))
    fs::create_symlink(entry.path(), root / folder / entry.path().filename());
}

std::vector<std::string> itemsOf(const QComboBox* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i).toStdString());
  return items;
}

std::string chosen(const QComboBox* list) { return list->currentText().toStdString(); }

void choose(QComboBox* list, const char* text) {
  const int index = list->findText(QString::fromUtf8(text));
  ASSERT_GE(index, 0) << text;
  list->setCurrentIndex(index);
}

// What the lists should hold: the offer of the folder, in the lists' words.
std::vector<std::string> offeredPairs() {
  std::vector<std::string> names;
  for (const Pair p : findPracticeData().pairs()) names.push_back(toString(p));
  return names;
}

// Answers every session of the test on show with `key` and goes on with Enter.
void answerAll(ShownProgram& program, int key) {
  for (int n = 1; n <= kSessionCount; ++n) {
    ASSERT_EQ(program.main.page(), MainPage::Question) << "session " << n;
    pressKey(&program.main, key);
    ASSERT_EQ(program.main.page(), MainPage::Answer) << "session " << n;
    pressKey(&program.main, Qt::Key_Return);
  }
}

// Ten days of EURUSD minute bars from 2008-03-03, rising two points a minute with a small wobble,
// as a broker's export would give them.
std::string writeRisingMinuteBars(const TempDir& dir) {
  const std::string file = dir.file("EURUSD_M1.csv");
  std::ofstream out(file, std::ios::binary);
  out << "date,open,high,low,close\n";
  const int32_t first = minutesOf(2008, 3, 3);
  int32_t open = 150000;
  for (int i = 0; i < 10 * 1440; ++i) {
    const int32_t close = 150000 + 2 * i + (i % 3 == 0 ? 1 : 0);
    char line[96];
    std::snprintf(line, sizeof line, "%s,%d.%05d,%d.%05d,%d.%05d,%d.%05d\n", formatIsoMinutes(first + i).c_str(),
                  open / 100000, open % 100000, (close + 3) / 100000, (close + 3) % 100000, (open - 3) / 100000,
                  (open - 3) % 100000, close / 100000, close % 100000);
    out << line;
    open = close;
  }
  return file;
}

}  // namespace

TEST(PairChoiceTest, ListsOfferTheDataAndEnterStaysStartWhileAChoiceSurvivesARestart) {
  auto app = makeApplication();
  TempDir dir;
  for (const char* folder : {"ohlc"}) linkFilesOf(dir.path(), folder);
  ProgramFolder folder(dir.path().string());
  {
    ShownProgram program;
    QComboBox* pairs = program.main.pairList();
    QComboBox* scales = program.main.timeScaleList();
    EXPECT_EQ(itemsOf(pairs), offeredPairs());
    EXPECT_EQ(chosen(pairs), "USDJPY");
    EXPECT_EQ(chosen(scales), "1 hour");
    EXPECT_EQ(itemsOf(scales), (std::vector<std::string>{"30 minutes", "1 hour", "6 hours", "1 day"}));
    choose(pairs, "EURUSD");
    EXPECT_EQ(itemsOf(scales), (std::vector<std::string>{"1 hour", "6 hours", "1 day"}));
    EXPECT_EQ(chosen(scales), "1 hour");  // kept across the change of pair

    // An open list takes the keys: Down and Enter pick 6時間足 and start nothing.
    scales->setFocus();
    scales->showPopup();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    pressKey(scales->view(), Qt::Key_Down);
    pressKey(scales->view(), Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(chosen(scales), "6 hours");
    EXPECT_EQ(program.main.page(), MainPage::Start);
    // Closed, the list with the focus leaves Enter to START.
    pressKey(scales, Qt::Key_Return);
    ASSERT_EQ(program.main.page(), MainPage::Question);
    const PracticeTest* test = program.history()->currentTestResult();
    EXPECT_EQ(toString(test->pair), "EURUSD");
    EXPECT_EQ(toCandleString(test->timeStep), "6 hours");
    answerAll(program, Qt::Key_Space);
    EXPECT_EQ(program.main.page(), MainPage::Start);
    program.main.close();
  }
  {
    ShownProgram again;
    EXPECT_EQ(chosen(again.main.pairList()), "EURUSD");
    EXPECT_EQ(chosen(again.main.timeScaleList()), "6 hours");
    again.main.close();
  }
  // The chosen pair's files are gone: its choice falls back to USDJPY and 1時間足.
  for (const auto& entry : fs::directory_iterator(dir.path() / "ohlc"))
    if (entry.path().filename().string().starts_with("EURUSD_")) fs::remove(entry.path());
  ShownProgram afterwards;
  const std::vector<std::string> items = itemsOf(afterwards.main.pairList());
  EXPECT_EQ(std::count(items.begin(), items.end(), "EURUSD"), 0);
  EXPECT_EQ(items, offeredPairs());
  EXPECT_EQ(chosen(afterwards.main.pairList()), "USDJPY");
  EXPECT_EQ(chosen(afterwards.main.timeScaleList()), "1 hour");
}

TEST(PairChoiceTest, AnImportedPairIsPractisedAndRatedInItsOwnCell) {
  // The three commands of the help over a copy of the sample: import, conversion, start.
  TempDir dir;
  for (const char* folder : {"etc", "ohlc"}) linkFilesOf(dir.path(), folder);
  const ToolRun import = runTool({"import", "--pair", "EURUSD", "--input", writeRisingMinuteBars(dir), "--out",
                                  dir.path().string(), "--steps", "30分足,1時間足,1日足"});
  ASSERT_EQ(import.status, 0) << import.err;
  const ToolRun conversion = runTool({"conversion", "--data", dir.path().string()});
  ASSERT_EQ(conversion.status, 0) << conversion.err;

  auto app = makeApplication();
  ProgramFolder folder(dir.path().string());
  ShownProgram program;
  EXPECT_EQ(itemsOf(program.main.pairList()), offeredPairs());
  choose(program.main.pairList(), "EURUSD");
  // The import replaced the sample's 1時間足 and 1日足 and added 30分足; its ten days hold 480
  // half-hour and 240 hourly bars but only ten daily ones, too few for the 60 bars of the last
  // sessions' answer chart. The sample's 6時間足 stays.
  EXPECT_EQ(itemsOf(program.main.timeScaleList()), (std::vector<std::string>{"30 minutes", "1 hour", "6 hours"}));
  choose(program.main.timeScaleList(), "30 minutes");
  pressKey(&program.main, Qt::Key_Return);
  answerAll(program, Qt::Key_L);  // the price only rises: every LONG is right
  ASSERT_EQ(program.main.page(), MainPage::Start);

  const PracticeTest& test = *program.history()->currentTestResult();
  EXPECT_EQ(toString(test.pair), "EURUSD");
  EXPECT_EQ(toCandleString(test.timeStep), "30 minutes");
  for (int n = 1; n <= kSessionCount; ++n) {
    EXPECT_GE(test.session(n).chartStartTime.serial(), minutesOf(2008, 3, 3)) << "session " << n;
    EXPECT_LT(test.session(n).exitTime.serial(), minutesOf(2008, 3, 13)) << "session " << n;
  }

  // The Rating table differs from its empty sheet (of the language in use) in the EURUSD / 30 minutes
  // cell and nowhere else.
  ASSERT_TRUE(program.score.isVisible());
  program.score.showView(ScoreView::Rating);
  const Bitmap32& picture = program.score.picture();
  const PictureStore images(imagePath() + languageCode(uiLanguageInUse()) + "/");
  const Bitmap32& sheet = images.picture(Picture::Table);
  ASSERT_EQ(picture.width(), sheet.width());
  ASSERT_EQ(picture.height(), sheet.height());
  const int scale = ordinal(scoreTimeScaleOf(test.timeStep).value());
  const int row = ordinal(Pair::EURUSD);
  const Rect cell{159 + 102 * scale, 44 + 22 * row, 159 + 102 * (scale + 1), 44 + 22 * (row + 1)};
  int insideCell = 0, elsewhere = 0;
  for (int32_t y = 0; y < sheet.height(); ++y)
    for (int32_t x = 0; x < sheet.width(); ++x) {
      if (picture.pixel(x, y) == sheet.pixel(x, y)) continue;
      const bool inCell = x >= cell.left && x < cell.right && y >= cell.top && y < cell.bottom;
      ++(inCell ? insideCell : elsewhere);
    }
  EXPECT_GT(insideCell, 0);
  EXPECT_EQ(elsewhere, 0);
  program.main.close();
}
