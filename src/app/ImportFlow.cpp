// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportFlow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>

#include "ConversionTable.h"
#include "DateTime.h"
#include "Errors.h"
#include "ImportDialog.h"
#include "MainWindow.h"
#include "PracticeData.h"
#include "QuestionBarsStore.h"
#include "ScoreHistory.h"
#include "ScoreWindow.h"
#include "Settings.h"

namespace candora {

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Only the two buttons added here give a mode; Cancel or any other way of closing the box gives
// nullopt.
std::optional<ImportMode> askImportMode(Pair pair, QWidget* parent) {
  QMessageBox box(QMessageBox::Question, QCoreApplication::translate("ImportFlow", "Import price data — Candora"),
                  QCoreApplication::translate(
                      "ImportFlow", "You imported %1 bars before. Add the new file's bars to them, or replace them?")
                      .arg(text(toString(pair))),
                  QMessageBox::NoButton, parent);
  box.setInformativeText(
      QCoreApplication::translate("ImportFlow",
                                  "Add keeps both: where both have a bar, the new file's wins. Replace keeps only the "
                                  "new file's bars of %1, at every time step.")
          .arg(text(toString(pair))));
  QPushButton* add = box.addButton(QCoreApplication::translate("ImportFlow", "Add"), QMessageBox::AcceptRole);
  QPushButton* replace =
      box.addButton(QCoreApplication::translate("ImportFlow", "Replace"), QMessageBox::DestructiveRole);
  box.addButton(QMessageBox::Cancel);
  // Add is the default button, so pressing Enter adds to the earlier bars rather than replacing
  // them.
  box.setDefaultButton(add);
  box.exec();
  if (box.clickedButton() == add) return ImportMode::Add;
  if (box.clickedButton() == replace) return ImportMode::Replace;
  return std::nullopt;
}

namespace {

// The full report goes under Details only when it has text; the main text comes from
// importReportText.
void showImportReport(Pair pair, const std::string& csvFile, const ImportOutcome& outcome, QWidget* parent) {
  QMessageBox box(QMessageBox::Information, QCoreApplication::translate("ImportFlow", "Import finished — Candora"),
                  importReportText(pair, csvFile, outcome), QMessageBox::Ok, parent);
  if (!outcome.report.empty()) box.setDetailedText(text(outcome.report));
  box.exec();
}

}  // namespace

QString importReportText(Pair pair, const std::string& csvFile, const ImportOutcome& outcome) {
  QStringList steps;
  // Each imported step is named as a candle string; the first name is reused in the "First bar"
  // line.
  for (const TimeStep step : outcome.steps) steps << text(toCandleString(step));
  const QLocale locale;
  QStringList lines;
  lines << QCoreApplication::translate("ImportFlow", "%1 imported from %2.")
               .arg(text(toString(pair)), text(std::filesystem::path(csvFile).filename().string()));
  lines << QCoreApplication::translate("ImportFlow", "Time steps: %1.").arg(steps.join(QStringLiteral(", ")));
  // steps.value(0) gives an empty string when no step was imported, rather than reading out of
  // range.
  lines << QCoreApplication::translate("ImportFlow", "First bar: %1, last bar: %2 (%3).")
               .arg(text(formatIsoMinutes(outcome.firstBar)), text(formatIsoMinutes(outcome.lastBar)), steps.value(0));
  // The default QLocale groups the digits, so 12345 shows as "12,345" in an English locale.
  QString added = QCoreApplication::translate("ImportFlow", "Bars added: %1.").arg(locale.toString(outcome.barsAdded));
  // The replaced count joins the same line, and only when it is above zero.
  if (outcome.barsReplaced > 0)
    added += QLatin1Char(' ') + QCoreApplication::translate("ImportFlow", "Earlier bars replaced by the new ones: %1.")
                                    .arg(locale.toString(outcome.barsReplaced));
  lines << added;
  if (outcome.linesSkipped > 0)
    lines << QCoreApplication::translate("ImportFlow", "Lines of the file skipped: %1 (see Details).")
                 .arg(locale.toString(outcome.linesSkipped));
  // The empty string becomes a blank line after the join, setting the closing hint apart.
  lines << QString()
        << QCoreApplication::translate("ImportFlow", "%1 is chosen on the START page: press START to practise on it.")
               .arg(text(toString(pair)));
  return lines.join(QLatin1Char('\n'));
}

// The table is rebuilt, the cached question bars dropped and the history recalculated before the
// offer, the choice and the score view are refreshed, so that those last steps read the new data.
void applyImport(const PriceReaders& readers, Pair pair) {
  readers.conversionTable = ConversionTable();
  readers.questionBars.clear();
  readers.history.calculate();
  readers.main.setPracticeOffer(findPracticeData());
  // The score time scale is kept and only the pair changes to the imported one.
  readers.settings.setPracticeChoice(pair, readers.settings.scoreTimeScale());
  // Showing the selected view again redraws it from the recalculated history.
  readers.score.showView(readers.score.selectedView());
}

void runPriceImport(const PriceReaders& readers) {
  QWidget* parent = &readers.main;
  const QString file = QFileDialog::getOpenFileName(
      parent, QCoreApplication::translate("ImportFlow", "Import price data — Candora"), QDir::homePath(),
      QCoreApplication::translate("ImportFlow", "Bars as CSV (*.csv *.txt);;All files (*)"));
  // An empty name means that the file dialog was cancelled.
  if (file.isEmpty()) return;
  QFile head(file);
  // Only the first 4096 bytes are read to guess the pair; if the file cannot be opened,
  // guessPairOf gets the name and an empty text.
  const std::string firstLines = head.open(QIODevice::ReadOnly) ? head.read(4096).toStdString() : std::string();
  ImportDialog dialog(file, guessPairOf(file.toStdString(), firstLines), parent);
  if (dialog.exec() != QDialog::Accepted) return;

  const Pair pair = dialog.pair();
  // Add holds unless the pair already has imported bars; in that case the user is asked, and a
  // Cancel ends the import.
  ImportRequest request{file.toStdString(), pair, dialog.timeZone(), ImportMode::Add};
  if (hasImportedBars(pair)) {
    const std::optional<ImportMode> mode = askImportMode(pair, parent);
    if (!mode) return;
    request.mode = *mode;
  }
  const ImportOutcome outcome = importPrices(request, parent);
  // A cancelled import ends quietly, before the check for an empty result.
  if (outcome.cancelled) return;
  // The error names the file and carries a short form of the import's report.
  if (!outcome.imported)
    throw FileError(
        QCoreApplication::translate("ImportFlow", "Nothing was imported from \"%1\".\n%2")
            .arg(QString::fromStdString(request.csvFile), QString::fromStdString(shortReport(outcome.report)))
            .toStdString());
  // The import is applied before the report box opens, so the program is already up to date while
  // the user reads it.
  applyImport(readers, pair);
  showImportReport(pair, request.csvFile, outcome, parent);
}

}  // namespace candora
