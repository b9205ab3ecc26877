#include "ErrorDisplay.h"

#include <QMessageBox>
#include <exception>

#include "Messages.h"

namespace candora {

namespace {

void defaultBox(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

MessageBoxFunction& messageBox() {
  static MessageBoxFunction box = defaultBox;
  return box;
}

}  // namespace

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
    CandoraApplication::showBox(QStringLiteral("Candora"), describeException(std::current_exception()));
  }
}

CandoraApplication::CandoraApplication(int& argc, char** argv) : QApplication(argc, argv) {
  previousHandler_ = setMessageHandler(
      [](const std::string& text) { showBox(QStringLiteral("Candora"), QString::fromStdString(text)); });
}

CandoraApplication::~CandoraApplication() { setMessageHandler(previousHandler_); }

bool CandoraApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    showBox(QStringLiteral("Candora"), describeException(std::current_exception()));
    return false;
  }
}

MessageBoxFunction CandoraApplication::setMessageBox(MessageBoxFunction box) {
  MessageBoxFunction previous = std::move(messageBox());
  messageBox() = box ? std::move(box) : MessageBoxFunction(defaultBox);
  return previous;
}

void CandoraApplication::showBox(const QString& title, const QString& text) { messageBox()(title, text); }

}  // namespace candora
