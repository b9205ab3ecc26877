// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataRandom.h"

#include <cmath>

namespace candora::data {

namespace {
// Needs k in 1 to 63: with 0 the right shift would be by 64 bits, which C++ leaves undefined; this
// file passes only 7 and 45.
constexpr uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

uint64_t splitMix64(uint64_t& state) {
  // Each call advances the caller's state by the constant before mixing, so repeated calls on one
  // state give a run of different outputs.
  uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

Random::Random(uint64_t seed) {
  uint64_t state = seed;
  // Each of the four generator words comes from successive splitMix64 outputs of one running
  // state.
  for (uint64_t& word : s_) word = splitMix64(state);
}

Random Random::forStream(uint64_t seed, uint64_t purpose, int64_t key) {
  uint64_t state = seed;
  uint64_t mixed = splitMix64(state);
  // Seed, purpose and key are folded in one after another, each XORed into the mixed output of the
  // step before, so changing any of the three changes the whole stream.
  state = mixed ^ (purpose * 0xd1b54a32d192ed03ULL);
  mixed = splitMix64(state);
  state = mixed ^ static_cast<uint64_t>(key);
  return Random(splitMix64(state));
}

uint64_t Random::next() {
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

// Keeps the top 53 bits and scales by 2^-53, so results are multiples of 2^-53 from 0 up to but
// never reaching 1.
double Random::nextUnit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

double Random::nextNormal() {
  if (hasSpare_) {
    hasSpare_ = false;
    return spare_;
  }
  double u = 0, v = 0, s = 0;
  do {
    u = 2.0 * nextUnit() - 1.0;
    v = 2.0 * nextUnit() - 1.0;
    s = u * u + v * v;
  } while (s >= 1.0 || s == 0.0);
  const double factor = std::sqrt(-2.0 * std::log(s) / s);
  // One accepted point yields two independent deviates; the second is returned by the next call.
  spare_ = v * factor;
  hasSpare_ = true;
  return u * factor;
}

}  // namespace candora::data
