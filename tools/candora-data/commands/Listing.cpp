// SPDX-License-Identifier: GPL-3.0-or-later
#include "Listing.h"

#include "DateFields.h"
#include "TextParsing.h"

namespace candora::data {

// An option that is not given keeps the struct's default: from at the lowest int32, so no time is
// cut off, and count at the highest int64, so there is no limit.
Listing Listing::fromArguments(const Arguments& a) {
  Listing listing;
  if (const auto from = a.value("from")) {
    if (!parseDateTimeArgument(*from, listing.from))
      throw UsageError("--from '" + *from + "' is not a time YYYY-MM-DDTHH:MM (or a date YYYY-MM-DD)");
  }
  if (const auto count = a.value("count")) {
    const std::optional<int64_t> n = parseInt64(*count);
    // A count of 0 is accepted; a negative count or text that parseInt64 rejects throws.
    if (!n || *n < 0) throw UsageError("--count '" + *count + "' is not a count of 0 or more");
    listing.count = *n;
  }
  // all is a switch: it is true only when --all was given.
  listing.all = a.has("all");
  return listing;
}

}  // namespace candora::data
