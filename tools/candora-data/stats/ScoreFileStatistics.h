// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics of a score history file as JSON, read against a data folder: its pair information
// gives the rate units, its conversion table the yen value of pairs not quoted in yen, and its
// price files the question bars of the momentum and contrarian baselines.

#include <optional>
#include <string>

#include "Errors.h"
#include "Messages.h"

namespace candora::data {

// Reads the history only. `dataFolder` defaults to the folder the program is in. Each line of the
// history that cannot be read is left out of the JSON and reported to `onProblem` as a warning. Throws FileError
// when the data folder, the history or the pair information is missing or unreadable, or when the
// conversion table is missing while the history holds pairs not quoted in yen; ConvertError when
// the pair information lacks pairs.
std::string scoreFileStatisticsJson(const std::string& historyFile, const std::optional<std::string>& dataFolder,
                                    const MessageHandler& onProblem);

}  // namespace candora::data
