#include "PriceImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "AtomicFile.h"
#include "ConversionTable.h"
#include "DataFolders.h"
#include "ErrorDisplay.h"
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

namespace fs = std::filesystem;

// The import's words in the user's language.
struct PriceImport {
  Q_DECLARE_TR_FUNCTIONS(PriceImport)
};

std::string lettersOnly(const std::string& text) {
  std::string letters;
  for (const char c : text)
    if (std::isalpha(static_cast<unsigned char>(c)))
      letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return letters;
}

std::optional<Pair> pairNamedIn(const std::string& text) {
  const std::string letters = lettersOnly(text);
  for (int p = 0; p < kPairCount; ++p) {
    const Pair pair = fromOrdinal<Pair>(p);
    if (letters.find(toString(pair)) != std::string::npos) return pair;
  }
  return std::nullopt;
}

QString dataTool() { return QCoreApplication::applicationDirPath() + QStringLiteral("/candora-data"); }

struct ToolRun {
  int exitCode = -1;
  bool cancelled = false;
  std::string output;
};

// Runs the data builder under a busy progress dialog; Cancel kills it.
ToolRun runTool(const QStringList& arguments, const QString& label, QWidget* parent) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  QProgressDialog progress(label, PriceImport::tr("Cancel"), 0, 0, parent);
  progress.setWindowTitle(QStringLiteral("Candora"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  QEventLoop loop;
  ToolRun run;
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
  QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] {
    run.cancelled = true;
    process.kill();
    loop.quit();
  });
  process.start(dataTool(), arguments);
  progress.show();
  // A program that could not start has said so already; one that runs ends the loop when it ends.
  if (process.state() != QProcess::NotRunning) loop.exec();
  process.waitForFinished(5000);
  run.output = process.readAll().toStdString();
  if (process.error() == QProcess::FailedToStart)
    run.output =
        PriceImport::tr("\"%1\" could not be started: %2").arg(dataTool(), process.errorString()).toStdString();
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  return run;
}

// Moves every file of `from` into `to`, replacing what is there.
void moveFiles(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (!fs::is_directory(from, ec)) return;
  fs::create_directories(to, ec);
  if (ec)
    throw FileError(PriceImport::tr("Cannot create \"%1\": %2")
                        .arg(QString::fromStdString(to.string()), QString::fromStdString(ec.message()))
                        .toStdString());
  for (const auto& entry : fs::directory_iterator(from)) {
    fs::rename(entry.path(), to / entry.path().filename(), ec);
    if (ec)
      throw FileError(PriceImport::tr("Cannot move \"%1\" to \"%2\": %3")
                          .arg(QString::fromStdString(entry.path().string()), QString::fromStdString(to.string()),
                               QString::fromStdString(ec.message()))
                          .toStdString());
  }
}

// A folder whose ohlc/ shows the bundled price files with the user's own over them, and the
// bundled pair information: what the conversion table is made from.
void layOutMergedFolder(const fs::path& merged) {
  fs::create_directories(merged / "ohlc");
  fs::create_directories(merged / "etc");
  fs::copy_file(pairInfoFileName(), merged / "etc" / "pairinfo.txt");
  for (const fs::path& source : {fs::path(applicationPath()) / "ohlc", fs::path(userDataPath()) / "ohlc"}) {
    std::error_code ec;
    if (!fs::is_directory(source, ec)) continue;
    for (const auto& entry : fs::directory_iterator(source)) {
      const fs::path link = merged / "ohlc" / entry.path().filename();
      fs::remove(link, ec);
      fs::create_symlink(fs::absolute(entry.path()), link);
    }
  }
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
  if (auto pair = pairNamedIn(fs::path(fileName).filename().string())) return pair;
  return pairNamedIn(firstLines);
}

