// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <iostream>
#include <memory>

#include <QGuiApplication>

#include "CommandLine.h"
#include "CommandSupport.h"
#include "Commands.h"
#include "SheetFile.h"

namespace candora::data {

namespace {

constexpr const char* kUsage =
    "usage: candora-data sheet --score FILE --test N|last [--data DIR] --out FILE.png\n"
    "\n"
    "Draws one test of a score history (the program's user/score.txt) as one picture, as the Review\n"
    "window's \"Save picture\" does: a header with the test's date, pair, time scale, totals and\n"
    "rating over its twenty questions in a grid of five by four small charts, each with its answer,\n"
    "verdict (CORRECT, WRONG or EVEN) and gross yen. The history is only read.\n"
    "\n"
    "  --score FILE  the score history\n"
    "  --test N      the test numbered N as the score board numbers them, or \"last\" for the latest\n"
    "  --data DIR    the data folder whose etc/ holds pairinfo.txt and conversionrate.txt and whose\n"
    "                ohlc/ holds the price files (default: the folder this program is in)\n"
    "  --out FILE    the PNG file to write\n"
    "\n"
    "A question whose price file is missing or damaged keeps its place with its recorded figures and\n"
    "the file named; the picture is still written, each such question is named on standard error and\n"
    "the exit status is 1.\n";

// Text is drawn through Qt's fonts, which need a GUI application; no window is ever shown.
std::unique_ptr<QGuiApplication> makeTextApplication() {
  // If a Qt application already exists, it is reused and nullptr comes back; an empty unique_ptr
  // then owns nothing and destroys nothing.
  if (QGuiApplication::instance()) return nullptr;
  // The offscreen platform lets fonts work with no display. It is set only when the environment
  // names no platform, so a user's choice stands.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // QGuiApplication keeps references to argc and argv for its whole life, so they are static
  // rather than locals that would die on return.
  static int argc = 1;
  static char name[] = "candora-data";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

// Builds the request from the four options and creates the text application before drawing.
// Messages from writeTestSheet are printed as they come, and the problems it returns are printed
// afterwards as warnings. The picture line is printed either way, and the status is kExitProblems
// whenever any problem was returned.
int sheet(const std::vector<std::string>& args) {
  const Arguments a(args, {"score", "test", "data", "out"}, {});
  if (!a.positional().empty()) throw UsageError("sheet takes no file names outside its options");
  const SheetRequest request{a.required("score"), a.required("test"), a.value("data"), a.required("out")};
  // The application lives in this local until sheet returns, which covers the whole call to
  // writeTestSheet.
  const auto application = makeTextApplication();
  // Every message is prefixed with the subcommand's name, so it can be told apart on standard
  // error.
  const auto tell = [](const Message& message) {
    std::cerr << "candora-data sheet: " << messageText(message.severity, message.text) << '\n';
  };
  const SheetOutcome outcome = writeTestSheet(request, tell);
  // Each returned problem is printed as a warning after the picture has been written.
  for (const std::string& problem : outcome.problems) tell({Severity::Warning, problem});
  std::cout << "Test " << outcome.testNumber << " written to " << request.outFile << " (" << outcome.width << " x "
            << outcome.height << ")\n";
  // The usage text gives 1 as the status for a sheet written with problems.
  return outcome.problems.empty() ? kExitSuccess : kExitProblems;
}

}  // namespace

// Like every subcommand, this runs through runCommand with its own name and usage.
int runSheet(const std::vector<std::string>& args) {
  return runCommand("sheet", kUsage, args, [&] { return sheet(args); });
}

}  // namespace candora::data
