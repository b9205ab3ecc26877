// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of the three answer sounds a revealed session earns.

#include "Vocabulary.h"

namespace candora {

enum class SoundKind { Stay, Correct, Wrong };

// The sound of an answered session: a gross win is correct, a gross loss wrong, and everything
// else (even trades, every Stay, a session not answered) the stay sound. A profit within the zero
// tolerance counts as even.
SoundKind chooseSound(float grossProfit, Position position);

}  // namespace candora
