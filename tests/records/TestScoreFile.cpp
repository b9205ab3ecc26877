// SPDX-License-Identifier: GPL-3.0-or-later
// The score history file and its store: the text, reading it back, damaged lines, what the user is
// told about them, and safe replacement.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "AtomicFile.h"
#include "RecordsFixture.h"
#include "ScoreFile.h"
#include "ScoreHistory.h"
#include "ScoreStore.h"

using namespace candora;
using namespace candora::testing;

namespace {

// Reads the whole file in binary mode so that CR bytes and byte order marks reach the comparisons
// unchanged.
std::string readFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// std::getline drops an empty last part, so a text ending in the separator gets one pushed back by
// hand. Example: "a\r\nb\r\n" split on '\n' gives {"a\r", "b\r", ""}, which is how a test sees
// that nothing follows the last line end. An empty text gives no parts.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

// directory_iterator yields names in no set order, so they are sorted to allow comparison with an
// exact list. An exact list catches any temporary or backup file left beside the history.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Each test works on user/score.txt under the fixture's folder and builds histories with the
// fixture's conversion table.
class ScoreFileTest : public RecordsTest {
protected:
  std::string scoreFile() const { return dir.file("user/score.txt"); }

  // A line of a test: a winning USDJPY test of 2024-05-01 09:08:07.
  std::string goodLine() const { return formatScoreLine(*makeTest(all({kShort, -300}))); }

  // The file read as the program reads it at start-up.
  struct Loaded {
    // Built from the tests the store read, so its counts reflect what survived the reading.
    std::unique_ptr<ScoreHistory> history;
    // Lines the store left out, each with its line number and reason.
    std::vector<SkippedLine> skippedLines;
    std::string message;  // what the user is told about the reading, "" for nothing
  };
  // Makes a new ScoreStore for each call, so nothing read earlier carries over. loadProblems and
  // describeLoadProblems only mean something after load on the same store. `after` picks the
  // wording: with AfterLoad::Save the message may promise a kept copy, while with OnlyRead it may
  // not.
  Loaded load(AfterLoad after = AfterLoad::OnlyRead) const {
    ScoreStore store(scoreFile());
    PracticeTestList tests = store.load();
    // A braced list is evaluated left to right, so the tests are moved into the history only after
    // load has filled the store's problems.
    return {std::make_unique<ScoreHistory>(*table, std::move(tests)), store.loadProblems().skippedLines,
            describeLoadProblems(store, after)};
  }

  // Writes the history as the program does after an answer and at close.
  void save(const ScoreHistory& history) const { ScoreStore(scoreFile()).save(history.results()); }

