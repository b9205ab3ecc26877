// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreStore.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <utility>

#include "AtomicFile.h"
#include "Translation.h"
#include "RecordFile.h"

namespace candora {

ScoreStore::ScoreStore(std::string fileName) : fileName_(std::move(fileName)), clock_(currentDateTime) {}

void ScoreStore::setClock(Clock clock) { clock_ = clock ? std::move(clock) : Clock(currentDateTime); }

PracticeTestList ScoreStore::load() {
  problems_ = {};
  keepOriginalBeforeSave_ = false;
  keepKindFileBeforeSave_ = false;
  removeStaleTemporaryFiles(fileName_);
  std::error_code ec;
  // A folder that cannot be looked into is left to the reader below, which names the reason.
  if (!std::filesystem::exists(fileName_, ec) && !ec) return {};
  ScoreFileContent content;
  try {
    content = readScoreFile(fileName_);
  } catch (const FileError& e) {
    // Starting empty must never let the next save overwrite tests that could not be read.
    keepOriginalBeforeSave_ = true;
    // The kinds of the tests that could not be read go with them into the kept copy.
    keepKindFileBeforeSave_ = true;
    problems_.unreadable = e.what();
    return {};
  }
  problems_.skippedLines = std::move(content.skippedLines);
  keepOriginalBeforeSave_ = !problems_.skippedLines.empty();
  loadKinds(content.results);
  // Lines left out take their tests' kinds with them at the next save: the kind file is kept too.
  keepKindFileBeforeSave_ = keepKindFileBeforeSave_ || keepOriginalBeforeSave_;
  return std::move(content.results);
}

std::string ScoreStore::kindFileName() const { return kindFileNameFor(fileName_); }

void ScoreStore::loadKinds(PracticeTestList& tests) {
  keepKindFileBeforeSave_ = false;
  const std::string name = kindFileName();
  std::error_code ec;
  if (!std::filesystem::exists(name, ec) && !ec) return;
  try {
    const KindFileContent content = parseKindFile(readWholeFile(name));
    problems_.skippedKindLines = content.skippedLines;
    applyKinds(content, tests, problems_.skippedKindLines);
  } catch (const FileError& e) {
    problems_.kindUnreadable = e.what();
  }
  keepKindFileBeforeSave_ = !problems_.kindUnreadable.empty() || !problems_.skippedKindLines.empty();
}

void ScoreStore::saveKinds(const PracticeTestList& tests) {
  const std::string name = kindFileName();
  std::error_code ec;
  if (keepKindFileBeforeSave_ && std::filesystem::exists(name, ec)) {
    std::string backup = backupFileNameFor(name, clock_());
    try {
      copyFileAtomically(name, backup, FileAccess::Private);
    } catch (const FileError& e) {
      throw FileError("Cannot keep a copy of \"" + name + "\" as \"" + backup + "\" before replacing it. " + e.what());
    }
  }
  const std::string text = formatKindFile(tests);
  // A history without blind or mirrored tests needs no kind file; one left from before would only
  // name tests that are gone.
  if (text.empty() && !std::filesystem::exists(name, ec)) return;
  writeFileAtomically(linkedFileToReplace(name), text, FileAccess::Private);
  keepKindFileBeforeSave_ = false;
}

void ScoreStore::keepOriginalFile() {
  std::error_code ec;
  if (!std::filesystem::exists(fileName_, ec)) return;
  std::string backup = backupFileNameFor(fileName_, clock_());
  const std::string stem = backup;
  for (int n = 2; std::filesystem::exists(backup, ec); ++n) backup = stem + "-" + std::to_string(n);
  // A file that could not be read at all (no permission, a pipe) cannot be copied; it is moved
  // aside whole, which the folder allows, and the new history takes its place. A copy is whole or
  // not there: one cut short (a kill, a full disk) would only mislead later.
  if (problems_.unreadable.empty() || std::filesystem::is_directory(fileName_, ec)) {
    try {
      copyFileAtomically(fileName_, backup, FileAccess::Private);
    } catch (const FileError& e) {
      throw FileError(
          withArguments(trText("ScoreStore", "Cannot keep a copy of \"%1\" as \"%2\" before replacing it. %3"),
                        {fileName_, backup, e.what()}));
    }
  } else {
    std::filesystem::rename(fileName_, backup, ec);
    if (ec)
      throw FileError(
          withArguments(trText("ScoreStore", "Cannot keep a copy of \"%1\" as \"%2\" before replacing it: %3"),
                        {fileName_, backup, ec.message()}));
  }
  backupFileName_ = backup;
}

void ScoreStore::save(const PracticeTestList& tests) {
  const std::filesystem::path folder = std::filesystem::path(fileName_).parent_path();
  std::error_code ec;
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec)
    throw FileError(withArguments(trText("ScoreStore", "Cannot write \"%1\": cannot create its folder: %2"),
                                  {fileName_, ec.message()}));
  if (keepOriginalBeforeSave_) keepOriginalFile();
  writeFileAtomically(linkedFileToReplace(fileName_), formatScoreFile(tests), FileAccess::Private);
  keepOriginalBeforeSave_ = false;
  saveKinds(tests);
}

