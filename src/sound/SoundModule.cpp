// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundModule.h"

#include <QtGlobal>

#include "QtSoundPlayer.h"

// C linkage keeps the symbol unmangled, so the loader finds it under kMakeSoundPlayerName.
extern "C" Q_DECL_EXPORT candora::SoundPlayer* candoraMakeSoundPlayer() { return new candora::QtSoundPlayer(); }
