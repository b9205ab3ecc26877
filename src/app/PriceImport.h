#pragma once
// Importing a broker's CSV of bars from the window: the data builder (candora-data, installed
// beside the program) reads the file into a staging folder inside the user's data folder, so a
// Cancel or a failure leaves nothing half-written; on success its files replace the user's own of
// the same pair and steps, and the conversion table is made again over the user's and the bundled
// price files together. What reads the price files while the program runs is then brought up to
// date, so the new pair is offered at once.

#include <QString>
#include <optional>
#include <string>

#include "Vocabulary.h"
#include "PairInfo.h"

class QWidget;

namespace candora {

class ConversionTable;
class MainWindow;
class QuestionBarsStore;
class ScoreHistory;
class ScoreWindow;
class Settings;

// The pair a CSV file most likely holds: a pair's name in the file's name ("EURUSD_M1.csv",
// "eur_usd-h1.csv"), else in a column of its first lines ("…,USD_JPY"). Nothing when neither says.
std::optional<Pair> guessPairOf(const std::string& fileName, const std::string& firstLines);

struct ImportRequest {
  std::string csvFile;
  Pair pair{};
  std::string timeZone;  // as `candora-data import --time-zone` takes it; empty for UTC
};

struct ImportOutcome {
  bool imported = false;
  bool cancelled = false;
  // What the data builder reported (lines it skipped, why it failed), naming the file and line.
  std::string report;
};

// The data builder's report cut to what a box can show: its first lines and its summary.
std::string shortReport(const std::string& report);

// Runs the import with a progress dialog over `parent` whose Cancel stops it.
ImportOutcome importPrices(const ImportRequest& request, QWidget* parent);

// What reads the price files while the program runs.
struct PriceReaders {
  MainWindow& main;
  ConversionTable& conversionTable;
  QuestionBarsStore& questionBars;
  ScoreHistory& history;
  Settings& settings;
  ScoreWindow& score;
};

// The import as the user runs it from the main window: asks for the file and its pair, imports it
// and brings `readers` up to date with the imported pair chosen. A Cancel anywhere changes
// nothing; throws FileError naming the file when nothing could be imported.
void runPriceImport(const PriceReaders& readers);

}  // namespace candora
