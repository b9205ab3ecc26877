// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test sheet of a score history written as a PNG file, for the command line: the history and
// the data folder are only read, never written.

#include <optional>
#include <string>
#include <vector>

#include "Messages.h"

namespace candora {

struct SheetRequest {
  std::string scoreFile;
  std::string test;                       // a test's number as the score board numbers it, or "last"
  std::optional<std::string> dataFolder;  // etc/ and ohlc/; the program's folder when not given
  std::string outFile;
};

struct SheetOutcome {
  int testNumber = 0;
  int width = 0;
  int height = 0;
  // The questions that could not be drawn, each naming its file.
  std::vector<std::string> problems;
};

// Draws the test and writes the picture. Lines of the history that cannot be read are left out and
// reported to onProblem as a warning. Throws FileError naming the file for a missing history, data folder or pair
// information, or a picture that cannot be written, and ConvertError for a test that is not there.
// Needs a QGuiApplication for the text.
SheetOutcome writeTestSheet(const SheetRequest& request, const MessageHandler& onProblem);

}  // namespace candora
