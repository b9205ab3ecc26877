// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The realism figures as a user reads them (a table and a chart of the hours) or as a script
// reads them (one line of JSON).

#include <string>

#include "Realism.h"

namespace candora::data {

// `title` heads the table, e.g. the pair and the file.
std::string realismAsText(const Realism& r, const std::string& title);
std::string realismAsJson(const Realism& r);

}  // namespace candora::data
