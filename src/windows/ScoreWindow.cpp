// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <utility>
#include <QLabel>

#include "ScoreMenu.h"
#include "ScoreMenuBar.h"
#include "ScorePicture.h"
#include "ScreenRatioEvent.h"
#include "SessionTexts.h"
#include "Translation.h"

namespace candora {

ScoreWindow::ScoreWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool),
      menuBar_(new ScoreMenuBar(this)),
      picture_(new ScorePicture(this)),
      reviewAction_(new QAction(tr("Review the tests…") + QStringLiteral("\tR"), this)) {
  setWindowTitle(tr("Score Board"));
  QFont face(QStringLiteral("Tahoma"));
  face.setPointSize(8);
  setFont(face);
  // The board lives as long as the program: closing it, by its own button too, only hides it (it is
  // not deleted on close) and never ends the program.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setAttribute(Qt::WA_QuitOnClose, false);
  setFixedSize(kClientWidth, kClientHeight);

  menuBar_->setGeometry(0, 0, kClientWidth, ScoreMenuLayout::kHeight);
  // The picture overlaps the menu's bottom row and lies above it, so the sheet's first row shows.
  picture_->setGeometry(0, kPictureTop, 770, 410);
  picture_->raise();
  // Until a test is taken the board has no picture: it says how to take one instead of staying blank.
  emptyNote_ = new QLabel(tr("No test yet: press START (Enter)"), this);
  emptyNote_->setObjectName(QStringLiteral("emptyNote"));
  emptyNote_->setAlignment(Qt::AlignCenter);
  emptyNote_->setWordWrap(true);
  emptyNote_->setStyleSheet(QStringLiteral("QLabel { color: rgb(50, 55, 70); font-size: 16px; }"));
  emptyNote_->setGeometry(picture_->geometry());
  emptyNote_->raise();
  connect(menuBar_, &ScoreMenuBar::itemClicked, this, &ScoreWindow::onMenuItemClicked);
  // The right-click menu: every view with its key, then the review.
  for (int i = 0; i < kScoreViewCount; ++i) {
    auto* show = new QAction(ScoreMenuBar::caption(i), this);
    show->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
    show->setCheckable(true);
    connect(show, &QAction::triggered, this, [this, i] { onMenuItemClicked(i); });
    viewActions_[std::size_t(i)] = show;
    addAction(show);
  }
  auto* line = new QAction(this);
  line->setSeparator(true);
  addAction(line);
  addFilterActions();
  auto* filterLine = new QAction(this);
  filterLine->setSeparator(true);
  addAction(filterLine);
  // R is the program's key, which opens the review only where no question waits; the menu names it.
  reviewAction_->setToolTip(tr("Go through the tests session by session (R)"));
  addAction(reviewAction_);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  describeView();
}

// Which tests the figures count: all, or those taken one way (blind, mirrored, over every year).
void ScoreWindow::addFilterActions() {
  auto* group = new QActionGroup(this);
  for (int i = 0; i < kKindFilterCount; ++i) {
    const auto filter = static_cast<KindFilter>(i);
    auto* action = new QAction(QString::fromStdString(trText("KindFilter", kindFilterCaption(filter))), group);
    action->setCheckable(true);
    action->setChecked(filter == KindFilter::All);
    connect(action, &QAction::triggered, this, [this, filter] { setKindFilter(filter); });
    addAction(action);
  }
}

void ScoreWindow::setKindFilter(KindFilter filter) {
  if (!history_) return;
  history_->setKindFilter(filter);
  setWindowTitle(
      filter == KindFilter::All
          ? tr("Score Board")
          : tr("Score Board — %1").arg(QString::fromStdString(trText("KindFilter", kindFilterCaption(filter)))));
  if (!board_.picture().isEmpty()) showView(board_.selectedView());
}

void ScoreWindow::setScoreSources(ScoreHistory* history, const PictureStore* images, const DigitNumbers* numbering) {
  history_ = history;
  board_.setSources(history, images, numbering);
  describeView();
}

void ScoreWindow::showView(ScoreView view) {
  if (isVisible()) {
    pendingView_.reset();
    draw(view);
  } else {
    pendingView_ = view;
  }
}

const Bitmap32& ScoreWindow::picture() {
  drawPendingView();
  return board_.picture();
}

void ScoreWindow::draw(ScoreView view) {
  board_.setDevicePixelRatio(devicePixelRatioF());
  if (!board_.showView(view)) {
    describeView();
    return;
  }
  menuBar_->setSelectedItem(menuIndexOf(board_.selectedView()));
  picture_->setBitmap(board_.picture(), board_.pictureScale());
  describeView();
}

void ScoreWindow::describeView() {
  emptyNote_->setVisible(board_.picture().isEmpty());
  const int item = menuIndexOf(board_.selectedView());
  for (int i = 0; i < kScoreViewCount; ++i) viewActions_[std::size_t(i)]->setChecked(i == item);
  picture_->setAccessibleName(tr("Score board: %1").arg(ScoreMenuBar::caption(item)));
  QString figures;
  const PracticeTest* latest = history_ ? history_->currentTestResult() : nullptr;
  if (!latest || board_.picture().isEmpty()) figures = tr("No test has been taken yet.");
  else if (board_.selectedView() == ScoreView::TestResult)
    figures = tr("The latest test: %1").arg(QString::fromStdString(testResultLine(*latest)).trimmed());
  else figures = tr("%n complete test(s) in the score history.", nullptr, history_->testCount);
  picture_->setAccessibleDescription(tr("%1. %2").arg(ScoreMenuBar::note(item), figures));
}

void ScoreWindow::drawPendingView() {
  if (const std::optional<ScoreView> view = std::exchange(pendingView_, std::nullopt)) draw(*view);
}

bool ScoreWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  const bool screenChanged = isScreenRatioEvent(event);
  // On a screen of another ratio the view shown is drawn again for it; before the first view there
  // is nothing to draw.
  if (screenChanged && devicePixelRatioF() != board_.devicePixelRatio() && !board_.picture().isEmpty()) {
    showView(board_.selectedView());
  }
  return handled;
}

void ScoreWindow::onMenuItemClicked(int item) {
  if (const std::optional<ScoreView> view = scoreViewAt(item)) showView(*view);
}

void ScoreWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Drawn before the first paint, so the board never shows the picture of an older view.
  drawPendingView();
  Q_EMIT visibilityChanged(true);
}

void ScoreWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  Q_EMIT visibilityChanged(false);
}

}  // namespace candora
