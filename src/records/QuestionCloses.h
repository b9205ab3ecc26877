// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The closes of a question's first and last bar and the rules that answer from them, the baselines
// of the luck-or-skill figures: read from the question's price file, or through a reader that tests
// replace with known bars, and remembered once read.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "HistoricalData.h"
#include "SessionRecord.h"

namespace candora {

// The bars of a question, its entry bar last.
inline constexpr int kQuestionBarCount = 20;

struct QuestionCloses {
  int32_t first = 0;  // close of question bar 1
  int32_t last = 0;   // close of question bar 20, the entry bar
};

// The bars a question was asked on: its 20 bars and the N after it. They come from the pair and
// step's price layers merged (HistoricalData::load), unless those no longer hold the entry and exit
// rates the session recorded and one layer alone does, as when bars were imported over the dates
// of a test taken on the bundled ones: then from that layer, so that a past test draws and counts
// as it was asked. Throws the reader's error, which names the file.
HistoricalData loadAskedBars(const SessionRecord& session);
// Whether bars read from the question's first bar on hold the session's entry and exit rates.
bool holdsAskedRates(const HistoricalData& bars, const SessionRecord& session);

// The closes of a session's first and last question bar, or nullopt when they cannot be read.
using QuestionClosesReader = std::function<std::optional<QuestionCloses>(const SessionRecord&)>;

// Reads them from the bars the question was asked on (loadAskedBars: bars at chartStartTime and
// entryTime). A missing or unreadable file, or a missing bar, gives nullopt; it never throws.
std::optional<QuestionCloses> readQuestionClosesFromPriceFile(const SessionRecord& session);

// The closes as the question showed them: reflected around the last for a mirrored session, so
// that the rule baselines answer the chart the user saw.
QuestionCloses asShown(const QuestionCloses& closes, const SessionRecord& session);

// Momentum's answer for a question: Long when the last close is above the first, Short when below,
// Stay when equal. Contrarian answers the opposite.
Position momentumPosition(const QuestionCloses& closes);
Position contrarianPosition(const QuestionCloses& closes);

// Remembers what a reader gave for each question, so that a view drawn again and again reads each
// question's bars once per run, not on every drawing: a question's bars never change once asked.
class QuestionClosesCache {
public:
  explicit QuestionClosesCache(QuestionClosesReader reader = readQuestionClosesFromPriceFile)
      : reader_(std::move(reader)) {}
  std::optional<QuestionCloses> read(const SessionRecord& session);
  // A reader for calculateEdgeStatistics that goes through this cache; valid while the cache lives.
  QuestionClosesReader asReader() {
    return [this](const SessionRecord& session) { return read(session); };
  }

private:
  using Key = std::tuple<uint8_t, uint8_t, int32_t, int32_t, bool>;  // pair, step, first and last bar time, mirrored
  QuestionClosesReader reader_;
  std::map<Key, std::optional<QuestionCloses>> known_;
};

}  // namespace candora
