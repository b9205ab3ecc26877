// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arguments of one subcommand: options with a value (--out DIR), switches (--raw) and plain
// arguments, plus the names of pairs, time steps and lists of them as the subcommands accept them.

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Vocabulary.h"
#include "PairInfo.h"

namespace candora::data {

// A command line the tool cannot act on; the tool prints it with the subcommand's usage and
// ends with status 2.
class UsageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class Arguments {
public:
  // Throws UsageError for an unknown option, an option without its value or a repeated one.
  Arguments(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
            const std::set<std::string>& switches);

  bool has(const std::string& name) const { return values_.contains(name) || switches_.contains(name); }
  std::optional<std::string> value(const std::string& name) const;
  std::string required(const std::string& name) const;  // throws UsageError when absent
  const std::vector<std::string>& positional() const { return positional_; }

private:
  std::map<std::string, std::string> values_;
  std::set<std::string> switches_;
  std::vector<std::string> positional_;
};

// "USDJPY" (any case); "USDJPY,EURJPY"; "all".
Pair parsePairName(const std::string& text);
std::vector<Pair> parsePairList(const std::string& text);
// A step by ordinal ("5"), span text ("1時間", "1日間"), candle text ("1時間足") or plain length
// ("1日", "30分"); lists and "all" likewise.
TimeStep parseStepName(const std::string& text);
std::vector<TimeStep> parseStepList(const std::string& text);

}  // namespace candora::data
