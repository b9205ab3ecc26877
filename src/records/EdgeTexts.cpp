#include "EdgeTexts.h"

#include <cmath>
#include <cstdio>

namespace candora {

namespace {

// Whole percent, halves to even as every figure the user reads.
std::string percentOf(double rate) { return std::to_string(std::llrint(rate * 100.0)) + "%"; }

// One decimal, for an interval end that sits just beside 50%.
std::string finePercentOf(double rate) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%", rate * 100.0);
  return text;
}

}  // namespace

std::string edgeVerdictKey(EdgeVerdict verdict) {
  switch (verdict) {
    case EdgeVerdict::SkillShown: return "skillShown";
    case EdgeVerdict::NotYetDistinguishable: return "notYetDistinguishable";
    case EdgeVerdict::NoCalls: break;
  }
  return "noCalls";
}

std::string edgeStrategyKey(EdgeStrategy strategy) {
  switch (strategy) {
    case EdgeStrategy::User: return "you";
    case EdgeStrategy::AlwaysLong: return "alwaysLong";
    case EdgeStrategy::AlwaysShort: return "alwaysShort";
    case EdgeStrategy::Momentum: return "momentum";
    case EdgeStrategy::Contrarian: return "contrarian";
  }
  return "";
}

std::string edgeStrategyCaption(EdgeStrategy strategy) {
  switch (strategy) {
    case EdgeStrategy::User: return "You";
    case EdgeStrategy::AlwaysLong: return "Always LONG";
    case EdgeStrategy::AlwaysShort: return "Always SHORT";
    case EdgeStrategy::Momentum: return "Momentum";
    case EdgeStrategy::Contrarian: return "Contrarian";
  }
  return "";
}

std::string edgeVerdictText(const EdgeStatistics& edge) {
  switch (edge.verdict) {
    case EdgeVerdict::NoCalls: return "No call rate yet: no LONG or SHORT answer of a complete test was won or lost.";
    case EdgeVerdict::SkillShown:
      return "Skill shown: even the low end of the 95% interval, " + finePercentOf(edge.calls.wilsonLow()) +
             ", is above 50%.";
    case EdgeVerdict::NotYetDistinguishable: break;
  }
  const std::string head = "Not yet distinguishable from chance";
  if (!edge.callsNeeded)
    return head + ": at " + percentOf(edge.calls.rate()) + " no number of further calls would show skill.";
  return head + ": about " + std::to_string(*edge.callsNeeded) + " more calls at " + percentOf(edge.calls.rate()) +
         " would show it.";
}

}  // namespace candora
