#pragma once
// The record of one test of twenty sessions, the judging of each trade (correct, wrong or even; its
// profit in yen gross and net of the spread), the statistics of a test, and the score history: every
// test the user has taken with the statistics over the complete ones that the score board shows.
//
// Profits turn rates into yen through the pair information list installed with setPairList and the
// conversion table passed in; nothing here reads a file except the history's own score file.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ConversionTable.h"
#include "DateTime.h"
#include "Vocabulary.h"
#include "Support.h"
#include "PairInfo.h"

namespace candora {

// What a profit factor or payoff ratio is when there is nothing to divide by.
constexpr float kUndividedFactor = 9.99f;

constexpr int kBarsAfterGroupCount = 4;

// --- display forms ----------------------------------------------------------------------------
// Every value shown to the user is rounded from its single-precision value, halves to even.

// A profit (yen per unit of base currency) as whole yen for a trade of 1,000 units.
int64_t moneyToDisplay(float profit);
// A rate, ratio or evaluation as a whole percentage.
int64_t ratioToDisplay(float value);
// The money form as text, with "円" appended when asked.
std::string moneyToString(float profit, bool withYen = false);

// --- one session ------------------------------------------------------------------------------
struct SessionRecord {
  Pair pair;
  TimeStep timeStep;
  int32_t entryRate = 0;
  MinuteTime entryTime;
  int32_t answerMillis = 0;
  int32_t exitRate = 0;
  MinuteTime exitTime;
  Position position{Position::Undefined};
  int32_t sessionNo = 0;
  MinuteTime chartStartTime;

  int32_t getBarsAfter() const;
  bool isAnswered() const;

  // Rate units won by the answer; Stay and Undefined trade nothing and pay no spread.
  int32_t getGrossPoints() const;
  int32_t getNetPoints() const;

  // Yen per unit of base currency, single precision.
  float getGrossProfit(const ConversionTable& table) const;
  float getNetProfit(const ConversionTable& table) const;

  bool isGrossWin(const ConversionTable& table) const;
  bool isGrossLoss(const ConversionTable& table) const;
  bool isGrossEven(const ConversionTable& table) const;
  bool isNetWin(const ConversionTable& table) const;
  bool isNetLoss(const ConversionTable& table) const;
  bool isNetEven(const ConversionTable& table) const;

  std::string getEntryRateString() const;
  std::string getExitRateString() const;
};

// The judging of one profit: a profit within the zero tolerance is even, never a win or a loss.
bool isWinProfit(float profit);
bool isLossProfit(float profit);
bool isEvenProfit(float profit);

// --- one test ---------------------------------------------------------------------------------
class PracticeTest {
public:
  // Sessions come numbered 1..20 and unanswered; everything else is zero until the creator fills it.
  PracticeTest();

  TimeStep timeStep;
  Pair pair;
  DateTime testDateTime = 0.0;

  // Statistics of the answered sessions; written only by calculate.
  float netWinRate = 0.0f;
  int32_t grossEvenCount = 0;
  float netProfitFactor = 0.0f;
  float netWinSum = 0.0f;
  bool isNetEven = false;
  int32_t grossLossCount = 0;
  int32_t grossWinCount = 0;
  float grossLossSum = 0.0f;
  bool isNetMinus = false;
  float grossWinRate = 0.0f;
  float netAverage = 0.0f;
  bool isNetPlus = false;
  float evaluation = 0.0f;
  float netTotal = 0.0f;
  float grossProfitFactor = 0.0f;
  float grossWinSum = 0.0f;
  bool isGrossEven = false;
  int32_t netEvenCount = 0;
  bool isGrossMinus = false;
  float grossAverage = 0.0f;
  bool isGrossPlus = false;
  int32_t netLossCount = 0;
  int32_t netWinCount = 0;
  float netLossSum = 0.0f;
  float grossTotal = 0.0f;
  float grossAbsTotal = 0.0f;

  std::array<SessionRecord, kSessionCount> sessions{};
  // The evaluation of each group of five sessions: 10, 20, 30 and 40 bars after.
  std::array<float, kBarsAfterGroupCount> barsAfterEvaluation{};

  // Session 1..20; throws EListError outside.
  SessionRecord& getSession(int sessionNo);
  const SessionRecord& getSession(int sessionNo) const;

  // The place of the last answered session, 0 when none is; sessions are answered in order.
  int32_t getAnsweredCount() const;
  bool isComplete() const;

