// SPDX-License-Identifier: GPL-3.0-or-later
#include "IndicatorFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "DataFolders.h"
#include "Errors.h"
#include "HistoricalDataWriter.h"
#include "IndicatorCache.h"
#include "Indicators.h"
#include "Progress.h"
#include "ValueList.h"

namespace candora::data {

namespace {

void createFolder(const std::string& folder) {
  std::error_code ec;
  // The error_code form turns a failure into a FileError that names the folder.
  std::filesystem::create_directories(folder, ec);
  if (ec) throw FileError("Cannot create the folder \"" + folder + "\": " + ec.message());
}

// The price files of the current data root, of one pair or step when given, in name order.
std::vector<std::filesystem::path> priceFilesOf(std::optional<Pair> onlyPair, std::optional<TimeStep> onlyStep) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // A folder that cannot be read leaves the list empty, and rebuildIndicatorFiles then reports no
  // price files. Entries whose names do not parse as price files are left out.
  for (const auto& entry : std::filesystem::directory_iterator(ohlcPath(), ec)) {
    const auto name = parsePriceFileName(entry.path().filename().string());
    if (!name || (onlyPair && !(name->pair == *onlyPair)) || (onlyStep && !(name->step == *onlyStep))) continue;
    files.push_back(entry.path());
  }
  // Directory iteration has no set order, so the files are sorted by name.
  std::sort(files.begin(), files.end());
  return files;
}

// Replacing a file frees its pages in memory at the rename, for large files a good part of the
// time a rebuild takes. Those of the files about to be replaced are dropped instead while another
// thread reads the price file; the renames then find nothing to free. The files stay as they are.
std::jthread dropCachedIndicatorFiles(const std::filesystem::path& priceFile) {
  const auto name = parsePriceFileName(priceFile.filename().string());
  // A name that does not parse gives a thread that is not joinable, and callers check for this
  // before joining.
  if (!name) return {};
  std::vector<std::string> files;
  for (const IndicatorKind& kind : indicatorKinds())
    files.push_back(indicatorFileName(valueListPath(), name->pair, name->step, kind.valueType, kind.period));
  return std::jthread([files = std::move(files)] {
    for (const std::string& file : files) {
      const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
      // Indicator files that do not exist yet are skipped.
      if (fd < 0) continue;
      ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
      ::close(fd);
    }
  });
}

}  // namespace

int writeIndicatorFiles(const PriceFile& file, const FileCallback& onFile) {
  // The qualified name calls the writer in the enclosing namespace, not this overload.
  return candora::writeIndicatorFiles(file.header.pair, file.series, valueListPath(), onFile);
}

void writePriceFile(Pair pair, TimeStep step, const std::vector<HistoricalRecord>& bars) {
  createFolder(ohlcPath());
  writeHistoricalDataFile(applicationPath() + priceFileRelativeName(pair, step), pair, step, bars);
}

// `bars` must not be empty: its first and last times fill the header. onFile gets the number of
// files written so far, 1 after the price file and 1 + n after n indicator files, and the same
// total is returned.
int writePriceAndIndicatorFiles(Pair pair, TimeStep step, const std::vector<HistoricalRecord>& bars,
                                const FileCallback& onFile) {
  writePriceFile(pair, step, bars);
  PriceFile file;
  file.header.pair = pair;
  file.header.timeStep = step;
  file.header.firstTime = bars.front().time;
  file.header.lastTime = bars.back().time;
  file.series = seriesFromBars(step, bars);
  if (onFile) onFile(1);
  return 1 + writeIndicatorFiles(file, [&onFile](int written) {
           if (onFile) onFile(1 + written);
         });
}

IndicatorRebuild rebuildIndicatorFiles(const std::string& folder, std::optional<Pair> onlyPair,
                                       std::optional<TimeStep> onlyStep, DataReport& report) {
  if (!std::filesystem::is_directory(folder)) throw FileError("\"" + folder + "\" is not a folder");
  // Held for the whole rebuild, so that ohlcPath and valueListPath below are taken under `folder`.
  const ApplicationPathScope root(folder);
  const std::vector<std::filesystem::path> files = priceFilesOf(onlyPair, onlyStep);
  if (files.empty())
    throw FileError("no price files" + std::string(onlyPair || onlyStep ? " of that pair and step" : "") + " in \"" +
                    ohlcPath() + "\"");

  IndicatorRebuild rebuild;
  rebuild.priceFiles = files.size();
  for (const auto& path : files) {
    PriceFile file;
    // A std::jthread joins when it is destroyed, so the dropping thread has finished before the
    // next file is read, even when this read fails.
    std::jthread dropping = dropCachedIndicatorFiles(path);
    try {
      file = readWholePriceFile(path.string());
      // Joined before any indicator file is written, so the pages are dropped before the renames
      // rather than at them.
      if (dropping.joinable()) dropping.join();
    } catch (const std::exception& e) {
      report.problem("unreadable price files", std::string(e.what()) + "; skipped");
      continue;
    }
    // Every path here came through priceFilesOf, which kept only names that parse, so `name` is
    // set.
    const auto name = parsePriceFileName(path.filename().string());
    // A file whose header disagrees with its name is skipped, so indicator files are not written
    // under a pair or step they were not computed for.
    if (!(file.header.pair == name->pair) || !(file.header.timeStep == name->step)) {
      report.problem("headers not matching the name", "\"" + path.string() + "\": the header says " +
                                                          toString(file.header.pair) + " " +
                                                          toCandleString(file.header.timeStep) + "; skipped");
      continue;
    }
    Progress progress("  " + path.filename().string(), static_cast<int64_t>(indicatorKinds().size()));
    // Counts the indicator files written across all price files.
    rebuild.indicatorFiles += writeIndicatorFiles(file, [&progress](int n) { progress.step(n); });
  }
  return rebuild;
}

}  // namespace candora::data
