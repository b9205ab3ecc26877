// SPDX-License-Identifier: GPL-3.0-or-later
#include "PriceImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <vector>

#include "ConversionTable.h"
#include "DataFolders.h"
#include "Errors.h"
#include "HistoricalData.h"
#include "HistoricalDataWriter.h"
#include "PriceSeries.h"
#include "TextParsing.h"

namespace candora {

namespace {

namespace fs = std::filesystem;

// Two price files laid together hold one slot for every step between their first and last bar: a
// gap whose empty slots would take more than this is refused, as the data builder refuses it
// within one file.
constexpr int64_t kLargestGapBytes = int64_t{256} << 20;
// What a slot costs: its price record, and a value in each of the 45 indicator files the program
// makes from the series.
constexpr int64_t kBytesPerSlot = 16 + 45 * 4;
// The import's words in the user's language.
struct PriceImport {
  // Gives the struct a tr() with the context "PriceImport", the same context the
  // QCoreApplication::translate calls in this file name, so all the import's words are translated
  // together.
  Q_DECLARE_TR_FUNCTIONS(PriceImport)
};

// Keeps only the letters, in capitals, so "eur/usd-1h.csv" becomes "EURUSDHCSV" and separators no
// longer hide a pair's name. The cast to unsigned char keeps isalpha and toupper defined for bytes
// above 127.
std::string lettersOnly(const std::string& text) {
  std::string letters;
  for (const char c : text)
    if (std::isalpha(static_cast<unsigned char>(c)))
      letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return letters;
}

// The first pair in ordinal order whose name occurs anywhere in the letters wins, not the one that
// comes first in the text; empty when no pair's name occurs.
std::optional<Pair> pairNamedIn(const std::string& text) {
  const std::string letters = lettersOnly(text);
  for (int p = 0; p < kPairCount; ++p) {
    const Pair pair = fromOrdinal<Pair>(p);
    if (letters.find(toString(pair)) != std::string::npos) return pair;
  }
  return std::nullopt;
}

// A function-local static shared by setDataTool and dataTool; it stays empty until setDataTool
// sets it.
QString& dataToolOverride() {
  static QString program;
  return program;
}

// An empty override means the data builder installed beside the running executable.
QString dataTool() {
  if (!dataToolOverride().isEmpty()) return dataToolOverride();
  return QCoreApplication::applicationDirPath() + QStringLiteral("/candora-data");
}

// exitCode stays -1 unless the builder ended normally, so a crash, a kill or a start that failed
// all read as failure to the callers, which accept only 0 and 1.
struct ToolRun {
  int exitCode = -1;
  bool cancelled = false;
  std::string output;
};

// Runs the data builder, under a busy progress dialog whose Cancel kills it when there is a parent.
ToolRun runTool(const QStringList& arguments, const QString& label, QWidget* parent) {
  QProcess process;
  // Merged channels make the output hold the builder's error messages too, in the order it wrote
  // them.
  process.setProcessChannelMode(QProcess::MergedChannels);
  ToolRun run;
  process.start(dataTool(), arguments);
  // Without a parent, or when the start failed, there is no dialog and the call below blocks until
  // the builder ends.
  if (parent && process.waitForStarted()) {
    QProgressDialog progress(label, QCoreApplication::translate("PriceImport", "Cancel"), 0, 0, parent);
    progress.setWindowTitle(QStringLiteral("Candora"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] {
      run.cancelled = true;
      process.kill();
      loop.quit();
    });
    progress.show();
    // A program that ended before the loop ran has said so already.
    if (process.state() != QProcess::NotRunning) loop.exec();
  }
  // After Cancel the killed process is waited for at most 5 s; otherwise the wait has no limit.
  process.waitForFinished(run.cancelled ? 5000 : -1);
  run.output = process.readAll().toStdString();
  // A builder that never started wrote nothing, so its output is replaced by a message naming the
  // program and the reason.
  if (process.error() == QProcess::FailedToStart)
    run.output =
        PriceImport::tr("\"%1\" could not be started: %2").arg(dataTool(), process.errorString()).toStdString();
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  return run;
}

// What the data builder wrote into its summary file (--summary).
struct ToolSummary {
  int64_t malformed = 0, duplicates = 0;
  std::vector<TimeStep> steps;
};

// Reads "key=value" lines: a line without '=' is skipped, and a count that does not parse becomes
// 0. For "steps=0,3,x", steps 0 and 3 are kept. An ordinal outside 0 to kTimeStepCount-1 is
// dropped. A missing file gives an empty summary.
ToolSummary readSummary(const std::string& fileName) {
  ToolSummary summary;
  std::ifstream in(fileName);
  for (std::string line; std::getline(in, line);) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
    if (key == "malformed") summary.malformed = parseInt64(value).value_or(0);
    if (key == "duplicates") summary.duplicates = parseInt64(value).value_or(0);
    if (key != "steps") continue;
    for (const std::string_view step : splitAt(value, ','))
      if (const auto n = parseInt64(step); n && *n >= 0 && *n < kTimeStepCount)
        summary.steps.push_back(fromOrdinal<TimeStep>(static_cast<int>(*n)));
  }
  return summary;
}

fs::path userPriceFile(Pair pair, TimeStep step) {
  return fs::path(userDataPath()) / priceFileRelativeName(pair, step);
}

// The new bars of one step laid over the user's earlier ones in the staged file itself, counted at
// the finest step for the report.
void layOverEarlierBars(const fs::path& staged, Pair pair, TimeStep step, bool counted, ImportOutcome& outcome) {
  const PriceFileSeries added = readPriceFileSeries(staged.string());
  const fs::path target = userPriceFile(pair, step);
  std::error_code ec;
  PriceSeries earlier;
  // With no earlier file, earlier stays empty: the new bars stand alone and the staged file is
  // kept as the builder wrote it.
  if (fs::is_regular_file(target, ec)) {
    try {
      earlier = readPriceFileSeries(target.string()).series;
    } catch (const std::exception& e) {
      throw FileError(QCoreApplication::translate("PriceImport",
                                                  "%1\nThe bars imported before cannot be read, so the new ones "
                                                  "cannot be added to them; import the file again and choose Replace.")
                          .arg(QString::fromStdString(e.what()))
                          .toStdString());
    }
  }
  // 256 MiB is 268,435,456 bytes, and each slot costs 196. So 1,369,568 slots (268,435,328 bytes)
  // pass, and one slot more is refused.
  if (slotsBetween(earlier, added.series) * kBytesPerSlot > kLargestGapBytes)
    throw FileError(
        QCoreApplication::translate("PriceImport",
                                    "The bars of \"%1\" and the new ones of %2 lie too far apart to be kept "
                                    "in one file: the empty time between them would take over %3 MB. Import "
                                    "the file again and choose Replace.")
            .arg(QString::fromStdString(target.string()), QString::fromStdString(toCandleString(step)))
            .arg(kLargestGapBytes >> 20)
            .toStdString());
  const PriceSeries merged = overlaySeries(earlier, added.series);
  // Only one step is counted, so the report's bar counts are not summed over every step the file
  // was built into.
  if (counted) {
    const std::vector<HistoricalRecord> bars = barsOf(added.series);
    outcome.firstBar = bars.empty() ? 0 : bars.front().time;
    outcome.lastBar = bars.empty() ? 0 : bars.back().time;
    for (const HistoricalRecord& bar : bars) {
      // An added bar counts as replaced only where the user's file already held a bar in that
      // slot; an empty slot, or no slot at all, counts as added.
      const HistoricalRecord* before = earlier.slotAt(bar.time);
      ++(before && holdsBar(*before) ? outcome.barsReplaced : outcome.barsAdded);
    }
  }
  // The merged series is written over the staged file, so the later rename puts the whole history
  // in place.
  if (!earlier.slots.empty()) writeHistoricalDataFile(staged.string(), pair, step, barsOf(merged));
}

// A file is a yen pair's when its name begins with one of the conversion table's pairs followed by
// "_".
bool isYenPairFile(const fs::path& file) {
  for (const Pair pair : kConversionFileColumns)
    if (file.filename().string().starts_with(toString(pair) + "_")) return true;
  return false;
}

// The user's yen rates made again in their own folder from the user's price files as they will be
// (the staged ones over the rest) over the rates the user had. Empty when the user has no yen pair.
std::optional<fs::path> remakeUserRates(const fs::path& folder, const fs::path& staging, const ImportRequest& request,
                                        QWidget* parent, ImportOutcome& outcome) {
  // The copies use the throwing overloads: a missing pair-info file ends the import with a
  // std::filesystem error before any user file is touched.
  fs::create_directories(folder / "ohlc");
  fs::create_directories(folder / "etc");
  fs::copy_file(pairInfoFileName(), folder / "etc" / "pairinfo.txt");
  std::error_code ec;
  if (fs::is_regular_file(userConversionRateFileName(), ec))
    fs::copy_file(userConversionRateFileName(), folder / "etc" / "conversionrate.txt");
  bool yen = false;
  const auto link = [&](const fs::path& file) {
    // Any link already there under this name is removed first. The user's files are linked before
    // the staged ones, so a staged file replaces the link to the user's file of the same name.
    fs::remove(folder / "ohlc" / file.filename(), ec);
    fs::create_symlink(fs::absolute(file), folder / "ohlc" / file.filename());
    yen = yen || isYenPairFile(file);
  };
  const std::string replaced = toString(request.pair) + "_";
  if (fs::is_directory(fs::path(userDataPath()) / "ohlc", ec))
    for (const auto& entry : fs::directory_iterator(fs::path(userDataPath()) / "ohlc"))
      if (request.mode == ImportMode::Add || !entry.path().filename().string().starts_with(replaced))
        link(entry.path());
  for (const auto& entry : fs::directory_iterator(staging / "ohlc")) link(entry.path());
  // Without a yen pair the builder is not run, and the user's rate file stays as it is.
  if (!yen) return std::nullopt;
  const ToolRun run =
      runTool({QStringLiteral("conversion"), QStringLiteral("--data"), QString::fromStdString(folder)},
              QCoreApplication::translate("PriceImport", "Making the yen values of your pairs again …"), parent);
  outcome.report += run.output;
  // A cancel here is passed on through the outcome; importPrices then moves nothing.
  if (run.cancelled) outcome.cancelled = true;
  // Status 1: a price file could not be used and was said so; the table of the others is written.
  const fs::path table = folder / "etc" / "conversionrate.txt";
  if ((run.exitCode != 0 && run.exitCode != 1) || !fs::is_regular_file(table, ec)) return std::nullopt;
  return table;
}

// This is a rename only, with no copy to fall back on; a rename that fails, for example across
// file systems, becomes a FileError naming both paths.
void moveInto(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec)
    throw FileError(QCoreApplication::translate("PriceImport", "Cannot move \"%1\" to \"%2\": %3")
                        .arg(QString::fromStdString(from.string()), QString::fromStdString(to.string()),
                             QString::fromStdString(ec.message()))
                        .toStdString());
}

}  // namespace

