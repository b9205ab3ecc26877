/*
 * Answers each session's bar request from a map, loading through HistoricalData only for a key it
 * has not seen yet.
 */
#include "QuestionBarsStore.h"

namespace candora {

const HistoricalData& QuestionBarsStore::answerBars(const SessionRecord& session) {
  const int32_t barsAfter = session.getBarsAfter();
  const Key key{session.pair.getOrdinal(), session.timeStep.getOrdinal(), session.chartStartTime.getSerial(), barsAfter};
  if (const auto found = known_.find(key); found != known_.end()) return found->second;
  HistoricalData bars;
  // The bars are inserted only after load returns, so a read that throws leaves nothing kept.
  bars.load(session.pair, session.timeStep, session.chartStartTime.getSerial(), kQuestionBars + barsAfter);
  return known_.emplace(key, std::move(bars)).first->second;
}

}  // namespace candora
