// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the score history is kept: its file, read at start-up and replaced whole after every change
// the user would hate to lose. A file with lines that could not be read is copied beside itself
// before it is first replaced, so that no test that failed to read is ever lost. Nothing here shows
// a message: what went wrong is kept as data or thrown, for the caller to show.

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "DataFolders.h"
#include "DateTime.h"
#include "Errors.h"
#include "PracticeTest.h"
#include "KindFile.h"
#include "ScoreFile.h"

namespace candora {

// What went wrong while the file was read.
struct ScoreLoadProblems {
  // Why the file could not be read at all, naming it; the history then starts empty.
  std::string unreadable;
  // Lines that could not be read and were left out of the history.
  std::vector<SkippedLine> skippedLines;
  // What could not be read of the kind file beside it: those tests count as plain ones.
  std::string kindUnreadable;
  std::vector<SkippedLine> skippedKindLines;

  bool isEmpty() const {
    return unreadable.empty() && skippedLines.empty() && kindUnreadable.empty() && skippedKindLines.empty();
  }
};

class ScoreStore {
public:
  using Clock = std::function<DateTime()>;

  explicit ScoreStore(std::string fileName = scoreFileName());

  // The file's tests; a missing file holds none. Lines that cannot be read are left out and a file
  // that cannot be read gives no test; both are kept in loadProblems(), and the file as it was
  // is then kept beside it before it is next replaced.
  PracticeTestList load();
  // The kind file beside it (KindFile.h).
  std::string kindFileName() const;
  // Replaces the file with the tests, then the kind file with their kinds. Throws FileError naming the file and the
  // reason; the old file then stays as it was.
  void save(const PracticeTestList& tests);

  const std::string& fileName() const { return fileName_; }
  // What the last load found wrong.
  const ScoreLoadProblems& loadProblems() const { return problems_; }
  // The name the original file was kept under at the last save, empty when none was needed.
  const std::string& backupFileName() const { return backupFileName_; }
  // The clock that dates the kept copy of a damaged file; local time unless replaced.
  void setClock(Clock clock);

private:
  void keepOriginalFile();
  void loadKinds(PracticeTestList& tests);
  void saveKinds(const PracticeTestList& tests);

  std::string fileName_;
  ScoreLoadProblems problems_;
  bool keepOriginalBeforeSave_ = false;
  bool keepKindFileBeforeSave_ = false;
  std::string backupFileName_;
  Clock clock_;
};

// Whether the history loaded is saved back by its reader (the program) or only read (the tools):
// only a history that is saved again gets the damaged file kept beside it, so only then does the
// message say where.
enum class AfterLoad { Save, OnlyRead };

// The one message that tells the user what the last load of the store found wrong; empty when
// there is nothing to tell.
std::string describeLoadProblems(const ScoreStore& store, AfterLoad after);
// The message for a save that failed when the program closed.
std::string describeSaveFailure(const std::exception& error);

// "score.txt" → "score.txt.bak-20240501-123456" for the given local date-time.
std::string backupFileNameFor(const std::string& fileName, DateTime when);

// The local date and time now, to the millisecond.
DateTime currentDateTime();

}  // namespace candora
