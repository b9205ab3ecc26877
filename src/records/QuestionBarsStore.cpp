// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionBarsStore.h"

#include <exception>

#include "MissingValue.h"

namespace candora {

const HistoricalData& QuestionBarsStore::answerBars(const SessionRecord& session) {
  const int32_t barsAfter = session.barsAfter();
  const Key key{
      ordinal(session.pair), ordinal(session.timeStep), session.chartStartTime.serial(), barsAfter, session.entryRate,
      session.exitRate,      session.mirrored};
  if (const auto found = known_.find(key); found != known_.end()) return found->second;
  HistoricalData bars = loadAskedBars(session);
  if (session.mirrored) bars.reflect(session.entryRate);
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
  const std::size_t layers = priceLayerFiles(pair, step).size();
  series.layered = layers > 1;
  if (layers > 0) {
    try {
      series.bars = readLayeredSeries(pair, step);
      series.reading = series.bars.slots.empty() ? Reading::PerQuestion : Reading::Whole;
    } catch (const std::exception&) {
      // A damaged file may still hold the bars of most questions: each is read on its own, and
      // only those the damage reaches are left out of the baselines and counted as skipped, the
      // count the Edge view shows. A message here would come at every calculation of the view.
      series.reading = Reading::PerQuestion;
    }
  }
  return series_.emplace(key, std::move(series)).first->second;
}

std::optional<int32_t> QuestionBarsStore::closeIn(const PriceSeries& bars, int32_t time) {
  const HistoricalRecord* slot = bars.slotAt(time);
  if (!slot || !isValidValue(slot->close)) return std::nullopt;
  return slot->close;
}

std::optional<QuestionCloses> QuestionBarsStore::closes(const SessionRecord& session) {
  const Series& series = seriesOf(session.pair, session.timeStep);
  if (series.reading == Reading::Missing) return std::nullopt;
  if (series.reading == Reading::PerQuestion) return readQuestionClosesFromPriceFile(session);
  const auto first = closeIn(series.bars, session.chartStartTime.serial());
  const auto last = closeIn(series.bars, session.entryTime.serial());
  // Merged bars that lost the rates the question was asked at: one layer alone may still hold them.
  if (series.layered &&
      (last != session.entryRate || closeIn(series.bars, session.exitTime.serial()) != session.marketExitRate()))
    return readQuestionClosesFromPriceFile(session);
  if (!first || !last) return std::nullopt;
  return asShown(QuestionCloses{*first, *last}, session);
}

}  // namespace candora
