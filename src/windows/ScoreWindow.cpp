#include "ScoreWindow.h"

#include <QAction>
#include <QEvent>
#include <utility>

#include "ScoreMenu.h"
#include "ScreenRatioEvent.h"
#include "ScoreMenuBar.h"
#include "ScorePicture.h"

namespace candora {

ScoreWindow::ScoreWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool),
      menuBar_(new ScoreMenuBar(this)),
      picture_(new ScorePicture(this)),
      reviewAction_(new QAction(QStringLiteral("Review the tests…\tR"), this)) {
  setWindowTitle(QStringLiteral("Score Board"));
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
  connect(menuBar_, &ScoreMenuBar::itemClicked, this, &ScoreWindow::onMenuItemClicked);
  reviewAction_->setToolTip(QStringLiteral("Go through the tests question by question (R)"));
  addAction(reviewAction_);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ScoreWindow::setScoreSources(ScoreHistory* history, const PictureStore* images, const DigitNumbers* numbering) {
  board_.setSources(history, images, numbering);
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
  if (!board_.showView(view)) return;
  menuBar_->setSelectedItem(menuIndexOf(board_.selectedView()));
  picture_->setBitmap(board_.picture(), board_.pictureScale());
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
