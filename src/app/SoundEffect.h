// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three answer sounds. Each WAV file is read once when the object is made and kept whole in
// memory; playing returns at once, and a new sound cuts off one still playing.
//
// Sounds are a courtesy, never a reason to stop: a missing or unplayable file is reported once when
// the object is made and that sound stays silent; a machine without audio output is silent without
// a word.

#include <memory>

#include "Vocabulary.h"
#include "ResultSound.h"
#include "SoundPlayer.h"
#include "WaveSound.h"

namespace candora {

class SoundEffect {
public:
  // Reads stay.wav, correct.wav and wrong.wav, in that order, from the sound folder and plays them
  // on the machine's default audio output, through the sound module.
  SoundEffect();
  explicit SoundEffect(std::unique_ptr<SoundPlayer> player);
  ~SoundEffect();
  SoundEffect(const SoundEffect&) = delete;
  SoundEffect& operator=(const SoundEffect&) = delete;

  void playStay() { play(SoundKind::Stay); }
  void playCorrect() { play(SoundKind::Correct); }
  void playWrong() { play(SoundKind::Wrong); }
  // Does nothing while sounds are switched off.
  void play(SoundKind kind);
  // Gets the player ready, so that the first sound plays at once.
  void preparePlayer();

  bool isSoundEnabled() const { return isSoundEnabled_; }
  void setSoundEnabled(bool enabled) { isSoundEnabled_ = enabled; }

  // Empty when its file could not be used.
  const WaveSound& sound(SoundKind kind) const;

private:
  void loadSounds();

  WaveSound stay_;
  WaveSound wrong_;
  WaveSound correct_;
  bool isSoundEnabled_ = true;
  // Declared after the sounds so that it stops playing before their bytes are freed.
  std::unique_ptr<SoundPlayer> player_;
};

}  // namespace candora