  // Tests whose every stored field differs from its neighbours', the last one unfinished.
  std::vector<std::unique_ptr<PracticeTest>> variedTests() const {
    std::vector<std::unique_ptr<PracticeTest>> tests;
    // Time step ordinals, one for each test.
    const uint8_t steps[] = {0, 5, 9};
    for (int n = 0; n < 3; ++n) {
      auto t = std::make_unique<PracticeTest>();
      // Pair ordinals 3, 0 and 13 for tests 0, 1 and 2, so no two neighbours share a pair.
      t->pair = fromOrdinal<Pair>(n == 1 ? 0 : 3 + n * 5);
      t->timeStep = TimeStep(steps[n]);
      // Test 0 is 2023-12-31 23:59:58.789, test 1 is 2024-11-30 22:58:57.789, and so on. The 789
      // milliseconds are not stored, so the read-back date is compared without them.
      t->testDateTime = encodeDateTime(2023 + n, 12 - n, 31 - n, 23 - n, 59 - n, 58 - n, 789);
      for (int k = 1; k <= kSessionCount; ++k) {
        SessionRecord& s = t->session(k);
        // Session pairs run through all 16 ordinals and time steps through all 14, shifted per
        // test.
        s.pair = fromOrdinal<Pair>((k + n) % 16);
        s.timeStep = fromOrdinal<TimeStep>((k * 3 + n) % 14);
        // Chart starts go negative: -99000 for session 1 of test 0.
        s.chartStartTime = MinuteTime(-100000 + k * 1000 + n);
        s.entryTime = MinuteTime(5785920 + k * 60 + n);
        // Exit times sit just under the int32 maximum, 2147483646 for session 1 of test 0, to
        // check the top of the range.
        s.exitTime = MinuteTime(2147483647 - k - n);
        // Written as -2147483647 - 1 because the literal 2147483648 does not fit in int. Session 1
        // of test 0 gets -2147483647.
        s.entryRate = -2147483647 - 1 + k + n;
        s.exitRate = 123456 * k - n;
        // Test 2 leaves sessions 10 to 20 without a position, which makes it the unfinished last
        // test.
        s.position = n == 2 && k > 9 ? kUndefined : fromOrdinal<Position>((k + n) % 3);
        s.answerMillis = k * 7919 + n;
      }
      tests.push_back(std::move(t));
    }
    return tests;
  }
};

// Stores three tests and reads them back field by field, including the extreme int32 values.
TEST_F(ScoreFileTest, WriteThenReadKeepsEveryStoredField) {
  auto written = variedTests();
  {
    ScoreHistory h(*table);
    // A second set is built for the history because addTestResult takes ownership; `written` stays
    // behind for comparison.
    for (auto& t : variedTests()) h.addTestResult(std::move(t));
    // The history is destroyed before loading, so the result comes from the file alone.
    save(h);
  }
  const Loaded loaded = load();
  const PracticeTestList& tests = loaded.history->results();
  ASSERT_EQ(tests.count(), 3);
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    const PracticeTest& a = *written[static_cast<std::size_t>(n)];
    const PracticeTest& b = tests.at(n);
    EXPECT_EQ(b.pair, a.pair);
    EXPECT_EQ(b.timeStep, a.timeStep);
    EXPECT_EQ(b.testDateTime, encodeDateTime(2023 + n, 12 - n, 31 - n, 23 - n, 59 - n, 58 - n));  // no fraction
    for (int k = 1; k <= kSessionCount; ++k) {
      const SessionRecord& x = a.session(k);
      const SessionRecord& y = b.session(k);
      // The session number comes from the field's place in the line, not from a stored field.
      EXPECT_EQ(y.sessionNo, k);
      EXPECT_EQ(y.pair, x.pair);
      EXPECT_EQ(y.timeStep, x.timeStep);
      EXPECT_EQ(y.chartStartTime, x.chartStartTime);
      EXPECT_EQ(y.entryTime, x.entryTime);
      EXPECT_EQ(y.exitTime, x.exitTime);
      EXPECT_EQ(y.entryRate, x.entryRate);
      EXPECT_EQ(y.exitRate, x.exitRate);
      EXPECT_EQ(y.position, x.position);
      EXPECT_EQ(y.answerMillis, x.answerMillis);
    }
  }
  // The last line holds the unfinished test: it is current and out of the statistics.
  EXPECT_TRUE(loaded.history->hasUnfinishedTest());
  // Only the two finished tests count toward the statistics.
  EXPECT_EQ(loaded.history->testCount, 2);
  EXPECT_EQ(loaded.message, "");
}

