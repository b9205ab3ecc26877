/*
 * Computes and keeps the score history: each session's points and yen profit, each test's gross
 * and net tallies and evaluations, and the history-wide totals and per-pair score tables.
 * TSessionRecord turns rates into points and, through the conversion table, into profit.
 * TTestResult::calculate sums its sessions, and TNivraResult::calculate recomputes every complete
 * test and rebuilds all history statistics from zero. TNivraResult loads its file when constructed
 * and, unless told not to, saves it when destroyed, first copying the old file aside when it could
 * not be read in full. Tests are added through addTestResult so the statistics follow each
 * addition.
 */
#include "untTotalResult.h"

#include <cmath>
#include <filesystem>
#include <utility>

#include "untAtomicFile.h"
#include "untMyMath.h"
#include "untScoreFile.h"

namespace candora {

namespace {

// The profit of a number of rate units: points × rate factor × the yen factor rounded to single,
// carried in extended precision and rounded to single at the end.
float profitOf(int64_t points, const TSessionRecord& session, const TConversionTable& table) {
  // No trade, no profit: an unanswered session needs neither the pair list nor the table.
  if (points == 0) return 0.0f;
  // The yen factor is looked up on every call from the session's pair, exit time and exit rate,
  // and rounded to single before it enters the extended product.
  const float yenFactor = static_cast<float>(table.getYenRate(session.pair, session.exitTime.getSerial(), session.exitRate));
  const long double product =
      static_cast<long double>(points) * static_cast<long double>(session.pair.getRateFactor()) * yenFactor;
  return static_cast<float>(product);
}

// Points computed wide so that absurd rates from an edited file cannot overflow.
int64_t grossPointsOf(const TSessionRecord& s) {
  // Long wins the rise and Short the fall: entry 15000 and exit 15020 give 20 for Long and -20 for
  // Short; every other position gives 0.
  switch (s.position.getOrdinal()) {
    case TPosition::Long: return static_cast<int64_t>(s.exitRate) - s.entryRate;
    case TPosition::Short: return static_cast<int64_t>(s.entryRate) - s.exitRate;
    default: return 0;
  }
}

int64_t netPointsOf(const TSessionRecord& s) {
  const uint8_t p = s.position.getOrdinal();
  // Only a trade pays the spread: with a spread of 3, the session above nets 17 for Long and -23
  // for Short, while Stay and Undefined stay at 0.
  const bool traded = p == TPosition::Long || p == TPosition::Short;
  return traded ? grossPointsOf(s) - s.pair.getSpread() : 0;
}

// (total + absolute total) / (2 × absolute total): the share of the traded movement that was won.
float evaluationOf(float sum, float absSum) {
  // When there is no traded movement (every profit even), the result is 0 rather than a division
  // by zero.
  if (!isNonZero(absSum)) return 0.0f;
  // Total is wins plus losses and the absolute total is wins minus losses, so this is the win sum
  // over the absolute total: wins 40 and losses -10 give (30 + 50) / 100 = 0.8.
  return static_cast<float>((static_cast<double>(sum) + absSum) / (static_cast<double>(absSum) * 2.0));
}

float quotientOr(float numerator, float denominator, float otherwise) {
  if (!isNonZero(denominator)) return otherwise;
  // Divided in double, then rounded to single.
  return static_cast<float>(static_cast<double>(numerator) / denominator);
}

// Wins over losses as a positive number; the losses are zero or negative.
float factorOf(float wins, float losses) { return std::fabs(quotientOr(wins, losses, kUndividedFactor)); }

// A sum or count shared out over a count, 0 when there is nothing to share it over.
float perCount(double value, int32_t count) { return count == 0 ? 0.0f : static_cast<float>(value / count); }

}  // namespace

// --- display forms ----------------------------------------------------------------------------
int64_t moneyToDisplay(float profit) { return roundHalfEven(static_cast<double>(profit) * 1000.0); }

// Half to even: 0.125 gives 12.5, which rounds to 12.
int64_t ratioToDisplay(float value) { return roundHalfEven(static_cast<double>(value) * 100.0); }

std::string moneyToString(float profit, bool withYen) {
  // The profit times 1000, rounded half to even: 1.5 gives "1500", or "1500円" with the yen sign.
  std::string text = std::to_string(moneyToDisplay(profit));
  if (withYen) text += "円";
  return text;
}

// A profit within isNonZero's tolerance is even, never a win or a loss, so exactly one of these
// three holds.
bool isWinProfit(float profit) { return isNonZero(profit) && profit > 0.0f; }
bool isLossProfit(float profit) { return isNonZero(profit) && profit < 0.0f; }
bool isEvenProfit(float profit) { return !isNonZero(profit); }

// --- TSessionRecord ---------------------------------------------------------------------------
int32_t TSessionRecord::getBarsAfter() const { return sessionNoToBarsAfter(sessionNo); }

// Stay counts as answered; only Undefined does not.
bool TSessionRecord::getIsAnswered() const { return position.getOrdinal() != TPosition::Undefined; }

// Worked out in 64 bits, then narrowed to int32.
int32_t TSessionRecord::getGrossPoints() const { return static_cast<int32_t>(grossPointsOf(*this)); }

int32_t TSessionRecord::getNetPoints() const { return static_cast<int32_t>(netPointsOf(*this)); }

float TSessionRecord::getGrossProfit(const TConversionTable& table) const {
  return profitOf(grossPointsOf(*this), *this, table);
}

float TSessionRecord::getNetProfit(const TConversionTable& table) const {
  return profitOf(netPointsOf(*this), *this, table);
}

bool TSessionRecord::getIsGrossWin(const TConversionTable& table) const { return isWinProfit(getGrossProfit(table)); }
bool TSessionRecord::getIsGrossLoss(const TConversionTable& table) const { return isLossProfit(getGrossProfit(table)); }
bool TSessionRecord::getIsGrossEven(const TConversionTable& table) const { return isEvenProfit(getGrossProfit(table)); }
bool TSessionRecord::getIsNetWin(const TConversionTable& table) const { return isWinProfit(getNetProfit(table)); }
bool TSessionRecord::getIsNetLoss(const TConversionTable& table) const { return isLossProfit(getNetProfit(table)); }
bool TSessionRecord::getIsNetEven(const TConversionTable& table) const { return isEvenProfit(getNetProfit(table)); }

std::string TSessionRecord::getEntryRateString() const { return pair.rateToString(entryRate); }

std::string TSessionRecord::getExitRateString() const { return pair.rateToString(exitRate); }

// --- TTestResult ------------------------------------------------------------------------------
TTestResult::TTestResult() {
  // Session k sits at index k - 1 and carries k as its number.
  for (int k = 1; k <= kSessionCount; ++k) sessions[static_cast<std::size_t>(k - 1)].sessionNo = k;
}

TSessionRecord& TTestResult::getSession(int sessionNo) {
  // Reuses the const overload's range check; the cast removes only the const that as_const added.
  return const_cast<TSessionRecord&>(std::as_const(*this).getSession(sessionNo));
}

const TSessionRecord& TTestResult::getSession(int sessionNo) const {
  // Any number outside 1 to kSessionCount throws EListError.
  if (sessionNo < 1 || sessionNo > kSessionCount)
    throw EListError("Session " + std::to_string(sessionNo) + " is outside the test's sessions 1 to 20");
  return sessions[static_cast<std::size_t>(sessionNo - 1)];
}

int32_t TTestResult::getAnsweredCount() const {
  int32_t answered = 0;
  for (int k = 1; k <= kSessionCount; ++k)
    if (sessions[static_cast<std::size_t>(k - 1)].getIsAnswered()) answered = k;
  return answered;
}

// Complete once the last session, kSessionCount, is answered.
bool TTestResult::getIsComplete() const { return getAnsweredCount() == kSessionCount; }

void TTestResult::calculate(const TConversionTable& table) {
  const int32_t answered = getAnsweredCount();
  // Every sum and count is reset first, so calling calculate again gives the same figures instead
  // of doubling them.
  grossTotal = grossAbsTotal = grossWinSum = grossLossSum = 0.0f;
  netTotal = netWinSum = netLossSum = 0.0f;
  grossWinCount = grossLossCount = grossEvenCount = 0;
  netWinCount = netLossCount = netEvenCount = 0;
  std::array<float, kBarsAfterGroupCount> groupAbsSums{}, groupSums{};

  for (int k = 1; k <= answered; ++k) {
    const TSessionRecord& s = sessions[static_cast<std::size_t>(k - 1)];
    // Each call looks the yen factor up in the table again.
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

    // The absolute gross profit feeds the evaluation, for the whole test and for the session group
    // that sessionNoToGroup picks.
    grossAbsTotal += std::fabs(g);
    const auto group = static_cast<std::size_t>(sessionNoToGroup(k));
    groupAbsSums[group] += std::fabs(g);
    groupSums[group] += g;
  }

  // Each group is judged with the same formula; a group with no traded movement gets 0.
  evaluation = evaluationOf(grossTotal, grossAbsTotal);
  for (std::size_t k = 0; k < barsAfterEvaluation.size(); ++k)
    barsAfterEvaluation[k] = evaluationOf(groupSums[k], groupAbsSums[k]);

  // Shared over the last answered session number; with no answer they are 0.
  grossWinRate = perCount(grossWinCount, answered);
  grossAverage = perCount(grossTotal, answered);
  // With a loss sum within the zero tolerance, the factor is kUndividedFactor.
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

// --- TResultList ------------------------------------------------------------------------------
TTestResult& TResultList::getItem(int index) const {
  // Valid indices run from 0 to getCount() - 1; any other index throws EListError.
  if (index < 0 || index >= getCount())
    throw EListError("Test " + std::to_string(index) + " is outside the history of " + std::to_string(getCount()) +
                     " tests");
  return *items_[static_cast<std::size_t>(index)];
}

TTestResult& TResultList::add(std::unique_ptr<TTestResult> test) {
  // A null test throws. Otherwise ownership moves into the list, and the returned reference stays
  // valid as the vector grows because each test lives in its own heap object.
  if (!test) throw EListError("No test to add to the history");
  items_.push_back(std::move(test));
  return *items_.back();
}

// --- TScoreCell -------------------------------------------------------------------------------
float TScoreCell::getAverageEvaluation() const { return perCount(sumEvaluation, testCount); }

void TScoreCell::addTest(const TTestResult& test) {
  ++testCount;
  sumGrossTotal += test.grossTotal;
  sumEvaluation += test.evaluation;
  // The maxima start at 0, so a test with a negative total or evaluation never raises them.
  if (test.grossTotal > maxGrossTotal) maxGrossTotal = test.grossTotal;
  if (test.evaluation > maxEvaluation) maxEvaluation = test.evaluation;
}

void TScoreCell::gather(const TScoreCell& cell) {
  testCount += cell.testCount;
  sumGrossTotal += cell.sumGrossTotal;
  sumEvaluation += cell.sumEvaluation;
  // Counts and sums add up, while each maximum takes the larger of the two cells.
  if (cell.maxGrossTotal > maxGrossTotal) maxGrossTotal = cell.maxGrossTotal;
  if (cell.maxEvaluation > maxEvaluation) maxEvaluation = cell.maxEvaluation;
}

// --- TNivraResult -----------------------------------------------------------------------------
TNivraResult::TNivraResult(const TConversionTable& table, std::string fileName, TSaveAtClose saveAtClose)
    : table_(table), fileName_(std::move(fileName)), saveAtClose_(saveAtClose), clock_(currentDateTime) {
  // Loading comes before calculate so the statistics are ready once construction ends.
  loadFromFile();
  calculate();
}

TNivraResult::~TNivraResult() {
  if (saveAtClose_ == TSaveAtClose::No) return;
  // A destructor must not throw, so a failed save only shows a message.
  try {
    saveToFile();
  } catch (const std::exception& e) {
    showErrorMessage(std::string("The score history could not be saved. ") + e.what());
  }
}

// An empty clock falls back to currentDateTime.
void TNivraResult::setClock(Clock clock) { clock_ = clock ? std::move(clock) : Clock(currentDateTime); }

TTestResult& TNivraResult::addTestResult(std::unique_ptr<TTestResult> test) {
  if (!test) throw EListError("No test to add to the score history");
  // The new test is calculated before it joins the list, then the whole history is recalculated,
  // which recomputes every complete test once more.
  test->calculate(table_);
  TTestResult& added = results_.add(std::move(test));
  calculate();
  return added;
}

TTestResult* TNivraResult::getCurrentTestResult() const {
  // The last test is the current one; an empty history gives nullptr.
  return results_.isEmpty() ? nullptr : &results_.getItem(results_.getCount() - 1);
}

bool TNivraResult::getHasUnfinishedTest() const {
  const TTestResult* current = getCurrentTestResult();
  // Only the last test can be unfinished; earlier ones are not checked.
  return current != nullptr && !current->getIsComplete();
}

void TNivraResult::clearStatistics() {
  // Every history figure is cleared, tables and bars-after evaluations included, because calculate
  // only adds to them.
  netLossSum = grossWinRate = netWinSum = grossAverageLoss = grossAverageWin = 0.0f;
  grossLossSum = netTotal = grossWinSum = netWinRate = netAverageLoss = netAverageWin = 0.0f;
  grossTotal = grossPayoffRatio = evaluation = grossProfitFactor = netProfitFactor = netPayoffRatio = 0.0f;
  grossEvenCount = grossLossCount = grossWinCount = testCount = 0;
  netEvenCount = netLossCount = netWinCount = answeredCount = 0;
  pairRows = {};
  allPairsRow = {};
  barsAfterEvaluation = {};
}

void TNivraResult::calculate() {
  clearStatistics();
  float absSum = 0.0f;
  std::array<float, kBarsAfterGroupCount> barsSum{};

  for (const auto& item : results_) {
    TTestResult& test = *item;
    // Incomplete tests are skipped, so no history figure or table counts them.
    if (!test.getIsComplete()) continue;
    test.calculate(table_);

    const auto p = static_cast<std::size_t>(test.pair.getOrdinal());
    const auto s = static_cast<std::size_t>(timeStepSerialToNivraTimeStepSerial(test.timeStep.getOrdinal()));
    // A pair outside the tables cannot be stored or read back, so it has no cell to fall in.
    if (p < pairRows.size()) pairRows[p].timeScaleCells[s].addTest(test);

    ++testCount;
    // For a complete test this adds kSessionCount, because its last session is answered.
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
    // The gross absolute totals are summed for the history's evaluation below.
    absSum += test.grossAbsTotal;
    // Each test's per-group evaluations are summed here and averaged over tests later, so every
    // test weighs the same whatever its movement.
    for (std::size_t k = 0; k < barsSum.size(); ++k) barsSum[k] += test.barsAfterEvaluation[k];
  }

  // Row totals are gathered only after every test has been added to its cell.
  for (TScoreRow& row : pairRows)
    for (const TScoreCell& cell : row.timeScaleCells) row.total.gather(cell);
  // The all-pairs row adds up each time scale's cells over every pair.
  for (std::size_t s = 0; s < allPairsRow.timeScaleCells.size(); ++s)
    for (const TScoreRow& row : pairRows) allPairsRow.timeScaleCells[s].gather(row.timeScaleCells[s]);

  for (std::size_t k = 0; k < barsSum.size(); ++k) barsAfterEvaluation[k] = perCount(barsSum[k], testCount);

  grossAverageWin = perCount(grossWinSum, grossWinCount);
  netAverageWin = perCount(netWinSum, netWinCount);
  // Average losses come out zero or negative, like the loss sums.
  grossAverageLoss = perCount(grossLossSum, grossLossCount);
  netAverageLoss = perCount(netLossSum, netLossCount);

  grossProfitFactor = factorOf(grossWinSum, grossLossSum);
  netProfitFactor = factorOf(netWinSum, netLossSum);
  // The payoff ratios read the averages set just above, so they must follow them.
  grossPayoffRatio = factorOf(grossAverageWin, grossAverageLoss);
  netPayoffRatio = factorOf(netAverageWin, netAverageLoss);

  // This is the share of the movement won, the same as evaluationOf on the totals, since (total +
  // absolute total) / 2 is the win sum; with no movement it is 0.
  evaluation = quotientOr(grossWinSum, absSum, 0.0f);
  // Shared over answered sessions, evens and Stays included.
  grossWinRate = perCount(grossWinCount, answeredCount);
  netWinRate = perCount(netWinCount, answeredCount);
}

void TNivraResult::loadFromFile() {
  skippedLines_.clear();
  // Resetting these keeps an earlier load's skipped lines and backup flag from carrying over.
  keepOriginalBeforeSave_ = false;
  std::error_code ec;
  // A folder that cannot be looked into is left to the reader below, which names the reason.
  if (!std::filesystem::exists(fileName_, ec) && !ec) return;
  TScoreFileContent content;
  try {
    content = readScoreFile(fileName_);
  } catch (const EInOutError& e) {
    // Starting empty must never let the next save overwrite tests that could not be read.
    results_.clearAll();
    keepOriginalBeforeSave_ = true;
    showErrorMessage(std::string(e.what()) + ". The score history starts empty; the file is kept as it is.");
    return;
  }
  // Lines that could not be read are left out of the history, so the file as it stands is kept
  // before saving.
  results_ = std::move(content.results);
  skippedLines_ = std::move(content.skippedLines);
  if (!skippedLines_.empty()) {
    keepOriginalBeforeSave_ = true;
    std::string text = describeSkippedLines(fileName_, skippedLines_);
    // The backup is mentioned only when the history will be saved at close.
    if (saveAtClose_ == TSaveAtClose::Yes)
      text += "\nThe file as it is now is kept beside it as \"" +
              std::filesystem::path(fileName_).filename().string() +
              ".bak-<date>-<time>\" before the history is saved again.";
    showErrorMessage(text);
  }
}

void TNivraResult::keepOriginalFile() {
  std::error_code ec;
  // With no file, there is nothing to keep.
  if (!std::filesystem::exists(fileName_, ec)) return;
  std::string backup = backupFileNameFor(fileName_, clock_());
  const std::string stem = backup;
  // When a backup name is taken, -2, -3 and so on are tried until a free one turns up, so earlier
  // copies are never overwritten.
  for (int n = 2; std::filesystem::exists(backup, ec); ++n) backup = stem + "-" + std::to_string(n);
  std::filesystem::copy_file(fileName_, backup, ec);
  // A failed copy throws, so saveToFile stops before it writes and the file stays as it was.
  if (ec)
    throw EInOutError("Cannot keep a copy of \"" + fileName_ + "\" as \"" + backup + "\" before replacing it: " +
                      ec.message());
  backupFileName_ = backup;
}

void TNivraResult::saveToFile() {
  const std::filesystem::path folder = std::filesystem::path(fileName_).parent_path();
  std::error_code ec;
  // The folder is created first; failing to create it throws before any copy or write.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec) throw EInOutError("Cannot write \"" + fileName_ + "\": cannot create its folder: " + ec.message());
  // The backup is made before the file is replaced.
  if (keepOriginalBeforeSave_) keepOriginalFile();
  writeFileAtomically(fileName_, formatScoreFile(results_));
  // The flag is cleared only after the write succeeds, so a failed save tries the backup again
  // next time.
  keepOriginalBeforeSave_ = false;
}

}  // namespace candora
