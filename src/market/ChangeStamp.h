// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers that say "this may have changed": each call gives one that no earlier call in the run gave,
// so that whatever keeps figures computed from an object can tell a recomputed object, or another
// object at the same address, from the one it computed them from.

#include <cstdint>

namespace candora {

uint64_t newChangeStamp();

}  // namespace candora
