// SPDX-License-Identifier: GPL-3.0-or-later
#include "EdgeTexts.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "Translation.h"

namespace candora {

namespace {

// Whole percent, halves to even as every figure the user reads.
std::string percentOf(double rate) { return std::to_string(std::llrint(rate * 100.0)) + "%"; }

// One decimal, for an interval end that sits just beside 50%.
std::string finePercentOf(double rate) {
  // The 16-byte buffer fits a figure such as "100.0%" with its terminator; snprintf never writes
  // more than sizeof text bytes.
  char text[16];
  // A rate of 0.5021 becomes 50.21, printed with one decimal as "50.2" and followed by the sign
  // from "%%": "50.2%".
  std::snprintf(text, sizeof text, "%.1f%%", rate * 100.0);
  return text;
}

}  // namespace

// NoCalls breaks out of the switch, so it and any value outside the enum share the "noCalls" key.
std::string edgeVerdictKey(EdgeVerdict verdict) {
  switch (verdict) {
    case EdgeVerdict::SkillShown: return "skillShown";
    case EdgeVerdict::NotYetDistinguishable: return "notYetDistinguishable";
    case EdgeVerdict::NoCalls: break;
  }
  return "noCalls";
}

// These keys file the JSON and score-board figures and are never passed through trText.
std::string edgeStrategyKey(EdgeStrategy strategy) {
  switch (strategy) {
    case EdgeStrategy::User: return "you";
    case EdgeStrategy::AlwaysLong: return "alwaysLong";
    case EdgeStrategy::AlwaysShort: return "alwaysShort";
    case EdgeStrategy::Momentum: return "momentum";
    case EdgeStrategy::Contrarian: return "contrarian";
  }
  // A value outside the five strategies gives an empty key.
  return "";
}

std::string edgeStrategyCaption(EdgeStrategy strategy) {
  switch (strategy) {
    case EdgeStrategy::User: return trText("EdgeTexts", "You");
    case EdgeStrategy::AlwaysLong: return trText("EdgeTexts", "Always LONG");
    case EdgeStrategy::AlwaysShort: return trText("EdgeTexts", "Always SHORT");
    case EdgeStrategy::Momentum: return trText("EdgeTexts", "Momentum");
    case EdgeStrategy::Contrarian: return trText("EdgeTexts", "Contrarian");
  }
  // A value outside the five strategies gives an empty caption.
  return "";
}

// NoCalls breaks out to the last return, so it and any unlisted value read "No call rate yet".
std::string edgeVerdictHeading(EdgeVerdict verdict) {
  switch (verdict) {
    case EdgeVerdict::SkillShown: return trText("EdgeTexts", "Skill shown");
    case EdgeVerdict::NotYetDistinguishable: return trText("EdgeTexts", "Not yet distinguishable from chance");
    case EdgeVerdict::NoCalls: break;
  }
  return trText("EdgeTexts", "No call rate yet");
}

// NoCalls and SkillShown return their own sentence; NotYetDistinguishable breaks out and is
// explained from the call rate and callsNeeded below.
std::string edgeVerdictDetail(const EdgeStatistics& edge) {
  switch (edge.verdict) {
    case EdgeVerdict::NoCalls:
      return trText("EdgeTexts", "no LONG or SHORT answer of a complete test was won or lost.");
    case EdgeVerdict::SkillShown:
      //: %1 is the low end of the interval with one decimal, "50.2%".
      return withArguments(trText("EdgeTexts", "even the low end of the 95% interval, %1, is above 50%."),
                           {finePercentOf(edge.calls.wilsonLow())});
    case EdgeVerdict::NotYetDistinguishable: break;
  }
  // The rate is rounded to a whole percent: 0.7 gives llrint(70.0) = 70, shown as "70%".
  const std::string rate = percentOf(edge.calls.rate());
  // An empty callsNeeded means no number of further calls at this rate would show skill.
  if (!edge.callsNeeded)
    //: %1 is the user's call rate, "48%".
    return withArguments(trText("EdgeTexts", "at %1 no number of further calls would show skill."), {rate});
  // The count is clamped to INT_MAX before it becomes the int plural count, so 3,000,000,000
  // needed calls is passed as 2147483647.
  const int needed = *edge.callsNeeded > INT_MAX ? INT_MAX : int(*edge.callsNeeded);
  //: %1 is the user's call rate, "70%".
  return withArguments(trText("EdgeTexts", "about %n more call(s) at %1 would show it.", nullptr, needed), {rate});
}

// Joins the heading and the detail, as in "Skill shown: even the low end of the 95% interval,
// 50.2%, is above 50%."
std::string edgeVerdictText(const EdgeStatistics& edge) {
  //: The verdict's heading, then what it rests on.
  return withArguments(trText("EdgeTexts", "%1: %2"), {edgeVerdictHeading(edge.verdict), edgeVerdictDetail(edge)});
}

}  // namespace candora
