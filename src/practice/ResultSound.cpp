#include "ResultSound.h"

#include "Rounding.h"

namespace candora {

SoundKind chooseSound(float grossProfit, Position position) {
  const uint8_t p = position.ordinal();
  if (p != Position::Long && p != Position::Short) return SoundKind::Stay;
  if (!isNonZero(grossProfit)) return SoundKind::Stay;
  if (grossProfit > 0.0f) return SoundKind::Correct;
  if (grossProfit < 0.0f) return SoundKind::Wrong;
  return SoundKind::Stay;  // not a number: nothing was won or lost that we can tell
}

}  // namespace candora
