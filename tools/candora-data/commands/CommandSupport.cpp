// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandSupport.h"

#include <algorithm>
#include <exception>
#include <iostream>

#include "CommandLine.h"
#include "Commands.h"
#include "DataReport.h"

namespace candora::data {

int runCommand(const char* name, const char* usage, const std::vector<std::string>& args,
               const std::function<int()>& body) {
  // --help or -h anywhere in the arguments wins, even where it would be the value of an option,
  // and nothing else is parsed.
  if (std::find_if(args.begin(), args.end(), [](const std::string& a) { return a == "--help" || a == "-h"; }) !=
      args.end()) {
    std::cout << usage;
    return kExitSuccess;
  }
  try {
    return body();
  } catch (const UsageError& e) {
    std::cerr << "candora-data " << name << ": " << e.what() << "\n\n" << usage;
  } catch (const std::exception& e) {
    std::cerr << "candora-data " << name << ": " << e.what() << '\n';
  }
  // Both failures fall through to status 2.
  return kExitUsage;
}

int finishReport(DataReport& report) {
  // The hidden count is printed before the status is decided from problemCount.
  report.summarizeHidden();
  return report.problemCount() > 0 ? kExitProblems : kExitSuccess;
}

}  // namespace candora::data
