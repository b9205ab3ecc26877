// SPDX-License-Identifier: GPL-3.0-or-later
// The score history (user/score.txt): the file's text as the store reads it at start-up and the
// message about what it could not read, then the statistics over whatever tests survived, priced through a fixed pair
// list and an empty conversion table.

#include <memory>

#include "FuzzSupport.h"
#include "ConversionTable.h"
#include "PairInfo.h"
#include "ScoreFile.h"
#include "ScoreHistory.h"
#include "ScoreStore.h"

using namespace candora;

namespace {

constexpr const char* kPairInfo =
    "0,EURUSD,0.00000,0.00001,5,10\n1,GBPUSD,0.00000,0.00001,5,15\n2,USDCHF,0.00000,0.00001,5,15\n"
    "3,USDJPY,0.000,0.001,3,8\n4,EURGBP,0.00000,0.00001,5,12\n5,EURCHF,0.00000,0.00001,5,20\n"
    "6,EURJPY,0.000,0.001,3,12\n7,GBPCHF,0.00000,0.00001,5,30\n8,GBPJPY,0.000,0.001,3,20\n"
    "9,CHFJPY,0.000,0.001,3,25\n10,USDCAD,0.00000,0.00001,5,18\n11,EURCAD,0.00000,0.00001,5,25\n"
    "12,AUDUSD,0.00000,0.00001,5,12\n13,AUDJPY,0.000,0.001,3,15\n14,NZDUSD,0.00000,0.00001,5,20\n"
    "15,NZDJPY,0.000,0.001,3,25\n";

struct FixedMarket {
  FixedMarket()
      : pairs(fuzz::writeScratchFile("pairinfo.txt", reinterpret_cast<const uint8_t*>(kPairInfo),
                                     std::char_traits<char>::length(kPairInfo))),
        table(fuzz::scratchFile("no-conversionrate.txt")) {
    setPairList(&pairs);
  }
  PairList pairs;
  ConversionTable table;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const FixedMarket market;
  fuzz::rejectingQuietly([&] { parseScoreFile(fuzz::asText(data, size)); });
  const std::string file = fuzz::writeScratchFile("score.txt", data, size);
  fuzz::rejectingQuietly([&] {
    ScoreStore store(file);
    const ScoreHistory history(market.table, store.load());
    describeLoadProblems(store, AfterLoad::OnlyRead);
    formatScoreFile(history.results());
  });
  return 0;
}
