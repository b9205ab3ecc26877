// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Each question's bars, read once and kept for the run: a question's bars never change once asked.
// The review draws a question from its 20 bars and the N that followed; the Edge view's rule
// baselines need only the closes of its first and last bar, and read them from each pair and
// step's price series read whole once (its layers merged), so that ten thousand tests cost sixteen
// reads, not four hundred thousand. Both are the bars the question was asked on (loadAskedBars),
// whatever was imported since. The program keeps one store for both.

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "ChangeStamp.h"
#include "HistoricalData.h"
#include "PriceSeries.h"
#include "QuestionCloses.h"
#include "SessionRecord.h"

namespace candora {

class QuestionBarsStore {
public:
  static constexpr int kQuestionBars = kQuestionBarCount;

  // The question's bars and the N after it, as the question showed them (reflected around the
  // entry rate for a mirrored session). A price file that cannot be read throws the reader's
  // error, which names the file; nothing is kept then, so a file put back is read next time.
  const HistoricalData& answerBars(const SessionRecord& session);

  // The closes of the question's first and last bar, as readQuestionClosesFromPriceFile gives them:
  // nullopt for a missing or unreadable file or a missing bar; never throws.
  std::optional<QuestionCloses> closes(const SessionRecord& session);
  // A reader for calculateEdgeStatistics through this store; valid while the store lives.
  QuestionClosesReader asClosesReader() {
    return [this](const SessionRecord& session) { return closes(session); };
  }

  // Forgets everything read, so that files changed since are read again.
  void clear();
  // Changes at every clear, and no other store in the run shares it: closes kept from this stamp
  // are what the store would give now.
  uint64_t stamp() const { return stamp_; }

private:
  // A price series read whole. One that is there but could not be read whole (a damaged file) has
  // each question's closes read on their own, as the file reader reports them; a missing one has
  // none.
  enum class Reading { Whole, Missing, PerQuestion };
  struct Series {
    Reading reading = Reading::Missing;
    PriceSeries bars;
    bool layered = false;  // more than one price file: a question may have been asked on one alone
  };
  const Series& seriesOf(Pair pair, TimeStep step);
  static std::optional<int32_t> closeIn(const PriceSeries& bars, int32_t time);

  // Pair, step, chart start, bars after, and the entry and exit rates: two questions at one time may
  // have been asked on different bars (one before an import, one after).
  using Key = std::tuple<uint8_t, uint8_t, int32_t, int32_t, int32_t, int32_t, bool>;
  std::map<Key, HistoricalData> known_;
  std::map<std::pair<uint8_t, uint8_t>, Series> series_;
  uint64_t stamp_ = newChangeStamp();
};

}  // namespace candora
