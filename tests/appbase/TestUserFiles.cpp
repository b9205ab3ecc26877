// SPDX-License-Identifier: GPL-3.0-or-later
// Where a run keeps the user's files: a folder given on the command line is checked before anything
// starts.

#include <gtest/gtest.h>

#include <stdexcept>

#include "TestSupport.h"
#include "UserFiles.h"

using namespace candora;
using candora::testing::TempDir;

TEST(UserFolders, AFolderGivenOnTheCommandLineThatIsAFileIsRefusedBeforeAnythingStarts) {
  TempDir dir;
  const std::string file = dir.write("notes.txt", "the user's");
  struct Case {
    std::vector<std::string> arguments;
    std::string named;  // the path the message names
  };
  const Case cases[] = {
      {{"candora", "--user-dir", file}, file},
      {{"candora", "--user-dir=" + file + "/deeper/still"}, file},
  };
  for (const Case& c : cases) {
    try {
      chooseUserFolders(c.arguments);
      ADD_FAILURE() << "took " << c.arguments.back();
    } catch (const std::invalid_argument& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("\"" + c.named + "\" is a file, not a folder"), std::string::npos) << message;
      EXPECT_NE(message.find("--user-dir"), std::string::npos) << message;
    }
  }
  // A folder, and one that is not there yet below a folder, are taken as given.
  for (const std::string& folder : {dir.path().string(), dir.file("new/deeper")}) {
    const UserFilesChoice chosen = chooseUserFolders({"candora", "--user-dir", folder});
    EXPECT_EQ(chosen.dataFolder, folder);
    EXPECT_EQ(chosen.configFolder, folder);
  }
}
