// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer sounds' player in the sound module, loaded when it is first needed: by prepare(), which
// the program calls once its first window is up, or else by the first sound. Loading reads the
// audio libraries, which the first window should not wait for. A module that cannot be loaded is
// reported once and the sounds stay silent; the program goes on.

#include <QLibrary>
#include <QString>
#include <memory>
#include <string>

#include "SoundPlayer.h"

namespace candora {

class ModuleSoundPlayer : public SoundPlayer {
public:
  // The module installed with the program: ../lib/candora/modules/candora-sound.so from the executable.
  ModuleSoundPlayer();
  explicit ModuleSoundPlayer(const QString& modulePath);
  ~ModuleSoundPlayer() override;

  void prepare() override;
  void play(const WaveSound& sound) override;

  // Empty until a load failed; then what the user was told.
  const std::string& problem() const { return problem_; }

private:
  QLibrary module_;
  bool tried_ = false;
  std::unique_ptr<SoundPlayer> player_;
  std::string problem_;
};

// Where the program's sound module lies, from the folder of the running executable.
QString soundModulePath();

}  // namespace candora
