// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Importing a broker's CSV of bars: the data builder (candora-data, installed beside the program)
// reads the file into a staging folder inside the user's data folder; the new bars are laid over
// the user's own of the same pair and step there (or replace them), the user's yen rates are made
// again from the user's yen pairs over the rates they had, and only then is everything renamed
// into place, so a Cancel or a failure at any point leaves every file as it was. The bundled data
// is never touched: the program lays the user's bars and rates over it when it reads them.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PairInfo.h"
#include "Vocabulary.h"

class QWidget;

namespace candora {

// The pair a CSV file most likely holds: a pair's name in the file's name ("EURUSD_M1.csv",
// "eur_usd-h1.csv"), else in a column of its first lines ("…,USD_JPY"). Nothing when neither says.
std::optional<Pair> guessPairOf(const std::string& fileName, const std::string& firstLines);

// What becomes of the bars of the pair the user imported before.
enum class ImportMode : uint8_t {
  Add,      // laid together by time, the new file's bar winning where both have one
  Replace,  // the pair's earlier bars of every time step give way to the new file's
};

// Whether the user's data folder holds bars of the pair imported before, of any time step.
bool hasImportedBars(Pair pair);

struct ImportRequest {
  std::string csvFile;
  Pair pair{};
  std::string timeZone;  // as `candora-data import --time-zone` takes it; empty for UTC
  ImportMode mode = ImportMode::Add;
};

struct ImportOutcome {
  bool imported = false;
  bool cancelled = false;
  // What the data builder reported (lines it skipped, why it failed), naming the file and line,
  // with the staging folder's name replaced by the user's data folder, where the files went.
  std::string report;
  std::vector<TimeStep> steps;        // written, finest first
  int32_t firstBar = 0, lastBar = 0;  // of the file's bars at the finest step
  int64_t barsAdded = 0;              // at the finest step: slots that hold a bar now and did not before
  int64_t barsReplaced = 0;           // at the finest step: bars of the user's the file's replaced
  int64_t linesSkipped = 0;           // lines of the file that gave no bar (malformed or a time repeated)
};

// The data builder's report cut to what a box can show: its first lines and its summary.
std::string shortReport(const std::string& report);

// The data builder the import runs; candora-data beside the program unless set (for tests).
void setDataTool(const QString& program);

// Runs the import with a progress dialog over `parent` (none without one) whose Cancel stops it.
// Throws FileError naming the file when the staged files cannot be laid together or moved into
// place; what was renamed into place by then is whole, the rest as it was.
ImportOutcome importPrices(const ImportRequest& request, QWidget* parent);

}  // namespace candora
