// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

#include <cmath>
#include <random>
#include <utility>

namespace candora {

namespace {

std::mt19937_64& engine() {
  // This is built on first use, with the same fixed seed every run until seedRandom reseeds it.
  static std::mt19937_64 generator(0x43616e646f7261ULL);
  return generator;
}

double defaultUnit() {
  // 53 random bits give every double in [0, 1) on a 2^-53 grid, never 1.0.
  return static_cast<double>(engine()() >> 11) * 0x1.0p-53;
}

RandomSource& source() {
  // This holds whatever setRandomSource last installed, starting with defaultUnit.
  static RandomSource current = defaultUnit;
  return current;
}

}  // namespace

void seedRandom(uint64_t seed) { engine().seed(seed); }

RandomSource setRandomSource(RandomSource replacement) {
  // The previous source is moved out before replacing it, so the caller gets it back intact. An
  // empty replacement restores the default.
  RandomSource previous = std::move(source());
  source() = replacement ? std::move(replacement) : RandomSource(defaultUnit);
  return previous;
}

double randomUnit() { return source()(); }

int32_t randomInRange(int32_t low, int32_t high) {
  const double r = randomUnit();
  // The span is computed in double, so high - low + 1 cannot overflow int32. Example: 1..6 gives
  // span 6; r = 0 yields 1, and r just below 1 yields trunc(6.99) = 6.
  const double span = static_cast<double>(high) - static_cast<double>(low) + 1.0;
  return static_cast<int32_t>(std::trunc(r * span + static_cast<double>(low)));
}

}  // namespace candora
