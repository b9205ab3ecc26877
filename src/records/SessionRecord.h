// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One session of a test: the question's pair, step and chart, the answer with its time, and the
// trade it made, judged gross and net of the spread. Profits turn rates into yen through the pair
// information list installed with setPairList and the conversion table passed in.

#include <cstdint>
#include <string>

#include "ConversionTable.h"
#include "DateTime.h"
#include "Money.h"
#include "PairInfo.h"
#include "Vocabulary.h"

namespace candora {

struct SessionRecord {
  Pair pair{};
  TimeStep timeStep{};
  int32_t entryRate = 0;
  MinuteTime entryTime;
  int32_t answerMillis = 0;
  int32_t exitRate = 0;
  MinuteTime exitTime;
  Position position{Position::Undefined};
  int32_t sessionNo = 0;
  MinuteTime chartStartTime;
  // Shown upside down around the entry rate. The exit rate is then the reflected one the answer
  // traded at, so every figure judges the move the user saw; the market's own is marketExitRate.
  bool mirrored = false;

  int32_t barsAfter() const;
  bool isAnswered() const;

  // Rate units won by the answer; Stay and Undefined trade nothing and pay no spread.
  int32_t grossPoints() const;
  int32_t netPoints() const;

  // Yen per unit of base currency, single precision.
  float grossProfit(const ConversionTable& table) const;
  float netProfit(const ConversionTable& table) const;

  bool isGrossWin(const ConversionTable& table) const;
  bool isGrossLoss(const ConversionTable& table) const;
  bool isGrossEven(const ConversionTable& table) const;
  bool isNetWin(const ConversionTable& table) const;
  bool isNetLoss(const ConversionTable& table) const;
  bool isNetEven(const ConversionTable& table) const;

  // The exit rate the price file holds: the stored one reflected back for a mirrored session.
  int32_t marketExitRate() const;

  std::string entryRateString() const;
  std::string exitRateString() const;
};

// Rate units the session would have won with `position` in place of its own answer.
int64_t grossPointsFor(const SessionRecord& session, Position position);
int64_t netPointsFor(const SessionRecord& session, Position position);

// The profits of any number of answers to one session, as grossProfit and netProfit give them:
// the pair's figures and the yen factor are looked up on the first answer that trades, then reused.
// Holds references to both arguments.
class SessionProfit {
public:
  SessionProfit(const SessionRecord& session, const ConversionTable& table) : session_(session), table_(table) {}

  float of(int64_t points);
  float grossFor(Position position) { return of(grossPointsFor(session_, position)); }
  float netFor(Position position) { return of(netPointsFor(session_, position)); }

private:
  const SessionRecord& session_;
  const ConversionTable& table_;
  bool looked_ = false;
  double rateFactor_ = 0.0;
  float yenFactor_ = 0.0f;
};

}  // namespace candora
