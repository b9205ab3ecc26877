// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the files are. The program's own data (pictures, sounds, help, pair information and the
// bundled sample) lie in a data root that is only read: beside the executable in a build, in
// <prefix>/share/candora when installed, or wherever a tool or test points. The user's files (the
// score history, the settings and imported price data) lie in the user's folders; until the
// program sets them they are the data root's user/ folder, which tools and tests rely on.

#include <string>
#include "ScopedSetting.h"

namespace candora {

// The folder that holds etc/, ohlc/, valueList/ ... with a trailing separator. Defaults to the
// executable's folder when the data lie beside it, else to ../share/candora from it.
std::string applicationPath();
// Points the program at another data root; "" returns to the executable's folder. Returns the
// root it replaced ("" for the executable's folder).
std::string setApplicationPath(const std::string& folder);

class ApplicationPathScope : public ScopedSetting<std::string> {
public:
  explicit ApplicationPathScope(const std::string& folder)
      : ScopedSetting([](std::string root) { return setApplicationPath(root); }, folder) {}
};

// The user's folders, each with a trailing separator: one for the score history and imported data,
// one for the settings. Empty arguments return to the data root's user/ folder.
void setUserFolders(const std::string& dataFolder, const std::string& configFolder);
std::string userDataPath();
std::string userConfigPath();

// Where the desktop keeps a user's data and settings: $XDG_DATA_HOME/Candora/ (by default
// ~/.local/share/Candora/) and $XDG_CONFIG_HOME/Candora/ (~/.config/Candora/). Without HOME the
// user database's home folder stands for ~; when it names none either, std::runtime_error says so.
std::string xdgDataFolder();
std::string xdgConfigFolder();

// A data file by its place under a data root ("ohlc/USDJPY_1時間.hst"): the user's own copy when
// there is one, else the data root's. Price series and yen rates do not pick one file: they lay
// the user's over the bundled one by time (priceLayerFiles, ConversionTable).
std::string findDataFile(const std::string& relativePath);
// The same place in the user's data folder; empty while the program has not set the user's folders
// or when they are the data root itself, since then there is one layer only.
std::string userDataFile(const std::string& relativePath);

// Where the program keeps what it can always make again (the indicator files of each pair and
// step): the desktop's cache folder, or a folder under --user-dir. Until set, userDataPath()'s
// cache/ folder. Empty returns to that.
void setCacheFolder(const std::string& folder);

// The folder with a trailing "/", as every path of this module ends.
std::string withSeparator(std::string folder);
std::string cachePath();

std::string etcPath();
std::string ohlcPath();
std::string valueListPath();
std::string imagePath();
std::string soundPath();
std::string helpPath();
std::string conversionRateFileName();      // the data root's etc/conversionrate.txt
std::string userConversionRateFileName();  // the user's, empty without a user's folder
std::string scoreFileName();
std::string configFileName();
std::string pairInfoFileName();

}  // namespace candora
