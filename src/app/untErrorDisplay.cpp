/*
 * Sends error text to one message box that can be swapped. describeException turns a caught
 * exception into text; runShowingErrors and notify catch what an action or an event handler throws
 * and show it; while the application object lives, it also sends the texts given to
 * setMessageHandler to the box. showBox calls a function kept in a function-local static, and
 * setMessageBox replaces that function and returns the old one.
 */
#include "untErrorDisplay.h"

#include <QMessageBox>
#include <exception>

#include "untNivraUtil.h"

namespace candora {

namespace {

// Modal, and placed over the active window when there is one.
void defaultBox(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

TMessageBoxFunction& messageBox() {
  static TMessageBoxFunction box = defaultBox;
  return box;
}

}  // namespace

// The exception is thrown again so its type can be tested; a type not derived from std::exception
// gets fixed text.
QString describeException(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return QString::fromStdString(e.what());
  } catch (...) {
    return QStringLiteral("An unknown error occurred.");
  }
}

void runShowingErrors(const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    TCandoraApplication::showBox(QStringLiteral("Candora"), describeException(std::current_exception()));
  }
}

TCandoraApplication::TCandoraApplication(int& argc, char** argv) : QApplication(argc, argv) {
  previousHandler_ = setMessageHandler(
      [](const std::string& text) { showBox(QStringLiteral("Candora"), QString::fromStdString(text)); });
}

TCandoraApplication::~TCandoraApplication() { setMessageHandler(previousHandler_); }

// Catching here stops an exception thrown in any event handler from leaving the event loop; the
// event is then reported as not handled.
bool TCandoraApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    showBox(QStringLiteral("Candora"), describeException(std::current_exception()));
    return false;
  }
}

// An empty function puts the default box back, so showBox always has something to call.
TMessageBoxFunction TCandoraApplication::setMessageBox(TMessageBoxFunction box) {
  TMessageBoxFunction previous = std::move(messageBox());
  messageBox() = box ? std::move(box) : TMessageBoxFunction(defaultBox);
  return previous;
}

void TCandoraApplication::showBox(const QString& title, const QString& text) { messageBox()(title, text); }

}  // namespace candora