std::string describeLoadProblems(const ScoreStore& store, AfterLoad after) {
  const ScoreLoadProblems& problems = store.loadProblems();
  if (!problems.unreadable.empty()) {
    std::error_code ec;
    if (after == AfterLoad::OnlyRead || std::filesystem::is_directory(store.fileName(), ec))
      return withArguments(trText("ScoreStore", "%1. The score history starts empty; the file is kept as it is."),
                           {problems.unreadable});
    return withArguments(
        trText("ScoreStore",
               "%1. The score history starts empty; the file is moved aside as \"%2\" "
               "when the new history is first saved."),
        {problems.unreadable, std::filesystem::path(store.fileName()).filename().string() + ".bak-<date>-<time>"});
  }
  std::string text;
  if (!problems.skippedLines.empty()) {
    text = describeSkippedLines(store.fileName(), problems.skippedLines);
    if (after == AfterLoad::Save)
      text +=
          "\n" + withArguments(trText("ScoreStore",
                                      "The file as it is now is kept beside it as \"%1\" before the "
                                      "history is saved again."),
                               {std::filesystem::path(store.fileName()).filename().string() + ".bak-<date>-<time>"});
  }
  const std::string kindFile = store.kindFileName();
  const auto addLine = [&text](const std::string& line) { text += (text.empty() ? "" : "\n") + line; };
  if (!problems.kindUnreadable.empty())
    addLine(withArguments(trText("ScoreStore", "%1. Every test counts as a plain one."), {problems.kindUnreadable}));
  if (!problems.skippedKindLines.empty())
    addLine(describeSkippedLines(kindFile, problems.skippedKindLines) + "\n" +
            trText("ScoreStore", "Those tests count as plain ones."));
  if ((!problems.kindUnreadable.empty() || !problems.skippedKindLines.empty()) && after == AfterLoad::Save)
    addLine(withArguments(trText("ScoreStore", "The file is kept beside it as \"%1\" before it is written again."),
                          {std::filesystem::path(kindFile).filename().string() + ".bak-<date>-<time>"}));
  return text;
}

std::string describeSaveFailure(const std::exception& error) {
  return withArguments(trText("ScoreStore", "The score history could not be saved. %1"), {error.what()});
}

std::string backupFileNameFor(const std::string& fileName, DateTime when) {
  const DateParts p = decodeDateTime(when);
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, ".bak-%04d%02d%02d-%02d%02d%02d", p.year, p.month, p.day, p.hour, p.minute,
                p.second);
  return fileName + stamp;
}

DateTime currentDateTime() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  return encodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec, static_cast<int>(millis < 0 ? millis + 1000 : millis));
}

}  // namespace candora
