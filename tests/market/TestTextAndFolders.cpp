// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>

#include "DataFolders.h"
#include "Errors.h"
#include "Messages.h"
#include "NumberFormat.h"
#include "TestSupport.h"

using namespace candora;
using candora::testing::EnvironmentScope;
using candora::testing::MessageRecorder;

// Ties round to even: 0.125 gives 0.12, 2.5 gives 2 and 3.5 gives 4. A # digit is dropped when it
// is zero, commas group thousands, and literal text after the digits is kept. A value that rounds
// to zero loses its minus sign.
TEST(NumberFormat, PatternsRoundHalfToEven) {
  struct Row {
    const char* pattern;
    double value;
    const char* text;
  };
  const Row rows[] = {{"0.000", 0.001 * 92345, "92.345"},
                      {"0.00000", 0.00001 * 135791, "1.35791"},
                      {"0.00", 0.125, "0.12"},
                      {"0.00", 0.135, "0.14"},
                      {"0", 2.5, "2"},
                      {"0", 3.5, "4"},
                      {"#,##0", 1234567.0, "1,234,567"},
                      {"0.0#", 1.5, "1.5"},
                      {"0.0#", 1.256, "1.26"},
                      {"#.##", 0.5, ".5"},
                      {"0.000", -0.0004, "0.000"},
                      {"0.000", -1.5, "-1.500"},
                      {"0.00 円", 12.0, "12.00 円"},
                      // Halves to even on the shortest form: 8908.8065 is stored a hair above the half.
                      {"0.000", 8908.8065, "8908.806"},
                      {"0.000", 8908.8075, "8908.808"},
                      {"0.000", 0.0005, "0.000"},
                      {"0", 9.5, "10"},
                      // Any double gives a text: nothing to round, or far more digits than a rate has.
                      {"0.000", std::numeric_limits<double>::infinity(), "INF"},
                      {"0.000", -std::numeric_limits<double>::infinity(), "-INF"},
                      {"0.000", std::numeric_limits<double>::quiet_NaN(), "NAN"},
                      {"0", 1e22, "10000000000000000000000"},
                      {"0.000", 5e-324, "0.000"},
                      {"0.0", -0.04, "0.0"}};
  for (const Row& r : rows) EXPECT_EQ(formatFloat(r.pattern, r.value), r.text) << r.pattern << " " << r.value;
  // 1e308 prints all 309 integer digits followed by the four characters .000.
  const std::string huge = formatFloat("0.000", 1e308);
  EXPECT_EQ(huge.size(), 309u + 4u);
  EXPECT_EQ(huge.substr(0, 2), "10");
  EXPECT_EQ(huge.substr(huge.size() - 4), ".000");
}

TEST(Folders, FilesLieBelowTheApplicationFolder) {
  // Each file name is built under the application folder set here.
  setApplicationPath("/opt/candora");
  EXPECT_EQ(ohlcPath(), "/opt/candora/ohlc/");
  EXPECT_EQ(conversionRateFileName(), "/opt/candora/etc/conversionrate.txt");
  EXPECT_EQ(scoreFileName(), "/opt/candora/user/score.txt");
  EXPECT_EQ(configFileName(), "/opt/candora/user/config.txt");
  // An empty path selects a default folder, which still ends with a slash.
  setApplicationPath("");
  EXPECT_FALSE(applicationPath().empty());
  EXPECT_EQ(applicationPath().back(), '/');
}

// Each scope restores the folder that was set when it began, also when the scope is left by an
// exception.
TEST(Folders, AScopedDataRootIsPutBackHoweverItsScopeEnds) {
  const std::string before = applicationPath();
  try {
    const ApplicationPathScope root("/opt/candora");
    EXPECT_EQ(ohlcPath(), "/opt/candora/ohlc/");
    {
      const ApplicationPathScope inner("/srv/data");
      EXPECT_EQ(ohlcPath(), "/srv/data/ohlc/");
    }
    EXPECT_EQ(ohlcPath(), "/opt/candora/ohlc/");
    throw FileError("a reader failed half-way");
  } catch (const FileError&) {
  }
  EXPECT_EQ(applicationPath(), before);
}

TEST(Folders, WithoutHomeTheUsersFoldersAreInTheHomeTheUserDatabaseNamesOrRefused) {
  // HOME and both XDG variables are unset for this test and restored afterwards.
  const EnvironmentScope home("HOME", nullptr), data("XDG_DATA_HOME", nullptr), config("XDG_CONFIG_HOME", nullptr);
  const passwd* entry = ::getpwuid(::getuid());
  ASSERT_NE(entry, nullptr);
  // Never a shared folder such as /tmp, where another user could make the folder first.
  EXPECT_EQ(xdgDataFolder(), std::string(entry->pw_dir) + "/.local/share/Candora/");
  EXPECT_EQ(xdgConfigFolder(), std::string(entry->pw_dir) + "/.config/Candora/");
  // Switching to a user id that the database lacks requires root.
  if (::geteuid() != 0) GTEST_SKIP() << "a user the database does not know needs root to become";
  // Only the child changes its user id. Its exit code tells the parent the outcome: 0 for an error
  // naming HOME and --user-dir, 2 for any other message, 3 when no error came, and 4 when the id
  // exists or cannot be taken.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const uid_t unknown = 3999999999u;
    // The chosen id must be absent from the database for the test to mean anything.
    if (::getpwuid(unknown) || ::setuid(unknown) != 0) ::_exit(4);
    try {
      xdgDataFolder();
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      ::_exit(message.find("HOME") != std::string::npos && message.find("--user-dir") != std::string::npos ? 0 : 2);
    }
    ::_exit(3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Only a normal exit with code 0 passes.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(Messages, AReportReachesTheHandlerWithItsSeverityAndNeverThrows) {
  MessageRecorder box;
  // Without a title, the report carries Candora as its title.
  report(Severity::Warning, "3 lines left out");
  report(Severity::Information, "Already running", "Second copy");
  EXPECT_EQ(box.messages, (std::vector<Message>{{Severity::Warning, "3 lines left out", "Candora"},
                                                {Severity::Information, "Already running", "Second copy"}}));
  // A handler that throws must not let the exception escape from report.
  const MessageHandlerScope failing([](const Message&) { throw std::runtime_error("boom"); });
  EXPECT_NO_THROW(report(Severity::Error, "anything"));
}

TEST(Messages, WithoutAnIconTheWordsSayTheSeverity) {
  // Errors and warnings get a word in front; information gets none.
  EXPECT_EQ(messageText(Severity::Error, "Cannot write \"a.png\""), "Error: Cannot write \"a.png\"");
  EXPECT_EQ(messageText(Severity::Warning, "2 lines left out"), "Warning: 2 lines left out");
  EXPECT_EQ(messageText(Severity::Information, "Files copied"), "Files copied");
  EXPECT_EQ(describeException(std::make_exception_ptr(FileError("Cannot read \"x\""))), "Cannot read \"x\"");
  // An exception that is not derived from std::exception gets the fixed generic text.
  EXPECT_EQ(describeException(std::make_exception_ptr(42)), "An unknown error occurred.");
}
