// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The candlestick chart of one question or answer, drawn as eight transparent layers on a layer
// stack: background picture, mask picture, frame, axis labels, candles, extra lines, answer marks
// and an overlay picture. It draws the data it is given and owns no window and no timer: the chart
// window gives it the stack of its image view and times the overlay; tests give it a bare stack and
// read the layers or the composed picture.
//
// How the session displays drive it, once loadChartData has read the session's data:
//   question: setBackgroundImage(&questionImage), setMaskImage(&bgMaskImage), clearLayers(),
//             setData(20 bars), redraw(), then the window shows the prompt for a second;
//   answer:   the same with 20 + N bars (the mask left as it is), then drawPriceLine(19, 19, 19 + N,
//             kMarkLineColor), drawPriceLine(19 + N, 19, 19 + N, kMarkLineColor),
//             highlightBars(0, 19, kVeilColor), and the window shows the result card for three.
// After the view was resized the window calls setSize and redraw; the answer marks are drawn again
// at the new size from the arguments kept since the last clearLayers.

#include <cstdint>
#include <functional>
#include <vector>

#include "BlindAxis.h"
#include "Bitmap32.h"
#include "ChartData.h"
#include "ChartScale.h"
#include "ChartStyle.h"
#include "LayerCanvas.h"
#include "LayerStack.h"

namespace candora {

// The layers from bottom to top.
enum class ChartLayer : int {
  Background = 0,  // the background picture stretched over the chart
  Mask = 1,        // the mask picture at its natural size in the top-left corner
  Frame = 2,       // frame lines, rails, ticks and the title
  Axis = 3,        // time and price labels
  Candle = 4,      // wicks and bodies
  Line = 5,        // extra line charts
  Mark = 6,        // answer marks: price lines and the veil
  Overlay = 7,     // the prompt or result picture, centred
};
constexpr int kChartLayerCount = 8;

class CandleChart {
public:
  static constexpr int32_t kMinWidth = 400;
  static constexpr int32_t kMinHeight = 360;

  // Puts the eight layers on top of the view's stack and takes the view's size (setSize). Nothing
  // is drawn until redraw.
  CandleChart(LayerStack& view, int32_t viewWidth, int32_t viewHeight);
  // Takes its layers off the stack.
  ~CandleChart();
  CandleChart(const CandleChart&) = delete;
  CandleChart& operator=(const CandleChart&) = delete;

  // --- what to show -----------------------------------------------------------------------------
  // The bars and lines to draw, and with them the price range: from the lowest low to the highest
  // high, widened to the lines. Draws nothing; the next redraw shows them.
  void setData(ChartData data);
  // Blind labels (BlindAxis.h) from the next redraw on; clearLayers keeps them.
  void setAxisLabelling(const AxisLabelling& labelling) { labelling_ = labelling; }
  const AxisLabelling& axisLabelling() const { return labelling_; }
  // Pictures are not owned and must outlive the chart or the next call; null draws nothing.
  void setBackgroundImage(const Bitmap32* picture) { backgroundImage_ = picture; }
  // The mask keeps its logical size; pictureRatio is its device pixels per logical pixel (2 for a
  // picture of the 2× set).
  void setMaskImage(const Bitmap32* picture, double pictureRatio = 1.0) {
    maskImage_ = picture;
    maskRatio_ = pictureRatio > 0.0 ? pictureRatio : 1.0;
  }

  // --- size and drawing -------------------------------------------------------------------------
  // The chart becomes (max(width, 400) + 1) × (max(height, 360) + 1) pixels. Draws nothing.
  void setSize(int32_t width, int32_t height);
  int32_t layerWidth() const { return layerWidth_; }
  int32_t layerHeight() const { return layerHeight_; }

  // The device pixel ratio of the screen the chart is shown on; 1 unless set. The size stays in
  // logical pixels; the layers, their locations and the geometry below are in device pixels, drawn
  // at that resolution rather than enlarged. Draws nothing.
  void setDevicePixelRatio(double ratio);
  double devicePixelRatio() const { return ratio_; }
  // The layers' size in device pixels: the logical size times the ratio, plus the last pixel.
  int32_t deviceWidth() const;
  int32_t deviceHeight() const;

