// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score board: a tool window "Score Board" with a menu of eight views over the picture of the
// view chosen last. Everything it shows is drawn by ScoreBoard (src/score); the window only shows it.
//
// How the program uses it:
//   - Create it hidden at start-up; call setScoreSources once the score history, the pictures and the
//     digit pictures exist (until then, and while the history is empty, showView does nothing).
//   - showView(ScoreView::TestResult) at start-up, after every answer and when the answer page is drawn again; the menu
//     calls showView itself. The picture changes only through showView; while the window is hidden
//     the view asked for last is drawn when it is next shown (or its picture is asked for), so a
//     board the user does not look at costs nothing, at start-up least of all.
//   - Show, hide and toggle it with QWidget::show/hide/setVisible; visibilityChanged tells a toggle
//     action when the user hid it. Closing it (its own button, close()) only hides it; it is never
//     deleted on close and never ends the program.
//   - The settings' scoreXPos and scoreYPos are the top-left corner of the window frame; the
//     program places the window through its FramePlacer and stores the frame's place at close.

#include <QPoint>
#include <optional>
#include <QWidget>
#include <array>

class QAction;
class QLabel;

#include "ScoreBoard.h"

namespace candora {

class ScoreMenuBar;
class ScorePicture;

class ScoreWindow : public QWidget {
  Q_OBJECT
public:
  static constexpr int kClientWidth = 768;
  static constexpr int kClientHeight = 457;
  static constexpr int kPictureTop = 48;

  explicit ScoreWindow(QWidget* parent = nullptr);

  void setScoreSources(ScoreHistory* history, const PictureStore* images, const DigitNumbers* numbering);

  // The question bars the Edge view reads, shared with the review; not owned.
  void setQuestionBars(QuestionBarsStore* store) { board_.setQuestionBars(store); }
  void prepareEdgeFigures() { board_.prepareEdgeFigures(); }

  // Selects a view in the menu and draws it, at once when the window is visible and else when it
  // is next shown; nothing happens for an empty history.
  void showView(ScoreView view);

  ScoreView selectedView() const { return pendingView_.value_or(board_.selectedView()); }
  // The picture of the view asked for last, drawn now when the window was hidden when it was asked
  // for (empty before the first and for an empty history).
  const Bitmap32& picture();
  Color32 barColor() const { return board_.barColor(); }

  // "Review the tests… (R)" in the board's right-click menu; the program opens the review on it.
  // The menu lists the views too, each with its key Ctrl+1 … Ctrl+8.
  QAction* reviewAction() const { return reviewAction_; }

  // The tests the figures count, also chosen in the right-click menu; the title names a filter.
  void setKindFilter(KindFilter filter);

  ScoreMenuBar* menuBar() const { return menuBar_; }
  ScorePicture* pictureArea() const { return picture_; }
  // What the board says while it has no picture: how to take a first test.
  QLabel* emptyNote() const { return emptyNote_; }

Q_SIGNALS:
  void visibilityChanged(bool visible);

protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private Q_SLOTS:
  void onMenuItemClicked(int item);

private:
  void draw(ScoreView view);
  void drawPendingView();
  // The picture's accessible name and description, and the view checked in the right-click menu,
  // for the view on show.
  void describeView();
  void addFilterActions();

  ScoreBoard board_;
  ScoreHistory* history_ = nullptr;
  std::array<QAction*, kScoreViewCount> viewActions_{};
  // The view asked for while the window was hidden, to be drawn when it shows.
  std::optional<ScoreView> pendingView_;
  ScoreMenuBar* menuBar_;
  ScorePicture* picture_;
  QLabel* emptyNote_ = nullptr;
  QAction* reviewAction_;
};

}  // namespace candora
