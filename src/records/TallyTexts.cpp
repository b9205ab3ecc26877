// SPDX-License-Identifier: GPL-3.0-or-later
#include "TallyTexts.h"

#include <climits>

#include "Translation.h"

namespace candora {

namespace {

// Counts are a test's or the history's, far below what a plural form can carry.
int pluralCount(int64_t count) { return count < 0 ? 0 : count > INT_MAX ? INT_MAX : int(count); }

}  // namespace

std::string winCountText(int64_t count) { return trText("Tally", "%n win(s)", nullptr, pluralCount(count)); }

std::string lossCountText(int64_t count) { return trText("Tally", "%n loss(es)", nullptr, pluralCount(count)); }

std::string evenCountText(int64_t count) { return trText("Tally", "%n even", nullptr, pluralCount(count)); }

}  // namespace candora
