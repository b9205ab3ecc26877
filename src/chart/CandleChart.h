#pragma once
// The candlestick chart of one question or answer, drawn as eight transparent layers on a layer
// stack: background picture, mask picture, frame, axis labels, candles, extra lines, answer marks
// and a timed overlay picture. It owns no window: the chart window gives it the stack of its image
// view; tests give it a bare stack and read the layers or the composed picture.
//
// How the session displays drive it:
//   question: setStartTime, setSetupList, setPair, setTimeStep, setBarCount(20),
//             setBackgroundImage(&questionImage), setMaskImage(&bgMaskImage), clearLayers(),
//             rebuild(), then showOverlay(prompt, 1000);
//   answer:   the same with setBarCount(20 + N) (the mask left as it is), clearLayers(), rebuild(),
//             drawPriceLine(19, 19, 19 + N, kMarkLineColor), drawPriceLine(19 + N, 19, 19 + N,
//             kMarkLineColor), highlightBars(0, 19, kVeilColor), then showOverlay(card, 3000).
// After the view was resized the window calls setSize and redraw; the answer marks are drawn again
// at the new size from the arguments kept since the last clearLayers.
//
// Everything runs on the user-interface thread; the overlay timer needs a running Qt event loop.

#include <cstdint>
#include <memory>
#include <vector>

#include "Bitmap32.h"
#include "LayerStack.h"
#include "HistoricalData.h"
#include "LayerCanvas.h"
#include "LineChartSetupList.h"
#include "Vocabulary.h"
#include "PairInfo.h"
#include "ValueList.h"

class QTimer;

namespace candora {

// The layers from bottom to top.
enum class ChartLayer : int {
  background = 0,  // the background picture stretched over the chart
  mask = 1,        // the mask picture at its natural size in the top-left corner
  frame = 2,       // frame lines, rails, ticks and the title
  axis = 3,        // time and price labels
  candle = 4,      // wicks and bodies
  line = 5,        // extra line charts
  mark = 6,        // answer marks: price lines and the veil
  overlay = 7,     // the prompt or result picture, centred
};
constexpr int kChartLayerCount = 8;

// The colours the answer page marks the trade with.
constexpr Color32 kMarkLineColor = Color32(0xFFC0C0C0);  // entry and exit price lines, opaque silver
constexpr Color32 kVeilColor = Color32(0x80FFFFFF);      // the veil over the question bars, white at half alpha

struct PlotRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  friend constexpr bool operator==(const PlotRect&, const PlotRect&) = default;
};

class CandleChart {
public:
  static constexpr int32_t kMinWidth = 400;
  static constexpr int32_t kMinHeight = 360;
  static constexpr int32_t kMargin = 10;
  static constexpr Color32 upColor = Color32(0xCC0000FF);     // body of a bar whose close is not below its open
  static constexpr Color32 downColor = Color32(0xCCFF0000);   // body of a bar whose close is below its open
  static constexpr Color32 wickColor = Color32(0xFFC0C0C0);
  static constexpr Color32 textColor = Color32(0xFFC0C0C0);
  static constexpr Color32 frameColor = Color32(0xFFC0C0C0);
  static constexpr Color32 clearColor = Color32(0x00000000);
  static constexpr int32_t kTitleFontSize = 11;
  static constexpr int32_t kLabelFontSize = 9;

  // Puts the eight layers on top of the view's stack and takes the view's size (setSize). Nothing
  // is drawn until rebuild or redraw.
  CandleChart(LayerStack& view, int32_t viewWidth, int32_t viewHeight);
  // Takes its layers off the stack.
  ~CandleChart();
  CandleChart(const CandleChart&) = delete;
  CandleChart& operator=(const CandleChart&) = delete;

  // --- what to show; read by the next rebuild ---------------------------------------------------
  void setStartTime(int32_t time) { startTime_ = time; }  // a MinuteTime serial within the first bar
  void setPair(Pair pair) { pair_ = pair; }
  void setTimeStep(TimeStep timeStep) { timeStep_ = timeStep; }
  void setBarCount(int32_t barCount) { barCount_ = barCount; }
  // The extra line charts; not owned, may be null (no lines). Read at every rebuild.
  void setSetupList(const LineChartSetupList* setupList) { setupList_ = setupList; }
  // Pictures are not owned and must outlive the chart or the next call; null draws nothing.
  void setBackgroundImage(const Bitmap32* picture) { backgroundImage_ = picture; }
  void setMaskImage(const Bitmap32* picture) { maskImage_ = picture; }

  int32_t getStartTime() const { return startTime_; }
  Pair getPair() const { return pair_; }
  TimeStep getTimeStep() const { return timeStep_; }
  int32_t getBarCount() const { return barCount_; }

  // --- size and drawing -------------------------------------------------------------------------
  // The chart becomes (max(width, 400) + 1) × (max(height, 360) + 1) pixels. Draws nothing.
  void setSize(int32_t width, int32_t height);
  int32_t getLayerWidth() const { return layerWidth_; }
  int32_t getLayerHeight() const { return layerHeight_; }

