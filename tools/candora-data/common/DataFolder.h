// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A data folder the builder writes into: it becomes the data root of the market library (so
// ohlcPath and friends point into it) and its own etc/pairinfo.txt becomes the pair
// information, copied there first when the folder has none. Rate units follow that file.

#include <memory>
#include <string>

#include "PairInfo.h"
#include "DataFolders.h"

namespace candora::data {

class DataFolder {
public:
  // Throws FileError when the folder cannot be made or there is no pair information to copy, and
  // ConvertError when the pair information lacks pairs.
  DataFolder(const std::string& folder, const std::string& pairInfoSource);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

private:
  ApplicationPathScope root_;
  std::unique_ptr<PairList> pairList_;
  std::unique_ptr<PairListScope> pairListScope_;
};

// The folder the running tool lives in; its etc/pairinfo.txt is the fallback pair information.
// Must be asked before anything changes the data root.
std::string toolFolder();
void rememberToolFolder();

// The pair information of a price file's own data folder (the etc/ beside its ohlc/), else the
// tool's; nothing when neither holds every pair.
std::unique_ptr<PairList> pairInfoForPriceFile(const std::string& priceFile);

}  // namespace candora::data
