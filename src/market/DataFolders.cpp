#include "DataFolders.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace candora {

namespace {

std::string& applicationPathOverride() {
  static std::string path;
  return path;
}

std::string withSeparator(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::string executableFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return withSeparator(std::filesystem::current_path().string());
  return withSeparator(exe.parent_path().string());
}

}  // namespace

std::string getApplicationPath() {
  const std::string& forced = applicationPathOverride();
  if (!forced.empty()) return forced;
  static const std::string exeFolder = executableFolder();
  return exeFolder;
}

std::string setApplicationPath(const std::string& folder) {
  return std::exchange(applicationPathOverride(), withSeparator(folder));
}

std::string getEtcPath() { return getApplicationPath() + "etc/"; }
std::string getOhlcPath() { return getApplicationPath() + "ohlc/"; }
std::string getUserPath() { return getApplicationPath() + "user/"; }
std::string getValueListPath() { return getApplicationPath() + "valueList/"; }
std::string getImagePath() { return getApplicationPath() + "image/"; }
std::string getSoundPath() { return getApplicationPath() + "sound/"; }
std::string getHelpPath() { return getApplicationPath() + "help/"; }
std::string getConversionRateFileName() { return getEtcPath() + "conversionrate.txt"; }
std::string getScoreFileName() { return getUserPath() + "score.txt"; }
std::string getConfigFileName() { return getUserPath() + "config.txt"; }
std::string getPairInfoFileName() { return getEtcPath() + "pairinfo.txt"; }

}  // namespace candora
