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

namespace candora {

namespace {

void requireReadableFile(const std::string& fileName, const std::string& what) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fileName, ec) || !std::ifstream(fileName))
    throw FileError(what + " \"" + fileName + "\" does not exist or cannot be read");
}

// Moves the navigator to the test asked for; "last" is the latest test with an answer.
void findTest(ReviewNavigator& tests, const std::string& wanted) {
  if (tests.isEmpty()) throw ConvertError("The score history holds no answered test");
  if (wanted == "last") return;
  // The whole text or nothing: "3x" is no more test 3 than "x" is.
  const std::optional<int> number = parseInt(wanted);
  if (!number) throw ConvertError("\"" + wanted + "\" is neither a test number nor \"last\"");
  do {
    if (tests.testNumber() == *number) return;
  } while (tests.nextTest());
  throw ConvertError("The score history holds no test " + wanted);
}

}  // namespace

SheetOutcome writeTestSheet(const SheetRequest& request, const MessageHandler& onProblem) {
  if (request.dataFolder && !std::filesystem::is_directory(*request.dataFolder))
    throw FileError("The data folder \"" + *request.dataFolder + "\" does not exist");
  const ApplicationPathScope root(request.dataFolder.value_or(applicationPath()));
  requireReadableFile(request.scoreFile, "The score history");
  requireReadableFile(pairInfoFileName(), "The pair information");
  const MessageHandlerScope messages(onProblem);
  const PairList pairs(pairInfoFileName());
  const PairListScope pairListScope(&pairs);
  const ConversionTable table(conversionRateFileName());
  ScoreStore store(request.scoreFile);
  PracticeTestList tests = store.load();
  if (const std::string text = describeLoadProblems(store, AfterLoad::OnlyRead); !text.empty())
    report(Severity::Warning, text);

  ReviewNavigator navigator(tests, table);
  findTest(navigator, request.test);
  PracticeTest& test = tests.at(navigator.historyIndex());
  test.calculate(table);
  QuestionBarsStore bars;
  const TestSheet sheet = drawTestSheet(test, navigator.testNumber(), table, bars, nullptr);
  savePicturePng(sheet.picture, request.outFile);
  return SheetOutcome{navigator.testNumber(), sheet.picture.width(), sheet.picture.height(), sheet.problems};
}

}  // namespace candora
