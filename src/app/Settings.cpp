#include "Settings.h"

#include <algorithm>

#include "Support.h"

namespace candora {

namespace {

// How much of a window's top edge must show on a screen for the user to reach it: a strip the
// height of a title bar, at least this wide.
constexpr int kTitleStrip = 24;
constexpr int kMinVisibleWidth = 48;

}  // namespace

bool isPlacedOnScreen(const ScreenRect& window, const std::vector<ScreenRect>& screens) {
  for (const auto& s : screens) {
    const long left = std::max<long>(window.left, s.left);
    const long right = std::min<long>(long(window.left) + std::max(window.width, kMinVisibleWidth), long(s.left) + s.width);
    const long top = std::max<long>(window.top, s.top);
    const long bottom = std::min<long>(long(window.top) + kTitleStrip, long(s.top) + s.height);
    if (right - left >= kMinVisibleWidth && bottom - top >= kTitleStrip / 2) return true;
  }
  return false;
}

Settings::Settings(SettingsHost& host, std::string fileName)
    : host_(host), fileName_(fileName.empty() ? getConfigFileName() : std::move(fileName)) {
  loadFromFile();
}

Settings::~Settings() {
  try {
    saveToFile();
  } catch (const std::exception& e) {
    showErrorMessage(std::string("The settings were not saved. ") + e.what());
  }
}

// At first start the windows sit side by side: the chart in the corner at its default size, the
// main window below it and the extra-chart dialog to its right, so neither covers the chart.
Settings::Place Settings::placeOf(FormKind form) {
  switch (form) {
    case FormKind::Main: return {"mainXPos", "mainYPos", 0, kDefaultChartHeight + 10};
    case FormKind::Score: return {"scoreXPos", "scoreYPos", 0, 0};
    case FormKind::Chart: return {"chartXPos", "chartYPos", 0, 0};
    case FormKind::Hint: break;
  }
  return {"hintXPos", "hintYPos", kDefaultChartWidth + 10, 0};
}

// A stored position that lies on no screen (a monitor was unplugged since) would put the window
// where nobody can reach it; it goes to its default place on the primary screen instead.
void Settings::loadPlace(const IniFile& ini, FormKind form) {
  const Place place = placeOf(form);
  int x = ini.readInteger(kForm, place.xKey, place.defaultX);
  int y = ini.readInteger(kForm, place.yKey, place.defaultY);
  const auto screens = host_.getScreens();
  const ScreenRect window{x, y, host_.getFormWidth(form), host_.getFormHeight(form)};
  if (!screens.empty() && !isPlacedOnScreen(window, screens)) {
    x = screens.front().left + place.defaultX;
    y = screens.front().top + place.defaultY;
  }
  host_.setFormX(form, x);
  host_.setFormY(form, y);
}

void Settings::loadFromFile() {
  IniFile ini;
  try {
    ini = IniFile::load(fileName_);
  } catch (const EInOutError& e) {
    showErrorMessage(std::string(e.what()) + ". The default settings are used.");
  }
  setSoundEnabled(ini.readBool(kSetting, "isSoundEnabled", true));
  try {
    setLineChartSetupListString(ini.readString(kSetting, "lineChartSetupListString", ""));
  } catch (const EConvertError& e) {
    showErrorMessage("\"" + fileName_ + "\", setting lineChartSetupListString: " + e.what() +
                     ". The extra line charts read before it are kept.");
  }
  // Ordinals, read as integers: a value out of range or not a number falls back like one without data.
  applyPracticeChoice(ini.readInteger(kSetting, "pair", kDefaultPracticeChoice.pair.getOrdinal()),
                      ini.readInteger(kSetting, "timeScale", kDefaultPracticeChoice.scale.getOrdinal()));
  loadPlace(ini, FormKind::Main);
  loadPlace(ini, FormKind::Score);
  // The chart window's size first, so its place is judged with the size it will have.
  setChartWidth(ini.readInteger(kForm, "chartWidth", kDefaultChartWidth));
  setChartHeight(ini.readInteger(kForm, "chartHeight", kDefaultChartHeight));
  loadPlace(ini, FormKind::Chart);
  loadPlace(ini, FormKind::Hint);
}

void Settings::setPracticeChoice(Pair pair, ScoreTimeScale scale) {
  applyPracticeChoice(pair.getOrdinal(), scale.getOrdinal());
}

void Settings::applyPracticeChoice(int pairOrdinal, int scaleOrdinal) {
  const PracticeChoice choice = host_.getPracticeOffer().resolve(pairOrdinal, scaleOrdinal);
  host_.setPair(choice.pair);
  host_.setScoreTimeScale(choice.scale);
}

void Settings::saveToFile() {
  // Start from the file as it is now, so lines the program does not own survive.
  IniFile ini;
  try {
    ini = IniFile::load(fileName_);
  } catch (const EInOutError&) {
    // Unreadable now: the values below are written into a fresh file.
  }
  ini.writeBool(kSetting, "isSoundEnabled", isSoundEnabled());
  ini.writeString(kSetting, "lineChartSetupListString", getLineChartSetupListString());
  ini.writeInteger(kSetting, "pair", getPair().getOrdinal());
  ini.writeInteger(kSetting, "timeScale", getScoreTimeScale().getOrdinal());
  ini.writeInteger(kForm, "mainXPos", getMainXPos());
  ini.writeInteger(kForm, "mainYPos", getMainYPos());
  ini.writeInteger(kForm, "scoreXPos", getScoreXPos());
  ini.writeInteger(kForm, "scoreYPos", getScoreYPos());
  ini.writeInteger(kForm, "chartXPos", getChartXPos());
  ini.writeInteger(kForm, "chartYPos", getChartYPos());
  ini.writeInteger(kForm, "chartWidth", getChartWidth());
  ini.writeInteger(kForm, "chartHeight", getChartHeight());
  ini.writeInteger(kForm, "hintXPos", getHintXPos());
  ini.writeInteger(kForm, "hintYPos", getHintYPos());
  ini.save(fileName_);
}

}  // namespace candora
