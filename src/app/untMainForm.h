#pragma once
// The main window: a small always-on-top control panel from which the user starts a test, answers
// each question, goes on to the next session, opens the score board, the help and the web site, and
// switches the sounds. It holds no test logic: every test action goes to the test engine, and the
// engine reaches the windows back through this window's ITestView.
//
// It owns the program's long-lived objects and makes and frees them in a fixed order: the chart
// window, pictures and sounds when it is made; the digit pictures, extra line charts, conversion
// table, pair list, score history, engine and settings when it is first shown; all of them when it
// closes, the score history written before the settings.

#include <QMainWindow>
#include <memory>

#include "untConfig.h"
#include "untKeyCommands.h"
#include "untTest.h"

class QAction;
class QComboBox;
class QStackedWidget;
class QToolButton;

namespace candora {

class TBitmapManager;
class TConversionTable;
class TLineChartSetupList;
class TNivraResult;
class TNumbering;
class TPairList;
class TSessionDisplay;
class TSoundEffect;
class TfrmCandleChart;
class TfrmHint;
class TfrmScore;

// The product's web site. While the project has none it is the help page's About section; a
// relative address is taken from the program's folder.
inline constexpr const char* kWebSiteAddress = "help/index.html#about";

class TfrmMain : public QMainWindow, public ITestView, public ISettingsHost {
  Q_OBJECT
public:
  static constexpr int kClientWidth = 373;
  static constexpr int kOuterHeight = 115;
  static constexpr int kToolBarHeight = 28;

  // FormCreate: seeds the random source, makes the chart window, the pictures and the sounds.
  TfrmMain();
  ~TfrmMain() override;

  // The two windows the application makes after this one.
  void setWindows(TfrmHint* hint, TfrmScore* score);

  int getPage() const;
  void showPage(int page) override;

  // The engine's view of the windows.
  void showQuestion(const TTestResult& test, int sessionNo) override;
  void showPrompt(const TTestResult& test, int sessionNo) override;
  void showAnswer(const TTestResult& test, int sessionNo) override;
  void showResult(const TTestResult& test, int sessionNo, TSoundKind sound) override;
  void setAdditionalChartEnabled(bool enabled) override;
  void showScoreBoard() override;
  void hideChartWindow() override;
  void hideExtraChartDialog() override;

  // The settings' view of the live state.
  bool getIsSoundEnabled() const override;
  void setIsSoundEnabled(bool enabled) override;
  std::string getLineChartSetupListString() const override;
  void setLineChartSetupListString(const std::string& text) override;
  int getFormX(TFormKind form) const override;
  int getFormY(TFormKind form) const override;
  void setFormX(TFormKind form, int x) override;
  void setFormY(TFormKind form, int y) override;
  int getFormWidth(TFormKind form) const override;
  int getFormHeight(TFormKind form) const override;
  void setChartWidth(int width) override;
  void setChartHeight(int height) override;
  std::vector<TScreenRect> getScreens() const override;
  const TPracticeOffer& getPracticeOffer() const override { return offer_; }
  TPair getPair() const override;
  TNivraTimeStep getNivraTimeStep() const override;
  void setPair(TPair pair) override;
  void setNivraTimeStep(TNivraTimeStep scale) override;

  // The actions, as the buttons and keys run them.
  void actTestStartExecute();
  void actSelectLongExecute();
  void actSelectShortExecute();
  void actSelectStayExecute();
  void actNextSessionExecute();
  void actOpenAdditionalChartExecute();
  void actOpenScoreExecute();
  void actOpenHelpExecute();
  void actOpenWebSiteExecute();
  void btnSoundEffectClick();
  // Runs the key's command on the page on show; true when the key was one of ours.
  bool runKey(int key);

  // For the program and its tests.
  TfrmCandleChart* chartForm() const { return chartForm_; }
  TTest* engine() const { return engine_.get(); }
  TNivraResult* history() const { return history_.get(); }
  TLineChartSetupList* setupList() const { return setupList_.get(); }
  TConfig* config() const { return config_.get(); }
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
  // FormShow, the first time only.
  void formShow();
  void formClose();
  bool isOurWindow(QObject* object) const;
  // The window a setting of the settings file belongs to; null while it does not exist yet.
  QWidget* form(TFormKind kind) const;

  TfrmCandleChart* chartForm_ = nullptr;
  TfrmHint* hint_ = nullptr;
  TfrmScore* score_ = nullptr;
  QStackedWidget* tbpMain_ = nullptr;
  QToolButton* btnSoundEffect_ = nullptr;
  QComboBox* cbxPair_ = nullptr;
  QComboBox* cbxTimeScale_ = nullptr;
  TPracticeOffer offer_;

  std::unique_ptr<TBitmapManager> images_;
  std::unique_ptr<TSoundEffect> sounds_;
  std::unique_ptr<TNumbering> numbering_;
  std::unique_ptr<TLineChartSetupList> setupList_;
  std::unique_ptr<TConversionTable> conversionTable_;
  std::unique_ptr<TPairList> pairList_;
  std::unique_ptr<TNivraResult> history_;
  std::unique_ptr<TTest> engine_;
  std::unique_ptr<TSessionDisplay> display_;
  std::unique_ptr<TConfig> config_;
  // Why the objects of the first showing could not all be made, for START to say again.
  QString startupError_;
  bool shown_ = false;
  bool closed_ = false;
};

}  // namespace candora
