// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetFile.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "ConversionTable.h"
#include "DataFolders.h"
#include "Errors.h"
#include "PairInfo.h"
#include "ReviewNavigator.h"
#include "ScoreStore.h"
#include "TestSheet.h"
#include "TextParsing.h"
#include "Translation.h"

namespace candora {

namespace {

// `message` is a marked template naming the file as %1.
void requireReadableFile(const std::string& fileName, const char* message) {
  // The error_code form keeps is_regular_file from throwing. Opening a stream also rejects a file
  // that exists but cannot be read.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fileName, ec) || !std::ifstream(fileName))
    throw FileError(withArguments(trText("SheetFile", message), {fileName}));
}

// Moves the navigator to the test asked for; "last" is the latest test with an answer.
void findTest(ReviewNavigator& tests, const std::string& wanted) {
  if (tests.isEmpty()) throw ConvertError(trText("SheetFile", "The score history holds no answered test"));
  // The navigator already opens on the latest answered test, so "last" needs no move.
  if (wanted == "last") return;
  // The whole text or nothing: "3x" is no more test 3 than "x" is.
  const std::optional<int> number = parseInt(wanted);
  if (!number)
    throw ConvertError(withArguments(trText("SheetFile", "\"%1\" is neither a test number nor \"last\""), {wanted}));
  // Walks from the latest test toward older ones. Because an unfinished test shares its number
  // with the next test taken, the first match is the later of the two.
  do {
    if (tests.testNumber() == *number) return;
  } while (tests.nextTest());
  throw ConvertError(withArguments(trText("SheetFile", "The score history holds no test %1"), {wanted}));
}

}  // namespace

// The folder and files are checked before anything is loaded, so a missing one fails with a
// message naming it.
SheetOutcome writeTestSheet(const SheetRequest& request, const MessageHandler& onProblem) {
  if (request.dataFolder && !std::filesystem::is_directory(*request.dataFolder))
    throw FileError(withArguments(trText("SheetFile", "The data folder \"%1\" does not exist"), {*request.dataFolder}));
  const ApplicationPathScope root(request.dataFolder.value_or(applicationPath()));
  // The messages are only marked here; requireReadableFile translates them when it throws.
  requireReadableFile(request.scoreFile,
                      CANDORA_TR_NOOP("SheetFile", "The score history \"%1\" does not exist or cannot be read"));
  requireReadableFile(pairInfoFileName(),
                      CANDORA_TR_NOOP("SheetFile", "The pair information \"%1\" does not exist or cannot be read"));
  // From here to the end of the call, problems are passed to onProblem.
  const MessageHandlerScope messages(onProblem);
  const PairList pairs(pairInfoFileName());
  const PairListScope pairListScope(&pairs);
  const ConversionTable table(conversionRateFileName());
  ScoreStore store(request.scoreFile);
  PracticeTestList tests = store.load();
  // Load problems become one warning; the score file is only read here and is never written.
  if (const std::string text = describeLoadProblems(store, AfterLoad::OnlyRead); !text.empty())
    report(Severity::Warning, text);

  ReviewNavigator navigator(tests, table);
  findTest(navigator, request.test);
  // The test is recalculated from its sessions because the sheet's totals and rating need current
  // figures.
  PracticeTest& test = tests.at(navigator.historyIndex());
  test.calculate(table);
  // A fresh bar store, used for this one sheet only.
  QuestionBarsStore bars;
  const TestSheet sheet = drawTestSheet(test, navigator.testNumber(), table, bars, nullptr);
  savePicturePng(sheet.picture, request.outFile);
  return SheetOutcome{navigator.testNumber(), sheet.picture.width(), sheet.picture.height(), sheet.problems};
}

}  // namespace candora
