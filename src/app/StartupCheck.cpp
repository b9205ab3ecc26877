// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartupCheck.h"

#include <QCoreApplication>
#include <filesystem>

namespace candora {

// Looks for each needed item under the folder; exists with an error code does not throw, and an
// item it cannot check counts as missing.
std::string findMissingData(const std::string& applicationPath) {
  namespace fs = std::filesystem;
  // No valueList/: the indicator files are made in the cache folder when a chart needs them.
  const char* needed[] = {"etc/pairinfo.txt", "etc/conversionrate.txt", "ohlc", "image/numbering.png"};
  std::string missing;
  std::error_code ec;
  for (const char* item : needed) {
    // Each missing item adds a line indented by two spaces, e.g. "\n  ohlc\n  image/numbering.png"
    // when both are absent, which the message places after "Missing:".
    if (!fs::exists(fs::path(applicationPath) / item, ec)) missing += std::string("\n  ") + item;
  }
  if (missing.empty()) return {};
  // The folder appears twice: as %1 in the message and quoted inside the suggested command, which
  // is filled in first.
  return QCoreApplication::translate(
             "StartupCheck",
             "Candora found no data to practise on in \"%1\". Missing:%2\n\nThe data folder lies beside the program. "
             "Build the program and its sample data with \"make run\" in the project folder, or make the data with\n"
             "  %3")
      .arg(QString::fromStdString(applicationPath), QString::fromStdString(missing),
           QStringLiteral("candora-data sample --rates data/rates/fred-h10-daily.csv --out \"%1\"")
               .arg(QString::fromStdString(applicationPath)))
      .toStdString();
}

}  // namespace candora
