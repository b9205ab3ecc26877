// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's own files meet on a user's machine beside their content: a named pipe or a
// device where a file should be, a file-size limit, and the temporary files of a write that was
// killed before its rename.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "TestSupport.h"
#include "AtomicFile.h"
#include "Errors.h"
#include "ConversionTable.h"
#include "IniFile.h"
#include "PairInfo.h"
#include "HistoricalData.h"
#include "RecordFile.h"
#include "TextParsing.h"

using namespace candora;
using candora::testing::TempDir;

namespace {

// Every reader the program opens a data or user file with.
const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> kReaders = {
    {"record file", [](const std::string& f) { RecordFile file(f); }},
    {"whole file", [](const std::string& f) { readWholeFile(f); }},
    {"text lines", [](const std::string& f) { readTextLines(f); }},
    {"settings", [](const std::string& f) { IniFile::load(f); }},
    {"pair info", [](const std::string& f) { PairList list(f); }},
    {"conversion table", [](const std::string& f) { ConversionTable table(f); }},
    {"price file header", [](const std::string& f) { readPriceFileHeader(f); }},
};

// Each reader in kReaders gets a FIFO made in a fresh folder and then /dev/null. Every reader must
// throw FileError whose text holds the path and says "named pipe" for the FIFO or "device" for
// /dev/null. Opening a FIFO for reading blocks until a writer appears, so a reader that opened it
// without first checking the file type would hang here.
TEST(FileSafety, EveryReaderRefusesANamedPipeOrADeviceNamingIt) {
  TempDir dir;
  const std::string pipe = dir.file("score.txt");
  // ASSERT rather than EXPECT, because without the pipe the loop below would test only /dev/null.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& name : {pipe, std::string("/dev/null")}) {
    for (const auto& [what, read] : kReaders) {
      try {
        // When a reader returns normally, ADD_FAILURE records it without stopping the loop, so
        // every reader is checked against both names.
        read(name);
        ADD_FAILURE() << what << " read " << name;
      } catch (const FileError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(name), std::string::npos) << what << ": " << message;
        // The expected word depends on the name being read: the FIFO must be called a named pipe,
        // and /dev/null a device.
        EXPECT_NE(message.find(name == pipe ? "named pipe" : "device"), std::string::npos) << what << ": " << message;
      }
    }
  }
}

// Each case runs in a forked child, so the 2048-byte RLIMIT_FSIZE and the SIGXFSZ disposition
// never touch the test process. With the signal ignored, the over-limit write must surface as a
// FileError naming the file, and the child exits 0. Exit 2 means the message lacked the path, and
// exit 3 that no error came. With the default disposition, the child is killed by SIGXFSZ. In both
// cases score.txt must still hold its old bytes.
TEST(FileSafety, AWriteBeyondTheFileSizeLimitFailsAsAFullDiskWouldInsteadOfEndingTheProgram) {
  TempDir dir;
  const std::string file = dir.write("score.txt", "old history\r\n");
  for (const bool ignored : {true, false}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (ignored) ignoreFileSizeLimitSignal();
      // Soft and hard limit are both 2048 bytes, half of the 4096 bytes written below, so the
      // write must cross the limit.
      const rlimit limit{2048, 2048};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      // The child leaves through _exit on every path, which skips atexit handlers and stdio
      // flushing, so it neither runs test-framework teardown nor repeats buffered output.
      try {
        writeFileAtomically(file, std::string(4096, 'x'));
      } catch (const FileError& e) {
        ::_exit(std::string(e.what()).find(file) != std::string::npos ? 0 : 2);
      }
      ::_exit(3);
    }
    int status = 0;
    // waitpid reaps the child, and the assertion requires that the status belongs to this child
    // before it is decoded.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (ignored) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    } else {
      // What the program met before it ignored the signal.
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    }
    // The atomic write never reached its rename, so the original content, CR LF included, must be
    // intact whichever way the child ended.
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old history\r\n");
  }
}

