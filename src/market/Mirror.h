// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chart turned upside down: every price reflected around one pivot (a question's last close), so
// that a rise reads as a fall of the same size and the pivot stays where it was. A bar's high and
// low change places. Missing prices stay missing.

#include <cstdint>

#include "PriceFile.h"

namespace candora {

int32_t reflectPrice(int32_t price, int32_t pivot);
float reflectValue(float value, int32_t pivot);
HistoricalRecord reflectBar(const HistoricalRecord& bar, int32_t pivot);

}  // namespace candora
