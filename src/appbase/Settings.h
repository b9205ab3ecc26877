// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's preferences and the window placement, carried from one run to the next in
// user/config.txt (an INI file whose other lines are kept). Every key is spelled once, in the table
// of Settings.cpp, with its default and the field of StoredSettings it fills. Reading applies the
// values to the live objects through SettingsHost; saving reads them back from the same objects.
// Nothing here shows a message: what could not be read is collected for the program to show, and a
// failed save throws.

#include <string>
#include <vector>

#include "IniFile.h"
#include "Language.h"
#include "PracticeData.h"
#include "TestKind.h"
#include "Vocabulary.h"

namespace candora {

// The windows whose places the settings keep; the extra-charts dialog keeps the file keys hintXPos
// and hintYPos.
enum class WindowKind { Main, Score, Chart, ExtraCharts };

struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The values of the file, as plain data.
struct StoredSettings {
  bool soundEnabled = true;
  std::string lineChartSetups;
  int pair = 0;
  int timeScale = 0;
  std::string language = "auto";
  std::string pictureFolder;
  bool blind = false;
  bool mirror = false;
  int yearSpan = 0;
  int mainX = 0, mainY = 0;
  int scoreX = 0, scoreY = 0;
  int chartX = 0, chartY = 0;
  int chartWidth = 0, chartHeight = 0;
  int hintX = 0, hintY = 0;
};

// Every key at its default: what a first start sees.
StoredSettings defaultSettings();
// Reads every key; a missing or unreadable value is its default.
StoredSettings readSettings(const IniFile& ini);
// Writes every key, in the table's order, over whatever the file holds.
void writeSettings(const StoredSettings& values, IniFile& ini);

// The live objects behind the settings: the windows, the sound switch, the extra line charts and
// the practice choice.
class SettingsHost {
public:
  virtual ~SettingsHost() = default;
  virtual bool isSoundEnabled() const = 0;
  virtual void setSoundEnabled(bool enabled) = 0;
  virtual std::string lineChartSetupListString() const = 0;
  // Replaces the extra line charts; throws ConvertError for a text that is not a setup list.
  // Returns what was left out of the text, in words for the user; empty when nothing was.
  virtual std::string setLineChartSetupListString(const std::string& text) = 0;
  // A window's outer rectangle in screen coordinates; its top-left corner is what is stored.
  virtual ScreenRect frame(WindowKind window) const = 0;
  virtual void setPlace(WindowKind window, int x, int y) = 0;
  // Only the chart window's outer size is stored.
  virtual void setChartSize(int width, int height) = 0;
  // The desktop's screens, the primary first.
  virtual std::vector<ScreenRect> screens() const = 0;
  // The pairs and time scales the data folder offers, and the one chosen for the next test.
  virtual const PracticeOffer& practiceOffer() const = 0;
  virtual PracticeChoice practiceChoice() const = 0;
  // Only offered values are ever set.
  virtual void setPracticeChoice(PracticeChoice choice) = 0;
  // Blind, mirror and the years of the next test; a host without those controls keeps the plain kind.
  virtual TestKind practiceKind() const { return {}; }
  virtual void setPracticeKind(const TestKind&) {}
};

// The chart window's stored outer size kept between its smallest useful size and the largest of the
// screens (without screens, a size beyond any screen made today gives the default), so that a
// damaged value can neither make a chart no screen shows nor one too small to read.
ScreenRect fitChartSize(int width, int height, const std::vector<ScreenRect>& screens);

// Where the windows go at first start, by their outer frames, on a screen's free area (without its
// panels): the chart at the top left with the extra-charts dialog under it, the score board at the
// top right with the main window under it. The chart takes the width and height the others leave,
// so a larger screen gives a larger chart; when the others leave less than its least size it keeps
// that size and the others may overlap it. Every frame lies on the area as far as its size allows.
struct WindowPlaces {
  ScreenRect main, score, chart, extraCharts;
};
// The outer sizes of the windows the places are made for; the chart's is what the places give it.
struct WindowSizes {
  int mainWidth = 0, mainHeight = 0;
  int scoreWidth = 0, scoreHeight = 0;
  int extraWidth = 0, extraHeight = 0;
};
WindowPlaces firstStartPlaces(const ScreenRect& area, const WindowSizes& sizes);

// Room for a frame the window manager has not drawn yet: a title bar and borders of any common theme.
inline constexpr int kFrameWidthAllowance = 10;
inline constexpr int kFrameHeightAllowance = 34;

// The frame moved wholly onto the area (its top-left kept on it when it is larger), as little as it
// needs; in the area's middle when `centre`.
ScreenRect placeWithin(const ScreenRect& area, const ScreenRect& frame, bool centre);

// True when enough of the window's title strip lies on one of the screens to grab it with the mouse.
bool isPlacedOnScreen(const ScreenRect& window, const std::vector<ScreenRect>& screens);

class Settings {
public:
  static constexpr int kDefaultChartWidth = 600;
  static constexpr int kDefaultChartHeight = 460;
  static constexpr int kMinChartWidth = 400;
  static constexpr int kMinChartHeight = 400;

  // Reads `fileName` (user/config.txt by default) and applies every value; see problems().
  explicit Settings(SettingsHost& host, std::string fileName = {});

  // What could not be read, one message each, naming the file; empty when all was well.
  const std::vector<std::string>& problems() const { return problems_; }

  // Writes the live values back. Throws FileError naming the file when it cannot be written.
  void save() const;

  // A pair or scale without data in the folder is replaced as PracticeOffer::resolve says.
  void setPracticeChoice(Pair pair, ScoreTimeScale scale);
  Pair pair() const { return host_.practiceChoice().pair; }
  ScoreTimeScale scoreTimeScale() const { return host_.practiceChoice().scale; }
  TestKind practiceKind() const { return host_.practiceKind(); }
  const std::string& fileName() const { return fileName_; }

  // The language setting as read, or as the user changed it; it takes effect at the next start.
  LanguageSetting language() const { return language_; }
  void setLanguage(LanguageSetting setting) { language_ = setting; }
  // The folder a picture was saved in last, for the next save to open in; empty before the first.
  const std::string& pictureFolder() const { return pictureFolder_; }
  void setPictureFolder(std::string folder) { pictureFolder_ = std::move(folder); }

private:
  void load();
  void apply(const StoredSettings& values);
  void applyPlace(WindowKind window, int x, int y);
  // The first-start places on the primary screen, for the windows' present sizes.
  WindowPlaces defaultPlaces() const;
  StoredSettings capture() const;

  SettingsHost& host_;
  std::string fileName_;
  std::vector<std::string> problems_;
  // The pair and scale as the file held them and what was shown for them: a stand-in chosen only
  // because the folder lacks the stored one's data for now is not written back.
  int storedPair_ = 0;
  int storedTimeScale_ = 0;
  PracticeChoice shownChoice_ = kDefaultPracticeChoice;
  LanguageSetting language_ = LanguageSetting::Auto;
  std::string pictureFolder_;
};

}  // namespace candora
