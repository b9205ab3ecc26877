// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program as a user meets it: a test taken by keys from start to end in the real
// windows, then the program closed and started again; and a program killed in the middle of a test.

#include <gtest/gtest.h>

#include <QProcess>
#include <fstream>

#include "ProgramHarness.h"
#include "ChartWindow.h"
#include "StartupCheck.h"
#include "LineChartSetupList.h"
#include "ScoreHistory.h"
#include "ScoreStore.h"
#include "Settings.h"

#include <sys/stat.h>

using namespace candora;
using namespace candora::testing;

namespace {

// Reads the file's bytes whole. A file that cannot be opened yields an empty string, which the
// callers treat as nothing saved.
std::string readAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// These are the positions the test expects the answer key of session n to record. The cycle is
// Long, Short, Stay, so session 4 gives (4-1)%3 = 0, which is Long.
Position answerPosition(int sessionNo) {
  static const Position positions[] = {Position::Long, Position::Short, Position::Stay};
  return Position(positions[(sessionNo - 1) % 3]);
}

}  // namespace

// First a whole test is taken by keys and the windows are moved. Then the score file is read back
// with the program's own reader. Last, a second start in the same folder must show the same
// history and window places.
TEST(WholeProgramTest, ATestTakenByKeysIsKeptWithTheWindowsAcrossARestart) {
  auto app = makeApplication();
  ProgramFolder folder;
  {
    ShownProgram program;
    EXPECT_EQ(program.main.page(), MainPage::Start);
    EXPECT_FALSE(program.chart()->isVisible());
    pressKey(&program.main, Qt::Key_Return);
    ASSERT_EQ(program.main.page(), MainPage::Question);
    EXPECT_TRUE(program.chart()->isVisible());
    EXPECT_TRUE(program.hint.isVisible());
    EXPECT_FALSE(program.score.isVisible());
    // The settings resized the chart window while it was hidden: the first chart already has the
    // view's size, not the one from before.
    const QWidget& view = program.chart()->view();
    // The expected width is the view's width, but never less than 400, plus one: a view 600 wide
    // gives a layer 601 wide.
    EXPECT_EQ(program.chart()->chart().layerWidth(), std::max(view.width(), 400) + 1);
    // Keys reach the main window from every window of the program, and only on their own page.
    QWidget* windows[] = {&program.main, program.chart(), &program.hint};
    for (int n = 1; n <= kSessionCount; ++n) {
      // n%3 spreads the keys over the windows: session 1 uses the chart, 2 the hint and 3 the main
      // window. Odd sessions go on with Return and even ones with N, so both NEXT keys are tried.
      QWidget* target = windows[n % 3];
      pressKey(target, Qt::Key_N);  // NEXT does nothing on a question
      ASSERT_EQ(program.main.page(), MainPage::Question) << "session " << n;
      pressKey(target, answerKey(n));
      ASSERT_EQ(program.main.page(), MainPage::Answer) << "session " << n;
      pressKey(target, Qt::Key_L);  // an answer key does nothing on the answer
      pressKey(target, n % 2 ? Qt::Key_Return : Qt::Key_N);
    }
    // After the last session the program is back at Start. The score board is shown and the chart
    // and hint are hidden.
    EXPECT_EQ(program.main.page(), MainPage::Start);
    EXPECT_TRUE(program.score.isVisible());
    EXPECT_FALSE(program.chart()->isVisible());
    EXPECT_FALSE(program.hint.isVisible());
    // These positions must come back from config.txt after the restart.
    program.hint.move(123, 45);
    program.score.move(300, 200);
    program.main.close();
  }

  // One complete test with the answers given, read back through the score file's own reader.
  {
    PairList pairs;
    // The pair list is installed only while the history is read and reset to nullptr afterwards,
    // so nothing later sees this local object.
    setPairList(&pairs);
    ConversionTable table;
    ScoreHistory stored(table, ScoreStore(folder.user("score.txt")).load());
    ASSERT_EQ(stored.results().count(), 1);
    const PracticeTest& test = stored.results().at(0);
    EXPECT_TRUE(test.isComplete());
    for (int n = 1; n <= kSessionCount; ++n) {
      EXPECT_EQ(test.session(n).position, answerPosition(n)) << "session " << n;
      // A nonzero entry rate shows each session kept the chart's price, not only the answer.
      EXPECT_NE(test.session(n).entryRate, 0) << "session " << n;
    }
    setPairList(nullptr);
  }
  // Window places are saved as key=value lines ending in CRLF, x before y.
  const std::string config = readAll(folder.user("config.txt"));
  EXPECT_NE(config.find("hintXPos=123\r\nhintYPos=45\r\n"), std::string::npos) << config;
  EXPECT_NE(config.find("scoreXPos=300\r\nscoreYPos=200\r\n"), std::string::npos) << config;

  ShownProgram again;
  EXPECT_EQ(again.main.page(), MainPage::Start);
  EXPECT_EQ(again.history()->results().count(), 1);
  // On restart the score board opens on the test result view and has already drawn a picture.
  EXPECT_EQ(again.score.selectedView(), ScoreView::TestResult);
  EXPECT_GT(again.score.picture().width(), 0);
  EXPECT_EQ(again.hint.pos(), QPoint(123, 45));
  EXPECT_EQ(again.score.pos(), QPoint(300, 200));
}

