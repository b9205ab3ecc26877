// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of the score history file: one line per test, oldest first, 184 comma-separated fields
// (the test's date, time, pair and time step, then nine fields for each of its 20 sessions), every
// line ended by CR LF. Only the stored fields are written; statistics are recomputed after reading.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "PracticeTest.h"

namespace candora {

constexpr int kScoreTestFieldCount = 4;
constexpr int kScoreSessionFieldCount = 9;
constexpr int kScoreFieldCount = kScoreTestFieldCount + kScoreSessionFieldCount * kSessionCount;  // 184

// One test as its line, without the line end.
std::string formatScoreLine(const PracticeTest& test);
// The whole file: every line followed by CR LF; an empty list gives an empty text.
std::string formatScoreFile(const PracticeTestList& results);

// Reads one line. Fields after the 184th are ignored. Throws ConvertError saying what is wrong
// (too few fields, a field that is not a decimal integer, a date or time that cannot be read, an
// ordinal outside its vocabulary) without naming the file.
std::unique_ptr<PracticeTest> parseScoreLine(std::string_view line);

// One line of the file that could not be read and was left out.
struct SkippedLine {
  std::size_t lineNo = 0;
  std::string reason;
};

struct ScoreFileContent {
  PracticeTestList results;
  std::vector<SkippedLine> skippedLines;
};

// Reads a whole file's text: a UTF-8 or UTF-16 byte-order mark selects that encoding; CR LF, CR or
// LF end a line; blank lines hold no test and are passed over.
ScoreFileContent parseScoreFile(std::string_view content);
// Throws FileError naming the file when it cannot be read.
ScoreFileContent readScoreFile(const std::string& fileName);

// The one message that tells the user which lines of the file were left out.
std::string describeSkippedLines(const std::string& fileName, const std::vector<SkippedLine>& skipped);

}  // namespace candora