// Checks the line layout: four test fields, then nine fields for each of the 20 sessions (pair,
// time step, chart start, entry, exit, entry rate, exit rate, position, answer time), 4 + 9 × 20 =
// 184.
TEST_F(ScoreFileTest, LinesHave184FieldsInTheirOrderAndEndInCrLf) {
  {
    ScoreHistory h(*table);
    auto t = makeTest({{kLong, 1000}, {kShort, -5}});
    t->session(1).entryRate = -42;
    h.addTestResult(std::move(t));
    // A test with no answers, so its sessions show the unanswered layout.
    h.addTestResult(makeTest({}));
    save(h);
  }
  const std::string text = readFile(scoreFile());
  const std::vector<std::string> lines = split(text, '\n');
  ASSERT_EQ(lines.size(), 3u);  // two lines and nothing after the last line end
  EXPECT_EQ(lines[2], "");
  // Exactly two CR bytes means each line ends in CR LF and no CR appears anywhere else.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 2);
  for (int n = 0; n < 2; ++n) {
    ASSERT_EQ(lines[n].back(), '\r');
    // The CR is removed before splitting so the last field compares as a bare number.
    const std::vector<std::string> fields = split(lines[n].substr(0, lines[n].size() - 1), ',');
    EXPECT_EQ(fields.size(), 184u);
  }
  // Chart, entry and exit minutes are fixed offsets from the fixture's day125.
  const std::string chart = std::to_string(day125 + 600), entry = std::to_string(day125 + 600 + 1140),
                    exit = std::to_string(day125 + 720);
  const std::string start = "2024/05/01,09:08:07,3,5,3,5," + chart + "," + entry + "," + exit + ",-42,100000,0,1000,";
  EXPECT_EQ(lines[0].substr(0, start.size()), start);
  EXPECT_NE(lines[0].find(",100005,100000,1,2000,"), std::string::npos);
  // The unanswered test's last session carries position 3 and closes the line with no trailing
  // comma.
  EXPECT_NE(lines[1].find(",99750,100000,3,20000\r"), std::string::npos);
}

// Saving an empty history still creates the file, with zero bytes.
TEST_F(ScoreFileTest, EmptyHistoryIsWrittenAsAnEmptyFile) {
  save(ScoreHistory(*table));
  ASSERT_TRUE(std::filesystem::exists(scoreFile()));
  EXPECT_EQ(std::filesystem::file_size(scoreFile()), 0u);
  // Replacing leaves no temporary file behind.
  EXPECT_EQ(filesIn(dir.path() / "user"), std::vector<std::string>{"score.txt"});
}

// Each variant holds the same two tests, one won and one unanswered, and must read back
// identically with no message.
TEST_F(ScoreFileTest, LineEndsAndByteOrderMarksAllRead) {
  const std::string a = goodLine(), b = formatScoreLine(*makeTest({}));
  // Little-endian UTF-16: the FF FE mark, then each byte followed by a zero byte. This holds only
  // for ASCII text, which score lines are.
  auto utf16 = [](const std::string& text) {
    std::string out = "\xFF\xFE";
    for (char c : text) out += std::string{c, '\0'};
    return out;
  };
  // The blanks variant swaps the pair digit at index 20 for " 3 ", the same value padded. Extra
  // fields, including an empty trailing one, are ignored.
  const std::pair<const char*, std::string> files[] = {
      {"CR LF with a final line end", a + "\r\n" + b + "\r\n"},
      {"LF", a + "\n" + b + "\n"},
      {"CR", a + "\r" + b + "\r"},
      {"no final line end", a + "\r\n" + b},
      {"blank lines between", a + "\r\n\r\n  \r\n" + b + "\r\n\r\n"},
      {"UTF-8 mark", "\xEF\xBB\xBF" + a + "\r\n" + b + "\r\n"},
      {"UTF-16 mark", utf16(a + "\r\n" + b + "\r\n")},
      {"blanks around fields", a.substr(0, 20) + " 3 " + a.substr(21) + "\r\n" + b + "\r\n"},
      {"more than 184 fields", a + ",7,8,9\r\n" + b + ",\r\n"},
  };
  for (const auto& [name, content] : files) {
    SCOPED_TRACE(name);
    dir.write("user/score.txt", content);
    const Loaded l = load();
    const ScoreHistory& h = *l.history;
    ASSERT_EQ(h.results().count(), 2);
    EXPECT_TRUE(h.results().at(0).isComplete());
    EXPECT_EQ(h.results().at(0).session(20).position, kShort);
    EXPECT_EQ(h.results().at(1).answeredCount(), 0);
    // The unanswered second test is kept but not counted.
    EXPECT_EQ(h.testCount, 1);
    EXPECT_EQ(l.message, "");
  }
}