  // Empties every layer but the mask and forgets the answer marks. Sizes and places stay.
  void clearLayers();
  // The six picture layers and the answer marks kept since clearLayers, at the current size, from
  // the data last set. The overlay is not touched. The layers change only once all are drawn.
  void redraw();
  // Makes ready, at the current size, the bitmaps the next redraw draws on: the last one handed its
  // own to the layers and took theirs, which the first time are none. At 2x the four are 15 MB of
  // memory the system has yet to give, too slow to wait for between an answer and its chart.
  void prepareNextRedraw();

  // --- answer marks -----------------------------------------------------------------------------
  // A horizontal line at the close of bar priceBar from the left edge of bar fromBar's body to the
  // right edge of bar toBar's body, over the marks already drawn. Bars are 0-based; a missing
  // close draws nothing. IndexError when priceBar is not a bar of the data.
  void drawPriceLine(int32_t priceBar, int32_t fromBar, int32_t toBar, Color32 color);
  // A translucent fill over bars fromBar to toBar (body edges included) and the whole price range.
  void highlightBars(int32_t fromBar, int32_t toBar, Color32 color);

  // --- overlay ----------------------------------------------------------------------------------
  // Shows a copy of the picture centred over the chart at its natural size, replacing any overlay
  // on show. A new device pixel ratio keeps it centred at its logical size.
  // pictureRatio is the picture's device pixels per logical pixel: a picture drawn for the chart's
  // own ratio is shown pixel for pixel, a 1× one enlarged to the device pixels it covers.
  void showOverlay(const Bitmap32& picture, double pictureRatio = 1.0);
  // Shows or hides the overlay layer and does nothing else.
  void setOverlayVisible(bool visible);
  bool isOverlayVisible() const;
  // Called when the user clicks the overlay while it shows; without a handler clicks go through it.
  void setOnOverlayClick(std::function<void()> handler);

  // --- geometry ---------------------------------------------------------------------------------
  // Where bars and prices fall at the current size with the data last set, in device pixels.
  ChartScale scale() const;
  PlotRect plotRect() const { return scale().plotRect(); }
  int32_t barX(int32_t barIndex) const { return scale().barX(barIndex); }
  int32_t halfBodyWidth() const { return scale().halfBodyWidth(); }
  int32_t priceY(int32_t price) const { return scale().priceY(price); }

  // --- what is shown ----------------------------------------------------------------------------
  const HistoricalData& history() const { return data_.history; }
  const std::vector<ChartLine>& lines() const { return data_.lines; }
  float maxPrice() const { return range_.maxPrice; }
  float minPrice() const { return range_.minPrice; }

  const BitmapLayer& layer(ChartLayer layer) const { return *layers_[std::size_t(layer)]; }

private:
  // One call of drawPriceLine (isVeil false) or highlightBars (isVeil true).
  struct Mark {
    bool isVeil = false;
    int32_t priceBar = 0;
    int32_t fromBar = 0;
    int32_t toBar = 0;
    Color32 color{};
  };

  BitmapLayer& mutableLayer(ChartLayer which) { return *layers_[std::size_t(which)]; }
  void drawBackground();
  void drawMask();
  void drawCandles(LayerCanvas& canvas, const ChartScale& scale) const;
  void drawLines(LayerCanvas& canvas, const ChartScale& scale) const;
  void drawMark(LayerCanvas& canvas, const ChartScale& scale, const Mark& mark) const;
  void drawMarks(LayerCanvas& canvas) const;
  void showMarks();
  void addMark(const Mark& mark);
  FloatRect fullLocation() const;
  void placeOverlay();

  LayerStack& view_;
  std::vector<BitmapLayer*> layers_;

  int32_t layerWidth_ = 0;
  int32_t layerHeight_ = 0;
  double ratio_ = 1.0;
  double overlayRatio_ = 1.0;
  double maskRatio_ = 1.0;
  const Bitmap32* backgroundImage_ = nullptr;
  const Bitmap32* maskImage_ = nullptr;

  ChartData data_;
  AxisLabelling labelling_;
  PriceRange range_;
  std::vector<Mark> marks_;
  // Drawn into, then exchanged with their layers; they keep their memory between draws.
  LayerCanvas frameCanvas_, axisCanvas_, candleCanvas_, lineCanvas_, markCanvas_;
};

}  // namespace candora
