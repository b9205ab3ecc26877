// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Daily yen rates of the six yen pairs (etc/conversionrate.txt), one row per day without gaps, and
// the factor that turns an amount in a pair's terms into yen. The program reads two such tables:
// the bundled one, made from the real daily rates of every day they cover, and the user's, made
// from the yen pairs the user imported; the user's is laid over the bundled one day by day.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "PairInfo.h"

namespace candora {

constexpr int kYenPairCount = 6;

struct ConversionTableRecord {
  // Slot order NZDJPY, EURJPY, USDJPY, GBPJPY, CHFJPY, AUDJPY.
  std::array<int32_t, kYenPairCount> rates{};
  int32_t time = 0;  // MinuteTime of 00:00 of the row's day
};

// The yen pairs in the order of the file's columns 2 to 7.
constexpr std::array<Pair, kYenPairCount> kConversionFileColumns = {Pair::USDJPY, Pair::EURJPY, Pair::GBPJPY,
                                                                    Pair::CHFJPY, Pair::AUDJPY, Pair::NZDJPY};

// Slot of a yen pair in a record, or -1 for a pair not quoted in yen.
int conversionSlotOf(Pair pair);

using ConversionRows = std::vector<ConversionTableRecord>;

class ConversionTable {
public:
  // The bundled table with the user's over it (loadLayers of both).
  ConversionTable();
  explicit ConversionTable(const std::string& fileName);  // loads the given file as it is

  // A missing file leaves the table empty. A line with fewer than seven fields throws IndexError,
  // a field that is not an integer ConvertError, both naming the file and line.
  void loadFromFile(const std::string& fileName);
  // The tables of `fileNames` (missing ones skipped), each laid over those before it: a day's rate
  // of a later table wins where it has one, the earlier ones fill the rest, and a day without any
  // rate of a pair takes the pair's nearest known rate, so no day inside the tables lacks one that
  // any of them has. Throws as loadFromFile, and ConvertError naming the file and line when a
  // table's rows do not run one per day.
  void loadLayers(const std::vector<std::string>& fileNames);
  void clear();
  int count() const { return static_cast<int>(records_.size()); }
  const ConversionTableRecord& at(int index) const;
  const ConversionRows& records() const { return records_; }

  int32_t dayIndex(int32_t time) const;
  int32_t rate(Pair yenPair, int32_t time) const;
  // Yen per unit of the pair's quote currency on the day of `time`: what a price difference of the
  // pair is worth in yen. Exactly 1 for pairs quoted in yen. Otherwise the table's yen rate of the
  // base currency divided by the pair's own price `pairRate` at that time (EURUSD: EURJPY / EURUSD,
  // which is USDJPY), so every quote currency converts, CAD included, from the six yen columns.
  // 0 when the pair's price is not a positive rate.
  double yenRate(Pair pair, int32_t time, int32_t pairRate) const;
  // Yen per unit of the pair's base currency on that day (the base currency's yen pair).
  double baseYenRate(Pair pair, int32_t time) const;

  // Changes whenever the rows may have changed (loaded or cleared), and no other table's rows in the
  // run share it; a table assigned from another takes its rows and its stamp: figures kept from a
  // stamp are as current as the rows.
  uint64_t changeStamp() const { return changeStamp_; }

  const std::array<int32_t, kYenPairCount>& firstValidRates() const { return firstValidRates_; }
  const std::array<int32_t, kYenPairCount>& lastValidRates() const { return lastValidRates_; }

private:
  void computeValidRates();

  ConversionRows records_;
  std::array<int32_t, kYenPairCount> firstValidRates_{};
  std::array<int32_t, kYenPairCount> lastValidRates_{};
  uint64_t changeStamp_ = 0;
};

// The rows of a conversion table file, as loadFromFile reads them.
ConversionRows readConversionRows(const std::string& fileName);
// Throws ConvertError naming the file and line unless the rows run one per day from the first.
void requireOneRowPerDay(const ConversionRows& rows, const std::string& fileName);
// `upper` laid over `lower` day by day and pair by pair: rows from the first to the last day of
// either, upper's valid rates winning, lower's filling the rest, -999999 where neither has one.
// Both must run one row per day.
ConversionRows overlayConversionRows(const ConversionRows& lower, const ConversionRows& upper);
// Every -999999 of a column becomes the column's nearest valid rate, the earlier one when two are as
// near; a column without any valid rate stays as it is.
void fillNearestRates(ConversionRows& rows);
// The file's text: "minutes,USDJPY,EURJPY,GBPJPY,CHFJPY,AUDJPY,NZDJPY" a line.
std::string conversionTableText(const ConversionRows& rows);

}  // namespace candora
