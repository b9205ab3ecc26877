// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyCommands.h"

#include <Qt>

namespace candora {

KeyCommand keyCommandFor(MainPage page, int key) {
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  // The review opens wherever no question waits for its answer.
  if (key == Qt::Key_R && (page == MainPage::Start || page == MainPage::Answer)) return KeyCommand::Review;
  switch (page) {
    case MainPage::Start: return enter ? KeyCommand::Start : KeyCommand::None;
    case MainPage::Question:
      if (key == Qt::Key_L) return KeyCommand::Long;
      if (key == Qt::Key_S) return KeyCommand::Short;
      if (key == Qt::Key_Space) return KeyCommand::Stay;
      // Escape on the Question page gives Abandon.
      if (key == Qt::Key_Escape) return KeyCommand::Abandon;
      return KeyCommand::None;
    case MainPage::Answer: return enter || key == Qt::Key_N ? KeyCommand::Next : KeyCommand::None;
    // Any other page gives no command, whatever key is pressed.
    default: return KeyCommand::None;
  }
}

}  // namespace candora
