#pragma once
// The user's preferences and the window placement, carried from one run to the next in
// user/config.txt. The settings keep no copy of their values: each getter reads the live state of
// the object it belongs to and each setter changes that state at once, through SettingsHost. The
// file is read when the settings are made and written when they are destroyed.

#include <string>
#include <vector>

#include "IniFile.h"
#include "Vocabulary.h"
#include "PairInfo.h"
#include "PracticeData.h"

namespace candora {

enum class FormKind { Main, Score, Chart, Hint };

struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The live objects behind the settings: the windows, the sound switch, the extra line charts.
class SettingsHost {
public:
  virtual ~SettingsHost() = default;

  virtual bool isSoundEnabled() const = 0;
  // Switches the sounds and puts the sound button down or up to match.
  virtual void setSoundEnabled(bool enabled) = 0;
  virtual std::string getLineChartSetupListString() const = 0;
  // Replaces the extra line charts; throws EConvertError for a text that is not a setup list.
  virtual void setLineChartSetupListString(const std::string& text) = 0;

  // Outer top-left corners in screen coordinates.
  virtual int getFormX(FormKind form) const = 0;
  virtual int getFormY(FormKind form) const = 0;
  virtual void setFormX(FormKind form, int x) = 0;
  virtual void setFormY(FormKind form, int y) = 0;
  // Outer size; only the chart window's can be set.
  virtual int getFormWidth(FormKind form) const = 0;
  virtual int getFormHeight(FormKind form) const = 0;
  virtual void setChartWidth(int width) = 0;
  virtual void setChartHeight(int height) = 0;

  // The desktop's screens, the primary first.
  virtual std::vector<ScreenRect> getScreens() const = 0;

  // The pairs and time scales the data folder offers, and the one chosen for the next test.
  virtual const PracticeOffer& getPracticeOffer() const = 0;
  virtual Pair getPair() const = 0;
  virtual ScoreTimeScale getScoreTimeScale() const = 0;
  // Only offered values are ever set; setting a pair offers its own time scales.
  virtual void setPair(Pair pair) = 0;
  virtual void setScoreTimeScale(ScoreTimeScale scale) = 0;
};

// True when enough of the window's title strip lies on one of the screens to grab it with the mouse.
bool isPlacedOnScreen(const ScreenRect& window, const std::vector<ScreenRect>& screens);

class Settings {
public:
  static constexpr const char* kSetting = "setting";
  static constexpr const char* kForm = "form";
  static constexpr int kDefaultChartWidth = 600;
  static constexpr int kDefaultChartHeight = 460;

  // Reads `fileName` (user/config.txt by default) and applies every value.
  explicit Settings(SettingsHost& host, std::string fileName = {});
  // Writes the live values back. A file that cannot be written is reported, never thrown.
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  void loadFromFile();
  // Throws EInOutError naming the file when it cannot be written.
  void saveToFile();

  bool isSoundEnabled() const { return host_.isSoundEnabled(); }
  void setSoundEnabled(bool value) { host_.setSoundEnabled(value); }
  std::string getLineChartSetupListString() const { return host_.getLineChartSetupListString(); }
  void setLineChartSetupListString(const std::string& value) { host_.setLineChartSetupListString(value); }

  int getMainXPos() const { return host_.getFormX(FormKind::Main); }
  int getMainYPos() const { return host_.getFormY(FormKind::Main); }
  void setMainXPos(int value) { host_.setFormX(FormKind::Main, value); }
  void setMainYPos(int value) { host_.setFormY(FormKind::Main, value); }
  int getScoreXPos() const { return host_.getFormX(FormKind::Score); }
  int getScoreYPos() const { return host_.getFormY(FormKind::Score); }
  void setScoreXPos(int value) { host_.setFormX(FormKind::Score, value); }
  void setScoreYPos(int value) { host_.setFormY(FormKind::Score, value); }
  int getChartXPos() const { return host_.getFormX(FormKind::Chart); }
  int getChartYPos() const { return host_.getFormY(FormKind::Chart); }
  void setChartXPos(int value) { host_.setFormX(FormKind::Chart, value); }
  void setChartYPos(int value) { host_.setFormY(FormKind::Chart, value); }
  int getChartWidth() const { return host_.getFormWidth(FormKind::Chart); }
  int getChartHeight() const { return host_.getFormHeight(FormKind::Chart); }
  void setChartWidth(int value) { host_.setChartWidth(value); }
  void setChartHeight(int value) { host_.setChartHeight(value); }
  int getHintXPos() const { return host_.getFormX(FormKind::Hint); }
  int getHintYPos() const { return host_.getFormY(FormKind::Hint); }
  void setHintXPos(int value) { host_.setFormX(FormKind::Hint, value); }
  void setHintYPos(int value) { host_.setFormY(FormKind::Hint, value); }

  // The pair and the time scale of a new test, as chosen on the START page.
  Pair getPair() const { return host_.getPair(); }
  ScoreTimeScale getScoreTimeScale() const { return host_.getScoreTimeScale(); }
  // A pair or scale without data in the folder is replaced as PracticeOffer::resolve says.
  void setPracticeChoice(Pair pair, ScoreTimeScale scale);

  const std::string& getFileName() const { return fileName_; }

private:
  struct Place {
    const char* xKey;
    const char* yKey;
    int defaultX;
    int defaultY;
  };
  static Place placeOf(FormKind form);
  void loadPlace(const IniFile& ini, FormKind form);
  void applyPracticeChoice(int pairOrdinal, int scaleOrdinal);

  SettingsHost& host_;
  std::string fileName_;
};

}  // namespace candora
