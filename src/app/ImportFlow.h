// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The import as the user runs it from the main window: the file, its pair and time zone, whether
// the new bars join or replace those of the pair imported before, the import itself, and a report
// in the user's words. What reads the price files while the program runs is then brought up to
// date with the imported pair chosen, so it is offered at once.

#include <QString>
#include <optional>
#include <string>

#include "PriceImport.h"

namespace candora {

class ConversionTable;
class MainWindow;
class QuestionBarsStore;
class ScoreHistory;
class ScoreWindow;
class Settings;

// What reads the price files while the program runs.
struct PriceReaders {
  MainWindow& main;
  ConversionTable& conversionTable;
  QuestionBarsStore& questionBars;
  ScoreHistory& history;
  Settings& settings;
  ScoreWindow& score;
};

// The new bars and yen rates count from now on: the table, the history's figures, the offer, the
// bars the review and the Edge view read (read again where a file changed), and the pair chosen.
void applyImport(const PriceReaders& readers, Pair pair);

// Asks what becomes of the pair's bars imported before: Add (the default), Replace, or nothing for
// Cancel.
std::optional<ImportMode> askImportMode(Pair pair, QWidget* parent);

// The report box's text: what was imported, from when to when, what was skipped, what to do next.
QString importReportText(Pair pair, const std::string& csvFile, const ImportOutcome& outcome);

// Asks for the file and its pair, whether to add to or replace the pair's earlier bars, imports
// and applies it. A Cancel anywhere changes nothing; throws FileError naming the file when nothing
// could be imported.
void runPriceImport(const PriceReaders& readers);

}  // namespace candora