  // Empties every layer but the mask and forgets the answer marks. Sizes and places stay.
  void clearLayers();
  // Loads the bars and extra lines, sets the scale and draws the six picture layers; the answer
  // marks kept since clearLayers are drawn again over the new data. A price or indicator file that
  // cannot be read throws the reader's error (it names the file) and leaves the chart exactly as
  // it was: its data, scale and every layer.
  void rebuild();
  // The six picture layers and the answer marks again at the current size, from the data loaded
  // and the scale computed before. The overlay is not touched.
  void redraw();
  // The two steps of rebuild that draw nothing. loadData replaces bars and lines only when every
  // file could be read.
  void loadData();
  void calcPriceRange();

  // --- answer marks and overlay -----------------------------------------------------------------
  // A horizontal line at the close of bar priceBar from the left edge of bar fromBar's body to the
  // right edge of bar toBar's body, over the marks already drawn. Bars are 0-based; a missing
  // close draws nothing. EListError when priceBar is not a loaded bar.
  void drawPriceLine(int32_t priceBar, int32_t fromBar, int32_t toBar, Color32 color);
  // A translucent fill over bars fromBar to toBar (body edges included) and the whole price range.
  void highlightBars(int32_t fromBar, int32_t toBar, Color32 color);
  // Shows a copy of the picture centred over the chart at its natural size, replacing any overlay
  // on show. It hides itself after durationMs (0: stays until clicked or replaced) or when the user
  // clicks it.
  void showOverlay(const Bitmap32& picture, int32_t durationMs);
  // Shows or hides the overlay layer and does nothing else.
  void setOverlayVisible(bool visible);
  bool getOverlayVisible() const;
  // The overlay timer's tick: hides the overlay. The timer keeps running, so later ticks hide it
  // again until the next showOverlay restarts the count.
  void overlayTimerTick();
  bool isOverlayTimerActive() const;
  int32_t getOverlayTimerInterval() const;

  // --- geometry ---------------------------------------------------------------------------------
  // The plot inside the frame: (77, 38) to (layerWidth − 77, layerHeight − 50).
  PlotRect getPlotRect() const;
  // Centre of bar i; bars share the plot width evenly, a missing bar keeping its slot.
  int32_t getBarX(int32_t barIndex) const;
  // Half the width of a candle body.
  int32_t getHalfBodyWidth() const;
  // Vertical position of an integer price; -999999 when the scale has no height (a flat chart).
  int32_t getPriceY(int32_t price) const;

  // --- what is loaded ---------------------------------------------------------------------------
  const HistoricalData& getHistory() const { return data_.history; }
  // One list per drawn line (two for a band), with its opaque colour at the same index.
  const std::vector<ValueList>& getValueLists() const { return data_.valueLists; }
  const std::vector<Color32>& getLineColors() const { return data_.lineColors; }
  float getMaxPrice() const { return data_.maxPrice; }
  float getMinPrice() const { return data_.minPrice; }

  const BitmapLayer& getLayer(ChartLayer layer) const { return *layers_[std::size_t(layer)]; }

private:
  struct ChartData {
    HistoricalData history;
    std::vector<ValueList> valueLists;
    std::vector<Color32> lineColors;
    float maxPrice = 0.0f;
    float minPrice = 0.0f;
  };
  // One call of drawPriceLine (isVeil false) or highlightBars (isVeil true).
  struct Mark {
    bool isVeil = false;
    int32_t priceBar = 0;
    int32_t fromBar = 0;
    int32_t toBar = 0;
    Color32 color{};
  };

  BitmapLayer& layer(ChartLayer which) { return *layers_[std::size_t(which)]; }
  ChartData loadChartData() const;
  static void calcPriceRange(ChartData& data);
  // Draws the six picture layers and the marks; the layers change only once all are drawn.
  void drawPictureLayers();
  void drawBackground();
  void drawMask();
  void drawFrame(LayerCanvas& canvas) const;
  void drawAxes(LayerCanvas& canvas) const;
  void drawTimeLabels(LayerCanvas& canvas) const;
  void drawPriceLabels(LayerCanvas& canvas) const;
  void drawCandles(LayerCanvas& canvas) const;
  void drawLines(LayerCanvas& canvas) const;
  void drawMark(LayerCanvas& canvas, const Mark& mark) const;
  void drawMarks(LayerCanvas& canvas) const;
  void showMarks();
  void addMark(const Mark& mark);
  FloatRect fullLocation() const;

  LayerStack& view_;
  std::unique_ptr<QTimer> overlayTimer_;
  std::vector<BitmapLayer*> layers_;

  int32_t layerWidth_ = 0;
  int32_t layerHeight_ = 0;
  int32_t startTime_ = 0;
  Pair pair_;
  TimeStep timeStep_;
  int32_t barCount_ = 0;
  const LineChartSetupList* setupList_ = nullptr;
  const Bitmap32* backgroundImage_ = nullptr;
  const Bitmap32* maskImage_ = nullptr;

  ChartData data_;
  std::vector<Mark> marks_;
  // Drawn into, then exchanged with their layers; they keep their memory between draws.
  LayerCanvas frameCanvas_, axisCanvas_, candleCanvas_, lineCanvas_, markCanvas_;
};

}  // namespace candora