TEST(WholeProgramTest, AProgramKilledAfterSevenAnswersResumesAtSessionEight) {
  TempDir dir;
  QProcess drive;
  // The helper program takes the folder and the number of answers to give. Its "answered 7" line
  // marks the point where it is killed.
  drive.start(QStringLiteral(CANDORA_DRIVE), {QString::fromStdString(dir.path().string()), QStringLiteral("7")});
  ASSERT_TRUE(drive.waitForStarted(5000));
  ASSERT_TRUE(drive.waitForReadyRead(30000)) << drive.readAllStandardError().toStdString();
  EXPECT_EQ(drive.readAllStandardOutput().trimmed().toStdString(), "answered 7");
  // The folder holds only what was written while answering, so a resume at session 8 with 7
  // answers shows each answer was saved as it was given.
  drive.kill();  // SIGKILL: no close, no destructor writes anything
  drive.waitForFinished(5000);

  auto app = makeApplication();
  ProgramFolder folder(dir.path().string());
  ShownProgram program;
  EXPECT_EQ(program.main.page(), MainPage::Question);
  EXPECT_EQ(program.engine()->sessionNo(), 8);
  EXPECT_TRUE(program.chart()->isVisible());
  EXPECT_TRUE(program.hint.isVisible());
  EXPECT_EQ(program.history()->currentTestResult()->answeredCount(), 7);
}

TEST(WholeProgramTest, AMissingPriceFileIsShownOnceNamingItAndTheProgramGoesOn) {
  auto app = makeApplication();
  // The folder is made with "ohlc" passed as its second argument, and the test expects START to
  // find USDJPY's price file missing.
  ProgramFolder folder({}, "ohlc");
  MessageRecorder recorder;
  ShownProgram program;
  // START from the keyboard, through the event loop as a user's key arrives.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&program.main, &press);
  // Exactly one Error appears, naming both the pair and the folder. The program stays on Start
  // with no chart and records no result.
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0].severity, Severity::Error);
  EXPECT_NE(recorder.messages[0].text.find("USDJPY"), std::string::npos) << recorder.messages[0].text;
  EXPECT_NE(recorder.messages[0].text.find("ohlc"), std::string::npos) << recorder.messages[0].text;
  EXPECT_EQ(program.main.page(), MainPage::Start);
  EXPECT_FALSE(program.chart()->isVisible());
  EXPECT_EQ(program.history()->results().count(), 0);
  // Still alive: the score button still works.
  program.program.toggleScoreBoard();
  EXPECT_TRUE(program.score.isVisible());
}

// For an empty folder, the message names the path searched, the ohlc folder and "make run". The
// build folder holds the data, so it gives an empty string.
TEST(WholeProgramTest, AMissingDataFolderSaysWhereTheProgramLookedAndHowToMakeTheData) {
  TempDir dir;
  const std::string message = findMissingData(dir.path().string() + "/");
  EXPECT_NE(message.find(dir.path().string()), std::string::npos) << message;
  EXPECT_NE(message.find("ohlc"), std::string::npos) << message;
  EXPECT_NE(message.find("make run"), std::string::npos) << message;
  EXPECT_EQ(findMissingData(CANDORA_BIN_DIR "/"), "");
}

