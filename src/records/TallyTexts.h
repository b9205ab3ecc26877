// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The counts of a tally as the user reads them, in the user's language, shared by every line that
// shows a test's wins, losses and evens.

#include <cstdint>
#include <string>

namespace candora {

std::string winCountText(int64_t count);   // "11 wins" (Japanese 11勝)
std::string lossCountText(int64_t count);  // "9 losses" (Japanese 9敗)
std::string evenCountText(int64_t count);  // "2 even" (Japanese 2引分)

}  // namespace candora
