// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserFiles.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "DataFolders.h"
#include "Translation.h"

namespace candora {

namespace {

// A folder given on the command line is checked before anything starts: one that is a file, or lies
// below one, could never hold the history, and a test taken there would be lost at close.
void checkUserFolder(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  for (fs::path p = folder; !p.empty(); p = p.parent_path()) {
    std::error_code ec;
    const fs::file_status status = fs::status(p, ec);
    if (fs::exists(status) && !fs::is_directory(status)) {
      throw std::invalid_argument(
          withArguments(trText("UserFiles",
                               "--user-dir \"%1\" cannot hold the score history and the settings: "
                               "\"%2\" is a file, not a folder. Name a folder, or one that does not "
                               "exist yet."),
                        {folder.string(), p.string()}));
    }
    if (fs::exists(status) || p == p.parent_path()) return;
  }
}

}  // namespace

UserFilesChoice chooseUserFolders(const std::vector<std::string>& arguments) {
  std::optional<std::string> chosen;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--user-dir") {
      if (i + 1 >= arguments.size() || arguments[i + 1].empty())
        throw std::invalid_argument(
            trText("UserFiles", "--user-dir needs the folder that keeps the score history and the settings"));
      chosen = std::filesystem::absolute(arguments[++i]).lexically_normal().string();
      checkUserFolder(*chosen);
    } else if (argument.starts_with("--user-dir=")) {
      return chooseUserFolders({arguments[0], "--user-dir", argument.substr(11)});
    } else {
      throw std::invalid_argument(withArguments(
          trText("UserFiles", "Unknown argument \"%1\". Usage: candora [--user-dir FOLDER]"), {argument}));
    }
  }
  // The desktop's folders only when no folder was given: they need a home folder, which a portable
  // use on the command line may not have.
  if (chosen) return {*chosen, *chosen};
  return {xdgDataFolder(), xdgConfigFolder()};
}

namespace {

// One file, when the old place has it. Returns the line to tell.
std::string copyOne(const std::filesystem::path& from, const std::filesystem::path& to) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_regular_file(from, ec)) return {};
  fs::create_directories(to.parent_path(), ec);
  if (!ec) fs::copy_file(from, to, ec);
  if (ec)
    return withArguments(trText("UserFiles", "\"%1\" could not be copied to \"%2\": %3"),
                         {from.string(), to.string(), ec.message()}) +
           "\n";
  return "\"" + from.string() + "\" → \"" + to.string() + "\"\n";
}

}  // namespace

std::string copyOlderUserFiles(const std::string& oldFolder, const UserFilesChoice& folders) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The same folder (--user-dir pointing at the old one) needs nothing.
  if (fs::equivalent(oldFolder, folders.dataFolder, ec)) return {};
  // Only at the first start of this version, before its folders exist: what the user removes
  // later is not brought back.
  const bool dataIsNew = !fs::exists(folders.dataFolder, ec);
  const bool configIsNew = !fs::exists(folders.configFolder, ec);
  std::string lines;
  if (dataIsNew) lines += copyOne(fs::path(oldFolder) / "score.txt", fs::path(folders.dataFolder) / "score.txt");
  if (configIsNew) lines += copyOne(fs::path(oldFolder) / "config.txt", fs::path(folders.configFolder) / "config.txt");
  if (lines.empty()) return {};
  return withArguments(trText("UserFiles",
                              "Candora now keeps your score history and settings in your own folders:\n%1"
                              "The files beside the program are left as they were."),
                       {lines});
}

}  // namespace candora
