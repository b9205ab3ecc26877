// SPDX-License-Identifier: GPL-3.0-or-later
// `candora-data sheet` run as a user runs it, on a small history: the picture of a test, a missing
// price file named while the picture is still written, bad requests refused, and the score file
// never written.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ReviewFixture.h"
#include "ToolRunner.h"

namespace candora::testing {
namespace {

class SheetCommandTest : public ReviewTest {
protected:
  ToolRun sheet(const std::string& test, const std::string& out) const {
    // Runs the command-line tool on the fixture's score file with the temporary folder as its data
    // folder; the ToolRun carries the exit status, stdout and stderr.
    return runTool({"sheet", "--score", scoreFile, "--test", test, "--data", dir.path().string(), "--out", out});
  }

  std::string scoreBytes() const {
    // The file is read whole in binary, so line endings count when the bytes are compared.
    std::ifstream in(scoreFile, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
};

TEST_F(SheetCommandTest, DrawsTheTestAsOnePicture) {
  const std::string out = dir.file("last.png");
  // "last" picks test 3, the last one in the score file.
  const ToolRun run = sheet("last", out);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Test 3"), std::string::npos) << run.out;
  const QImage picture(QString::fromStdString(out));
  EXPECT_GE(picture.width(), 1200);
  EXPECT_GE(picture.height(), 800);

  const ToolRun first = sheet("1", dir.file("first.png"));
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_NE(first.out.find("Test 1"), std::string::npos) << first.out;
  // Two tests of different answers are two different pictures.
  EXPECT_NE(QImage(QString::fromStdString(dir.file("first.png"))), picture);
}

TEST_F(SheetCommandTest, AMissingPriceFileIsNamedAndThePictureStillWritten) {
  std::filesystem::remove(priceFile());
  const std::string out = dir.file("sheet.png");
  const ToolRun run = sheet("2", out);
  // Status 1 reports the missing file, yet the picture is still written. Test 2 has all twenty
  // questions answered, so the message names session 20 among those that needed the file.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(std::filesystem::path(priceFile()).filename().string()), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Session 20"), std::string::npos) << run.err;
  EXPECT_FALSE(QImage(QString::fromStdString(out)).isNull());
}

TEST_F(SheetCommandTest, RefusesWhatIsNotThere) {
  const struct {
    std::string test;
    const char* says;
  } cases[] = {{"9", "no test 9"}, {"first", "neither a test number"}, {"3x", "neither a test number"}};
  for (const auto& c : cases) {
    const ToolRun run = sheet(c.test, dir.file("x.png"));
    EXPECT_EQ(run.status, 2) << c.test;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
  // A score file that does not exist is refused the same way, and the message names it.
  const ToolRun missing = runTool({"sheet", "--score", dir.file("none.txt"), "--test", "last", "--data",
                                   dir.path().string(), "--out", dir.file("x.png")});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("none.txt"), std::string::npos) << missing.err;
}

TEST_F(SheetCommandTest, NeverWritesTheScoreFileEvenWhenALineIsDamaged) {
  { std::ofstream(scoreFile, std::ios::binary | std::ios::app) << "not a test\r\n"; }
  const std::string before = scoreBytes();
  // Both the bytes and the write time are compared, so even a rewrite with identical content would
  // fail.
  const auto stamp = std::filesystem::last_write_time(scoreFile);
  const ToolRun run = sheet("last", dir.file("sheet.png"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("line 4"), std::string::npos) << run.err;  // the damaged line is named
  EXPECT_EQ(scoreBytes(), before);
  EXPECT_EQ(std::filesystem::last_write_time(scoreFile), stamp);
  // Only score.txt may be in the user folder, so no temporary or backup copy is left there.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "user"))
    EXPECT_EQ(entry.path().filename(), "score.txt") << "a file was left beside the history";
}

}  // namespace
}  // namespace candora::testing
