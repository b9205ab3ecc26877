#include "ScoreHistory.h"

#include <cmath>
#include <filesystem>
#include <utility>

#include "AtomicFile.h"
#include "Numeric.h"
#include "ScoreFile.h"

namespace candora {

namespace {

// The profit of a number of rate units: points × rate factor × the yen factor rounded to single,
// carried in extended precision and rounded to single at the end.
float profitOf(int64_t points, const SessionRecord& session, const ConversionTable& table) {
  // No trade, no profit: an unanswered session needs neither the pair list nor the table.
  if (points == 0) return 0.0f;
  const float yenFactor = static_cast<float>(table.getYenRate(session.pair, session.exitTime.getSerial(), session.exitRate));
  const long double product =
      static_cast<long double>(points) * static_cast<long double>(session.pair.getRateFactor()) * yenFactor;
  return static_cast<float>(product);
}

// Points computed wide so that absurd rates from an edited file cannot overflow.
int64_t grossPointsOf(const SessionRecord& s) {
  switch (s.position.getOrdinal()) {
    case Position::Long: return static_cast<int64_t>(s.exitRate) - s.entryRate;
    case Position::Short: return static_cast<int64_t>(s.entryRate) - s.exitRate;
    default: return 0;
  }
}

int64_t netPointsOf(const SessionRecord& s) {
  const uint8_t p = s.position.getOrdinal();
  const bool traded = p == Position::Long || p == Position::Short;
  return traded ? grossPointsOf(s) - s.pair.getSpread() : 0;
}

// (total + absolute total) / (2 × absolute total): the share of the traded movement that was won.
float evaluationOf(float sum, float absSum) {
  if (!isNonZero(absSum)) return 0.0f;
  return static_cast<float>((static_cast<double>(sum) + absSum) / (static_cast<double>(absSum) * 2.0));
}

float quotientOr(float numerator, float denominator, float otherwise) {
  if (!isNonZero(denominator)) return otherwise;
  return static_cast<float>(static_cast<double>(numerator) / denominator);
}

// Wins over losses as a positive number; the losses are zero or negative.
float factorOf(float wins, float losses) { return std::fabs(quotientOr(wins, losses, kUndividedFactor)); }

// A sum or count shared out over a count, 0 when there is nothing to share it over.
float perCount(double value, int32_t count) { return count == 0 ? 0.0f : static_cast<float>(value / count); }

}  // namespace

// --- display forms ----------------------------------------------------------------------------
int64_t moneyToDisplay(float profit) { return roundHalfEven(static_cast<double>(profit) * 1000.0); }

int64_t ratioToDisplay(float value) { return roundHalfEven(static_cast<double>(value) * 100.0); }

std::string moneyToString(float profit, bool withYen) {
  std::string text = std::to_string(moneyToDisplay(profit));
  if (withYen) text += "円";
  return text;
}

bool isWinProfit(float profit) { return isNonZero(profit) && profit > 0.0f; }
bool isLossProfit(float profit) { return isNonZero(profit) && profit < 0.0f; }
bool isEvenProfit(float profit) { return !isNonZero(profit); }

// --- SessionRecord ---------------------------------------------------------------------------
int32_t SessionRecord::getBarsAfter() const { return sessionNoToBarsAfter(sessionNo); }

bool SessionRecord::isAnswered() const { return position.getOrdinal() != Position::Undefined; }

int32_t SessionRecord::getGrossPoints() const { return static_cast<int32_t>(grossPointsOf(*this)); }

int32_t SessionRecord::getNetPoints() const { return static_cast<int32_t>(netPointsOf(*this)); }

float SessionRecord::getGrossProfit(const ConversionTable& table) const {
  return profitOf(grossPointsOf(*this), *this, table);
}

float SessionRecord::getNetProfit(const ConversionTable& table) const {
  return profitOf(netPointsOf(*this), *this, table);
}

bool SessionRecord::isGrossWin(const ConversionTable& table) const { return isWinProfit(getGrossProfit(table)); }
bool SessionRecord::isGrossLoss(const ConversionTable& table) const { return isLossProfit(getGrossProfit(table)); }
bool SessionRecord::isGrossEven(const ConversionTable& table) const { return isEvenProfit(getGrossProfit(table)); }
bool SessionRecord::isNetWin(const ConversionTable& table) const { return isWinProfit(getNetProfit(table)); }
bool SessionRecord::isNetLoss(const ConversionTable& table) const { return isLossProfit(getNetProfit(table)); }
bool SessionRecord::isNetEven(const ConversionTable& table) const { return isEvenProfit(getNetProfit(table)); }

std::string SessionRecord::getEntryRateString() const { return pair.rateToString(entryRate); }

std::string SessionRecord::getExitRateString() const { return pair.rateToString(exitRate); }

// --- PracticeTest ------------------------------------------------------------------------------
PracticeTest::PracticeTest() {
  for (int k = 1; k <= kSessionCount; ++k) sessions[static_cast<std::size_t>(k - 1)].sessionNo = k;
}

SessionRecord& PracticeTest::getSession(int sessionNo) {
  return const_cast<SessionRecord&>(std::as_const(*this).getSession(sessionNo));
}

const SessionRecord& PracticeTest::getSession(int sessionNo) const {
  if (sessionNo < 1 || sessionNo > kSessionCount)
    throw EListError("Session " + std::to_string(sessionNo) + " is outside the test's sessions 1 to 20");
  return sessions[static_cast<std::size_t>(sessionNo - 1)];
}

int32_t PracticeTest::getAnsweredCount() const {
  int32_t answered = 0;
  for (int k = 1; k <= kSessionCount; ++k)
    if (sessions[static_cast<std::size_t>(k - 1)].isAnswered()) answered = k;
  return answered;
}

bool PracticeTest::isComplete() const { return getAnsweredCount() == kSessionCount; }

void PracticeTest::calculate(const ConversionTable& table) {
  const int32_t answered = getAnsweredCount();
  grossTotal = grossAbsTotal = grossWinSum = grossLossSum = 0.0f;
  netTotal = netWinSum = netLossSum = 0.0f;
  grossWinCount = grossLossCount = grossEvenCount = 0;
  netWinCount = netLossCount = netEvenCount = 0;
  std::array<float, kBarsAfterGroupCount> groupAbsSums{}, groupSums{};

  for (int k = 1; k <= answered; ++k) {
    const SessionRecord& s = sessions[static_cast<std::size_t>(k - 1)];
    const float g = s.getGrossProfit(table);
    const float n = s.getNetProfit(table);

    grossTotal += g;
    if (isWinProfit(g)) {
      ++grossWinCount;
      grossWinSum += g;
    } else if (isLossProfit(g)) {
      ++grossLossCount;
      grossLossSum += g;
    } else {
      ++grossEvenCount;
    }

    netTotal += n;
    if (isWinProfit(n)) {
      ++netWinCount;
      netWinSum += n;
    } else if (isLossProfit(n)) {
      ++netLossCount;
      netLossSum += n;
    } else {
      ++netEvenCount;
    }

    grossAbsTotal += std::fabs(g);
    const auto group = static_cast<std::size_t>(sessionNoToGroup(k));
    groupAbsSums[group] += std::fabs(g);
    groupSums[group] += g;
  }

  evaluation = evaluationOf(grossTotal, grossAbsTotal);
  for (std::size_t k = 0; k < barsAfterEvaluation.size(); ++k)
    barsAfterEvaluation[k] = evaluationOf(groupSums[k], groupAbsSums[k]);

  grossWinRate = perCount(grossWinCount, answered);
  grossAverage = perCount(grossTotal, answered);
  grossProfitFactor = factorOf(grossWinSum, grossLossSum);
  isGrossPlus = isWinProfit(grossTotal);
  isGrossMinus = isLossProfit(grossTotal);
  isGrossEven = isEvenProfit(grossTotal);

  netWinRate = perCount(netWinCount, answered);
  netAverage = perCount(netTotal, answered);
  netProfitFactor = factorOf(netWinSum, netLossSum);
  isNetPlus = isWinProfit(netTotal);
  isNetMinus = isLossProfit(netTotal);
  isNetEven = isEvenProfit(netTotal);
}

// --- PracticeTestList ------------------------------------------------------------------------------
PracticeTest& PracticeTestList::getItem(int index) const {
  if (index < 0 || index >= getCount())
    throw EListError("Test " + std::to_string(index) + " is outside the history of " + std::to_string(getCount()) +
                     " tests");
  return *items_[static_cast<std::size_t>(index)];
}

PracticeTest& PracticeTestList::add(std::unique_ptr<PracticeTest> test) {
  if (!test) throw EListError("No test to add to the history");
  items_.push_back(std::move(test));
  return *items_.back();
}

// --- ScoreCell -------------------------------------------------------------------------------
float ScoreCell::getAverageEvaluation() const { return perCount(sumEvaluation, testCount); }

void ScoreCell::addTest(const PracticeTest& test) {
  ++testCount;
  sumGrossTotal += test.grossTotal;
  sumEvaluation += test.evaluation;
  if (test.grossTotal > maxGrossTotal) maxGrossTotal = test.grossTotal;
  if (test.evaluation > maxEvaluation) maxEvaluation = test.evaluation;
}

void ScoreCell::gather(const ScoreCell& cell) {
  testCount += cell.testCount;
  sumGrossTotal += cell.sumGrossTotal;
  sumEvaluation += cell.sumEvaluation;
  if (cell.maxGrossTotal > maxGrossTotal) maxGrossTotal = cell.maxGrossTotal;
  if (cell.maxEvaluation > maxEvaluation) maxEvaluation = cell.maxEvaluation;
}

// --- ScoreHistory -----------------------------------------------------------------------------
ScoreHistory::ScoreHistory(const ConversionTable& table, std::string fileName, SaveAtClose saveAtClose)
    : table_(table), fileName_(std::move(fileName)), saveAtClose_(saveAtClose), clock_(currentDateTime) {
  loadFromFile();
  calculate();
}

ScoreHistory::~ScoreHistory() {
  if (saveAtClose_ == SaveAtClose::No) return;
  try {
    saveToFile();
  } catch (const std::exception& e) {
    showErrorMessage(std::string("The score history could not be saved. ") + e.what());
  }
}

void ScoreHistory::setClock(Clock clock) { clock_ = clock ? std::move(clock) : Clock(currentDateTime); }

PracticeTest& ScoreHistory::addTestResult(std::unique_ptr<PracticeTest> test) {
  if (!test) throw EListError("No test to add to the score history");
  test->calculate(table_);
  PracticeTest& added = results_.add(std::move(test));
  calculate();
  return added;
}

PracticeTest* ScoreHistory::getCurrentTestResult() const {
  return results_.isEmpty() ? nullptr : &results_.getItem(results_.getCount() - 1);
}

bool ScoreHistory::hasUnfinishedTest() const {
  const PracticeTest* current = getCurrentTestResult();
  return current != nullptr && !current->isComplete();
}

void ScoreHistory::clearStatistics() {
  netLossSum = grossWinRate = netWinSum = grossAverageLoss = grossAverageWin = 0.0f;
  grossLossSum = netTotal = grossWinSum = netWinRate = netAverageLoss = netAverageWin = 0.0f;
  grossTotal = grossPayoffRatio = evaluation = grossProfitFactor = netProfitFactor = netPayoffRatio = 0.0f;
  grossEvenCount = grossLossCount = grossWinCount = testCount = 0;
  netEvenCount = netLossCount = netWinCount = answeredCount = 0;
  pairRows = {};
  allPairsRow = {};
  barsAfterEvaluation = {};
}

void ScoreHistory::calculate() {
  clearStatistics();
  float absSum = 0.0f;
  std::array<float, kBarsAfterGroupCount> barsSum{};

  for (const auto& item : results_) {
    PracticeTest& test = *item;
    if (!test.isComplete()) continue;
    test.calculate(table_);

    const auto p = static_cast<std::size_t>(test.pair.getOrdinal());
    const auto s = static_cast<std::size_t>(scoreTimeScaleOfTimeStep(test.timeStep.getOrdinal()));
    // A pair outside the tables cannot be stored or read back, so it has no cell to fall in.
    if (p < pairRows.size()) pairRows[p].timeScaleCells[s].addTest(test);

    ++testCount;
    answeredCount += test.getAnsweredCount();
    grossTotal += test.grossTotal;
    grossWinSum += test.grossWinSum;
    grossLossSum += test.grossLossSum;
    grossWinCount += test.grossWinCount;
    grossLossCount += test.grossLossCount;
    grossEvenCount += test.grossEvenCount;
    netTotal += test.netTotal;
    netWinSum += test.netWinSum;
    netLossSum += test.netLossSum;
    netWinCount += test.netWinCount;
    netLossCount += test.netLossCount;
    netEvenCount += test.netEvenCount;
    absSum += test.grossAbsTotal;
    for (std::size_t k = 0; k < barsSum.size(); ++k) barsSum[k] += test.barsAfterEvaluation[k];
  }

  for (ScoreRow& row : pairRows)
    for (const ScoreCell& cell : row.timeScaleCells) row.total.gather(cell);
  for (std::size_t s = 0; s < allPairsRow.timeScaleCells.size(); ++s)
    for (const ScoreRow& row : pairRows) allPairsRow.timeScaleCells[s].gather(row.timeScaleCells[s]);

  for (std::size_t k = 0; k < barsSum.size(); ++k) barsAfterEvaluation[k] = perCount(barsSum[k], testCount);

  grossAverageWin = perCount(grossWinSum, grossWinCount);
  netAverageWin = perCount(netWinSum, netWinCount);
  grossAverageLoss = perCount(grossLossSum, grossLossCount);
  netAverageLoss = perCount(netLossSum, netLossCount);

  grossProfitFactor = factorOf(grossWinSum, grossLossSum);
  netProfitFactor = factorOf(netWinSum, netLossSum);
  grossPayoffRatio = factorOf(grossAverageWin, grossAverageLoss);
  netPayoffRatio = factorOf(netAverageWin, netAverageLoss);

  evaluation = quotientOr(grossWinSum, absSum, 0.0f);
  grossWinRate = perCount(grossWinCount, answeredCount);
  netWinRate = perCount(netWinCount, answeredCount);
}

void ScoreHistory::loadFromFile() {
  skippedLines_.clear();
  keepOriginalBeforeSave_ = false;
  std::error_code ec;
  // A folder that cannot be looked into is left to the reader below, which names the reason.
  if (!std::filesystem::exists(fileName_, ec) && !ec) return;
  ScoreFileContent content;
  try {
    content = readScoreFile(fileName_);
  } catch (const EInOutError& e) {
    // Starting empty must never let the next save overwrite tests that could not be read.
    results_.clearAll();
    keepOriginalBeforeSave_ = true;
    showErrorMessage(std::string(e.what()) + ". The score history starts empty; the file is kept as it is.");
    return;
  }
  results_ = std::move(content.results);
  skippedLines_ = std::move(content.skippedLines);
  if (!skippedLines_.empty()) {
    keepOriginalBeforeSave_ = true;
    std::string text = describeSkippedLines(fileName_, skippedLines_);
    if (saveAtClose_ == SaveAtClose::Yes)
      text += "\nThe file as it is now is kept beside it as \"" +
              std::filesystem::path(fileName_).filename().string() +
              ".bak-<date>-<time>\" before the history is saved again.";
    showErrorMessage(text);
  }
}

void ScoreHistory::keepOriginalFile() {
  std::error_code ec;
  if (!std::filesystem::exists(fileName_, ec)) return;
  std::string backup = backupFileNameFor(fileName_, clock_());
  const std::string stem = backup;
  for (int n = 2; std::filesystem::exists(backup, ec); ++n) backup = stem + "-" + std::to_string(n);
  std::filesystem::copy_file(fileName_, backup, ec);
  if (ec)
    throw EInOutError("Cannot keep a copy of \"" + fileName_ + "\" as \"" + backup + "\" before replacing it: " +
                      ec.message());
  backupFileName_ = backup;
}

void ScoreHistory::saveToFile() {
  const std::filesystem::path folder = std::filesystem::path(fileName_).parent_path();
  std::error_code ec;
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec) throw EInOutError("Cannot write \"" + fileName_ + "\": cannot create its folder: " + ec.message());
  if (keepOriginalBeforeSave_) keepOriginalFile();
  writeFileAtomically(fileName_, formatScoreFile(results_));
  keepOriginalBeforeSave_ = false;
}

}  // namespace candora
