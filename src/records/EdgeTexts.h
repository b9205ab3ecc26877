// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the luck-or-skill figures: the keys the data tool's JSON and the score board's
// figures are filed under (never translated), the captions of the rows, and the verdict in a
// sentence.

#include <string>

#include "EdgeStatistics.h"

namespace candora {

std::string edgeVerdictKey(EdgeVerdict verdict);     // "noCalls", "skillShown", "notYetDistinguishable"
std::string edgeStrategyKey(EdgeStrategy strategy);  // "you", "alwaysLong", ...
// In the user's language.
std::string edgeStrategyCaption(EdgeStrategy strategy);  // "You", "Always LONG", ...

// The verdict for a trader, in the user's language: a few words ("Skill shown"), what they rest on
// ("even the low end of the 95% interval, 50.2%, is above 50%."), and both in one line.
std::string edgeVerdictHeading(EdgeVerdict verdict);
std::string edgeVerdictDetail(const EdgeStatistics& edge);
std::string edgeVerdictText(const EdgeStatistics& edge);

}  // namespace candora
