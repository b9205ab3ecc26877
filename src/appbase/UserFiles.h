// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where this run keeps the user's files: the desktop's folders for a user's data and settings, or
// one folder of the user's choice (--user-dir DIR) for tests and portable use. Older versions kept
// them beside the program in user/; at the first start of this one they are copied over, never
// moved, so that going back to the older version loses nothing either.

#include <string>
#include <vector>

namespace candora {

struct UserFilesChoice {
  std::string dataFolder;
  std::string configFolder;
};

// The folders for the command line's arguments (the program's name first). Throws
// std::invalid_argument for --user-dir without a folder or with a file (or a path below one), and for
// an argument the program does not know; std::runtime_error when, without --user-dir, there is no
// home folder to keep the files in (xdgDataFolder).
UserFilesChoice chooseUserFolders(const std::vector<std::string>& arguments);

// Copies score.txt and config.txt from the old folder when their new folders do not exist yet.
// Returns what the user is told about it, empty when nothing was copied. Never throws: a copy
// that fails is said in the text, and the old file stays where it is.
std::string copyOlderUserFiles(const std::string& oldFolder, const UserFilesChoice& folders);

}  // namespace candora
