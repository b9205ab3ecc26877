// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

namespace candora {

namespace {

// Kept as a function-local static, so it exists before first use from any caller; empty means no
// override, and applicationPath() then uses the detected root.
std::string& applicationPathOverride() {
  static std::string path;
  return path;
}

// Reads the /proc/self/exe link; when that fails the current working folder stands in, so the
// result then depends on where the program was started.
std::string executableFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return withSeparator(std::filesystem::current_path().string());
  return withSeparator(exe.parent_path().string());
}

// Beside the executable in a build; <prefix>/share/candora when installed into <prefix>/bin, found
// from where the executable is, so a moved prefix still works.
std::string defaultDataRoot() {
  namespace fs = std::filesystem;
  const std::string exe = executableFolder();
  std::error_code ec;
  if (fs::exists(fs::path(exe) / "etc" / "pairinfo.txt", ec)) return exe;
  // The double parent_path is needed because exe ends in '/': for "/opt/x/bin/" the first call
  // only drops the empty last element, giving "/opt/x/bin", and the second gives "/opt/x", so the
  // folder tried is "/opt/x/share/candora".
  const fs::path installed = fs::path(exe).parent_path().parent_path() / "share" / "candora";
  if (fs::is_directory(installed, ec)) return withSeparator(installed.lexically_normal().string());
  // With neither layout found, the executable's folder is still returned, so later reads fail
  // naming files there.
  return exe;
}

// An empty member means unset; userDataPath, userConfigPath and cachePath then fall back to the
// data root's folders.
struct UserFolders {
  std::string data;
  std::string config;
  std::string cache;
};

UserFolders& userFolders() {
  static UserFolders folders;
  return folders;
}

// $HOME, or the home folder the user database gives when the environment lost it (a service, a
// cron job, `env -i`). Never a shared folder such as /tmp: another user could make the folder
// there first and then read or replace the history.
std::string homeFolder() {
  const char* home = std::getenv("HOME");
  // Only an absolute HOME counts; an empty or relative value falls through to the user database.
  if (home && home[0] == '/') return home;
  // A fixed 16 KiB buffer for the entry's strings; if getpwuid_r fails or finds no entry with an
  // absolute home, the code reaches the throw below.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/')
    return found->pw_dir;
  throw std::runtime_error(
      "Candora cannot tell where your home folder is: HOME is not set and the user database names none, "
      "so there is no private place for your score history and settings. Set HOME, or start Candora "
      "with --user-dir FOLDER.");
}

// $NAME when it is an absolute path (as the XDG rules ask), else the home folder's fallback.
std::string xdgFolder(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  // Example: XDG_DATA_HOME=/data gives "/data/Candora/"; unset or relative with HOME=/home/u gives
  // "/home/u/.local/share/Candora/".
  if (value && value[0] == '/') return withSeparator(value) + "Candora/";
  return withSeparator(homeFolder()) + fallback + "/Candora/";
}

}  // namespace

std::string applicationPath() {
  // The override is checked on every call, before the cached default, so setApplicationPath takes
  // effect at once and "" restores detection.
  const std::string& forced = applicationPathOverride();
  if (!forced.empty()) return forced;
  // The default root is detected once, on the first call without an override, and kept for the
  // rest of the run.
  static const std::string root = defaultDataRoot();
  return root;
}

std::string setApplicationPath(const std::string& folder) {
  // std::exchange hands back the previous override ("" when there was none), which is what
  // ApplicationPathScope needs to restore it.
  return std::exchange(applicationPathOverride(), withSeparator(folder));
}

std::string etcPath() { return applicationPath() + "etc/"; }
std::string ohlcPath() { return applicationPath() + "ohlc/"; }
std::string valueListPath() { return applicationPath() + "valueList/"; }
std::string imagePath() { return applicationPath() + "image/"; }
std::string soundPath() { return applicationPath() + "sound/"; }
std::string helpPath() { return applicationPath() + "help/"; }
std::string conversionRateFileName() { return etcPath() + "conversionrate.txt"; }
std::string userConversionRateFileName() { return userDataFile("etc/conversionrate.txt"); }
std::string scoreFileName() { return userDataPath() + "score.txt"; }
std::string configFileName() { return userConfigPath() + "config.txt"; }

void setUserFolders(const std::string& dataFolder, const std::string& configFolder) {
  userFolders().data = withSeparator(dataFolder);
  userFolders().config = withSeparator(configFolder);
}

// Only a non-empty string gets the '/', so "" stays "" and keeps meaning unset throughout this
// module.
std::string withSeparator(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

void setCacheFolder(const std::string& folder) { userFolders().cache = withSeparator(folder); }

std::string cachePath() {
  const std::string& set = userFolders().cache;
  // The default is derived from userDataPath() on each call, so it follows a later change of the
  // user's data folder.
  return set.empty() ? userDataPath() + "cache/" : set;
}

std::string userDataPath() {
  const std::string& set = userFolders().data;
  return set.empty() ? applicationPath() + "user/" : set;
}

std::string userConfigPath() {
  const std::string& set = userFolders().config;
  return set.empty() ? applicationPath() + "user/" : set;
}

std::string xdgDataFolder() { return xdgFolder("XDG_DATA_HOME", ".local/share"); }
std::string xdgConfigFolder() { return xdgFolder("XDG_CONFIG_HOME", ".config"); }

std::string userDataFile(const std::string& relativePath) {
  const std::string& folder = userFolders().data;
  // Both sides end in '/', so equal strings mean the same folder by text; then there is one layer
  // only and the result is empty.
  if (folder.empty() || folder == applicationPath()) return {};
  return folder + relativePath;
}

std::string findDataFile(const std::string& relativePath) {
  std::error_code ec;
  // The user's copy wins only when it is a regular file; an error while checking counts as no
  // copy.
  if (const std::string own = userDataFile(relativePath); !own.empty() && std::filesystem::is_regular_file(own, ec))
    return own;
  return applicationPath() + relativePath;
}
std::string pairInfoFileName() { return etcPath() + "pairinfo.txt"; }

}  // namespace candora
