// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where messages reach the user. Every message box of the program goes through here: the market
// layer's report(), and any exception that an event handler lets through, which is shown once and
// leaves the program running.

#include <QApplication>
#include <functional>

#include "Messages.h"

namespace candora {

class CandoraApplication : public QApplication {
public:
  // Makes showMessageBox the handler of report() while the application lives.
  CandoraApplication(int& argc, char** argv);
  ~CandoraApplication() override;

  // Delivers the event; an exception from the handler is reported as an error and swallowed.
  bool notify(QObject* receiver, QEvent* event) override;

private:
  MessageHandler previousHandler_;
};

// The program's handler of report(): a modal QMessageBox over the active window, with the icon of
// the message's severity.
void showMessageBox(const Message& message);

// Runs a user's action; an exception it throws is reported as an error and goes no further. The
// program's handlers run their work through this, so no exception ever travels through the
// toolkit's own event code (which is not written for it); notify() stays as the last net.
void runShowingErrors(const std::function<void()>& action);

}  // namespace candora
