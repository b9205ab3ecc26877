// SPDX-License-Identifier: GPL-3.0-or-later
// The answer sounds (sound/*.wav): the bytes of a whole file as the sound effects hold them.

#include "FuzzSupport.h"
#include "WaveSound.h"

using namespace candora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::rejectingQuietly([&] {
    const WaveSound sound = WaveSound::fromBytes(std::string(fuzz::asText(data, size)), "fuzz.wav");
    sound.samples();
    sound.durationSeconds();
  });
  return 0;
}