  // Recomputes every statistic from sessions 1..getAnsweredCount.
  void calculate(const ConversionTable& table);
};

// --- a list of tests --------------------------------------------------------------------------
class PracticeTestList {
public:
  int getCount() const { return static_cast<int>(items_.size()); }
  bool isEmpty() const { return items_.empty(); }
  // 0-based; throws EListError outside the list.
  PracticeTest& getItem(int index) const;
  // Takes ownership and returns the test now in the list.
  PracticeTest& add(std::unique_ptr<PracticeTest> test);
  // Frees every test and empties the list.
  void clearAll() { items_.clear(); }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

private:
  std::vector<std::unique_ptr<PracticeTest>> items_;
};

// --- the score tables -------------------------------------------------------------------------
struct ScoreCell {
  int32_t testCount = 0;
  float maxGrossTotal = 0.0f;  // never below 0
  float maxEvaluation = 0.0f;  // never below 0
  float sumGrossTotal = 0.0f;
  float sumEvaluation = 0.0f;

  float getAverageEvaluation() const;
  void addTest(const PracticeTest& test);
  // Adds another cell's counts and sums and raises the maxima to its own.
  void gather(const ScoreCell& cell);
};

struct ScoreRow {
  std::array<ScoreCell, ScoreTimeScale::kCount> timeScaleCells{};
  ScoreCell total;
};

// --- the score history ------------------------------------------------------------------------
enum class SaveAtClose { Yes, No };

// One line of the score file that could not be read and was left out.
struct SkippedLine {
  std::size_t lineNo = 0;
  std::string reason;
};

class ScoreHistory {
public:
  using Clock = std::function<DateTime()>;

  // Reads the score file (a missing file is an empty history) and computes the statistics. With
  // SaveAtClose::No the file is never written by the destructor: for tools that only look.
  explicit ScoreHistory(const ConversionTable& table, std::string fileName = getScoreFileName(),
                        SaveAtClose saveAtClose = SaveAtClose::Yes);
  // Writes the history back; a failure is shown to the user and the old file stays.
  ~ScoreHistory();
  ScoreHistory(const ScoreHistory&) = delete;
  ScoreHistory& operator=(const ScoreHistory&) = delete;

  // Statistics over the complete tests; written only by calculate.
  float netLossSum = 0.0f;
  float grossWinRate = 0.0f;
  int32_t grossEvenCount = 0;
  float netWinSum = 0.0f;
  float grossAverageLoss = 0.0f;
  int32_t grossLossCount = 0;
  float grossAverageWin = 0.0f;
  int32_t grossWinCount = 0;
  int32_t testCount = 0;
  float grossLossSum = 0.0f;
  float netTotal = 0.0f;
  float grossWinSum = 0.0f;
  float netWinRate = 0.0f;
  int32_t netEvenCount = 0;
  float netAverageLoss = 0.0f;
  int32_t netLossCount = 0;
  float netAverageWin = 0.0f;
  int32_t netWinCount = 0;
  float grossTotal = 0.0f;
  int32_t answeredCount = 0;
  float grossPayoffRatio = 0.0f;
  float evaluation = 0.0f;
  float grossProfitFactor = 0.0f;
  float netProfitFactor = 0.0f;
  float netPayoffRatio = 0.0f;
  std::array<ScoreRow, Pair::kCount> pairRows{};
  ScoreRow allPairsRow;
  std::array<float, kBarsAfterGroupCount> barsAfterEvaluation{};

  // Evaluates the test, appends it as the current test and recomputes the statistics.
  PracticeTest& addTestResult(std::unique_ptr<PracticeTest> test);
  // The last test, or nullptr for an empty history.
  PracticeTest* getCurrentTestResult() const;
  bool hasUnfinishedTest() const;
  // Recomputes every statistic from the complete tests, evaluating each of them again.
  void calculate();

  // Replaces the history with the file's tests. Lines that cannot be read are left out and
  // reported once; the file as it was is then kept beside it before it is next written.
  void loadFromFile();
  // Replaces the file with the whole history. Throws EInOutError naming the file and the reason;
  // the old file then stays as it was.
  void saveToFile();

  const PracticeTestList& getResults() const { return results_; }
  const std::string& getFileName() const { return fileName_; }
  const ConversionTable& getConversionTable() const { return table_; }
  const std::vector<SkippedLine>& getSkippedLines() const { return skippedLines_; }
  // The name the original file was kept under at the last save, empty when none was needed.
  const std::string& getBackupFileName() const { return backupFileName_; }
  // The clock that dates the kept copy of a damaged file; local time unless replaced.
  void setClock(Clock clock);

private:
  void keepOriginalFile();
  void clearStatistics();

  const ConversionTable& table_;
  std::string fileName_;
  SaveAtClose saveAtClose_;
  PracticeTestList results_;
  std::vector<SkippedLine> skippedLines_;
  bool keepOriginalBeforeSave_ = false;
  std::string backupFileName_;
  Clock clock_;
};

}  // namespace candora
