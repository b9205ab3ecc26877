// SPDX-License-Identifier: GPL-3.0-or-later
// The history stays true through imports: a test taken on the bundled bars keeps every figure the
// score board, the review and the Edge view show after bars of the same pair are imported through
// the code the window runs (without its dialogs); a test on the imported bars has yen figures; a
// second import adds to the first or replaces it; a cancelled one changes no file.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <sstream>

#include "DateTime.h"
#include "HistoricalData.h"
#include "ImportDialog.h"
#include "ImportFlow.h"
#include "PriceImport.h"
#include "PriceSeries.h"
#include "ProgramHarness.h"
#include "QuestionBarsStore.h"
#include "ScoreViews.h"

using namespace candora;
using namespace candora::testing;
namespace fs = std::filesystem;

namespace {

// EURUSD hourly bars as a broker exports them: every hour from Monday 00:00 to Friday 21:00 UTC of
// the days given, a random walk near 1.07 with wicks, five decimals.
std::string writeHourlyBars(const TempDir& dir, const std::string& name, int32_t firstDay, int days,
                            uint32_t seed = 2023) {
  // Feeds importPrices broker-style CSV files written here, using a temporary user folder, cache
  // and the data tool set up by the fixture. It then compares what the shown program reports
  // before and after. Figures gathers every board picture and per-session number of one test, so a
  // single equality covers them all. takeTest drives the main window with keys only, and
  // applyImport hands the new bars to the running program's readers. The dialog tests answer modal
  // boxes from a zero-delay timer, and the report test checks the text built from a hand-made
  // outcome.
  const std::string file = dir.file(name);
  std::ofstream out(file, std::ios::binary);
  out << "time,open,high,low,close,volume\n";
  uint32_t state = seed;
  // A linear congruential step. Shifting by 8 keeps 24 bits in [0, 2^24); dividing by 2^23 gives
  // [0, 2), and subtracting 1 gives [-1, 1). A shifted value of exactly 2^23 gives 0.
  const auto next = [&state] {  // uniform in [-1, 1)
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / (1 << 23) - 1.0;
  };
  double price = 1.07;
  for (int d = 0; d < days; ++d) {
    // Times are minute serials, so each day adds 1440.
    const int32_t day = firstDay + d * 1440;
    // Day index 0 gives (0+7+5)%7 = 5, a Saturday. Day index 2 gives 0, a Monday. Weekends (5 and
    // 6) get no bars.
    const int weekday = static_cast<int>(((day / 1440) % 7 + 7 + 5) % 7);  // 2000-01-01 was a Saturday: 0 Monday
    if (weekday >= 5) continue;
    // Friday gets hours 0 to 21, which is 22 bars; other weekdays get 24. A full week is therefore
    // 4*24+22 = 118 bars.
    for (int h = 0; h < (weekday == 4 ? 22 : 24); ++h) {
      const double open = price;
      // The walk moves at most 0.0012 per hour and never falls below 0.9.
      price = std::max(0.9, price + 0.0012 * next());
      // High and low stretch up to 0.0008 beyond the body, so high is at least max(open, close)
      // and low at most min(open, close).
      const double high = std::max(open, price) + 0.0004 * (1 + next()),
                   low = std::min(open, price) - 0.0004 * (1 + next());
      char line[128];
      std::snprintf(line, sizeof line, "%s,%.5f,%.5f,%.5f,%.5f,%d\n", formatIsoMinutes(day + 60 * h).c_str(), open,
                    high, low, price, 1000 + h);
      out << line;
    }
  }
  return file;
}

// Every file below a folder, with its bytes: what an import must leave alone.
std::map<std::string, std::string> filesBelow(const fs::path& folder) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  // The error_code form yields an empty map for a missing folder instead of throwing.
  for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Keyed by full path, so a comparison catches added, removed and changed files alike.
    files[entry.path().string()] = bytes.str();
  }
  return files;
}

// The close of the line for `time` ("2023-03-28 12:00") in a file writeHourlyBars wrote, in rate units.
int32_t closeInFile(const std::string& file, const std::string& time) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(time)) {
      std::stringstream fields(line);
      std::string field;
      // The fifth field is the close: time, open, high, low, close.
      for (int i = 0; i < 5; ++i) std::getline(fields, field, ',');
      // For example, "1.07123" becomes 107123. The function returns -1 when no line starts with
      // the given time.
      return static_cast<int32_t>(std::lround(std::stod(field) * 100000));
    }
  return -1;
}

