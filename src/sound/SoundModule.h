// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one entry of the sound module: the program loads the module and calls it by this name, so
// that the audio libraries are read only once the first window is up.

namespace candora {
class SoundPlayer;
}

// A player on the machine's default audio output, for the caller to own and delete.
using MakeSoundPlayer = candora::SoundPlayer* (*)();
inline constexpr char kMakeSoundPlayerName[] = "candoraMakeSoundPlayer";
