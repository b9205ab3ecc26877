// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mask of stored prices, shared by the reader and the writer of price files: every stored price
// other than the missing marker is the true price plus an offset chosen by the bar's time (t mod 17)
// and one chosen by the field. The tables live only here.

#include <cstdint>

namespace candora {

enum class PriceField : uint8_t { Open = 0, High = 1, Low = 2, Close = 3 };

int32_t priceTimeOffset(int32_t barTime);    // T[barTime mod 17]
int32_t priceFieldOffset(PriceField field);  // F[field]

// Prices this close to the int32 limits cannot take their offsets; writers refuse them.
bool canMaskPrice(int32_t price);
int32_t maskPrice(int32_t price, PriceField field, int32_t barTime);  // the price must pass canMaskPrice
// A stored value whose unmasked price would leave int32 cannot come from a writer: it is missing.
int32_t unmaskPrice(int32_t stored, PriceField field, int32_t barTime);

}  // namespace candora
