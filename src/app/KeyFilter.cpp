#include "KeyFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "ErrorDisplay.h"
#include "KeyCommands.h"

namespace candora {

KeyFilter::KeyFilter(std::function<int()> page, std::function<bool(const QWidget*)> isOurs,
                     std::function<void(int)> run)
    : page_(std::move(page)), isOurs_(std::move(isOurs)), run_(std::move(run)) {}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !isOurs_(widget->window()) || QApplication::activePopupWidget() || QApplication::activeModalWidget())
    return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat() ||
      keyCommandFor(page_(), key->key()) == KeyCommand::None)
    return false;
  runShowingErrors([this, k = key->key()] { run_(k); });
  return true;
}

}  // namespace candora
