// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundEffect.h"

#include <stdexcept>
#include <string>

#include "DataFolders.h"
#include "Messages.h"
#include "ModuleSoundPlayer.h"
#include "Translation.h"

namespace candora {

// The default constructor delegates, so each object reads its sounds in the one constructor that
// takes a player.
SoundEffect::SoundEffect() : SoundEffect(std::make_unique<ModuleSoundPlayer>()) {}

SoundEffect::SoundEffect(std::unique_ptr<SoundPlayer> player) : player_(std::move(player)) { loadSounds(); }

SoundEffect::~SoundEffect() = default;

void SoundEffect::loadSounds() {
  std::string problems;
  // Each sound is loaded in its own try, so one bad file leaves the other two usable; its error
  // text is added on a new line, giving one warning that lists every failure, e.g. "\n" plus the
  // message for a missing correct.wav.
  auto load = [&](WaveSound& sound, const char* name) {
    try {
      sound = WaveSound::fromFile(soundPath() + name);
    } catch (const std::exception& e) {
      problems += std::string("\n") + e.what();
    }
  };
  load(stay_, "stay.wav");
  load(correct_, "correct.wav");
  load(wrong_, "wrong.wav");
  // One message for all of them: the user learns what is wrong once and the program goes on.
  if (!problems.empty())
    report(Severity::Warning,
           withArguments(trText("SoundEffect", "Some answer sounds will stay silent.%1"), {problems}));
}

// Stay falls through to the last return, so any value the switch does not name also gets the stay
// sound.
const WaveSound& SoundEffect::sound(SoundKind kind) const {
  switch (kind) {
    case SoundKind::Correct: return correct_;
    case SoundKind::Wrong: return wrong_;
    case SoundKind::Stay: break;
  }
  return stay_;
}

// A null player passed to the constructor leaves the object silent: both this and play check it
// first.
void SoundEffect::preparePlayer() {
  if (player_) player_->prepare();
}

void SoundEffect::play(SoundKind kind) {
  if (!isSoundEnabled_ || !player_) return;
  player_->play(sound(kind));
}

}  // namespace candora