TEST(WholeProgramTest, ADamagedDataFileAtStartUpIsShownAndStartSaysWhyNoTestBegins) {
  auto app = makeApplication();
  TempDir dir;
  // Only pairinfo.txt is damaged, since conversionrate.txt is copied from the build folder. The
  // first message comes at start-up and the second when START is pressed, and both name the file.
  dir.write("etc/pairinfo.txt", "3,USDJPY,0.000,abc,3,8\r\n");  // a rate factor that is no number
  std::filesystem::copy_file(CANDORA_BIN_DIR "/etc/conversionrate.txt", dir.file("etc/conversionrate.txt"));
  ProgramFolder folder(dir.path().string(), "etc");
  MessageRecorder recorder;
  ShownProgram program;
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_NE(recorder.messages[0].text.find("pairinfo.txt"), std::string::npos) << recorder.messages[0].text;
  pressKey(&program.main, Qt::Key_Return);
  ASSERT_EQ(recorder.messages.size(), 2u);
  EXPECT_EQ(recorder.messages[1].severity, Severity::Error);
  EXPECT_NE(recorder.messages[1].text.find("No test can start"), std::string::npos) << recorder.messages[1].text;
  EXPECT_NE(recorder.messages[1].text.find("pairinfo.txt"), std::string::npos) << recorder.messages[1].text;
  EXPECT_EQ(program.main.page(), MainPage::Start);
}

// The single line "broken" has one field. At start-up one warning quotes the whole text, naming
// the file and the backup name pattern.
TEST(WholeProgramTest, ADamagedScoreFileIsNamedAtStartUpAndKeptBesideItWhenTheProgramCloses) {
  auto app = makeApplication();
  ProgramFolder folder;
  std::filesystem::create_directories(folder.path() / "user");
  std::ofstream(folder.user("score.txt"), std::ios::binary) << "broken\r\n";
  MessageRecorder recorder;
  {
    ShownProgram program;
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0],
              (Message{Severity::Warning,
                       "The score history \"" + folder.user("score.txt") +
                           "\" has 1 unreadable line, left out of the history:\n"
                           "line 1: 1 fields, 184 expected\n"
                           "The file as it is now is kept beside it as \"score.txt.bak-<date>-<time>\" "
                           "before the history is saved again.",
                       "Candora"}));
    program.main.close();
  }
  // Closing adds no message. score.txt is rewritten with the empty history, and exactly one
  // score.txt.bak- file holds the original bytes.
  EXPECT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(readAll(folder.user("score.txt")), "");  // the history, empty, replaced the file
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "user"))
    if (entry.path().filename().string().starts_with("score.txt.bak-")) kept.push_back(entry.path().string());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(readAll(kept[0]), "broken\r\n");
}

TEST(WholeProgramTest, AScoreHistoryThatCannotBeSavedAtCloseSaysSoNamingTheFile) {
  auto app = makeApplication();
  ProgramFolder folder;
  MessageRecorder recorder;
  {
    ShownProgram program;
    EXPECT_TRUE(recorder.messages.empty());
    // A folder at the score file's path makes the save at close fail. It gives one Error naming
    // the path.
    std::filesystem::create_directories(folder.user("score.txt"));  // a folder in the way
    program.main.close();
  }
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0].severity, Severity::Error);
  EXPECT_TRUE(recorder.messages[0].text.starts_with("The score history could not be saved. Cannot write \"" +
                                                    folder.user("score.txt") + "\""))
      << recorder.messages[0].text;
}

namespace {

// START and two answers by keys; the boxes opened meanwhile.
void startAndAnswerTwice(ShownProgram& program) {
  // Return starts a test and each answer is followed by N, so the program ends on the third
  // question with two answers recorded.
  pressKey(&program.main, Qt::Key_Return);
  for (int n = 1; n <= 2; ++n) {
    pressKey(&program.main, answerKey(n));
    pressKey(&program.main, Qt::Key_N);
  }
}

// A score line whose eleventh field (the first session's exit rate) is ten million digits.
std::string lineWithHugeField11() {
  // Each session adds nine fields after the four leading ones. For 20 sessions that is 4 + 9·20 =
  // 184 fields, matching the count the reader expects. The seventh field of session 1 is field 11.
  std::string line = "2024/05/01,12:00:00,3,5";
  for (int n = 1; n <= kSessionCount; ++n)
    line += ",3,5,3682080,3682140,3682200,100000," + (n == 1 ? std::string(10'000'000, '9') : "100100") + ",1,5000";
  return line + "\r\n";
}

}  // namespace

