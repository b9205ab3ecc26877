// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock a CSV file's times were written in, as `import --time-zone` names it, and the turning
// of those local times into UTC before the bars are grouped into time steps. Exports are rarely in
// UTC: one-minute archives keep New York standard time all year, trading platforms their
// server's time, which follows New York's summer time seven hours ahead of it.

#include <cstdint>
#include <limits>
#include <string>

#include "ZoneRules.h"

namespace candora::data {

class SourceClock {
public:
  SourceClock();  // UTC

  // An IANA name (America/New_York, Europe/Helsinki, UTC), a fixed offset (-05:00, +0200, +02),
  // or a zone shifted by whole hours (America/New_York+7: UTC+2 in winter, UTC+3 in summer).
  // Throws UsageError naming --time-zone and the text.
  static SourceClock parse(const std::string& text, const std::string& zoneFolder = "/usr/share/zoneinfo");

  const std::string& name() const { return name_; }

  // The UTC minute of a local minute, to be called for the file's times in the file's order. An
  // hour that the change back from summer time repeats is read at its first passing until a time
  // of it comes again after a later one, and from then at its second, so both passes keep their
  // minutes, in order. A time the change to summer time skips is read with the offset before
  // the change.
  int32_t toUtc(int32_t localMinute);

private:
  SourceClock(ZoneRules rules, int32_t shiftSeconds, std::string name);
  int32_t offsetAt(int64_t unixSeconds) const { return rules_.offsetAt(unixSeconds) + shiftSeconds_; }

  ZoneRules rules_;
  int32_t shiftSeconds_ = 0;
  std::string name_;
  int64_t lastUtc_ = std::numeric_limits<int64_t>::min();
};

}  // namespace candora::data
