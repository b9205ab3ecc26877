// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How often a run of calls was right. A call is a Long or Short answer whose gross outcome was a win
// or a loss; evens and Stays say nothing about the direction and are left out of every call rate.

#include <cstdint>

#include "ConversionTable.h"
#include "SessionRecord.h"

namespace candora {

// Whether the answer trades at all: Long or Short.
bool isTrade(Position position);

struct CallRate {
  int32_t winCount = 0;
  int32_t lossCount = 0;
  int32_t evenCount = 0;  // traded, but gross even
  int32_t stayCount = 0;  // no trade

  int32_t callCount() const { return winCount + lossCount; }
  bool hasRate() const { return callCount() > 0; }
  // wins / (wins + losses); 0 without calls.
  double rate() const;
  // The 95% Wilson score interval of the rate; [0, 0] without calls.
  double wilsonLow() const;
  double wilsonHigh() const;
  // The chance of at least winCount wins in callCount() fair coin flips; 1 without calls.
  double coinFlipProbability() const;

  void addOutcome(const SessionRecord& session, const ConversionTable& table);
  // The same for the answer `position` whose gross profit the caller has already worked out.
  void addOutcome(Position position, float grossProfit);

  bool operator==(const CallRate&) const = default;
};

}  // namespace candora
