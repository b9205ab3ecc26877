// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyFilter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QWidget>

#include "ErrorDisplay.h"
#include "KeyCommands.h"

namespace candora {

namespace {

// Space picks an item in a list and opens a drop-down list, and a letter jumps to the item it
// starts; in a list with the focus L, S and Space are the list's, not the answers.
bool isControlsOwnKey(const QWidget* control, int key) {
  if (key != Qt::Key_Space && key != Qt::Key_L && key != Qt::Key_S) return false;
  return qobject_cast<const QAbstractItemView*>(control) || qobject_cast<const QComboBox*>(control);
}

}  // namespace

KeyFilter::KeyFilter(std::function<MainPage()> page, std::function<bool(const QWidget*)> isOurs,
                     std::function<void(int)> run)
    : page_(std::move(page)), isOurs_(std::move(isOurs)), run_(std::move(run)) {}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !isOurs_(widget->window()) || QApplication::activePopupWidget() || QApplication::activeModalWidget())
    return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (isControlsOwnKey(widget, key->key()) && key->modifiers() == Qt::NoModifier) {
    // The list has it, and a key it does not use (a letter no item starts with) stops there
    // instead of travelling on to its window as an answer.
    static_cast<QObject*>(watched)->event(event);
    event->accept();
    return true;
  }
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat() ||
      keyCommandFor(page_(), key->key()) == KeyCommand::None)
    return false;
  runShowingErrors([this, k = key->key()] { run_(k); });
  return true;
}

}  // namespace candora