// Every figure of one test the user can see: the score board's views, each question's yen, the
// bars its review draws and the closes the Edge view's rules read.
struct Figures {
  std::vector<std::vector<Color32>> boards;
  std::vector<float> gross, net;
  std::vector<std::vector<int32_t>> reviewCloses;
  std::vector<std::optional<std::pair<int32_t, int32_t>>> edgeCloses;
  bool operator==(const Figures&) const = default;
};

// Showing each view changes the score window's current view as a side effect. The bars come from
// the store the program draws reviews from, not from a fresh read of the files.
Figures figuresOf(ShownProgram& program, int testIndex) {
  Figures figures;
  for (const ScoreView view : {ScoreView::TestResult, ScoreView::TotalResult, ScoreView::Rating, ScoreView::Pair,
                               ScoreView::Bar, ScoreView::Edge}) {
    program.score.showView(view);
    figures.boards.push_back(program.score.picture().bits());
  }
  const PracticeTest& test = program.history()->results().at(testIndex);
  const ConversionTable& table = program.history()->conversionTable();
  QuestionBarsStore& store = program.program.questionBars();
  for (int n = 1; n <= kSessionCount; ++n) {
    const SessionRecord& session = test.session(n);
    figures.gross.push_back(session.grossProfit(table));
    figures.net.push_back(session.netProfit(table));
    std::vector<int32_t> closes;
    for (const HistoricalRecord& bar : store.answerBars(session).records()) closes.push_back(bar.close);
    figures.reviewCloses.push_back(closes);
    const auto edge = store.closes(session);
    // Only the first and last closes the Edge rules read are kept. A session the store has no
    // closes for records nullopt.
    figures.edgeCloses.push_back(edge ? std::optional(std::pair{edge->first, edge->last}) : std::nullopt);
  }
  return figures;
}

void choose(QComboBox* list, const char* text) {
  const int index = list->findText(QString::fromUtf8(text));
  // When the text is missing, the ASSERT returns from this helper only; the test goes on and fails
  // on the recorded failure.
  ASSERT_GE(index, 0) << text;
  list->setCurrentIndex(index);
}

void takeTest(ShownProgram& program) {
  // Return leaves the start page. Each session is then answered and confirmed with Return, ending
  // back on the start page.
  pressKey(&program.main, Qt::Key_Return);
  for (int n = 1; n <= kSessionCount; ++n) {
    ASSERT_EQ(program.main.page(), MainPage::Question) << "session " << n;
    pressKey(&program.main, answerKey(n));
    pressKey(&program.main, Qt::Key_Return);
  }
  ASSERT_EQ(program.main.page(), MainPage::Start);
}

// A program folder over the build's sample with the user's data, settings and cache of its own.
class ImportHistoryTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Data and settings share one temporary folder, so filesBelow sees everything an import could
    // write. TearDown clears all three settings.
    setUserFolders(dir.file("user"), dir.file("user"));
    setCacheFolder(dir.file("cache"));
    setDataTool(QStringLiteral(CANDORA_DATA_TOOL));
  }
  void TearDown() override {
    setDataTool({});
    setCacheFolder("");
    setUserFolders("", "");
  }

  ImportOutcome import(const std::string& csv, ImportMode mode = ImportMode::Add, QWidget* parent = nullptr) {
    // Every import here must either finish or be cancelled. Callers check which one happened.
    const ImportOutcome outcome = importPrices({csv, Pair::EURUSD, "", mode}, parent);
    EXPECT_TRUE(outcome.imported || outcome.cancelled) << outcome.report;
    return outcome;
  }
  std::string userHours() const { return dir.file("user/ohlc/EURUSD_1時間.hst"); }

  // Declared first so the application is built before the folders and program objects and
  // destroyed after them.
  std::unique_ptr<CandoraApplication> app = makeApplication();
  TempDir dir;
  ProgramFolder folder;
};

}  // namespace

