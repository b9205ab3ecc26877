// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Review window: the tests taken, question by question, each drawn again as its answer page
// showed it, with the answer, the verdict, the yen it made and the time it took. Where to go is
// ReviewNavigator's; the chart is QuestionPicture's; the whole test as one picture is TestSheet's.
// The window only shows them and maps its keys and buttons onto them. It never writes the score
// history.
//
// Keys (each also a button whose hint names it): Right / PageDown next question, Left / PageUp
// previous, Home / End first and last, Down the test taken before, Up the one after, M wrong
// answers only, Ctrl+S save the test as one picture, Escape close.

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

#include "ConversionTable.h"
#include "LineChartSetupList.h"
#include "Messages.h"
#include "PictureStore.h"
#include "PracticeTest.h"
#include "QuestionBarsStore.h"
#include "ReviewNavigator.h"

class QBoxLayout;
class QLabel;
class QToolButton;

namespace candora {

class QuestionPicture;
class ScorePicture;

enum class ReviewCommand {
  None,
  NextQuestion,
  PreviousQuestion,
  FirstQuestion,
  LastQuestion,
  NextTest,
  PreviousTest,
  WrongOnly,
  SavePicture,
  Close
};

// The command of a key (a Qt::Key value) with its keyboard modifiers in the Review window.
ReviewCommand reviewCommandFor(int key, Qt::KeyboardModifiers modifiers);

// The folder the save dialog opens in: the one remembered when it still exists, else the user's
// Pictures folder, else the home folder.
QString pictureFolderToOffer(const QString& remembered);

class ReviewWindow : public QWidget {
  Q_OBJECT
public:
  static constexpr int kChartWidth = 760;
  static constexpr int kChartHeight = 420;

  explicit ReviewWindow(QWidget* parent = nullptr);
  ~ReviewWindow() override;

  // Starts over on the latest test of the list and shows it. Nothing is owned; all must outlive the
  // window or the next open. The setups are the extra lines the user has now; without pictures the
  // chart stands on black.
  void open(const PracticeTestList& tests, const ConversionTable& table, const LineChartSetupList* setups,
            const PictureStore* images);

  // The store of question bars to read through, shared with the score board's Edge view; not owned,
  // null for the window's own. Each open forgets what it holds, so files changed since are read again.
  void setQuestionBars(QuestionBarsStore* store) { sharedStore_ = store; }

  // Hides the window and forgets what open gave it.
  void release();

  void run(ReviewCommand command);
  // Writes the test shown as one PNG and says where in the window; false (and the message shown in
  // the window) when it fails. The file's folder is remembered for the next save.
  bool savePicture(const QString& fileName);
  // The folder of the last picture saved, kept in the settings between runs; empty for none yet.
  QString pictureFolder() const { return pictureFolder_; }
  void setPictureFolder(const QString& folder) { pictureFolder_ = folder; }

  const ReviewNavigator* navigator() const { return navigator_.get(); }
  // What the window shows, for its tests.
  QString answerLineText() const;
  QString figuresLineText() const;
  QString noticeText() const;
  const Bitmap32& chartPicture() const;

protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  QToolButton* addButton(QBoxLayout* row, const QString& text, const QString& hint, ReviewCommand command);
  void showPlace();
  // A line under the figures in the words report() gives them where no icon shows the severity;
  // a warning or an error stands out in red.
  void showNotice(Severity severity, const std::string& text);
  void askForPictureFile();

  const ConversionTable* table_ = nullptr;
  std::unique_ptr<ReviewNavigator> navigator_;
  QuestionBarsStore ownStore_;
  QuestionBarsStore* sharedStore_ = nullptr;
  QuestionBarsStore& store() { return sharedStore_ ? *sharedStore_ : ownStore_; }
  std::unique_ptr<QuestionPicture> question_;
  const PictureStore* images_ = nullptr;
  double drawnRatio_ = 1.0;
  Bitmap32 blank_;

  ScorePicture* picture_;
  QLabel* testLine_;
  QLabel* answerLine_;
  QLabel* figuresLine_;
  QLabel* notice_;
  QToolButton* wrongOnlyButton_ = nullptr;
  std::vector<QToolButton*> testButtons_;
  QLabel* emptyNote_ = nullptr;
  QString pictureFolder_;
};

}  // namespace candora
