/*
 * Turns a key pressed on a main-window page into a command: Enter starts a test from the start
 * page, L, S or Space answers a question, and Enter or N moves on from an answer.
 */
#include "untKeyCommands.h"

#include <Qt>

#include "untTest.h"

namespace candora {

TKeyCommand keyCommandFor(int page, int key) {
  // Return and Enter both count, so the main keyboard and the keypad work alike.
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  switch (page) {
    case kPageStart: return enter ? TKeyCommand::Start : TKeyCommand::None;
    case kPageQuestion:
      if (key == Qt::Key_L) return TKeyCommand::Long;
      if (key == Qt::Key_S) return TKeyCommand::Short;
      if (key == Qt::Key_Space) return TKeyCommand::Stay;
      return TKeyCommand::None;
    case kPageAnswer: return enter || key == Qt::Key_N ? TKeyCommand::Next : TKeyCommand::None;
    default: return TKeyCommand::None;
  }
}

}  // namespace candora