TEST_F(ImportHistoryTest, APastTestKeepsEveryFigureAndATestOnTheImportedBarsHasYen) {
  const auto bundledHours = fs::last_write_time(folder.path() / "ohlc" / "EURUSD_1時間.hst");
  const auto bundledRates = fs::last_write_time(folder.path() / "etc" / "conversionrate.txt");
  ShownProgram program;
  choose(program.main.pairList(), "EURUSD");
  choose(program.main.timeScaleList(), "1 hour");
  takeTest(program);
  const Figures before = figuresOf(program, 0);
  // If every session had zero gross yen, the comparison after the import would prove little, so
  // the test stops.
  ASSERT_NE(std::count(before.gross.begin(), before.gross.end(), 0.0f), kSessionCount) << "a test without yen";

  // 362 days from 2023-01-02 give the imported year's hourly bars.
  const ImportOutcome outcome = import(writeHourlyBars(dir, "EURUSD_H1_2023.csv", minutesOf(2023, 1, 2), 362));
  ASSERT_TRUE(outcome.imported) << outcome.report;
  applyImport(*program.program.priceReaders(), Pair::EURUSD);
  // Figures were taken from the same test index before and after, so any change in a board, yen
  // amount or drawn bar fails here.
  EXPECT_TRUE(before == figuresOf(program, 0)) << "a figure of the past test changed with the import";

  // The new test is drawn from the imported year, and every question whose price moved is worth yen.
  program.score.hide();
  takeTest(program);
  const PracticeTest& test = program.history()->results().at(1);
  const ConversionTable& table = program.history()->conversionTable();
  for (int n = 1; n <= kSessionCount; ++n) {
    const SessionRecord& s = test.session(n);
    // The second test must draw its charts from the imported range.
    EXPECT_GE(s.chartStartTime.serial(), minutesOf(2023, 1, 2)) << "session " << n;
    // Sessions whose price did not move, or that stayed out, earn nothing and are skipped.
    if (s.entryRate == s.exitRate || s.position == Position::Stay) continue;
    EXPECT_NE(s.grossProfit(table), 0.0f) << "session " << n;
    EXPECT_NE(s.netProfit(table), 0.0f) << "session " << n;
  }
  // The bundled price file and conversion table were never written.
  EXPECT_EQ(fs::last_write_time(folder.path() / "ohlc" / "EURUSD_1時間.hst"), bundledHours);
  EXPECT_EQ(fs::last_write_time(folder.path() / "etc" / "conversionrate.txt"), bundledRates);
  program.main.close();
}

TEST_F(ImportHistoryTest, ASecondImportAddsToTheFirstOrReplacesIt) {
  // Spring covers 2023-03-06 to 04-02 and summer starts 03-27, so they share one week. Different
  // seeds make their closes differ, so the slot checks below show which file won.
  const std::string spring = writeHourlyBars(dir, "spring.csv", minutesOf(2023, 3, 6), 28, 1);
  const std::string summer = writeHourlyBars(dir, "summer.csv", minutesOf(2023, 3, 27), 70, 2);
  ASSERT_TRUE(import(spring).imported);
  const std::vector<HistoricalRecord> first = barsOf(readPriceFileSeries(userHours()).series);
  const ImportOutcome added = import(summer);
  ASSERT_TRUE(added.imported) << added.report;
  const PriceSeries second = readPriceFileSeries(userHours()).series;
  // The first file's four weeks, then the second's ten; the week both hold is the second's.
  EXPECT_EQ(second.firstTime, first.front().time);
  EXPECT_EQ(second.lastTime(), added.lastBar);
  // The shared week 03-27 to 03-31 holds 118 bars, and these were replaced by summer's.
  EXPECT_EQ(added.barsReplaced, 4 * 24 + 22);  // the week of 2023-03-27 held by both
  EXPECT_EQ(static_cast<int64_t>(barsOf(second).size()), static_cast<int64_t>(first.size()) + added.barsAdded);
  EXPECT_EQ(second.slotAt(minutesOf(2023, 3, 28, 12))->close, closeInFile(summer, "2023-03-28 12:00"));
  EXPECT_EQ(second.slotAt(minutesOf(2023, 3, 8, 12))->close, closeInFile(spring, "2023-03-08 12:00"));

  // Replacing with spring alone must bring the file back to the first import's bars.
  const ImportOutcome replaced = import(spring, ImportMode::Replace);
  ASSERT_TRUE(replaced.imported) << replaced.report;
  const std::vector<HistoricalRecord> third = barsOf(readPriceFileSeries(userHours()).series);
  EXPECT_EQ(third.size(), first.size());
  EXPECT_EQ(third.back().time, first.back().time);
}

