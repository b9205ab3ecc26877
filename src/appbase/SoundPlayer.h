// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What actually makes the noise of the answer sounds. The program plays through the sound module
// (src/sound), loaded once its first window is up; tests put a recorder here.

#include "WaveSound.h"

namespace candora {

class SoundPlayer {
public:
  virtual ~SoundPlayer() = default;
  // Stops whatever is still playing, then starts `sound` (nothing, for an empty one) and returns
  // at once. `sound` outlives the playback. Never throws.
  virtual void play(const WaveSound& sound) = 0;
  // Does now what would otherwise slow the first play (loading libraries).
  virtual void prepare() {}
};

}  // namespace candora
