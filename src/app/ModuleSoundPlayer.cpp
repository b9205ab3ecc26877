// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModuleSoundPlayer.h"

#include <QCoreApplication>

#include "ErrorDisplay.h"
#include "Messages.h"
#include "SoundModule.h"
#include "Translation.h"

namespace candora {

QString soundModulePath() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/../" CANDORA_MODULE_INSTALL_DIR "/candora-sound.so");
}

ModuleSoundPlayer::ModuleSoundPlayer() : ModuleSoundPlayer(soundModulePath()) {}

ModuleSoundPlayer::ModuleSoundPlayer(const QString& modulePath) : module_(modulePath) {}

// The player goes first; the module stays loaded to the end, as its code may still be running in
// the audio library's threads until then.
ModuleSoundPlayer::~ModuleSoundPlayer() = default;

void ModuleSoundPlayer::prepare() {
  if (tried_) return;
  tried_ = true;
  const auto make = module_.load() ? reinterpret_cast<MakeSoundPlayer>(module_.resolve(kMakeSoundPlayerName)) : nullptr;
  if (make) {
    player_.reset(make());
    return;
  }
  problem_ = withArguments(trText("SoundEffect",
                                  "The answer sounds stay silent: the sound module %1 could not be "
                                  "loaded (%2)."),
                           {module_.fileName().toStdString(), module_.errorString().toStdString()});
  report(Severity::Warning, problem_);
}

void ModuleSoundPlayer::play(const WaveSound& sound) {
  prepare();
  if (player_) player_->play(sound);
}

}  // namespace candora
