// SPDX-License-Identifier: GPL-3.0-or-later
#include "SourceClock.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "CommandLine.h"
#include "DateTime.h"
#include "TextParsing.h"

namespace candora::data {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

int64_t unixEpochMinute() {
  static const int64_t minute = minutesOf(1970, 1, 1);
  return minute;
}

bool allDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Two digits or fewer, known to be digits.
int smallNumber(std::string_view digits) { return static_cast<int>(parseDigits(digits).value_or(0)); }

// ±HH, ±HHMM or ±HH:MM, in seconds east of UTC.
std::optional<int32_t> fixedOffset(const std::string& text) {
  if (text.size() < 3 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  std::string digits = text.substr(1);
  if (digits.size() == 5 && digits[2] == ':') digits.erase(2, 1);
  if ((digits.size() != 2 && digits.size() != 4) || !allDigits(digits)) return std::nullopt;
  const int hours = smallNumber(digits.substr(0, 2));
  const int minutes = digits.size() == 4 ? smallNumber(digits.substr(2)) : 0;
  if (hours > 14 || minutes > 59) return std::nullopt;
  return (text[0] == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
}

[[noreturn]] void refuse(const std::string& text, const std::string& problem) {
  throw UsageError("--time-zone '" + text + "': " + problem +
                   "; give an IANA name such as America/New_York, an offset such as -05:00, or a zone shifted "
                   "by whole hours such as America/New_York+7");
}

ZoneRules loadZone(const std::string& text, const std::string& name, const std::string& folder) {
  // A name is a path below the zone folder and nothing else.
  if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos ||
      !std::filesystem::is_regular_file(folder + "/" + name))
    refuse(text, "there is no time zone " + name + " in " + folder);
  try {
    return ZoneRules::load(name, folder);
  } catch (const std::runtime_error& e) {
    refuse(text, e.what());
  }
}

}  // namespace

SourceClock::SourceClock() : rules_(ZoneRules::fixed(0)), name_("UTC") {}

SourceClock::SourceClock(ZoneRules rules, int32_t shiftSeconds, std::string name)
    : rules_(std::move(rules)), shiftSeconds_(shiftSeconds), name_(std::move(name)) {}

SourceClock SourceClock::parse(const std::string& raw, const std::string& zoneFolder) {
  const std::string text(trimmed(raw));
  if (text.empty()) refuse(raw, "no zone given");
  if (text[0] == '+' || text[0] == '-') {
    const auto offset = fixedOffset(text);
    if (!offset) refuse(text, "not an offset from UTC of at most 14 hours");
    return SourceClock(ZoneRules::fixed(*offset), 0, text);
  }
  // A name such as Etc/GMT+5 holds a sign itself, so the whole text is tried as a name first.
  if (std::filesystem::is_regular_file(zoneFolder + "/" + text) && text.find("..") == std::string::npos)
    return SourceClock(loadZone(text, text, zoneFolder), 0, text);
  const std::size_t sign = text.find_last_of("+-");
  if (sign != std::string::npos && sign > 0 && allDigits(text.substr(sign + 1))) {
    const std::string hoursText = text.substr(sign + 1);
    const int hours = hoursText.size() <= 2 ? smallNumber(hoursText) : 99;
    if (hours > 23) refuse(text, "a zone is shifted by 0 to 23 whole hours");
    const int32_t shift = (text[sign] == '-' ? -1 : 1) * hours * 3600;
    return SourceClock(loadZone(text, text.substr(0, sign), zoneFolder), shift, text);
  }
  return SourceClock(loadZone(text, text, zoneFolder), 0, text);
}

int32_t SourceClock::toUtc(int32_t localMinute) {
  const int64_t local = (localMinute - unixEpochMinute()) * 60;
  // Offsets lie within a day of zero, and changes are months apart: the offsets a day before and
  // a day after are the only ones this local time can be read with.
  const int32_t before = offsetAt(local - kSecondsPerDay), after = offsetAt(local + kSecondsPerDay);
  const int64_t withBefore = local - before, withAfter = local - after;
  int64_t utc = withBefore;
  if (before != after) {
    const bool beforeHolds = offsetAt(withBefore) == before, afterHolds = offsetAt(withAfter) == after;
    if (beforeHolds && afterHolds) {
      // Repeated: the first passing while the file has not yet gone beyond it.
      const int64_t first = std::min(withBefore, withAfter), second = std::max(withBefore, withAfter);
      utc = first >= lastUtc_ ? first : second;
    } else if (afterHolds) {
      utc = withAfter;
    }
  }
  lastUtc_ = utc;
  const int64_t seconds = utc >= 0 ? utc : utc - 59;  // whole minutes, rounded down
  return static_cast<int32_t>(seconds / 60 + unixEpochMinute());
}

}  // namespace candora::data
