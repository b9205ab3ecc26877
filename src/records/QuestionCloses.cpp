// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionCloses.h"

#include <exception>

#include "Mirror.h"
#include "MissingValue.h"
#include "PriceSeries.h"
#include "SlotWindow.h"

namespace candora {

namespace {

// The close of the bar that starts at `time`'s bar among bars read from the question's first on.
std::optional<int32_t> closeAt(const HistoricalData& bars, int32_t time) {
  const int32_t start = floorToTimeStep(time, bars.timeStep);
  for (const HistoricalRecord& bar : bars.records())
    if (bar.time == start) return isValidValue(bar.close) ? std::optional<int32_t>(bar.close) : std::nullopt;
  return std::nullopt;
}

Position oppositeOf(Position position) {
  switch (position) {
    case Position::Long: return Position::Short;
    case Position::Short: return Position::Long;
    default: return position;
  }
}

}  // namespace

bool holdsAskedRates(const HistoricalData& bars, const SessionRecord& session) {
  return closeAt(bars, session.entryTime.serial()) == session.entryRate &&
         closeAt(bars, session.exitTime.serial()) == session.marketExitRate();
}

HistoricalData loadAskedBars(const SessionRecord& session) {
  const int32_t count = kQuestionBarCount + session.barsAfter();
  HistoricalData merged;
  merged.load(session.pair, session.timeStep, session.chartStartTime.serial(), count);
  if (holdsAskedRates(merged, session)) return merged;
  const std::vector<std::string> layers = priceLayerFiles(session.pair, session.timeStep);
  if (layers.size() < 2) return merged;
  const int32_t start = floorToTimeStep(session.chartStartTime.serial(), session.timeStep);
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    HistoricalData bars;
    try {
      bars.loadFile(*layer, start, windowEndTime(start, session.timeStep, count));
    } catch (const std::exception&) {
      continue;  // the merged bars, read above, already named what is wrong with it
    }
    if (holdsAskedRates(bars, session)) return bars;
  }
  return merged;
}

std::optional<QuestionCloses> readQuestionClosesFromPriceFile(const SessionRecord& session) {
  try {
    HistoricalData bars;
    try {
      bars = loadAskedBars(session);
    } catch (const std::exception&) {
      // A file cut short past the question's first bars may still hold the two closes.
      HistoricalData first, last;
      first.load(session.pair, session.timeStep, session.chartStartTime.serial(), 1);
      last.load(session.pair, session.timeStep, session.entryTime.serial(), 1);
      if (first.count() != 1 || last.count() != 1 || !isValidValue(first.at(0).close) ||
          !isValidValue(last.at(0).close))
        return std::nullopt;
      return asShown(QuestionCloses{first.at(0).close, last.at(0).close}, session);
    }
    const auto first = closeAt(bars, session.chartStartTime.serial());
    const auto last = closeAt(bars, session.entryTime.serial());
    if (!first || !last) return std::nullopt;
    return asShown(QuestionCloses{*first, *last}, session);
  } catch (const std::exception&) {
    // A missing or damaged price file only leaves this question out of the rule baselines, which
    // count it as skipped for the Edge view to show; a message for each such question would
    // repeat itself at every calculation.
    return std::nullopt;
  }
}

QuestionCloses asShown(const QuestionCloses& closes, const SessionRecord& session) {
  if (!session.mirrored) return closes;
  return {reflectPrice(closes.first, closes.last), closes.last};
}

Position momentumPosition(const QuestionCloses& closes) {
  if (closes.last > closes.first) return Position::Long;
  if (closes.last < closes.first) return Position::Short;
  return Position::Stay;
}

Position contrarianPosition(const QuestionCloses& closes) { return oppositeOf(momentumPosition(closes)); }

std::optional<QuestionCloses> QuestionClosesCache::read(const SessionRecord& session) {
  const Key key{ordinal(session.pair), ordinal(session.timeStep), session.chartStartTime.serial(),
                session.entryTime.serial(), session.mirrored};
  const auto found = known_.find(key);
  if (found != known_.end()) return found->second;
  return known_.emplace(key, reader_(session)).first->second;
}

}  // namespace candora
