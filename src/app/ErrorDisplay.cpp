// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorDisplay.h"

#include <QMessageBox>
#include <exception>

namespace candora {

namespace {

// Information breaks out of the switch to the shared return, which also covers a value outside the
// enum.
QMessageBox::Icon iconOf(Severity severity) {
  switch (severity) {
    case Severity::Error: return QMessageBox::Critical;
    case Severity::Warning: return QMessageBox::Warning;
    case Severity::Information: break;
  }
  return QMessageBox::Information;
}

}  // namespace

void showMessageBox(const Message& message) {
  // The active window may be null when none of the program's windows is active; exec() blocks
  // until OK.
  QMessageBox box(iconOf(message.severity), QString::fromStdString(message.title), QString::fromStdString(message.text),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

void runShowingErrors(const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    // describeException turns whatever was thrown, of any type, into the message text.
    report(Severity::Error, describeException(std::current_exception()));
  }
}

CandoraApplication::CandoraApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The handler in place before is kept so that the destructor can put it back.
  previousHandler_ = setMessageHandler(showMessageBox);
}

CandoraApplication::~CandoraApplication() { setMessageHandler(previousHandler_); }

bool CandoraApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    report(Severity::Error, describeException(std::current_exception()));
    // False tells Qt that the event was not handled.
    return false;
  }
}

}  // namespace candora
