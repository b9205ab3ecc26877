#pragma once
// The words of the luck-or-skill figures: the keys the data tool's JSON and the score board's
// figures are filed under, the captions of the rows, and the verdict in a sentence.

#include <string>

#include "EdgeStatistics.h"

namespace candora {

std::string edgeVerdictKey(EdgeVerdict verdict);         // "noCalls", "skillShown", "notYetDistinguishable"
std::string edgeStrategyKey(EdgeStrategy strategy);      // "you", "alwaysLong", ...
std::string edgeStrategyCaption(EdgeStrategy strategy);  // "You", "Always LONG", ...

// The verdict in one line for a trader.
std::string edgeVerdictText(const EdgeStatistics& edge);

}  // namespace candora
