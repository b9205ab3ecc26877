#include "Messages.h"

#include <iostream>
#include <utility>

namespace candora {

namespace {

MessageHandler& messageHandler() {
  static MessageHandler handler = [](const std::string& text) { std::cerr << text << '\n'; };
  return handler;
}

}  // namespace

MessageHandler setMessageHandler(MessageHandler handler) {
  MessageHandler previous = std::move(messageHandler());
  messageHandler() = std::move(handler);
  return previous;
}

void showMessage(const std::string& text) {
  try {
    if (messageHandler()) messageHandler()(text);
  } catch (...) {
    // A failing message box must not take the caller down with it.
  }
}

void showErrorMessage(const std::string& text) { showMessage("Error: " + text); }

}  // namespace candora
