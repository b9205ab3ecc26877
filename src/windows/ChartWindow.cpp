// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace candora {

namespace {

// Each status line is plain text at a fixed height. The Ignored horizontal policy keeps a long
// text from setting or growing the window's width.
QLabel* makeStatusBar(QWidget* parent) {
  auto* bar = new QLabel(parent);
  bar->setTextFormat(Qt::PlainText);
  bar->setFixedHeight(ChartWindow::kStatusBarHeight);
  bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  bar->setAutoFillBackground(true);
  // A dark panel with white text, a hairline toward the chart.
  bar->setStyleSheet(QStringLiteral("QLabel { background-color: #23262b; color: #ffffff; padding: 0 2px; }"));
  return bar;
}

}  // namespace

// CustomizeWindowHint turns off the default decorations, so only the title bar and the min/max
// buttons named here appear.
ChartWindow::ChartWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint) {
  setObjectName(QStringLiteral("chartWindow"));
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSize(8);
  setFont(font);
  setStyleSheet(QStringLiteral("ChartWindow { background-color: #000000; }"));

  topStatus_ = makeStatusBar(this);
  chartView_ = new LayeredImageView(this);
  chartView_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  chartView_->setAccessibleName(tr("Chart"));
  chartView_->setAccessibleDescription(tr("No question yet."));
  bottomStatus_ = makeStatusBar(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(topStatus_);
  layout->addWidget(chartView_, 1);
  layout->addWidget(bottomStatus_);

  // This timer is not single-shot. onResizeSettled stops it and onViewResized starts it only when
  // idle, so each wait ends in one redraw.
  resizeTimer_ = new QTimer(this);
  resizeTimer_->setInterval(kResizeDelayMs);
  QObject::connect(resizeTimer_, &QTimer::timeout, this, [this] { onResizeSettled(); });
  overlayTimer_ = new QTimer(this);
  overlayTimer_->setSingleShot(true);
  QObject::connect(overlayTimer_, &QTimer::timeout, this, [this] { hideOverlay(); });

  resize(kDefaultClientWidth, kDefaultClientHeight);
  // The layout is activated here so the view already has its share of the default size, the window
  // minus both status lines, when the chart is built from it.
  layout->activate();
  chart_ = std::make_unique<CandleChart>(chartView_->layers(), chartView_->width(), chartView_->height());
  chart_->setDevicePixelRatio(chartView_->composeRatio());
  chartView_->setOnResize([this] { onViewResized(); });
  // On a screen of another ratio the chart is drawn again at once, at the same logical size.
  chartView_->setOnDevicePixelRatioChange([this] { onResizeSettled(); });
  chart_->setOnOverlayClick([this] { hideOverlay(); });
}

ChartWindow::~ChartWindow() {
  // The chart's layers live in the view's stack; they go first.
  chartView_->setOnResize({});
  chartView_->setOnDevicePixelRatioChange({});
  overlayTimer_->stop();
  chart_.reset();
}

void ChartWindow::setCaption(const std::string& text) { setWindowTitle(QString::fromStdString(text)); }

void ChartWindow::setTopText(const std::string& text) { topStatus_->setText(QString::fromStdString(text)); }

void ChartWindow::setBottomText(const std::string& text) { bottomStatus_->setText(QString::fromStdString(text)); }

std::string ChartWindow::topText() const { return topStatus_->text().toStdString(); }

std::string ChartWindow::bottomText() const { return bottomStatus_->text().toStdString(); }

void ChartWindow::describeChart(const QString& description) { chartView_->setAccessibleDescription(description); }

QString ChartWindow::chartDescription() const { return chartView_->accessibleDescription(); }

void ChartWindow::showOverlay(const Bitmap32& picture, int durationMs, double pictureRatio) {
  // The timer is stopped first so an earlier overlay's countdown cannot hide the new one. A
  // negative duration counts as 0, and the timer only starts for a positive one.
  overlayTimer_->stop();
  overlayTimer_->setInterval(std::max(durationMs, 0));
  chart_->showOverlay(picture, pictureRatio);
  if (durationMs > 0) overlayTimer_->start();
}

double ChartWindow::chartRatio() const { return chart_->devicePixelRatio(); }

void ChartWindow::hideOverlay() {
  // This runs from the timer and from a click on the overlay. Stopping the timer means a click
  // leaves no pending hide behind.
  overlayTimer_->stop();
  chart_->setOverlayVisible(false);
}

bool ChartWindow::isOverlayTimerActive() const { return overlayTimer_->isActive(); }

int ChartWindow::overlayTimerInterval() const { return overlayTimer_->interval(); }

bool ChartWindow::isResizeTimerActive() const { return resizeTimer_->isActive(); }

int ChartWindow::resizeTimerRemaining() const { return resizeTimer_->remainingTime(); }

void ChartWindow::closeEvent(QCloseEvent* event) {
  // A spontaneous close comes from the window system and is refused. The program's own close() is
  // not spontaneous and goes through.
  if (event->spontaneous()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void ChartWindow::onViewResized() {
  // A wait already running is not restarted: a drag redraws about every 400 ms, not only at its end.
  if (!resizeTimer_->isActive()) resizeTimer_->start();
}

void ChartWindow::fitChartToView() {
  layout()->activate();
  chart_->setSize(chartView_->width(), chartView_->height());
}

void ChartWindow::onResizeSettled() {
  // Stopping the timer cancels a running wait when a ratio change calls this directly, so the
  // chart is drawn once. The ratio is read again each time.
  resizeTimer_->stop();
  chart_->setDevicePixelRatio(chartView_->composeRatio());
  chart_->setSize(chartView_->width(), chartView_->height());
  chart_->redraw();
  if (onChartResized_) onChartResized_();
}

}  // namespace candora