// Only regular files named score.txt.tmp- plus exactly six letters or digits are removed, so
// a1B2c3 and XXXXXX go. Three-letter, seven-letter and dotted suffixes stay, as do a different
// prefix, a .bak copy, another file's temporary and a directory with a six-letter suffix.
TEST(FileSafety, StaleTemporaryFilesOfTheProgramsOwnWritesAreRemovedAndNothingElse) {
  TempDir dir;
  const std::string file = dir.write("score.txt", "history");
  // config.txt.tmp-q9w8e7 is written here as stale and again below as kept. It must survive
  // because it belongs to a different file than the one passed to removeStaleTemporaryFiles.
  for (const char* name : {"score.txt.tmp-a1B2c3", "score.txt.tmp-XXXXXX", "config.txt.tmp-q9w8e7"})
    dir.write(name, "left by a kill");
  const std::vector<std::string> kept = {"score.txt",
                                         "score.txt.tmp-abc",
                                         "score.txt.tmp-abcdefg",
                                         "score.txt.tmp-ab.de",
                                         "my score.txt.tmp-1",
                                         "score.txt.bak-20240501-123456",
                                         "config.txt.tmp-q9w8e7"};
  for (const std::string& name : kept)
    if (name != "score.txt") dir.write(name, "the user's");
  // "folder" has six letters like a real temporary suffix, so only its being a directory keeps it.
  std::filesystem::create_directories(dir.path() / "score.txt.tmp-folder");
  removeStaleTemporaryFiles(file);
  std::vector<std::string> left;
  // directory_iterator gives no fixed order, so both lists are sorted before they are compared.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected = kept;
  expected.push_back("score.txt.tmp-folder");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
}

std::string contentOf(const std::string& file) {
  // Binary mode returns CR LF pairs and NUL bytes exactly as stored.
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names in a folder, sorted.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileSafety, ABatchReplacesEveryFileWithItsPiecesAndKeepsTheOldPermissions) {
  TempDir dir;
  const std::string kept = dir.write("kept.vll", "old");
  ASSERT_EQ(::chmod(kept.c_str(), 0600), 0);
  const std::string fresh = dir.file("fresh.vll");
  {
    AtomicFileBatch batch;
    // Pieces are joined in order and the empty one adds nothing, so "new " + "" + "content" gives
    // "new content".
    const std::string_view keptPieces[] = {"new ", "", "content"};
    batch.add(kept, keptPieces);
    // The explicit length 2 keeps the embedded NUL. Built from the literal alone, the view would
    // end at the NUL and be empty.
    const std::string_view freshPiece[] = {std::string_view("\0x", 2)};
    batch.add(fresh, freshPiece);
    batch.commit();
  }
  EXPECT_EQ(contentOf(kept), "new content");
  EXPECT_EQ(contentOf(fresh), std::string("\0x", 2));
  struct stat keptMode {
  }, freshMode{};
  ASSERT_EQ(::stat(kept.c_str(), &keptMode), 0);
  ASSERT_EQ(::stat(fresh.c_str(), &freshMode), 0);
  // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
  // file-type bits of st_mode.
  EXPECT_EQ(keptMode.st_mode & 07777, 0600u);
  EXPECT_EQ(freshMode.st_mode & 07777, 0644u);
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"fresh.vll", "kept.vll"}));
}

// The umask a test runs under, put back however it ends.
class UmaskScope {
public:
  // umask returns the mask it replaced. The constructor saves it and the destructor sets it back,
  // so a failed expectation cannot leave the changed mask for later tests. Copying is deleted so
  // the restore runs exactly once.
  explicit UmaskScope(mode_t mask) : previous_(::umask(mask)) {}
  ~UmaskScope() { ::umask(previous_); }
  UmaskScope(const UmaskScope&) = delete;
  UmaskScope& operator=(const UmaskScope&) = delete;

private:
  mode_t previous_;
};

mode_t modeOf(const std::string& file) {
  struct stat st {};
  // A failed stat yields 07777, a mode no case expects, so a missing file fails the comparison
  // instead of matching.
  return ::stat(file.c_str(), &st) == 0 ? (st.st_mode & 07777) : 07777;
}

