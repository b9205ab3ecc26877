// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of a drill: the hands stay on the keyboard. Each key belongs to one page of the main
// window and does nothing on the others.

#include "MainPage.h"

namespace candora {

enum class KeyCommand { None, Start, Long, Short, Stay, Next, Review, Abandon };

// The command of a key (a Qt::Key value, no modifiers) on a page of the main window.
KeyCommand keyCommandFor(MainPage page, int key);

}  // namespace candora
