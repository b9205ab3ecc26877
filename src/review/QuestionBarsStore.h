#pragma once
// Each question's bars, read from its price file once and kept: the 20 question bars and the N that
// followed. A question's bars never change once asked, so stepping back and forth through a review,
// or drawing a sheet again, reads no file twice.

#include <cstdint>
#include <map>
#include <tuple>

#include "HistoricalData.h"
#include "SessionRecord.h"

namespace candora {

class QuestionBarsStore {
public:
  static constexpr int kQuestionBars = 20;

  // The question's bars and the N after it. A price file that cannot be read throws the reader's
  // error, which names the file; nothing is kept then, so a file put back is read next time.
  const HistoricalData& answerBars(const SessionRecord& session);

  int getCount() const { return int(known_.size()); }
  void clear() { known_.clear(); }

private:
  using Key = std::tuple<uint8_t, uint8_t, int32_t, int32_t>;  // pair, step, chart start, bars after
  std::map<Key, HistoricalData> known_;
};

}  // namespace candora