// Shared files follow 0666 minus the umask: 077 gives 0600, 022 gives 0644 and 002 gives 0664.
// Private files are 0600 even under umask 0. Files from a batch always follow 0666 & ~umask. An
// existing file keeps its own mode when it is replaced.
TEST(FileSafety, NewFilesAreMadeAsTheUmaskSaysAndPrivateOnesForTheUserAlone) {
  struct Case {
    mode_t umask;
    FileAccess access;
    mode_t mode;
  };
  const Case cases[] = {{077, FileAccess::Shared, 0600}, {077, FileAccess::Private, 0600},
                        {022, FileAccess::Shared, 0644}, {022, FileAccess::Private, 0600},
                        {002, FileAccess::Shared, 0664}, {0, FileAccess::Private, 0600}};
  for (const Case& c : cases) {
    // A fresh folder per case makes each write create its files rather than replace the previous
    // case's files, which would keep their old mode.
    TempDir dir;
    const UmaskScope umask(c.umask);
    writeFileAtomically(dir.file("new.txt"), "x", c.access);
    // The umask is printed in octal so that a failure message reads like the table.
    EXPECT_EQ(modeOf(dir.file("new.txt")), c.mode) << std::oct << c.umask << " " << int(c.access);
    AtomicFileBatch batch;
    const std::string_view piece[] = {"x"};
    batch.add(dir.file("new.vll"), piece);
    batch.commit();
    EXPECT_EQ(modeOf(dir.file("new.vll")), 0666 & ~c.umask) << std::oct << c.umask;
  }
  // A file replaced keeps what the user gave it, whatever the umask.
  TempDir dir;
  const std::string file = dir.write("score.txt", "old");
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  const UmaskScope umask(077);
  writeFileAtomically(file, "new", FileAccess::Private);
  // The mode stays 0640 even though umask 077 with Private would give a new file 0600.
  EXPECT_EQ(modeOf(file), 0640u);
  EXPECT_EQ(contentOf(file), "new");
}

// linkedFileToReplace returns a plain file's own path, and the final target of a link or of a
// chain of links. It refuses a link into shared, whose folder is made world-writable with 0777,
// and a two-link loop. Each refusal is a FileError that quotes the path and mentions a symbolic
// link.
TEST(FileSafety, AUsersFileFollowsItsLinksOnlyIntoAFolderOfTheUsersOwn) {
  TempDir dir;
  namespace fs = std::filesystem;
  const std::string synced = dir.write("synced/score.txt", "old");
  const std::string shared = dir.write("shared/score.txt", "old");
  ASSERT_EQ(::chmod(dir.file("shared").c_str(), 0777), 0);
  fs::create_directories(dir.path() / "user");
  const std::string plain = dir.write("user/config.txt", "mine");
  const std::string link = dir.file("user/score.txt");
  // The relative target is resolved from the link's own folder, user/, which leads to
  // synced/score.txt.
  fs::create_symlink("../synced/score.txt", link);
  const std::string chain = dir.file("user/latest.txt");
  fs::create_symlink(link, chain);
  EXPECT_EQ(linkedFileToReplace(plain), plain);
  EXPECT_EQ(linkedFileToReplace(link), synced);
  EXPECT_EQ(linkedFileToReplace(chain), synced);

  const std::string intoShared = dir.file("user/shared.txt");
  fs::create_symlink(shared, intoShared);
  const std::string loop = dir.file("user/loop.txt");
  fs::create_symlink(dir.file("user/loop2.txt"), loop);
  // create_symlink does not require the target to exist, so the two links can point at each other.
  fs::create_symlink(loop, dir.file("user/loop2.txt"));
  for (const std::string& refused : {intoShared, loop}) {
    try {
      linkedFileToReplace(refused);
      ADD_FAILURE() << "followed " << refused;
    } catch (const FileError& e) {
      // The path must appear inside double quotes.
      EXPECT_NE(std::string(e.what()).find("\"" + refused + "\""), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("symbolic link"), std::string::npos) << e.what();
    }
  }
}

// Writing to the name of a symbolic link must replace the link itself with a regular file holding
// the new content, and leave the file it pointed at unchanged.
TEST(FileSafety, AWriteReplacesALinkAtItsNameAndNeverWritesThroughIt) {
  // A data folder whose files link to the bundled ones: an import replaces the link, not the
  // bundled file.
  TempDir dir;
  namespace fs = std::filesystem;
  const std::string bundled = dir.write("bundled/USDJPY_1日間.hst", "bundled");
  fs::create_directories(dir.path() / "user");
  const std::string link = dir.file("user/USDJPY_1日間.hst");
  fs::create_symlink(bundled, link);
  writeFileAtomically(link, "imported");
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(contentOf(link), "imported");
  EXPECT_EQ(contentOf(bundled), "bundled");
}