std::string shortReport(const std::string& report) {
  constexpr std::size_t kFirst = 6, kLast = 4;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < report.size()) {
    const std::size_t end = report.find('\n', start);
    lines.push_back(report.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (lines.size() <= kFirst + kLast) return report;
  std::string text;
  for (std::size_t i = 0; i < kFirst; ++i) text += lines[i] + "\n";
  text += "…\n";
  for (std::size_t i = lines.size() - kLast; i < lines.size(); ++i) text += lines[i] + "\n";
  return text;
}

std::optional<Pair> guessPairOf(const std::string& fileName, const std::string& firstLines) {
  // Only the file's own name is searched, not its folders; the name wins over the contents.
  if (auto pair = pairNamedIn(fs::path(fileName).filename().string())) return pair;
  return pairNamedIn(firstLines);
}

// True when the user's folder has this pair's price file for any time step.
bool hasImportedBars(Pair pair) {
  for (int s = 0; s < kTimeStepCount; ++s) {
    std::error_code ec;
    if (fs::is_regular_file(userPriceFile(pair, fromOrdinal<TimeStep>(s)), ec)) return true;
  }
  return false;
}

// An empty program restores the builder beside the executable.
void setDataTool(const QString& program) { dataToolOverride() = program; }

ImportOutcome importPrices(const ImportRequest& request, QWidget* parent) {
  ImportOutcome outcome;
  const QString userData = QString::fromStdString(userDataPath());
  QDir().mkpath(userData);
  // Inside the user's folder, so the finished files are renamed into place, never copied.
  QTemporaryDir staging(userData + QStringLiteral(".import-XXXXXX"));
  QTemporaryDir rates(userData + QStringLiteral(".conversion-XXXXXX"));
  // The message gives the error of the folder that could not be made.
  if (!staging.isValid() || !rates.isValid())
    throw FileError(
        QCoreApplication::translate("PriceImport", "Cannot make a staging folder in \"%1\": %2")
            .arg(QString::fromStdString(userDataPath()), (staging.isValid() ? rates : staging).errorString())
            .toStdString());
  const fs::path from = staging.path().toStdString();
  // The summary is written inside the staging folder, so it is removed with that folder.
  const std::string summaryFile = (from / "summary.txt").string();
  QStringList arguments = {QStringLiteral("import"),
                           QStringLiteral("--pair"),
                           QString::fromStdString(toString(request.pair)),
                           QStringLiteral("--input"),
                           QString::fromStdString(request.csvFile),
                           QStringLiteral("--out"),
                           staging.path(),
                           QStringLiteral("--pairinfo"),
                           QString::fromStdString(pairInfoFileName()),
                           QStringLiteral("--summary"),
                           QString::fromStdString(summaryFile),
                           QStringLiteral("--prices-only")};
  if (!request.timeZone.empty()) arguments << QStringLiteral("--time-zone") << QString::fromStdString(request.timeZone);
  const ToolRun run = runTool(arguments,
                              QCoreApplication::translate("PriceImport", "Importing %1 from %2 …")
                                  .arg(QString::fromStdString(toString(request.pair)),
                                       QString::fromStdString(fs::path(request.csvFile).filename().string())),
                              parent);
  outcome.report = run.output;
  // The form with the trailing slash is replaced first; replacing the bare path first would leave
  // that slash behind after the user's folder.
  const auto finish = [&] {
    // The user never saw these folders: the files are meant for the user's data folder.
    for (const QTemporaryDir* dir : {&staging, &rates})
      replaceAll(outcome.report, dir->path().toStdString() + "/", userDataPath());
    for (const QTemporaryDir* dir : {&staging, &rates})
      replaceAll(outcome.report, dir->path().toStdString(), userDataPath());
    return outcome;
  };
  outcome.cancelled = run.cancelled;
  // Status 1: lines were skipped and said so, the files are written; anything else wrote nothing.
  if (run.cancelled || (run.exitCode != 0 && run.exitCode != 1)) return finish();

  const ToolSummary summary = readSummary(summaryFile);
  outcome.linesSkipped = summary.malformed + summary.duplicates;
  // A step named in the summary but with no staged file is skipped. The first step that is kept
  // sets the bar counts for the report.
  for (const TimeStep step : summary.steps) {
    const fs::path staged = from / priceFileRelativeName(request.pair, step);
    std::error_code ec;
    if (!fs::is_regular_file(staged, ec)) continue;
    if (request.mode == ImportMode::Add) {
      layOverEarlierBars(staged, request.pair, step, outcome.steps.empty(), outcome);
    } else if (outcome.steps.empty()) {
      const std::vector<HistoricalRecord> bars = barsOf(readPriceFileSeries(staged.string()).series);
      outcome.firstBar = bars.empty() ? 0 : bars.front().time;
      outcome.lastBar = bars.empty() ? 0 : bars.back().time;
      // In Replace mode every bar counts as added, since the pair's earlier files are removed
      // below.
      outcome.barsAdded = static_cast<int64_t>(bars.size());
    }
    outcome.steps.push_back(step);
  }
  // When no file was staged, nothing is moved and imported stays false.
  if (outcome.steps.empty()) return finish();
  const std::optional<fs::path> table = remakeUserRates(rates.path().toStdString(), from, request, parent, outcome);
  // A cancel while the rates were being made leaves the user's files as they were.
  if (outcome.cancelled) return finish();

  // Everything is ready: only renames from here on.
  const fs::path userOhlc = fs::path(userDataPath()) / "ohlc";
  std::error_code made;
  // Any exception thrown before this point leaves every user file untouched; from here on only
  // directories are made and files renamed.
  fs::create_directories(userOhlc, made);
  if (made)
    throw FileError(QCoreApplication::translate("PriceImport", "Cannot create \"%1\": %2")
                        .arg(QString::fromStdString(userOhlc.string()), QString::fromStdString(made.message()))
                        .toStdString());
  for (const TimeStep step : outcome.steps)
    moveInto(from / priceFileRelativeName(request.pair, step), userPriceFile(request.pair, step));
  // Replace removes the pair's files at every step the import did not bring, so no older bars of
  // another time scale outlive the new data.
  if (request.mode == ImportMode::Replace)
    for (int s = 0; s < kTimeStepCount; ++s) {
      const TimeStep step = fromOrdinal<TimeStep>(s);
      std::error_code ec;
      if (std::find(outcome.steps.begin(), outcome.steps.end(), step) == outcome.steps.end())
        fs::remove(userPriceFile(request.pair, step), ec);
    }
  // Without a table the user's rate file is kept as it was.
  if (table) {
    fs::create_directories(fs::path(userConversionRateFileName()).parent_path());
    moveInto(*table, userConversionRateFileName());
  }
  outcome.imported = true;
  return finish();
}

}  // namespace candora