TEST(WholeProgramTest, HostileSettingsAndScoreFilesGiveAtMostOneBoxAndATestStillRuns) {
  auto app = makeApplication();
  struct Case {
    const char* what;
    const char* file;     // in user/
    std::string content;  // empty: a named pipe
    std::size_t boxes;    // at start; none may follow
    const char* saysAtStart;
  };
  // An empty content stands for a named pipe, which blocks a reader until a writer opens it. The
  // boxes column counts warnings at start only. The chart sizes must be clamped without a box, and
  // the long score field must be quoted cut short, so the box stays under 1000 characters.
  const std::vector<Case> cases = {
      {"line chart no chart can draw", "config.txt", "[setting]\r\nlineChartSetupListString=99,0\r\n", 1,
       "lineChartSetupListString"},
      {"huge chart", "config.txt", "[form]\r\nchartWidth=100000\r\nchartHeight=100000\r\n", 0, ""},
      {"largest chart", "config.txt", "[form]\r\nchartWidth=2147483647\r\nchartHeight=2147483647\r\n", 0, ""},
      {"negative chart", "config.txt", "[form]\r\nchartWidth=-500\r\nchartHeight=0\r\n", 0, ""},
      {"settings pipe", "config.txt", "", 1, "named pipe"},
      {"score pipe", "score.txt", "", 1, "named pipe"},
      {"score field of ten million digits", "score.txt", lineWithHugeField11(), 1, "…'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramFolder folder;
    std::filesystem::create_directories(folder.path() / "user");
    const std::string file = folder.user(c.file);
    if (c.content.empty()) ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    else std::ofstream(file, std::ios::binary) << c.content;
    MessageRecorder recorder;
    {
      ShownProgram program;
      ASSERT_EQ(recorder.messages.size(), c.boxes);
      if (c.boxes > 0) {
        EXPECT_EQ(recorder.messages[0].severity, Severity::Warning);  // the program goes on with defaults
        EXPECT_NE(recorder.messages[0].text.find(c.saysAtStart), std::string::npos)
            << recorder.messages[0].text.substr(0, 300);
        EXPECT_LT(recorder.messages[0].text.size(), 1000u);
      }
      const QWidget& chart = *program.chart();
      startAndAnswerTwice(program);
      // Taking the test adds no box. The chart ends no narrower than the minimum width and no
      // wider than 16384.
      EXPECT_EQ(recorder.messages.size(), c.boxes);
      EXPECT_EQ(program.main.page(), MainPage::Question);
      EXPECT_EQ(program.history()->currentTestResult()->answeredCount(), 2);
      EXPECT_GE(chart.frameGeometry().width(), Settings::kMinChartWidth);
      EXPECT_LE(chart.width(), 16384);
      program.main.close();
    }
    EXPECT_EQ(recorder.messages.size(), c.boxes);
    // What was damaged is not written back; the new history and settings are.
    const std::string config = readAll(folder.user("config.txt"));
    EXPECT_EQ(config.find("99,0"), std::string::npos) << config;
    EXPECT_EQ(config.find("chartWidth=100000"), std::string::npos) << config;
    EXPECT_EQ(config.find("chartWidth=-500"), std::string::npos) << config;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.user("score.txt")));
    ScoreStore store(folder.user("score.txt"));
    EXPECT_EQ(store.load().count(), 1);
  }
}

TEST(WholeProgramTest, APriceFileGoneUnderAnUnfinishedTestIsToldOnceAndANewTestBegins) {
  auto app = makeApplication();
  ProgramFolder folder;
  MessageRecorder recorder;
  {
    ShownProgram program;
    startAndAnswerTwice(program);
    pressKey(&program.main, answerKey(3));
    program.main.close();
  }
  // The price files vanish while the program is closed.
  const auto ohlc = folder.path() / "ohlc";
  // The ohlc entry is replaced by an empty folder while the program is closed.
  std::filesystem::remove(ohlc);
  std::filesystem::create_directories(ohlc);
  {
    ShownProgram program;
    // At the next start a single message names the pair and the unfinished test, and the program
    // waits on Start instead of resuming.
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_NE(recorder.messages[0].text.find("USDJPY"), std::string::npos) << recorder.messages[0].text;
    EXPECT_NE(recorder.messages[0].text.find("unfinished"), std::string::npos) << recorder.messages[0].text;
    EXPECT_EQ(program.main.page(), MainPage::Start);
    EXPECT_FALSE(program.chart()->isVisible());
    // The files are back: START begins a new test and the stopped one stays behind it.
    std::filesystem::remove(ohlc);
    // Pointing ohlc at the build folder's price files again lets START begin a new test. It raises
    // no new message and keeps the stopped test, with its three answers, first in the history.
    std::filesystem::create_directory_symlink(std::filesystem::path(CANDORA_BIN_DIR) / "ohlc", ohlc);
    startAndAnswerTwice(program);
    EXPECT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(program.main.page(), MainPage::Question);
    ASSERT_EQ(program.history()->results().count(), 2);
    EXPECT_EQ(program.history()->results().at(0).answeredCount(), 3);
    program.main.close();
  }
}
