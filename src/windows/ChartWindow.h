// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart window: the chart of the current question or answer between two dark status lines.
// The session displays set its caption ("Session 7"), the two status texts and drive its chart; the
// main window shows and hides it; the settings store its geometry. Resizing redraws the chart 400 ms
// after the first resize event, however many follow within that time. The window times the chart's
// overlay: the prompt and the result card hide after their time or at a click.

#include <functional>
#include <memory>
#include <string>

#include <QWidget>

#include "CandleChart.h"
#include "LayeredImageView.h"

class QLabel;
class QTimer;

namespace candora {

class ChartWindow : public QWidget {
  Q_OBJECT
public:
  static constexpr int kDefaultClientWidth = 845;
  static constexpr int kDefaultClientHeight = 503;
  static constexpr int kStatusBarHeight = 19;
  static constexpr int kResizeDelayMs = 400;

  // A hidden, sizeable window without a close button, at the default client size; its chart is
  // created at once on the view. A plain window, not a tool one, and made without a parent by the
  // program, so that no window manager keeps it above the main window's answers.
  explicit ChartWindow(QWidget* parent = nullptr);
  ~ChartWindow() override;

  CandleChart& chart() { return *chart_; }
  LayeredImageView& view() { return *chartView_; }

  // The window's caption, "Session 7".
  void setCaption(const std::string& text);

  // The line above the chart: the question, or the trade of the answer.
  void setTopText(const std::string& text);
  // The line below the chart: the running totals on the answer page.
  void setBottomText(const std::string& text);
  std::string topText() const;
  std::string bottomText() const;
  // What the chart shows, in words, for whoever cannot see it (a screen reader reads it).
  void describeChart(const QString& description);
  QString chartDescription() const;

  // Shows a copy of the picture centred over the chart, replacing any overlay on show. It hides
  // after durationMs (0: stays until clicked or replaced) or as soon as the user clicks it.
  // pictureRatio: the device pixels per logical pixel the picture was drawn at (chartRatio
  // for one drawn for the chart's screen).
  void showOverlay(const Bitmap32& picture, int durationMs, double pictureRatio = 1.0);
  // The device pixel ratio the chart is drawn at.
  double chartRatio() const;
  void hideOverlay();
  bool isOverlayTimerActive() const;
  int overlayTimerInterval() const;

  // Gives the chart the view's present size at once, without drawing: before a chart is built on a
  // window that was resized while hidden, so it is not drawn at the old size until the timer runs.
  void fitChartToView();

  // Called after each redraw that followed a resize, once the chart has its new size.
  void setOnChartResized(std::function<void()> handler) { onChartResized_ = std::move(handler); }
  bool isResizeTimerActive() const;
  int resizeTimerRemaining() const;

protected:
  // The user cannot close the window; the program hides it and frees it at the end.
  void closeEvent(QCloseEvent* event) override;

private:
  void onViewResized();
  void onResizeSettled();

  QLabel* topStatus_ = nullptr;
  LayeredImageView* chartView_ = nullptr;
  QLabel* bottomStatus_ = nullptr;
  QTimer* resizeTimer_ = nullptr;
  QTimer* overlayTimer_ = nullptr;
  std::unique_ptr<CandleChart> chart_;
  std::function<void()> onChartResized_;
};

}  // namespace candora
