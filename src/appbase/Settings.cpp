// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include <algorithm>
#include <limits>
#include <variant>

#include "AtomicFile.h"
#include "DataFolders.h"
#include "Errors.h"
#include "Translation.h"

namespace candora {

namespace {

// How much of a window's top edge must show on a screen for the user to reach it: a strip the
// height of a title bar, at least this wide.
constexpr int kTitleStrip = 24;
constexpr int kMinVisibleWidth = 48;

// The two sections of config.txt. The window places have lived under "form" since the first
// version, and the files users already have are read as they are.
constexpr const char* kSettingSection = "setting";
constexpr const char* kWindowSection = "form";

using Field = std::variant<bool StoredSettings::*, int StoredSettings::*, std::string StoredSettings::*>;
using Value = std::variant<bool, int, std::string>;

struct Key {
  const char* section;
  const char* name;
  Field field;
  Value defaultValue;
};

// A place or size the file does not hold: the first-start places fill it in for the screen there is.
constexpr int kUnset = std::numeric_limits<int>::min();

// The file's keys in the order a save writes them. The windows' places and the chart's size are
// made for the screen at first start (see firstStartPlaces).
const Key kKeys[] = {
    {kSettingSection, "isSoundEnabled", &StoredSettings::soundEnabled, true},
    {kSettingSection, "lineChartSetupListString", &StoredSettings::lineChartSetups, std::string()},
    {kSettingSection, "pair", &StoredSettings::pair, int(ordinal(kDefaultPracticeChoice.pair))},
    {kSettingSection, "timeScale", &StoredSettings::timeScale, int(ordinal(kDefaultPracticeChoice.scale))},
    {kSettingSection, "language", &StoredSettings::language, std::string("auto")},
    {kSettingSection, "pictureFolder", &StoredSettings::pictureFolder, std::string()},
    {kSettingSection, "isBlind", &StoredSettings::blind, false},
    {kSettingSection, "isMirror", &StoredSettings::mirror, false},
    {kSettingSection, "yearSpan", &StoredSettings::yearSpan, 0},
    {kWindowSection, "mainXPos", &StoredSettings::mainX, kUnset},
    {kWindowSection, "mainYPos", &StoredSettings::mainY, kUnset},
    {kWindowSection, "scoreXPos", &StoredSettings::scoreX, kUnset},
    {kWindowSection, "scoreYPos", &StoredSettings::scoreY, kUnset},
    {kWindowSection, "chartXPos", &StoredSettings::chartX, kUnset},
    {kWindowSection, "chartYPos", &StoredSettings::chartY, kUnset},
    {kWindowSection, "chartWidth", &StoredSettings::chartWidth, kUnset},
    {kWindowSection, "chartHeight", &StoredSettings::chartHeight, kUnset},
    {kWindowSection, "hintXPos", &StoredSettings::hintX, kUnset},
    {kWindowSection, "hintYPos", &StoredSettings::hintY, kUnset},
};

// Where each window's stored corner lives.
struct PlaceFields {
  int StoredSettings::*x;
  int StoredSettings::*y;
};

PlaceFields placeOf(WindowKind kind) {
  switch (kind) {
    case WindowKind::Main: return {&StoredSettings::mainX, &StoredSettings::mainY};
    case WindowKind::Score: return {&StoredSettings::scoreX, &StoredSettings::scoreY};
    case WindowKind::Chart: return {&StoredSettings::chartX, &StoredSettings::chartY};
    case WindowKind::ExtraCharts: break;
  }
  return {&StoredSettings::hintX, &StoredSettings::hintY};
}

void readKey(const IniFile& ini, const Key& key, StoredSettings& values) {
  std::visit(
      [&](auto field) {
        using T = std::remove_reference_t<decltype(values.*field)>;
        const T& fallback = std::get<T>(key.defaultValue);
        if constexpr (std::is_same_v<T, bool>) values.*field = ini.readBool(key.section, key.name, fallback);
        else if constexpr (std::is_same_v<T, int>) values.*field = ini.readInteger(key.section, key.name, fallback);
        else values.*field = ini.readString(key.section, key.name, fallback);
      },
      key.field);
}

void writeKey(IniFile& ini, const Key& key, const StoredSettings& values) {
  std::visit(
      [&](auto field) {
        using T = std::remove_cvref_t<decltype(values.*field)>;
        if constexpr (std::is_same_v<T, bool>) ini.writeBool(key.section, key.name, values.*field);
        else if constexpr (std::is_same_v<T, int>) ini.writeInteger(key.section, key.name, values.*field);
        else ini.writeString(key.section, key.name, values.*field);
      },
      key.field);
}

}  // namespace

StoredSettings defaultSettings() { return readSettings(IniFile()); }

StoredSettings readSettings(const IniFile& ini) {
  StoredSettings values;
  for (const Key& key : kKeys) readKey(ini, key, values);
  return values;
}

void writeSettings(const StoredSettings& values, IniFile& ini) {
  for (const Key& key : kKeys) writeKey(ini, key, values);
}

ScreenRect fitChartSize(int width, int height, const std::vector<ScreenRect>& screens) {
  // Wider than any screen sold today: the bound when the desktop names no screen.
  int maxWidth = 16384, maxHeight = 16384;
  if (!screens.empty()) {
    maxWidth = Settings::kMinChartWidth;
    maxHeight = Settings::kMinChartHeight;
    for (const ScreenRect& s : screens) {
      maxWidth = std::max(maxWidth, s.width);
      maxHeight = std::max(maxHeight, s.height);
    }
  }
  return {0, 0, std::clamp(width, Settings::kMinChartWidth, maxWidth),
          std::clamp(height, Settings::kMinChartHeight, maxHeight)};
}

WindowPlaces firstStartPlaces(const ScreenRect& area, const WindowSizes& sizes) {
  const int right = area.left + area.width;
  const int bottom = area.top + area.height;
  WindowPlaces places;
  const int scoreLeft = std::max(area.left, right - sizes.scoreWidth);
  places.score = {scoreLeft, area.top, sizes.scoreWidth, sizes.scoreHeight};
  places.main = {scoreLeft, std::min(area.top + sizes.scoreHeight, std::max(area.top, bottom - sizes.mainHeight)),
                 sizes.mainWidth, sizes.mainHeight};
  const int chartWidth = std::max(Settings::kMinChartWidth, scoreLeft - area.left);
  const int chartHeight = std::max(Settings::kMinChartHeight, area.height - sizes.extraHeight);
  places.chart = {area.left, area.top, chartWidth, chartHeight};
  places.extraCharts = {area.left, std::min(area.top + chartHeight, std::max(area.top, bottom - sizes.extraHeight)),
                        sizes.extraWidth, sizes.extraHeight};
  return places;
}

ScreenRect placeWithin(const ScreenRect& area, const ScreenRect& frame, bool centre) {
  int x = centre ? area.left + (area.width - frame.width) / 2 : frame.left;
  int y = centre ? area.top + (area.height - frame.height) / 2 : frame.top;
  x = std::max(area.left, std::min(x, area.left + area.width - frame.width));
  y = std::max(area.top, std::min(y, area.top + area.height - frame.height));
  return {x, y, frame.width, frame.height};
}

bool isPlacedOnScreen(const ScreenRect& window, const std::vector<ScreenRect>& screens) {
  for (const auto& s : screens) {
    const long left = std::max<long>(window.left, s.left);
    const long right =
        std::min<long>(long(window.left) + std::max(window.width, kMinVisibleWidth), long(s.left) + s.width);
    const long top = std::max<long>(window.top, s.top);
    const long bottom = std::min<long>(long(window.top) + kTitleStrip, long(s.top) + s.height);
    if (right - left >= kMinVisibleWidth && bottom - top >= kTitleStrip / 2) return true;
  }
  return false;
}

Settings::Settings(SettingsHost& host, std::string fileName)
    : host_(host), fileName_(fileName.empty() ? configFileName() : std::move(fileName)) {
  load();
}

void Settings::load() {
  removeStaleTemporaryFiles(fileName_);
  IniFile ini;
  try {
    ini = IniFile::load(fileName_);
  } catch (const FileError& e) {
    problems_.push_back(withArguments(trText("Settings", "%1. The default settings are used."), {e.what()}));
  }
  apply(readSettings(ini));
}

void Settings::apply(const StoredSettings& values) {
  host_.setSoundEnabled(values.soundEnabled);
  try {
    if (const std::string leftOut = host_.setLineChartSetupListString(values.lineChartSetups); !leftOut.empty())
      problems_.push_back("\"" + fileName_ + "\", setting lineChartSetupListString: " + leftOut + ".");
  } catch (const ConvertError& e) {
    problems_.push_back(withArguments(trText("Settings",
                                             "\"%1\", setting lineChartSetupListString: %2. The extra "
                                             "line charts read before it are kept."),
                                      {fileName_, e.what()}));
  }
  // Ordinals, read as integers: a value out of range or not a number falls back like one without data.
  storedPair_ = values.pair;
  storedTimeScale_ = values.timeScale;
  language_ = languageSettingFrom(values.language);
  pictureFolder_ = values.pictureFolder;
  host_.setPracticeChoice(host_.practiceOffer().resolve(values.pair, values.timeScale));
  shownChoice_ = host_.practiceChoice();
  // A span this version does not know (a later one wrote it) falls back to the default years.
  const YearSpan years = values.yearSpan == 1 ? YearSpan::From1999To2024 : YearSpan::From2007To2010;
  host_.setPracticeKind({values.blind, values.mirror, years});
  applyPlace(WindowKind::Main, values.mainX, values.mainY);
  applyPlace(WindowKind::Score, values.scoreX, values.scoreY);
  // The chart window's size first, so its place is judged with the size it will have.
  int chartWidth = values.chartWidth, chartHeight = values.chartHeight;
  if (chartWidth == kUnset || chartHeight == kUnset) {
    const ScreenRect chart = defaultPlaces().chart;
    chartWidth = chart.width;
    chartHeight = chart.height;
  }
  const ScreenRect size = fitChartSize(chartWidth, chartHeight, host_.screens());
  host_.setChartSize(size.width, size.height);
  applyPlace(WindowKind::Chart, values.chartX, values.chartY);
  applyPlace(WindowKind::ExtraCharts, values.hintX, values.hintY);
}

WindowPlaces Settings::defaultPlaces() const {
  const auto screens = host_.screens();
  const ScreenRect area = screens.empty() ? ScreenRect{0, 0, 1366, 736} : screens.front();
  // A frame not drawn yet is as large as its inside: room is left for the one to come.
  auto outer = [this](WindowKind kind, int& width, int& height) {
    const ScreenRect frame = host_.frame(kind);
    width = frame.width + kFrameWidthAllowance;
    height = frame.height + kFrameHeightAllowance;
  };
  WindowSizes sizes;
  outer(WindowKind::Main, sizes.mainWidth, sizes.mainHeight);
  outer(WindowKind::Score, sizes.scoreWidth, sizes.scoreHeight);
  outer(WindowKind::ExtraCharts, sizes.extraWidth, sizes.extraHeight);
  return firstStartPlaces(area, sizes);
}

// A window the file has no place for goes to its first-start place. A stored position that lies on
// no screen (a monitor was unplugged since) would put the window where nobody can reach it; it goes
// to its first-start place on the primary screen instead.
void Settings::applyPlace(WindowKind kind, int x, int y) {
  const auto screens = host_.screens();
  const ScreenRect frame = host_.frame(kind);
  auto firstStartPlace = [this, kind] {
    const WindowPlaces places = defaultPlaces();
    switch (kind) {
      case WindowKind::Main: return places.main;
      case WindowKind::Score: return places.score;
      case WindowKind::Chart: return places.chart;
      case WindowKind::ExtraCharts: break;
    }
    return places.extraCharts;
  };
  // A file that holds one coordinate of a place keeps it.
  if (x == kUnset) x = firstStartPlace().left;
  if (y == kUnset) y = firstStartPlace().top;
  if (!screens.empty() && !isPlacedOnScreen({x, y, frame.width, frame.height}, screens)) {
    x = firstStartPlace().left;
    y = firstStartPlace().top;
  }
  host_.setPlace(kind, x, y);
}

void Settings::setPracticeChoice(Pair pair, ScoreTimeScale scale) {
  host_.setPracticeChoice(host_.practiceOffer().resolve(ordinal(pair), ordinal(scale)));
}

StoredSettings Settings::capture() const {
  StoredSettings values;
  values.soundEnabled = host_.isSoundEnabled();
  values.lineChartSetups = host_.lineChartSetupListString();
  const PracticeChoice choice = host_.practiceChoice();
  const bool userChose = !(choice == shownChoice_);
  values.pair = userChose ? ordinal(choice.pair) : storedPair_;
  values.timeScale = userChose ? ordinal(choice.scale) : storedTimeScale_;
  values.language = toSettingText(language_);
  values.pictureFolder = pictureFolder_;
  const TestKind kind = host_.practiceKind();
  values.blind = kind.blind;
  values.mirror = kind.mirror;
  values.yearSpan = static_cast<int>(kind.years);
  for (WindowKind kind : {WindowKind::Main, WindowKind::Score, WindowKind::Chart, WindowKind::ExtraCharts}) {
    const ScreenRect frame = host_.frame(kind);
    const PlaceFields place = placeOf(kind);
    values.*place.x = frame.left;
    values.*place.y = frame.top;
  }
  const ScreenRect chart = host_.frame(WindowKind::Chart);
  values.chartWidth = chart.width;
  values.chartHeight = chart.height;
  return values;
}

void Settings::save() const {
  // Start from the file as it is now, so lines the program does not own survive.
  IniFile ini;
  try {
    ini = IniFile::load(fileName_);
  } catch (const FileError&) {
    // Unreadable now: the values below are written into a fresh file.
  }
  writeSettings(capture(), ini);
  ini.save(linkedFileToReplace(fileName_), FileAccess::Private);
}

}  // namespace candora
