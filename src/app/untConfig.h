#pragma once
// The user's preferences and the window placement, carried from one run to the next in
// user/config.txt. The settings keep no copy of their values: each getter reads the live state of
// the object it belongs to and each setter changes that state at once, through ISettingsHost. The
// file is read when the settings are made and written when they are destroyed.

#include <string>
#include <vector>

#include "untIniFile.h"
#include "untMarketRecords.h"
#include "untPairInfo.h"
#include "untPracticeData.h"

namespace candora {

enum class TFormKind { Main, Score, Chart, Hint };

struct TScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The live objects behind the settings: the windows, the sound switch, the extra line charts.
class ISettingsHost {
public:
  virtual ~ISettingsHost() = default;

  virtual bool getIsSoundEnabled() const = 0;
  // Switches the sounds and puts the sound button down or up to match.
  virtual void setIsSoundEnabled(bool enabled) = 0;
  virtual std::string getLineChartSetupListString() const = 0;
  // Replaces the extra line charts; throws EConvertError for a text that is not a setup list.
  virtual void setLineChartSetupListString(const std::string& text) = 0;

  // Outer top-left corners in screen coordinates.
  virtual int getFormX(TFormKind form) const = 0;
  virtual int getFormY(TFormKind form) const = 0;
  virtual void setFormX(TFormKind form, int x) = 0;
  virtual void setFormY(TFormKind form, int y) = 0;
  // Outer size; only the chart window's can be set.
  virtual int getFormWidth(TFormKind form) const = 0;
  virtual int getFormHeight(TFormKind form) const = 0;
  virtual void setChartWidth(int width) = 0;
  virtual void setChartHeight(int height) = 0;

  // The desktop's screens, the primary first.
  virtual std::vector<TScreenRect> getScreens() const = 0;

  // The pairs and time scales the data folder offers, and the one chosen for the next test.
  virtual const TPracticeOffer& getPracticeOffer() const = 0;
  virtual TPair getPair() const = 0;
  virtual TNivraTimeStep getNivraTimeStep() const = 0;
  // Only offered values are ever set; setting a pair offers its own time scales.
  virtual void setPair(TPair pair) = 0;
  virtual void setNivraTimeStep(TNivraTimeStep scale) = 0;
};

// True when enough of the window's title strip lies on one of the screens to grab it with the mouse.
bool isPlacedOnScreen(const TScreenRect& window, const std::vector<TScreenRect>& screens);

class TConfig {
public:
  static constexpr const char* kSetting = "setting";
  static constexpr const char* kForm = "form";
  static constexpr int kDefaultChartWidth = 600;
  static constexpr int kDefaultChartHeight = 460;

  // Reads `fileName` (user/config.txt by default) and applies every value.
  explicit TConfig(ISettingsHost& host, std::string fileName = {});
  // Writes the live values back. A file that cannot be written is reported, never thrown.
  ~TConfig();
  TConfig(const TConfig&) = delete;
  TConfig& operator=(const TConfig&) = delete;

  void loadFromFile();
  // Throws EInOutError naming the file when it cannot be written.
  void saveToFile();

  bool getIsSoundEnabled() const { return host_.getIsSoundEnabled(); }
  void setIsSoundEnabled(bool value) { host_.setIsSoundEnabled(value); }
  std::string getLineChartSetupListString() const { return host_.getLineChartSetupListString(); }
  void setLineChartSetupListString(const std::string& value) { host_.setLineChartSetupListString(value); }

  int getMainXPos() const { return host_.getFormX(TFormKind::Main); }
  int getMainYPos() const { return host_.getFormY(TFormKind::Main); }
  void setMainXPos(int value) { host_.setFormX(TFormKind::Main, value); }
  void setMainYPos(int value) { host_.setFormY(TFormKind::Main, value); }
  int getScoreXPos() const { return host_.getFormX(TFormKind::Score); }
  int getScoreYPos() const { return host_.getFormY(TFormKind::Score); }
  void setScoreXPos(int value) { host_.setFormX(TFormKind::Score, value); }
  void setScoreYPos(int value) { host_.setFormY(TFormKind::Score, value); }
  int getChartXPos() const { return host_.getFormX(TFormKind::Chart); }
  int getChartYPos() const { return host_.getFormY(TFormKind::Chart); }
  void setChartXPos(int value) { host_.setFormX(TFormKind::Chart, value); }
  void setChartYPos(int value) { host_.setFormY(TFormKind::Chart, value); }
  int getChartWidth() const { return host_.getFormWidth(TFormKind::Chart); }
  int getChartHeight() const { return host_.getFormHeight(TFormKind::Chart); }
  void setChartWidth(int value) { host_.setChartWidth(value); }
  void setChartHeight(int value) { host_.setChartHeight(value); }
  int getHintXPos() const { return host_.getFormX(TFormKind::Hint); }
  int getHintYPos() const { return host_.getFormY(TFormKind::Hint); }
  void setHintXPos(int value) { host_.setFormX(TFormKind::Hint, value); }
  void setHintYPos(int value) { host_.setFormY(TFormKind::Hint, value); }

  // The pair and the time scale of a new test, as chosen on the START page.
  TPair getPair() const { return host_.getPair(); }
  TNivraTimeStep getNivraTimeStep() const { return host_.getNivraTimeStep(); }
  // A pair or scale without data in the folder is replaced as TPracticeOffer::resolve says.
  void setPracticeChoice(TPair pair, TNivraTimeStep scale);

  const std::string& getFileName() const { return fileName_; }

private:
  struct TPlace {
    const char* xKey;
    const char* yKey;
    int defaultX;
    int defaultY;
  };
  static TPlace placeOf(TFormKind form);
  void loadPlace(const TIniFile& ini, TFormKind form);
  void applyPracticeChoice(int pairOrdinal, int scaleOrdinal);

  ISettingsHost& host_;
  std::string fileName_;
};

}  // namespace candora
