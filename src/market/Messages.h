#pragma once
// How the program reports a message to the user: through one replaceable handler. The program
// installs one that shows a message box; tools write to standard error; tests record.

#include <functional>
#include <string>
#include "ScopedSetting.h"

namespace candora {

using MessageHandler = std::function<void(const std::string& text)>;

// Replaces the function that shows a modal message; returns the previous one. The default writes
// to standard error, which is what tools and tests without a window want.
MessageHandler setMessageHandler(MessageHandler handler);

// Shows the text as it is (no prefix) and returns once it has been acknowledged.
void showMessage(const std::string& text);

// Shows "Error: " followed by the text. Never throws and never stops the caller.
void showErrorMessage(const std::string& text);

class MessageHandlerScope : public ScopedSetting<MessageHandler> {
public:
  explicit MessageHandlerScope(MessageHandler handler) : ScopedSetting(setMessageHandler, std::move(handler)) {}
};

}  // namespace candora
