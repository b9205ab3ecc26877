// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Before any window opens: is there a data folder to work on? Without one every window would fail
// in turn; one message that says where the program looked and how to make the data says it all.

#include <string>

namespace candora {

// Empty when the folder holds what the program reads at start-up; otherwise the message for the user.
std::string findMissingData(const std::string& applicationPath);

}  // namespace candora
