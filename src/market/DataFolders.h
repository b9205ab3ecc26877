#pragma once
// Where the data folders are. They are found beside the executable unless a caller (a tool, a
// test) points the program at another data root first.

#include <string>
#include "ScopedSetting.h"

namespace candora {

// The folder that holds etc/, ohlc/, valueList/ ... with a trailing separator. Defaults to the
// folder of the running executable.
std::string getApplicationPath();
// Points the program at another data root; "" returns to the executable's folder. Returns the
// root it replaced ("" for the executable's folder).
std::string setApplicationPath(const std::string& folder);

class ApplicationPathScope : public ScopedSetting<std::string> {
public:
  explicit ApplicationPathScope(const std::string& folder)
      : ScopedSetting([](std::string root) { return setApplicationPath(root); }, folder) {}
};

std::string getEtcPath();
std::string getOhlcPath();
std::string getUserPath();
std::string getValueListPath();
std::string getImagePath();
std::string getSoundPath();
std::string getHelpPath();
std::string getConversionRateFileName();
std::string getScoreFileName();
std::string getConfigFileName();
std::string getPairInfoFileName();

}  // namespace candora
