// SPDX-License-Identifier: GPL-3.0-or-later
#include "Messages.h"
#include "Translation.h"

#include <iostream>
#include <utility>

namespace candora {

namespace {

// Prints messageText() so that a tool without a window still shows "Error: " or "Warning: " before
// the text.
void writeToStandardError(const Message& message) { std::cerr << messageText(message.severity, message.text) << '\n'; }

// A function-local static, so the default handler is in place on first use, before any other
// static code that reports might run; setMessageHandler and report both reach the handler only
// through here.
MessageHandler& messageHandler() {
  static MessageHandler handler = writeToStandardError;
  return handler;
}

}  // namespace

MessageHandler setMessageHandler(MessageHandler handler) {
  // The moved-from handler is valid but unspecified, and the next line overwrites it at once.
  MessageHandler previous = std::move(messageHandler());
  messageHandler() = std::move(handler);
  return previous;
}

void report(Severity severity, const std::string& text, const std::string& title) {
  try {
    // An empty handler, installed through setMessageHandler, drops the message instead of throwing
    // std::bad_function_call.
    if (messageHandler()) messageHandler()(Message{severity, text, title});
  } catch (...) {
    // A failing message box must not take the caller down with it.
  }
}

std::string messageText(Severity severity, const std::string& text) {
  switch (severity) {
    case Severity::Error: return withArguments(trText("Messages", "Error: %1"), {text});
    case Severity::Warning: return withArguments(trText("Messages", "Warning: %1"), {text});
    // Information gets no prefix and leaves the switch to return the text as it is.
    case Severity::Information: break;
  }
  return text;
}

std::string describeException(std::exception_ptr error) {
  // A null exception_ptr cannot be rethrown, so it gets the generic text straight away.
  if (!error) return trText("Messages", "An unknown error occurred.");
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return trText("Messages", "An unknown error occurred.");
  }
}

}  // namespace candora
