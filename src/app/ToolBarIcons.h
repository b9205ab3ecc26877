// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolbar's pictures, drawn here for 1x and 2x screens in the ink given. Drawing them costs a
// fraction of a millisecond; the style's own pictures go through the icon theme and the image
// readers, which made them the slowest part of building the main window.

#include <QColor>
#include <QIcon>

namespace candora {

enum class ToolBarIcon { Quit, ScoreBoard, ExtraCharts, Import, Help, WebSite, SoundOn, SoundOff, Language };

QIcon toolBarIcon(ToolBarIcon which, const QColor& ink);

}  // namespace candora
