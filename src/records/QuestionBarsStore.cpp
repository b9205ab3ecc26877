#include "QuestionBarsStore.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "MissingValue.h"
#include "PriceFile.h"

namespace candora {

const HistoricalData& QuestionBarsStore::answerBars(const SessionRecord& session) {
  const int32_t barsAfter = session.barsAfter();
  const Key key{ordinal(session.pair), ordinal(session.timeStep), session.chartStartTime.serial(), barsAfter};
  if (const auto found = known_.find(key); found != known_.end()) return found->second;
  HistoricalData bars;
  bars.load(session.pair, session.timeStep, session.chartStartTime.serial(), kQuestionBars + barsAfter);
  return known_.emplace(key, std::move(bars)).first->second;
}

void QuestionBarsStore::clear() {
  known_.clear();
  series_.clear();
  stamp_ = newChangeStamp();
}

const QuestionBarsStore::Series& QuestionBarsStore::seriesOf(Pair pair, TimeStep step) {
  const std::pair<uint8_t, uint8_t> key{ordinal(pair), ordinal(step)};
  if (const auto found = series_.find(key); found != series_.end()) return found->second;
  Series series;
  const std::string fileName = historicalDataFileName(pair, step);
  std::error_code ec;
  if (std::filesystem::exists(fileName, ec)) {
    try {
      const PriceFileHeader header = readPriceFileHeader(fileName);
      // One slot past the last bar's start: the whole grid the file covers.
      series.bars.loadFile(fileName, header.firstTime, header.lastTime + 1);
      const bool whole = series.bars.count() > 0 && series.bars.timeStep == step;
      series.reading = whole ? Reading::Whole : Reading::PerQuestion;
    } catch (const std::exception&) {
      // A damaged file may still hold the bars of most questions: each is read on its own, and
      // only those the damage reaches are left out of the baselines and counted as skipped, the
      // count the Edge view shows. A message here would come at every calculation of the view.
      series.reading = Reading::PerQuestion;
    }
  }
  return series_.emplace(key, std::move(series)).first->second;
}

std::optional<int32_t> QuestionBarsStore::closeIn(const HistoricalData& bars, int32_t time, TimeStep step) {
  const int32_t start = floorToTimeStep(time, step);
  const auto& records = bars.records();
  const auto at = std::lower_bound(records.begin(), records.end(), start,
                                   [](const HistoricalRecord& r, int32_t t) { return r.time < t; });
  if (at == records.end() || at->time != start || !isValidValue(at->close)) return std::nullopt;
  return at->close;
}

std::optional<QuestionCloses> QuestionBarsStore::closes(const SessionRecord& session) {
  const Series& series = seriesOf(session.pair, session.timeStep);
  if (series.reading == Reading::Missing) return std::nullopt;
  if (series.reading == Reading::PerQuestion) return readQuestionClosesFromPriceFile(session);
  const auto first = closeIn(series.bars, session.chartStartTime.serial(), session.timeStep);
  const auto last = closeIn(series.bars, session.entryTime.serial(), session.timeStep);
  if (!first || !last) return std::nullopt;
  return QuestionCloses{*first, *last};
}

}  // namespace candora
