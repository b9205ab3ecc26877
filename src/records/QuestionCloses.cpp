#include "QuestionCloses.h"

#include <exception>

#include "HistoricalData.h"
#include "MissingValue.h"

namespace candora {

namespace {

std::optional<int32_t> closeAt(Pair pair, TimeStep step, int32_t time) {
  HistoricalData bars;
  bars.load(pair, step, time, 1);
  if (bars.count() != 1 || !isValidValue(bars.at(0).close)) return std::nullopt;
  return bars.at(0).close;
}

Position oppositeOf(Position position) {
  switch (position) {
    case Position::Long: return Position::Short;
    case Position::Short: return Position::Long;
    default: return position;
  }
}

}  // namespace

std::optional<QuestionCloses> readQuestionClosesFromPriceFile(const SessionRecord& session) {
  try {
    const auto first = closeAt(session.pair, session.timeStep, session.chartStartTime.serial());
    const auto last = closeAt(session.pair, session.timeStep, session.entryTime.serial());
    if (!first || !last) return std::nullopt;
    return QuestionCloses{*first, *last};
  } catch (const std::exception&) {
    // A missing or damaged price file only leaves this question out of the rule baselines, which
    // count it as skipped for the Edge view to show; a message for each such question would
    // repeat itself at every calculation.
    return std::nullopt;
  }
}

Position momentumPosition(const QuestionCloses& closes) {
  if (closes.last > closes.first) return Position::Long;
  if (closes.last < closes.first) return Position::Short;
  return Position::Stay;
}

Position contrarianPosition(const QuestionCloses& closes) { return oppositeOf(momentumPosition(closes)); }

std::optional<QuestionCloses> QuestionClosesCache::read(const SessionRecord& session) {
  const Key key{ordinal(session.pair), ordinal(session.timeStep), session.chartStartTime.serial(),
                session.entryTime.serial()};
  const auto found = known_.find(key);
  if (found != known_.end()) return found->second;
  return known_.emplace(key, reader_(session)).first->second;
}

}  // namespace candora
