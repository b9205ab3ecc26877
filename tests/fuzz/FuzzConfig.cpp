// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file (user/config.txt): read as the program reads it at start-up, every key of both
// sections, the extra line chart list from its text; then written back as the program writes it at
// close, which must keep what it wrote readable and every line it did not own.

#include <cstdlib>

#include "FuzzSupport.h"
#include "IniFile.h"
#include "LineChartSetupList.h"

using namespace candora;

namespace {

const char* const kWindowKeys[] = {"mainXPos",  "mainYPos",   "scoreXPos",   "scoreYPos", "chartXPos",
                                   "chartYPos", "chartWidth", "chartHeight", "hintXPos",  "hintYPos"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string file = fuzz::writeScratchFile("config.txt", data, size);
  fuzz::rejectingQuietly([&] {
    IniFile ini = IniFile::load(file);
    const std::size_t linesBefore = ini.lines().size();
    const bool sound = ini.readBool("setting", "isSoundEnabled", true);
    LineChartSetupList setups;
    try {
      setups.loadSettingsText(ini.readString("setting", "lineChartSetupListString", ""));
    } catch (const ConvertError&) {
      // Reported by the program; the setups read before the bad item stay.
    }
    for (const char* key : kWindowKeys) ini.writeInteger("form", key, ini.readInteger("form", key, 0));
    ini.writeBool("setting", "isSoundEnabled", sound);
    ini.writeString("setting", "lineChartSetupListString", setups.toSettingsText());

    // Nothing the program did not write may go, and what it wrote must read back as written.
    if (ini.lines().size() < linesBefore) std::abort();
    const IniFile again = IniFile::fromText(ini.toText());
    if (again.readBool("setting", "isSoundEnabled", !sound) != sound) std::abort();
    if (again.readString("setting", "lineChartSetupListString", "?") != setups.toSettingsText()) std::abort();
    for (const char* key : kWindowKeys)
      if (again.readInteger("form", key, 1) != ini.readInteger("form", key, 2)) std::abort();
  });
  return 0;
}
