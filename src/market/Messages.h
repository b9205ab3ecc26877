// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the program tells the user something: one call, report(), saying how serious it is, through
// one replaceable handler. The program installs one that shows a message box with the icon of the
// severity; tools write to standard error; tests record.

#include <exception>
#include <functional>
#include <string>

#include "ScopedSetting.h"

namespace candora {

// A notice or a success is Information; Warning is something the user should know while the work
// goes on (lines left out, a sound that stays silent); Error is work that did not happen.
enum class Severity { Information, Warning, Error };

// The title of a message unless the caller names another.
inline constexpr const char* kProgramTitle = "Candora";

struct Message {
  Severity severity = Severity::Information;
  std::string text;
  std::string title = kProgramTitle;
  friend bool operator==(const Message&, const Message&) = default;
};

using MessageHandler = std::function<void(const Message& message)>;

// Replaces the function that shows a message; returns the previous one. The default writes
// messageText() to standard error, which is what tools and tests without a window want.
MessageHandler setMessageHandler(MessageHandler handler);

// Tells the user and returns once the message has been acknowledged. Never throws and never stops
// the caller.
void report(Severity severity, const std::string& text, const std::string& title = kProgramTitle);

// A message in words, for where no icon shows its severity (standard error, a line in a window):
// "Error: " or "Warning: " before the text, information as it is.
std::string messageText(Severity severity, const std::string& text);

// The words of a caught exception as the user reads them.
std::string describeException(std::exception_ptr error);

class MessageHandlerScope : public ScopedSetting<MessageHandler> {
public:
  explicit MessageHandlerScope(MessageHandler handler) : ScopedSetting(setMessageHandler, std::move(handler)) {}
};

}  // namespace candora