TEST_F(ImportHistoryTest, ACancelledImportChangesNoFileAndTheReportNamesNoStagingFolder) {
  const ImportOutcome first = import(writeHourlyBars(dir, "EURUSD.csv", minutesOf(2023, 3, 6), 28));
  ASSERT_TRUE(first.imported);
  // The report must not mention the staging folders an import works in.
  EXPECT_EQ(first.report.find(".import-"), std::string::npos) << first.report;
  EXPECT_EQ(first.report.find(".conversion-"), std::string::npos) << first.report;
  const auto before = filesBelow(dir.file("user"));

  // A long file, cancelled as soon as its progress shows.
  const std::string big = writeHourlyBars(dir, "big.csv", minutesOf(2000, 1, 3), 3000);
  QWidget parent;
  QTimer cancel;
  bool shown = false;
  // Polled every millisecond. The first time a progress dialog exists under the parent, its push
  // button is clicked once.
  QObject::connect(&cancel, &QTimer::timeout, [&] {
    if (auto* progress = parent.findChild<QProgressDialog*>(); progress && !shown) {
      shown = true;
      progress->findChild<QPushButton*>()->click();
    }
  });
  cancel.start(1);
  const ImportOutcome cancelled = import(big, ImportMode::Replace, &parent);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(cancelled.cancelled);
  EXPECT_FALSE(cancelled.imported);
  // Cancelling must leave every byte below the user folder as the first import left it.
  EXPECT_TRUE(filesBelow(dir.file("user")) == before) << "a file changed";
}

TEST(ImportDialogTest, TheImportButtonWaitsForAPairAndSaysWhy) {
  auto app = makeApplication();
  ImportDialog unnamed(QStringLiteral("prices.csv"), std::nullopt);
  const auto hint = [](const ImportDialog& dialog) {
    for (const QLabel* label : dialog.findChildren<QLabel*>())
      if (label->text().contains(QStringLiteral("Choose the pair"))) return label->isVisibleTo(&dialog);
    return false;
  };
  EXPECT_FALSE(unnamed.importButton()->isEnabled());
  EXPECT_TRUE(hint(unnamed));
  unnamed.pairList()->setCurrentIndex(unnamed.pairList()->findText(QStringLiteral("GBPJPY")));
  EXPECT_TRUE(unnamed.importButton()->isEnabled());
  EXPECT_FALSE(hint(unnamed));
  EXPECT_EQ(unnamed.pair(), Pair::GBPJPY);
  const ImportDialog named(QStringLiteral("EURUSD_H1.csv"), Pair::EURUSD);
  EXPECT_TRUE(named.importButton()->isEnabled());
  EXPECT_FALSE(hint(named));
}

TEST(ImportDialogTest, ASecondImportAsksToAddWhichIsTheDefaultReplaceOrCancel) {
  auto app = makeApplication();
  struct Case {
    std::function<void(QMessageBox*)> answer;
    std::optional<ImportMode> mode;
  };
  const Case cases[] = {
      {[](QMessageBox* box) { pressKey(box, Qt::Key_Return); }, ImportMode::Add},
      {[](QMessageBox* box) {
         for (QAbstractButton* button : box->buttons())
           if (button->text() == QStringLiteral("Replace")) button->click();
       },
       ImportMode::Replace},
      {[](QMessageBox* box) { pressKey(box, Qt::Key_Escape); }, std::nullopt},
  };
  for (const Case& c : cases) {
    // Queued before the modal box opens, so it runs inside askImportMode's event loop and answers
    // the box then active.
    QTimer::singleShot(0, [&c] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_NE(box->text().indexOf(QStringLiteral("EURUSD")), -1) << box->text().toStdString();
      c.answer(box);
    });
    // Return takes the default, Add. The Replace button gives Replace, and Escape gives no mode,
    // which means cancel.
    EXPECT_EQ(askImportMode(Pair::EURUSD, nullptr), c.mode);
  }
}

TEST(ImportReportTest, SaysWhatCameInAndWhatToDoNext) {
  ImportOutcome outcome;
  outcome.imported = true;
  outcome.steps = {TimeStep::H1, TimeStep::H6, TimeStep::D1};
  outcome.firstBar = minutesOf(2023, 1, 2);
  outcome.lastBar = minutesOf(2023, 12, 29, 21);
  outcome.barsAdded = 6000;
  outcome.barsReplaced = 118;
  outcome.linesSkipped = 3;
  const std::string text = importReportText(Pair::EURUSD, "/home/u/EURUSD_H1_2023.csv", outcome).toStdString();
  for (const char* part : {"EURUSD imported from EURUSD_H1_2023.csv.", "1 hour, 6 hours, 1 day", "2023-01-02 00:00",
                           "2023-12-29 21:00", "6", "118", "skipped: 3", "press START"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  // With nothing skipped or replaced, the report must leave out those lines entirely.
  outcome.linesSkipped = 0;
  outcome.barsReplaced = 0;
  const std::string clean = importReportText(Pair::EURUSD, "a.csv", outcome).toStdString();
  EXPECT_EQ(clean.find("skipped"), std::string::npos) << clean;
  EXPECT_EQ(clean.find("replaced"), std::string::npos) << clean;
}
