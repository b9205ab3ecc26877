/*
 * Maps a key on a main-window page to a drill command: Enter starts, L, S and Space answer a
 * question, Enter or N moves past an answer, and R reviews from the start or answer page; anything
 * else is None.
 */
#include "KeyCommands.h"

#include <Qt>

#include "PracticeEngine.h"

namespace candora {

KeyCommand keyCommandFor(int page, int key) {
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  // The review opens wherever no question waits for its answer.
  if (key == Qt::Key_R && (page == kPageStart || page == kPageAnswer)) return KeyCommand::Review;
  switch (page) {
    case kPageStart: return enter ? KeyCommand::Start : KeyCommand::None;
    case kPageQuestion:
      if (key == Qt::Key_L) return KeyCommand::Long;
      if (key == Qt::Key_S) return KeyCommand::Short;
      if (key == Qt::Key_Space) return KeyCommand::Stay;
      return KeyCommand::None;
    case kPageAnswer: return enter || key == Qt::Key_N ? KeyCommand::Next : KeyCommand::None;
    default: return KeyCommand::None;
  }
}

}  // namespace candora