// The test runs three batches: one destroyed without commit, one whose commit meets a directory,
// and one whose add meets a missing folder. The final listing shows that none of them left a
// temporary file.
TEST(FileSafety, ABatchThatFailsOrIsDroppedLeavesEachFileWholeAndNoTemporaryFiles) {
  TempDir dir;
  const std::string_view piece[] = {"new"};
  {
    // Dropped without a commit: each file is its old or its new content, whatever the replacer
    // had reached.
    const std::string a = dir.write("a.vll", "old"), b = dir.write("b.vll", "old");
    {
      // The batch goes out of scope with two files added and no commit.
      AtomicFileBatch batch;
      batch.add(a, piece);
      batch.add(b, piece);
    }
    for (const std::string& file : {a, b}) EXPECT_TRUE(contentOf(file) == "old" || contentOf(file) == "new") << file;
    // Only the two data files remain, so no temporary file of the dropped batch is left.
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.vll", "b.vll"}));
  }
  {
    // A folder where a file should be cannot be replaced: the commit names it and the step, the
    // file before it is replaced.
    const std::string before = dir.write("before.vll", "old");
    const std::string folder = dir.file("folder.vll");
    // Writing folder.vll/inside makes folder.vll a directory that holds a user's file.
    dir.write("folder.vll/inside", "the user's");
    AtomicFileBatch batch;
    batch.add(before, piece);
    batch.add(folder, piece);
    try {
      batch.commit();
      ADD_FAILURE() << "replaced a folder";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(folder), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("replacing the old file failed"), std::string::npos) << e.what();
    }
    // before.vll, added first, has already been replaced when the directory fails, and the failed
    // commit does not put its old content back.
    EXPECT_EQ(contentOf(before), "new");
    // The directory and its content are left as they were.
    EXPECT_EQ(contentOf(dir.file("folder.vll/inside")), "the user's");
  }
  {
    // A file in a folder that does not exist fails at once, naming it.
    const std::string nowhere = dir.file("missing/c.vll");
    AtomicFileBatch batch;
    try {
      // add itself throws here, before any commit, with a message about the temporary file.
      batch.add(nowhere, piece);
      ADD_FAILURE() << "wrote into a missing folder";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(nowhere), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("temporary file"), std::string::npos) << e.what();
    }
  }
  // The listing holds only the data files and the directory. No temporary file from any of the
  // three batches is left, and no missing/ folder was created.
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.vll", "b.vll", "before.vll", "folder.vll"}));
}

}  // namespace

namespace {

// Each file carries one field that is far too long: ten million digits, or ア followed by 200 x.
// Every read must fail with a message that names the file and quotes only the field's start,
// ending in …'. The message must also stay within 120 characters beyond the path length.
TEST(FileSafety, AFieldOfMillionsOfCharactersIsQuotedByItsStartOnly) {
  const std::string longDigits(10'000'000, '7');
  // The word opens with a multi-byte UTF-8 character, so any cut must land after a whole
  // character.
  const std::string longWord = "ア" + std::string(200, 'x');
  struct Case {
    const char* what;
    std::string file;
    std::function<void(const std::string&)> read;
  };
  const std::vector<Case> cases = {
      {"pair info number", longDigits + ",EURUSD,1,0.001,3,3\n", [](const std::string& f) { PairList l(f); }},
      {"pair info factor", "0,EURUSD,1," + longWord + ",3,3\n", [](const std::string& f) { PairList l(f); }},
      {"conversion time", longDigits + ",1,2,3,4,5,6\n", [](const std::string& f) { ConversionTable t(f); }},
      {"conversion rate", "5000,1,2,3,4,5," + longWord + "\n", [](const std::string& f) { ConversionTable t(f); }},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const std::string file = dir.write("data.txt", c.file);
    try {
      c.read(file);
      ADD_FAILURE() << c.what;
    } catch (const std::exception& e) {
      const std::string message = e.what();
      // The bound is the path length plus 120, so a message that copied even a small part of the
      // 10 000 000-character field would fail it.
      EXPECT_LT(message.size(), file.size() + 120) << c.what << ": " << message.substr(0, 300);
      EXPECT_NE(message.find(file), std::string::npos) << c.what;
      EXPECT_NE(message.find("…' is"), std::string::npos) << c.what << ": " << message.substr(0, 300);
    }
  }
  EXPECT_EQ(quoteField("short"), "'short'");
  // Forty 'a' are quoted whole. The next check's text is 39 'a', then ア (three bytes), then b. Its
  // quote keeps the 39 'a' and an ellipsis, dropping ア whole rather than splitting its bytes.
  EXPECT_EQ(quoteField(std::string(40, 'a')), "'" + std::string(40, 'a') + "'");
  // Cut between characters, never inside one.
  EXPECT_EQ(quoteField(std::string(39, 'a') + "ア" + "b"), "'" + std::string(39, 'a') + "…'");
}

}  // namespace
