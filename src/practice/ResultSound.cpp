// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultSound.h"

#include "Rounding.h"

namespace candora {

SoundKind chooseSound(float grossProfit, Position position) {
  if (position != Position::Long && position != Position::Short) return SoundKind::Stay;
  if (!isNonZero(grossProfit)) return SoundKind::Stay;
  if (grossProfit > 0.0f) return SoundKind::Correct;
  if (grossProfit < 0.0f) return SoundKind::Wrong;
  return SoundKind::Stay;  // not a number: nothing was won or lost that we can tell
}

}  // namespace candora
