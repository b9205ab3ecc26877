#include "CandleChart.h"

#include <algorithm>
#include <utility>

#include "ChartFrame.h"
#include "DrawingHelpers.h"
#include "Numeric.h"

namespace candora {

namespace {

int32_t roundToInt(double value) { return int32_t(roundHalfEven(value)); }

}  // namespace

CandleChart::CandleChart(LayerStack& view, int32_t viewWidth, int32_t viewHeight) : view_(view) {
  setSize(viewWidth, viewHeight);
  for (int i = 0; i < kChartLayerCount; ++i) {
    BitmapLayer& added = view_.addLayer();
    added.editBitmap().setDrawMode(DrawMode::dmBlend);
    layers_.push_back(&added);
  }
}

CandleChart::~CandleChart() {
  for (BitmapLayer* added : layers_) view_.removeLayer(*added);
}

void CandleChart::setSize(int32_t width, int32_t height) {
  layerWidth_ = std::max(width, kMinWidth) + 1;
  layerHeight_ = std::max(height, kMinHeight) + 1;
}

void CandleChart::setDevicePixelRatio(double ratio) {
  const double previous = ratio_;
  ratio_ = ratio > 0.0 ? ratio : 1.0;
  if (ratio_ != previous && !getLayer(ChartLayer::overlay).getBitmap().isEmpty()) placeOverlay();
}

int32_t CandleChart::getDeviceWidth() const {
  return ratio_ == 1.0 ? layerWidth_ : roundToInt((layerWidth_ - 1) * ratio_) + 1;
}

int32_t CandleChart::getDeviceHeight() const {
  return ratio_ == 1.0 ? layerHeight_ : roundToInt((layerHeight_ - 1) * ratio_) + 1;
}

void CandleChart::setData(ChartData data) {
  range_ = priceRangeOf(data);
  data_ = std::move(data);
}

void CandleChart::clearLayers() {
  for (int i = 0; i < kChartLayerCount; ++i) {
    if (i == int(ChartLayer::mask)) continue;
    layers_[std::size_t(i)]->clear();  // to transparent black
  }
  marks_.clear();
}

ChartScale CandleChart::getScale() const {
  return ChartScale(layerWidth_, layerHeight_, data_.history.getCount(), range_, ratio_);
}

FloatRect CandleChart::fullLocation() const {
  return {0.0f, 0.0f, float(getDeviceWidth() - 1), float(getDeviceHeight() - 1)};
}

// --- drawing ----------------------------------------------------------------------------------

void CandleChart::redraw() {
  const ChartScale scale = getScale();
  frameCanvas_.start(getDeviceWidth(), getDeviceHeight(), ratio_);
  drawChartFrame(frameCanvas_, scale, data_.history);
  axisCanvas_.start(getDeviceWidth(), getDeviceHeight(), ratio_);
  drawAxisLabels(axisCanvas_, scale, data_.history);
  drawCandles(candleCanvas_, scale);
  drawLines(lineCanvas_, scale);
  if (!marks_.empty()) drawMarks(markCanvas_);

  // Everything is drawn: from here on only exchanges that cannot fail.
  drawBackground();
  drawMask();
  const FloatRect full = fullLocation();
  const std::pair<ChartLayer, LayerCanvas*> drawn[] = {{ChartLayer::frame, &frameCanvas_},
                                                         {ChartLayer::axis, &axisCanvas_},
                                                         {ChartLayer::candle, &candleCanvas_},
                                                         {ChartLayer::line, &lineCanvas_}};
  for (const auto& [which, canvas] : drawn) {
    canvas->swapInto(layer(which));
    layer(which).setLocation(full);
  }
  if (!marks_.empty()) showMarks();
}

void CandleChart::drawBackground() {
  BitmapLayer& target = layer(ChartLayer::background);
  target.assignBitmap(backgroundImage_ ? *backgroundImage_ : Bitmap32());
  target.setLocation(fullLocation());
}

void CandleChart::drawMask() {
  BitmapLayer& target = layer(ChartLayer::mask);
  target.assignBitmap(maskImage_ ? *maskImage_ : Bitmap32());
  const Bitmap32& copied = target.getBitmap();
  if (ratio_ == maskRatio_) {
    target.setLocation({0.0f, 0.0f, float(copied.getWidth() - 1), float(copied.getHeight() - 1)});
  } else {
    // The mask keeps its logical size: brought to the device pixels it covers.
    const float r = float(ratio_ / maskRatio_);
    target.setLocation({0.0f, 0.0f, float(copied.getWidth()) * r, float(copied.getHeight()) * r});
  }
}

void CandleChart::drawCandles(LayerCanvas& canvas, const ChartScale& scale) const {
  canvas.start(getDeviceWidth(), getDeviceHeight(), ratio_);
  const int32_t h = scale.getHalfBodyWidth();
  const int32_t wick = canvas.getLineWidth();
  const auto& bars = data_.history.records();
  for (int i = 0; i < int(bars.size()); ++i) {
    const HistoricalRecord& bar = bars[std::size_t(i)];
    // A bar is drawn when its open is known; a part whose own price is missing is left out rather
    // than stretched to the marker's far-away position.
    if (!isValidValue(bar.open)) continue;
    const bool hasClose = isValidValue(bar.close);
    const int32_t yOpen = scale.getPriceY(bar.open);
    const int32_t yClose = hasClose ? scale.getPriceY(bar.close) : yOpen;
    const int32_t bodyTop = std::min(yOpen, yClose);
    const int32_t bodyBottom = std::max(yOpen, yClose);
    const int32_t x = scale.getBarX(i);
    if (isValidValue(bar.high)) canvas.fillRect({x, scale.getPriceY(bar.high), x + wick, bodyTop}, kWickColor);
    if (isValidValue(bar.low)) canvas.fillRect({x, bodyBottom, x + wick, scale.getPriceY(bar.low)}, kWickColor);
    if (hasClose) {
      const Color32 color = bar.close < bar.open ? kDownColor : kUpColor;
      canvas.fillRectBlended(Rect{x - h, bodyTop, x + h, bodyBottom}, color);
    }
  }
}

void CandleChart::drawLines(LayerCanvas& canvas, const ChartScale& scale) const {
  canvas.start(getDeviceWidth(), getDeviceHeight(), ratio_);
  for (const ChartLine& line : data_.lines) {
    const auto& values = line.values.records();
    const Color32 color = opaque(line.color);
    for (std::size_t k = 1; k < values.size(); ++k) {
      const float a = values[k - 1].value, b = values[k].value;
      if (!isValidValue(a) || !isValidValue(b)) continue;
      canvas.drawLine(scale.getBarX(int32_t(k - 1)), scale.getPriceY(roundToInt(a)), scale.getBarX(int32_t(k)),
                      scale.getPriceY(roundToInt(b)), color, true);
    }
  }
}

// --- answer marks -----------------------------------------------------------------------------

void CandleChart::drawMark(LayerCanvas& canvas, const ChartScale& scale, const Mark& mark) const {
  if (data_.history.getCount() == 0) return;
  const int32_t h = scale.getHalfBodyWidth();
  const int32_t left = scale.getBarX(mark.fromBar) - h;
  const int32_t right = scale.getBarX(mark.toBar) + h;
  if (mark.isVeil) {
    const int32_t top = scale.getPriceY(roundToInt(range_.maxPrice));
    const int32_t bottom = scale.getPriceY(roundToInt(range_.minPrice));
    canvas.fillRectBlended(Rect{left, top, right, bottom}, mark.color);
    return;
  }
  const int32_t close = data_.history.getRecord(mark.priceBar).close;
  if (!isValidValue(close)) return;
  const int32_t y = scale.getPriceY(close);
  canvas.drawLine(left, y, right, y, mark.color, true);
}

// Marks are drawn in the order they were made, each over the ones before, as the answer page
// builds them up; kept, they can be drawn again at a new size.
void CandleChart::drawMarks(LayerCanvas& canvas) const {
  canvas.start(getDeviceWidth(), getDeviceHeight(), ratio_);
  const ChartScale scale = getScale();
  for (const Mark& mark : marks_) drawMark(canvas, scale, mark);
}

void CandleChart::showMarks() {
  markCanvas_.swapInto(layer(ChartLayer::mark));
  layer(ChartLayer::mark).setLocation(fullLocation());
}

void CandleChart::addMark(const Mark& mark) {
  if (!mark.isVeil && data_.history.getCount() > 0) data_.history.getRecord(mark.priceBar);  // checks the bar
  marks_.push_back(mark);
  drawMarks(markCanvas_);
  showMarks();
}

void CandleChart::drawPriceLine(int32_t priceBar, int32_t fromBar, int32_t toBar, Color32 color) {
  addMark({false, priceBar, fromBar, toBar, color});
}

void CandleChart::highlightBars(int32_t fromBar, int32_t toBar, Color32 color) {
  addMark({true, 0, fromBar, toBar, color});
}

// --- overlay ----------------------------------------------------------------------------------

void CandleChart::showOverlay(const Bitmap32& picture, double pictureRatio) {
  BitmapLayer& target = layer(ChartLayer::overlay);
  target.assignBitmap(picture);
  overlayRatio_ = pictureRatio > 0.0 ? pictureRatio : 1.0;
  placeOverlay();
  target.setVisible(true);
}

void CandleChart::placeOverlay() {
  BitmapLayer& target = layer(ChartLayer::overlay);
  const Bitmap32& picture = target.getBitmap();
  // The picture keeps its logical size; in device pixels that is its size times the chart's ratio
  // over its own.
  const float r = float(ratio_);
  const float scale = float(ratio_ / overlayRatio_);
  const float w = float(picture.getWidth()) * scale, h = float(picture.getHeight()) * scale;
  const float left = (float(layerWidth_) * r - w) / 2.0f;
  const float top = (float(layerHeight_) * r - h) / 2.0f;
  target.setLocation({left, top, left + w, top + h});
}

void CandleChart::setOverlayVisible(bool visible) { layer(ChartLayer::overlay).setVisible(visible); }

bool CandleChart::getOverlayVisible() const { return getLayer(ChartLayer::overlay).getVisible(); }

void CandleChart::setOnOverlayClick(std::function<void()> handler) {
  BitmapLayer::MouseUpHandler onMouseUp;
  if (handler) onMouseUp = [handler = std::move(handler)](MouseButton, int32_t, int32_t) { handler(); };
  layer(ChartLayer::overlay).setOnMouseUp(std::move(onMouseUp));
}

}  // namespace candora
