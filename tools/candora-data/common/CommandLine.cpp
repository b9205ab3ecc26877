// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <algorithm>
#include <cctype>

#include "TextParsing.h"

namespace candora::data {

// Makes one pass over the arguments. Anything not starting with "--" is plain, and a lone "-" is
// plain too because it is shorter than two characters. A bare "--" gives an empty name and is
// refused as an unknown option.
Arguments::Arguments(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
                     const std::set<std::string>& switches) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.size() < 2 || !arg.starts_with("--")) {
      positional_.push_back(arg);
      continue;
    }
    // The split is at the first '=', so --from=2020-01-05 gives the name from and the value
    // 2020-01-05; any later '=' stays in the value.
    std::string name = arg.substr(2), inlineValue;
    const std::size_t equals = name.find('=');
    const bool hasInline = equals != std::string::npos;
    if (hasInline) {
      inlineValue = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    // A switch written with '=' is not taken as a switch. It then fails the value-option check
    // unless it is one, so --json=1 is refused as unknown. A repeated switch is accepted silently.
    if (switches.contains(name) && !hasInline) {
      switches_.insert(name);
      continue;
    }
    if (!valueOptions.contains(name)) throw UsageError("unknown option --" + name);
    // Only value options are refused when given twice.
    if (values_.contains(name)) throw UsageError("--" + name + " is given twice");
    if (!hasInline) {
      if (i + 1 >= args.size()) throw UsageError("--" + name + " needs a value");
      // The next argument is taken as the value even if it starts with "--": --out --json sets out
      // to "--json".
      inlineValue = args[++i];
    }
    // --out= stores an empty value, which has() reports as given but required() treats as missing.
    values_[name] = inlineValue;
  }
}

std::optional<std::string> Arguments::value(const std::string& name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

// An empty value counts as missing here, so --data= fails just like a left-out --data.
std::string Arguments::required(const std::string& name) const {
  const auto v = value(name);
  if (!v || v->empty()) throw UsageError("--" + name + " is required");
  return *v;
}

// Matching ignores case: the text is uppercased, casting through unsigned char for toupper, then
// compared with each pair's name by ordinal.
Pair parsePairName(const std::string& text) {
  std::string upper = text;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  for (uint8_t p = 0; p < kPairCount; ++p)
    if (toString(Pair(p)) == upper) return Pair(p);
  throw UsageError("'" + text + "' is not one of the 16 pairs (EURUSD, USDJPY, …)");
}

// Only the lowercase "all" means every pair. Repeats are dropped and the given order is kept, so
// "usdjpy,USDJPY,eurjpy" gives USDJPY, EURJPY.
std::vector<Pair> parsePairList(const std::string& text) {
  std::vector<Pair> pairs;
  if (text == "all") {
    for (uint8_t p = 0; p < kPairCount; ++p) pairs.push_back(Pair(p));
    return pairs;
  }
  for (const std::string_view name : splitAt(text, ',')) {
    const Pair pair = parsePairName(std::string(name));
    if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
  }
  return pairs;
}

// Tries each step in ordinal order against five spellings and returns the first match; a text that
// matches none throws UsageError.
TimeStep parseStepName(const std::string& text) {
  for (int s = 0; s < kTimeStepCount; ++s) {
    const TimeStep step = fromOrdinal<TimeStep>(s);
    const std::string plain = std::to_string(timeValueOf(step)) + spanText(timeUnitOf(step));  // "1日", "30分"
    // The tool speaks English, so toCandleString is "1 hour"; the Japanese bar name is "1時間足".
    if (text == ordinalText(step) || text == toString(step) || text == toCandleString(step) || text == plain ||
        text == plain + "足")
      return step;
  }
  throw UsageError("'" + text + "' is not a time step (0 to 13, or a name such as 1 hour, 1時間, 1時間足 or 1日)");
}

// Repeats are dropped, then the steps are sorted by ordinal, so the order in which they were typed
// does not matter, unlike pairs.
std::vector<TimeStep> parseStepList(const std::string& text) {
  std::vector<TimeStep> steps;
  if (text == "all") {
    for (uint8_t s = 0; s < kTimeStepCount; ++s) steps.push_back(TimeStep(s));
    return steps;
  }
  for (const std::string_view name : splitAt(text, ',')) {
    const TimeStep step = parseStepName(std::string(name));
    if (std::find(steps.begin(), steps.end(), step) == steps.end()) steps.push_back(step);
  }
  std::sort(steps.begin(), steps.end(), [](TimeStep a, TimeStep b) { return ordinal(a) < ordinal(b); });
  return steps;
}

}  // namespace candora::data