ImportOutcome importPrices(const ImportRequest& request, QWidget* parent) {
  ImportOutcome outcome;
  const QString userData = QString::fromStdString(userDataPath());
  QDir().mkpath(userData);
  // Inside the user's folder, so the finished files are renamed into place, never copied.
  QTemporaryDir staging(userData + QStringLiteral(".import-XXXXXX"));
  if (!staging.isValid())
    throw FileError(PriceImport::tr("Cannot make a staging folder in \"%1\": %2")
                        .arg(QString::fromStdString(userDataPath()), staging.errorString())
                        .toStdString());
  QStringList arguments = {QStringLiteral("import"),
                           QStringLiteral("--pair"),
                           QString::fromStdString(toString(request.pair)),
                           QStringLiteral("--input"),
                           QString::fromStdString(request.csvFile),
                           QStringLiteral("--out"),
                           staging.path(),
                           QStringLiteral("--pairinfo"),
                           QString::fromStdString(pairInfoFileName())};
  if (!request.timeZone.empty()) arguments << QStringLiteral("--time-zone") << QString::fromStdString(request.timeZone);
  const ToolRun run = runTool(arguments,
                              PriceImport::tr("Importing %1 from %2 …")
                                  .arg(QString::fromStdString(toString(request.pair)),
                                       QString::fromStdString(fs::path(request.csvFile).filename().string())),
                              parent);
  outcome.report = run.output;
  if (run.cancelled) {
    outcome.cancelled = true;
    return outcome;
  }
  // Status 1: lines were skipped and said so, the files are written; anything else wrote nothing.
  if (run.exitCode != 0 && run.exitCode != 1) return outcome;

  const fs::path from = staging.path().toStdString();
  moveFiles(from / "ohlc", fs::path(userDataPath()) / "ohlc");
  moveFiles(from / "valueList", fs::path(userDataPath()) / "valueList");

  QTemporaryDir merged(userData + QStringLiteral(".conversion-XXXXXX"));
  layOutMergedFolder(merged.path().toStdString());
  const ToolRun conversion = runTool({QStringLiteral("conversion"), QStringLiteral("--data"), merged.path()},
                                     PriceImport::tr("Making the yen conversion table again …"), parent);
  if (conversion.exitCode != 0 || conversion.cancelled) {
    outcome.report += conversion.output;
  } else {
    fs::create_directories(fs::path(userDataPath()) / "etc");
    fs::rename(fs::path(merged.path().toStdString()) / "etc" / "conversionrate.txt",
               fs::path(userDataPath()) / "etc" / "conversionrate.txt");
  }
  outcome.imported = true;
  return outcome;
}

void runPriceImport(const PriceReaders& readers) {
  QWidget* parent = &readers.main;
  const QString file =
      QFileDialog::getOpenFileName(parent, PriceImport::tr("Import price data — Candora"), QDir::homePath(),
                                   PriceImport::tr("Bars as CSV (*.csv *.txt);;All files (*)"));
  if (file.isEmpty()) return;
  QFile head(file);
  const std::string firstLines = head.open(QIODevice::ReadOnly) ? head.read(4096).toStdString() : std::string();
  ImportDialog dialog(file, guessPairOf(file.toStdString(), firstLines), parent);
  if (dialog.exec() != QDialog::Accepted) return;

  const Pair pair = dialog.pair();
  const ImportOutcome outcome = importPrices({file.toStdString(), pair, dialog.timeZone()}, parent);
  if (outcome.cancelled) return;
  if (!outcome.imported)
    throw FileError(PriceImport::tr("Nothing was imported from \"%1\".\n%2")
                        .arg(file, QString::fromStdString(outcome.report))
                        .toStdString());
  if (!outcome.report.empty()) report(Severity::Information, shortReport(outcome.report));

  // The new prices and yen rates count from now on: the table, the history's figures, the offer,
  // and the bars the review and the Edge view read (a file that was missing or replaced is read again).
  readers.conversionTable = ConversionTable(conversionRateFileName());
  readers.questionBars.clear();
  readers.history.calculate();
  readers.main.setPracticeOffer(findPracticeData());
  readers.settings.setPracticeChoice(pair, readers.settings.scoreTimeScale());
  readers.score.showView(readers.score.selectedView());
}

}  // namespace candora
