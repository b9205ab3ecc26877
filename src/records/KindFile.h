// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kind of each test, kept beside the score file. The score file's format is older than blind
// and mirrored tests, and older versions of the program must go on reading it: the kind lives in a
// file of its own (score.txt → score-kind.txt), one line per test that is not plain, keyed by the
// test's date, time, pair and step. A test the kind file does not know is a plain one of 2007 to
// 2010, as every test was before.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ScoreFile.h"
#include "TestKind.h"

namespace candora {

// score.txt → score-kind.txt, in the same folder.
std::string kindFileNameFor(const std::string& scoreFileName);

// The kind file's text: one line per test that is not plain or has a mirrored session, CR LF.
std::string formatKindFile(const PracticeTestList& tests);

struct KindFileContent {
  struct Line {
    std::size_t lineNo = 0;
    std::string kind;  // the fields after the key
  };
  // Keyed by the test's first four score-file fields, as formatScoreLine writes them.
  std::map<std::string, Line> lines;
  std::vector<SkippedLine> skippedLines;
};
KindFileContent parseKindFile(std::string_view content);
// Sets each test's kind and its sessions' mirrored marks from the file's lines; tests it does not
// know stay plain. A line that names a test no longer in the history is dropped at the next save.
// Lines that cannot be applied are added to skippedLines.
void applyKinds(const KindFileContent& content, PracticeTestList& tests, std::vector<SkippedLine>& skipped);

}  // namespace candora