TEST_F(ScoreFileTest, EachDamagedLineIsLeftOutAndNamed) {
  const std::string good = goodLine();
  std::vector<std::string> fields = split(good, ',');
  // Returns the good line with the 1-based field replaced.
  auto with = [&](int field, const std::string& text) {
    std::vector<std::string> f = fields;
    f[static_cast<std::size_t>(field - 1)] = text;
    std::string line;
    for (const auto& x : f) line += x + ",";
    // Removes the comma added after the last field.
    line.pop_back();
    return line;
  };
  // Each line is paired with a piece of the reason expected for it; an empty reason marks a blank
  // line, which is skipped without a report.
  const std::pair<std::string, std::string> damaged[] = {
      {good.substr(0, good.rfind(',')), "183 fields, 184 expected"},
      {"", ""},  // a blank line is no test and no damage
      {with(10, "12a"), "field 10 (session 1 entry rate): '12a' is not a decimal integer"},
      {with(10, "99999999999"), "is not a decimal integer"},
      {with(10, "+-5"), "field 10 (session 1 entry rate): '+-5' is not a decimal integer"},
      {with(10, ""), "'' is not a decimal integer"},
      {with(1, "2024/13/01"), "field 1 (date): '2024/13/01' is not a date"},
      {with(1, "2024-05-01"), "is not a date"},
      {with(2, "24:00:00"), "field 2 (time): '24:00:00' is not a time"},
      {with(2, "12:-0:00"), "field 2 (time): '12:-0:00' is not a time"},
      {with(3, "16"), "field 3 (pair): 16 is outside 0 to 15"},
      {with(4, "14"), "field 4 (time step): 14 is outside 0 to 13"},
      {with(5 + 9 * 19, "-1"), "field 176 (session 20 pair): -1 is outside 0 to 15"},
      {with(12 + 9 * 2, "4"), "field 30 (session 3 position): 4 is outside 0 to 3"},
      // A field of millions of characters is quoted by its start only.
      {with(11, std::string(10'000'000, '9')),
       "field 11 (session 1 exit rate): '" + std::string(40, '9') + "…' is not"},
      {with(1, std::string(100'000, '/')), "field 1 (date): '" + std::string(40, '/') + "…' is not a date"},
      {with(2, std::string(100'000, ':')), "field 2 (time): '" + std::string(40, ':') + "…' is not a time"},
  };
  for (const auto& [line, reason] : damaged) {
    SCOPED_TRACE(line.substr(0, 40));
    dir.write("user/score.txt", good + "\r\n" + line + "\r\n" + good + "\r\n");
    const Loaded l = load();
    EXPECT_EQ(l.history->results().count(), 2);
    if (reason.empty()) {
      EXPECT_EQ(l.message, "");
      continue;
    }
    ASSERT_EQ(l.skippedLines.size(), 1u);
    EXPECT_EQ(l.skippedLines[0].lineNo, 2u);
    // On failure only the first 200 characters are printed, since some reasons come from huge
    // fields.
    EXPECT_NE(l.skippedLines[0].reason.find(reason), std::string::npos) << l.skippedLines[0].reason.substr(0, 200);
    // The message stays short even for a field of ten million characters, because fields are
    // quoted by their first 40 characters and an ellipsis.
    EXPECT_LT(l.message.size(), 400u);
    ASSERT_NE(l.message, "");
    EXPECT_NE(l.message.find(scoreFile()), std::string::npos);
    EXPECT_NE(l.message.find("line 2: "), std::string::npos);
  }
}

TEST_F(ScoreFileTest, ManyDamagedLinesMakeOneMessage) {
  const std::string good = goodLine();
  std::string content = good + "\r\n";
  for (int n = 0; n < 14; ++n) content += "broken\r\n";
  dir.write("user/score.txt", content + good + "\r\n");
  const Loaded l = load();
  EXPECT_EQ(l.history->results().count(), 2);
  EXPECT_EQ(l.skippedLines.size(), 14u);
  const std::string& text = l.message;
  EXPECT_TRUE(text.starts_with("The score history \"" + scoreFile() + "\" has 14 unreadable lines")) << text;
  EXPECT_NE(text.find("line 11: 1 fields, 184 expected"), std::string::npos);
  EXPECT_NE(text.find("and 4 more, lines 12 to 15"), std::string::npos);
}

TEST_F(ScoreFileTest, DamagedFileIsKeptBesideItBeforeTheFirstSave) {
  const std::string original = goodLine() + "\r\nbroken\r\n";
  dir.write("user/score.txt", original);
  {
    ScoreStore store(scoreFile());
    // A fixed clock makes the backup name predictable; the 999 milliseconds do not appear in it.
    store.setClock([] { return encodeDateTime(2024, 5, 1, 12, 34, 56, 999); });
    ScoreHistory h(*table, store.load());
    EXPECT_NE(describeLoadProblems(store, AfterLoad::Save).find("kept beside it as \"score.txt.bak-"),
              std::string::npos);
    h.addTestResult(makeTest({}));
    store.save(h.results());
    EXPECT_EQ(store.backupFileName(), scoreFile() + ".bak-20240501-123456");
    // The copy is made only once, before the first save; later saves leave it as it is.
    store.save(h.results());  // kept once; later saves replace only the history
  }
  EXPECT_EQ(filesIn(dir.path() / "user"), (std::vector<std::string>{"score.txt", "score.txt.bak-20240501-123456"}));
  // The kept copy is byte for byte the damaged file.
  EXPECT_EQ(readFile(scoreFile() + ".bak-20240501-123456"), original);
  const Loaded reloaded = load();
  EXPECT_EQ(reloaded.history->results().count(), 2);
  // The saved file holds the good test and the added one, with nothing left to skip.
  EXPECT_TRUE(reloaded.skippedLines.empty());
}

// A backup name already in use gets "-2" appended instead of being overwritten.
TEST_F(ScoreFileTest, KeptCopyNeverOverwritesAnEarlierOne) {
  dir.write("user/score.txt", "broken\r\n");
  dir.write("user/score.txt.bak-20240501-123456", "earlier copy");
  {
    ScoreStore store(scoreFile());
    store.setClock([] { return encodeDateTime(2024, 5, 1, 12, 34, 56); });
    const ScoreHistory h(*table, store.load());
    store.save(h.results());
  }
  EXPECT_EQ(readFile(scoreFile() + ".bak-20240501-123456"), "earlier copy");
  EXPECT_EQ(readFile(scoreFile() + ".bak-20240501-123456-2"), "broken\r\n");
  // The damaged file held no readable test, so the saved history is empty.
  EXPECT_EQ(std::filesystem::file_size(scoreFile()), 0u);
}

// A file with no damage is rewritten to the same bytes and gets no copy.
TEST_F(ScoreFileTest, CleanFileIsReplacedWithoutACopy) {
  dir.write("user/score.txt", goodLine() + "\r\n");
  {
    ScoreStore store(scoreFile());
    const ScoreHistory h(*table, store.load());
    store.save(h.results());
  }
  EXPECT_EQ(filesIn(dir.path() / "user"), std::vector<std::string>{"score.txt"});
  EXPECT_EQ(readFile(scoreFile()), goodLine() + "\r\n");
}

// Loading yields an empty history and a message. Saving throws FileError, and the folder's
// contents stay as they were.
TEST_F(ScoreFileTest, UnreadableFileIsReportedAndNeverReplaced) {
  // A folder where the file should be cannot be read, copied or replaced.
  dir.write("user/score.txt/inside.txt", "keep me");
  ScoreStore store(scoreFile());
  ScoreHistory h(*table, store.load());
  EXPECT_EQ(h.results().count(), 0);
  const std::string message = describeLoadProblems(store, AfterLoad::Save);
  EXPECT_TRUE(message.starts_with("Cannot read \"" + scoreFile() + "\"")) << message;
  EXPECT_NE(message.find(". The score history starts empty; the file is kept as it is."), std::string::npos);
  h.addTestResult(makeTest({}));
  try {
    store.save(h.results());
    FAIL() << "the save should fail";
  } catch (const FileError& e) {
    EXPECT_NE(describeSaveFailure(e).find(scoreFile()), std::string::npos) << e.what();
  }
  EXPECT_EQ(readFile(dir.file("user/score.txt/inside.txt")), "keep me");
}

// A plain file named "user" blocks creating the folder. A missing history is no load problem, so
// the message is empty, but the save throws.
TEST_F(ScoreFileTest, FailedSaveNamesTheFile) {
  dir.write("user", "a file where the user folder should be");
  ScoreStore store(scoreFile());
  const ScoreHistory h(*table, store.load());
  EXPECT_EQ(describeLoadProblems(store, AfterLoad::Save), "");
  try {
    store.save(h.results());
    FAIL() << "the save should fail";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(scoreFile()), std::string::npos) << e.what();
    // The save message is a fixed sentence followed by the error text, which names the file.
    EXPECT_EQ(describeSaveFailure(e), std::string("The score history could not be saved. ") + e.what());
  }
  EXPECT_EQ(readFile(dir.file("user")), "a file where the user folder should be");
}

// Loading a missing file creates no folder.
TEST_F(ScoreFileTest, MissingFileIsAnEmptyHistoryWithNothingToTell) {
  const Loaded l = load(AfterLoad::Save);
  EXPECT_TRUE(l.history->results().isEmpty());
  EXPECT_EQ(l.message, "");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "user"));
}

// With OnlyRead the message promises no copy and the file is neither copied nor replaced.
TEST_F(ScoreFileTest, ReadingOnlyPromisesNoCopyAndWritesNothing) {
  dir.write("user/score.txt", "broken\r\n");
  const Loaded l = load(AfterLoad::OnlyRead);
  ASSERT_NE(l.message, "");
  EXPECT_EQ(l.message.find(".bak-"), std::string::npos);  // no copy is promised
  EXPECT_EQ(readFile(scoreFile()), "broken\r\n");
  EXPECT_EQ(filesIn(dir.path() / "user"), std::vector<std::string>{"score.txt"});
}

}  // namespace

namespace {

// In a forked child, RLIMIT_FSIZE of 2048 bytes cuts off the 8202-byte copy. With the size signal
// ignored, the write fails and save throws FileError, so the child exits 0; exit code 3 marks a
// save that did not fail. _exit skips the handlers the child inherited from the test process.
TEST_F(ScoreFileTest, ACopyOfADamagedFileCutShortByAFileSizeLimitIsNotLeftBehind) {
  dir.write("user/score.txt", "broken\r\n" + std::string(8192, 'x') + "\r\n");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ignoreFileSizeLimitSignal();
    const rlimit limit{2048, 2048};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ScoreStore store(scoreFile());
    const ScoreHistory h(*table, store.load());
    try {
      store.save(h.results());
    } catch (const FileError&) {
      ::_exit(0);
    }
    ::_exit(3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(filesIn(dir.path() / "user"), std::vector<std::string>{"score.txt"});
  // The original, 8 + 8192 + 2 bytes, is left untouched.
  EXPECT_EQ(std::filesystem::file_size(scoreFile()), 8u + 8192u + 2u);
}

// Here the size signal is not ignored, so by default it kills the child half-way through the copy,
// as a kill would.
TEST_F(ScoreFileTest, AKillDuringTheCopyOfADamagedFileLeavesNoPartOfACopyAndTheNextStartMakesItWhole) {
  const std::string original = "broken\r\n" + std::string(8192, 'x') + "\r\n";
  dir.write("user/score.txt", original);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The file-size signal ends the copy half-way, as a kill would.
    const rlimit limit{2048, 2048};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ScoreStore store(scoreFile());
    const ScoreHistory h(*table, store.load());
    try {
      store.save(h.results());
    } catch (const FileError&) {
    }
    ::_exit(3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The child must have died by the signal, not reached its exit.
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  for (const std::string& name : filesIn(dir.path() / "user"))
    EXPECT_FALSE(name.starts_with("score.txt.bak"))
        << name << " is left, " << std::filesystem::file_size(dir.path() / "user" / name) << " bytes";
  EXPECT_EQ(readFile(scoreFile()), original);

  // A later start in the parent, with no limit, copies the damaged file in full before saving.
  ScoreStore store(scoreFile());
  store.setClock([] { return encodeDateTime(2024, 5, 1, 12, 34, 56); });
  const ScoreHistory h(*table, store.load());
  store.save(h.results());
  EXPECT_EQ(filesIn(dir.path() / "user"), (std::vector<std::string>{"score.txt", "score.txt.bak-20240501-123456"}));
  EXPECT_EQ(readFile(scoreFile() + ".bak-20240501-123456"), original);
}

TEST_F(ScoreFileTest, TheHistoryAndItsKeptCopyAreTheUsersAlone) {
  // Under umask 022 a new file would be 0644, so any 0600 result below comes from the store
  // itself. The old umask is restored before the checks, so a failing ASSERT cannot leave it
  // changed.
  const mode_t previous = ::umask(022);
  dir.write("user/score.txt", "broken\r\n");
  ::chmod(scoreFile().c_str(), 0600);
  ScoreStore store(scoreFile());
  store.setClock([] { return encodeDateTime(2024, 5, 1, 12, 34, 56); });
  const ScoreHistory h(*table, store.load());
  store.save(h.results());
  // A history saved where no file existed must also come out 0600.
  ScoreStore(dir.file("fresh/score.txt")).save(h.results());
  ::umask(previous);
  for (const std::string& file : {scoreFile(), scoreFile() + ".bak-20240501-123456", dir.file("fresh/score.txt")}) {
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0) << file;
    EXPECT_EQ(st.st_mode & 0777, 0600u) << file;
  }
}

// The history is a relative symlink into another folder. Saving writes through the link, keeps it
// a link, and leaves no temporary file in the target folder, including one already there.
TEST_F(ScoreFileTest, AHistoryLinkedIntoAnotherFolderIsSavedThereAndStaysALink) {
  namespace fs = std::filesystem;
  const std::string synced = dir.write("synced/score.txt", goodLine() + "\r\n");
  dir.write("synced/score.txt.tmp-k1ll3d", "left by a kill");
  fs::create_directories(dir.path() / "user");
  fs::create_symlink("../synced/score.txt", scoreFile());
  ScoreStore store(scoreFile());
  ScoreHistory h(*table, store.load());
  ASSERT_EQ(h.results().count(), 1);
  h.addTestResult(makeTest({}));
  store.save(h.results());
  EXPECT_TRUE(fs::is_symlink(scoreFile()));
  EXPECT_EQ(readFile(synced), formatScoreFile(h.results()));
  EXPECT_EQ(filesIn(dir.path() / "synced"), std::vector<std::string>{"score.txt"});
  EXPECT_EQ(filesIn(dir.path() / "user"), std::vector<std::string>{"score.txt"});
}

TEST_F(ScoreFileTest, AFileThatCannotBeReadIsMovedAsideAndTheNewHistorySaved) {
  const std::string file = scoreFile();
  std::filesystem::create_directories(dir.path() / "user");
  // A named pipe stands in for a file that cannot be read. The message names it and promises to
  // move it aside; after the save, the pipe sits under the backup name and a new history file
  // takes its place.
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);  // as unreadable as a file without permission, even to root
  ScoreStore store(file);
  store.setClock([] { return encodeDateTime(2024, 5, 1, 12, 34, 56); });
  ScoreHistory h(*table, store.load());
  const std::string message = describeLoadProblems(store, AfterLoad::Save);
  EXPECT_NE(message.find("named pipe"), std::string::npos) << message;
  EXPECT_NE(message.find("moved aside as \"score.txt.bak-<date>-<time>\""), std::string::npos) << message;
  h.addTestResult(makeTest({}));
  store.save(h.results());
  EXPECT_TRUE(std::filesystem::is_fifo(file + ".bak-20240501-123456"));
  EXPECT_EQ(readFile(file), formatScoreFile(h.results()));
}

}  // namespace
