#pragma once
// Where errors reach the user. Every message box of the program goes through here: the market
// layer's message handler, and any exception that an event handler lets through, which is shown
// once and leaves the program running.

#include <QApplication>
#include <functional>
#include <string>

#include "Messages.h"

namespace candora {

// What a box shows; the program's default is a modal QMessageBox, tests record instead.
using MessageBoxFunction = std::function<void(const QString& title, const QString& text)>;

class CandoraApplication : public QApplication {
public:
  CandoraApplication(int& argc, char** argv);
  ~CandoraApplication() override;

  // Delivers the event; an exception from the handler is shown and swallowed.
  bool notify(QObject* receiver, QEvent* event) override;

  // Replaces how boxes are shown; returns the previous way.
  static MessageBoxFunction setMessageBox(MessageBoxFunction box);
  static void showBox(const QString& title, const QString& text);

private:
  MessageHandler previousHandler_;
};

// Runs a user's action; an exception it throws is shown in one box and goes no further. The
// program's handlers run their work through this, so no exception ever travels through the
// toolkit's own event code (which is not written for it); notify() stays as the last net.
void runShowingErrors(const std::function<void()>& action);

// The text of an exception as the user reads it.
QString describeException(std::exception_ptr error);

}  // namespace candora
