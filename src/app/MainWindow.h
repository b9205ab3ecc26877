#pragma once
// The main window: a small always-on-top control panel from which the user starts a test, answers
// each question, goes on to the next session, opens the score board, the help and the web site, and
// switches the sounds. It holds no test logic: every test action goes to the test engine, and the
// engine reaches the windows back through this window's PracticeView.
//
// It owns the program's long-lived objects and makes and frees them in a fixed order: the chart
// window, pictures and sounds when it is made; the digit pictures, extra line charts, conversion
// table, pair list, score history, engine and settings when it is first shown; all of them when it
// closes, the score history written before the settings.

#include <QMainWindow>
#include <memory>

#include "Settings.h"
#include "KeyCommands.h"
#include "PracticeEngine.h"

class QAction;
class QComboBox;
class QStackedWidget;
class QToolButton;

namespace candora {

class PictureStore;
class ConversionTable;
class LineChartSetupList;
class ScoreHistory;
class DigitNumbers;
class PairList;
class SessionDisplay;
class SoundEffect;
class ChartWindow;
class ExtraChartsDialog;
class ScoreWindow;

// The product's web site. While the project has none it is the help page's About section; a
// relative address is taken from the program's folder.
inline constexpr const char* kWebSiteAddress = "help/index.html#about";

class MainWindow : public QMainWindow, public PracticeView, public SettingsHost {
  Q_OBJECT
public:
  static constexpr int kClientWidth = 373;
  static constexpr int kOuterHeight = 115;
  static constexpr int kToolBarHeight = 28;

  // The constructor: seeds the random source, makes the chart window, the pictures and the sounds.
  MainWindow();
  ~MainWindow() override;

  // The two windows the application makes after this one.
  void setWindows(ExtraChartsDialog* hint, ScoreWindow* score);

  int getPage() const;
  void showPage(int page) override;

  // The engine's view of the windows.
  void showQuestion(const PracticeTest& test, int sessionNo) override;
  void showPrompt(const PracticeTest& test, int sessionNo) override;
  void showAnswer(const PracticeTest& test, int sessionNo) override;
  void showResult(const PracticeTest& test, int sessionNo, SoundKind sound) override;
  void setAdditionalChartEnabled(bool enabled) override;
  void showScoreBoard() override;
  void hideChartWindow() override;
  void hideExtraChartDialog() override;

  // The settings' view of the live state.
  bool isSoundEnabled() const override;
  void setSoundEnabled(bool enabled) override;
  std::string getLineChartSetupListString() const override;
  void setLineChartSetupListString(const std::string& text) override;
  int getFormX(FormKind form) const override;
  int getFormY(FormKind form) const override;
  void setFormX(FormKind form, int x) override;
  void setFormY(FormKind form, int y) override;
  int getFormWidth(FormKind form) const override;
  int getFormHeight(FormKind form) const override;
  void setChartWidth(int width) override;
  void setChartHeight(int height) override;
  std::vector<ScreenRect> getScreens() const override;
  const PracticeOffer& getPracticeOffer() const override { return offer_; }
  Pair getPair() const override;
  ScoreTimeScale getScoreTimeScale() const override;
  void setPair(Pair pair) override;
  void setScoreTimeScale(ScoreTimeScale scale) override;

  // The actions, as the buttons and keys run them.
  void onStartClicked();
  void onLongClicked();
  void onShortClicked();
  void onStayClicked();
  void onNextClicked();
  void onExtraChartsClicked();
  void onScoreClicked();
  void onHelpClicked();
  void onWebSiteClicked();
  void onSoundClicked();
  // Runs the key's command on the page on show; true when the key was one of ours.
  bool runKey(int key);

  // For the program and its tests.
  ChartWindow* chartForm() const { return chartForm_; }
  PracticeEngine* engine() const { return engine_.get(); }
  ScoreHistory* history() const { return history_.get(); }
  LineChartSetupList* setupList() const { return setupList_.get(); }
  Settings* config() const { return config_.get(); }
  QComboBox* pairList() const { return cbxPair_; }
  QComboBox* timeScaleList() const { return cbxTimeScale_; }
  QAction* action(const char* name) const;

  // Brings the window to the front, for a second copy of the program that asked for it.
  void comeForward();

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void createActions();
  QWidget* createToolBar();
  QWidget* createStartPage();
  QWidget* createQuestionPage();
  QWidget* createAnswerPage();
  QToolButton* pageButton(QWidget* page, QAction* action, const QRect& place, const QString& style);
  // The START page's lists from the data folder's offer; the time scales are the chosen pair's.
  void fillPairList();
  void fillTimeScaleList();
  // The first showing, the first time only.
  void onFirstShow();
  void onClose();
  bool isOurWindow(QObject* object) const;
  // The window a setting of the settings file belongs to; null while it does not exist yet.
  QWidget* form(FormKind kind) const;

  ChartWindow* chartForm_ = nullptr;
  ExtraChartsDialog* hint_ = nullptr;
  ScoreWindow* score_ = nullptr;
  QStackedWidget* tbpMain_ = nullptr;
  QToolButton* btnSoundEffect_ = nullptr;
  QComboBox* cbxPair_ = nullptr;
  QComboBox* cbxTimeScale_ = nullptr;
  PracticeOffer offer_;

  std::unique_ptr<PictureStore> images_;
  std::unique_ptr<SoundEffect> sounds_;
  std::unique_ptr<DigitNumbers> numbering_;
  std::unique_ptr<LineChartSetupList> setupList_;
  std::unique_ptr<ConversionTable> conversionTable_;
  std::unique_ptr<PairList> pairList_;
  std::unique_ptr<ScoreStore> scoreStore_;
  std::unique_ptr<ScoreHistory> history_;
  std::unique_ptr<PracticeEngine> engine_;
  std::unique_ptr<SessionDisplay> display_;
  std::unique_ptr<Settings> config_;
  // Why the objects of the first showing could not all be made, for START to say again.
  QString startupError_;
  bool shown_ = false;
  bool closed_ = false;
};

}  // namespace candora
