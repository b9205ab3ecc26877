// SPDX-License-Identifier: GPL-3.0-or-later
#include "IndicatorCache.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include "AtomicFile.h"
#include "DataFolders.h"
#include "Errors.h"
#include "Translation.h"
#include "Indicators.h"
#include "ValueList.h"
#include "ValueListWriter.h"

namespace candora {

namespace {

// The error_code form lets a failure become a FileError that carries the system's message.
void createFolder(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec)
    throw FileError(
        withArguments(trText("IndicatorCache", "Cannot create the folder \"%1\": %2"), {folder, ec.message()}));
}

// What the cached files of a pair and step were made from: the identity of its price layers then.
std::string layersNoteName(Pair pair, TimeStep step) {
  // There is one note per pair and step, kept in the same cache folder as the files it describes.
  return cachePath() + "valueList/" + ordinalText(pair) + "_" + ordinalText(step) + ".layers";
}

// A missing or unreadable note gives an empty string, which never matches the non-empty identity,
// so the files are computed again.
std::string textOf(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file that is absent, or that cannot be examined, counts as missing and forces a recompute.
bool allFilesExist(Pair pair, TimeStep step) {
  std::error_code ec;
  for (const IndicatorKind& kind : indicatorKinds())
    if (!std::filesystem::is_regular_file(valueListFileName(pair, step, kind.valueType, kind.period), ec)) return false;
  return true;
}

}  // namespace

int writeIndicatorFiles(Pair pair, const PriceSeries& series, const std::string& folder,
                        const IndicatorFileCallback& onFile) {
  createFolder(folder);
  int written = 0;
  // The sink runs on several threads at once, so the count and the callback are serialized.
  std::mutex counting;
  AtomicFileBatch batch;
  computeIndicators(series, [&](const IndicatorKind& kind, const std::vector<float>& values) {
    ValueListHeader header;
    header.pair = pair;
    header.timeStep = series.step;
    header.valueType = kind.valueType;
    header.period = kind.period;
    header.firstTime = series.firstTime;
    header.lastTime = series.lastTime();
    writeValueListFile(batch, indicatorFileName(folder, pair, series.step, kind.valueType, kind.period), header,
                       values);
    const std::lock_guard lock(counting);
    ++written;
    if (onFile) onFile(written);
  });
  // Files go into the batch as each kind is computed, and nothing is committed until every kind
  // has been written.
  batch.commit();
  return written;
}

void prepareIndicatorFiles(Pair pair, TimeStep step) {
  // Taken before the bars are read: a layer written meanwhile makes the next call compute again.
  const std::string identity = priceLayersIdentity(pair, step);
  if (identity.empty()) return;
  const std::string note = layersNoteName(pair, step);
  // Nothing is computed when the note holds the current identity and every kind's file is on disk.
  if (textOf(note) == identity && allFilesExist(pair, step)) return;
  const PriceSeries series = readLayeredSeries(pair, step);
  writeIndicatorFiles(pair, series, cachePath() + "valueList/");
  // The note is written last. If computing or writing throws, the note keeps its old text and the
  // next call computes again.
  writeFileAtomically(note, identity);
}

}  // namespace candora
