// SPDX-License-Identifier: GPL-3.0-or-later
#include "CandleChart.h"

#include <algorithm>
#include <utility>

#include "ChartFrame.h"
#include "Bitmap32.h"
#include "MissingValue.h"
#include "Rounding.h"

namespace candora {

namespace {

// Rounds with roundHalfEven, as the helper in ChartFrame does, so candles, marks and frame place
// their pixels alike.
int32_t roundToInt(double value) { return int32_t(roundHalfEven(value)); }

}  // namespace

CandleChart::CandleChart(LayerStack& view, int32_t viewWidth, int32_t viewHeight) : view_(view) {
  setSize(viewWidth, viewHeight);
  for (int i = 0; i < kChartLayerCount; ++i) {
    // Layers are pushed in ChartLayer order, so layers_[i] is layer i and mutableLayer can index
    // by the enum's value.
    BitmapLayer& added = view_.addLayer();
    // Blend mode lets the transparent parts of each layer show the layers beneath it.
    added.editBitmap().setDrawMode(DrawMode::Blend);
    layers_.push_back(&added);
  }
}

CandleChart::~CandleChart() {
  // Removes only the layers this chart added and leaves any other layers of the view in place.
  for (BitmapLayer* added : layers_) view_.removeLayer(*added);
}

void CandleChart::setSize(int32_t width, int32_t height) {
  // The +1 adds the last pixel column: an 800-wide view gives 801, and a 300-wide one is first
  // raised to 400, giving 401.
  layerWidth_ = std::max(width, kMinWidth) + 1;
  layerHeight_ = std::max(height, kMinHeight) + 1;
}

void CandleChart::setDevicePixelRatio(double ratio) {
  const double previous = ratio_;
  ratio_ = ratio > 0.0 ? ratio : 1.0;
  // Only an overlay that already holds a picture is placed again, because its centre and device
  // size depend on the ratio; a ratio of zero or less falls back to 1.
  if (ratio_ != previous && !layer(ChartLayer::Overlay).bitmap().isEmpty()) placeOverlay();
}

int32_t CandleChart::deviceWidth() const {
  // The size without its extra pixel is scaled, then the pixel is added back: layerWidth 801 at
  // ratio 1.5 gives roundToInt(800 × 1.5) + 1 = 1201.
  return ratio_ == 1.0 ? layerWidth_ : roundToInt((layerWidth_ - 1) * ratio_) + 1;
}

int32_t CandleChart::deviceHeight() const {
  return ratio_ == 1.0 ? layerHeight_ : roundToInt((layerHeight_ - 1) * ratio_) + 1;
}

void CandleChart::setData(ChartData data) {
  // The range is taken before data is moved from, since priceRangeOf reads it.
  range_ = priceRangeOf(data);
  data_ = std::move(data);
}

void CandleChart::clearLayers() {
  for (int i = 0; i < kChartLayerCount; ++i) {
    // The mask is skipped because clearLayers keeps it, and redraw copies it again from maskImage_
    // anyway.
    if (i == int(ChartLayer::Mask)) continue;
    layers_[std::size_t(i)]->clear();  // to transparent black
  }
  // With no marks kept, the next redraw leaves the mark layer as it was cleared here.
  marks_.clear();
}

ChartScale CandleChart::scale() const {
  // Built fresh on every call from the current size, bar count, range and ratio, so it follows the
  // latest setSize, setData and setDevicePixelRatio.
  return ChartScale(layerWidth_, layerHeight_, data_.history.count(), range_, ratio_);
}

FloatRect CandleChart::fullLocation() const {
  // Right and bottom are the last pixel's coordinates, hence the minus one: a layer 1201 device
  // pixels wide spans 0 to 1200.
  return {0.0f, 0.0f, float(deviceWidth() - 1), float(deviceHeight() - 1)};
}

// --- drawing ----------------------------------------------------------------------------------

void CandleChart::redraw() {
  // All drawing goes into the chart's own canvases first, so if any of it throws, the layers still
  // show the previous picture.
  const ChartScale chartScale = scale();
  frameCanvas_.start(deviceWidth(), deviceHeight(), ratio_);
  drawChartFrame(frameCanvas_, chartScale, data_.history, labelling_);
  axisCanvas_.start(deviceWidth(), deviceHeight(), ratio_);
  drawAxisLabels(axisCanvas_, chartScale, data_.history, labelling_);
  drawCandles(candleCanvas_, chartScale);
  drawLines(lineCanvas_, chartScale);
  // Without marks the mark canvas is not touched, so the mark layer keeps whatever clearLayers
  // left.
  if (!marks_.empty()) drawMarks(markCanvas_);

  // Everything is drawn: from here on only exchanges that cannot fail.
  drawBackground();
  drawMask();
  const FloatRect full = fullLocation();
  // Pairs each canvas with its layer so that one loop does the four exchanges.
  const std::pair<ChartLayer, LayerCanvas*> drawn[] = {{ChartLayer::Frame, &frameCanvas_},
                                                       {ChartLayer::Axis, &axisCanvas_},
                                                       {ChartLayer::Candle, &candleCanvas_},
                                                       {ChartLayer::Line, &lineCanvas_}};
  for (const auto& [which, canvas] : drawn) {
    // After the exchange each canvas holds its layer's previous bitmap, which the next start call
    // prepares again at the current size.
    canvas->swapInto(mutableLayer(which));
    // The location covers the whole device area, so layer pixels fall one to one on device pixels.
    mutableLayer(which).setLocation(full);
  }
  if (!marks_.empty()) showMarks();
}

void CandleChart::prepareNextRedraw() {
  for (LayerCanvas* canvas : {&frameCanvas_, &axisCanvas_, &candleCanvas_, &lineCanvas_})
    canvas->start(deviceWidth(), deviceHeight(), ratio_);
}

void CandleChart::drawBackground() {
  BitmapLayer& target = mutableLayer(ChartLayer::Background);
  // Copied straight into the layer: a conditional of the picture and an empty one would copy the
  // picture into a temporary first, a whole screen's worth of memory on every redraw.
  if (backgroundImage_) target.assignBitmap(*backgroundImage_);
  else target.assignBitmap(Bitmap32());
  // Placed over the full device area, whatever the picture's own size.
  target.setLocation(fullLocation());
}

void CandleChart::drawMask() {
  BitmapLayer& target = mutableLayer(ChartLayer::Mask);
  if (maskImage_) target.assignBitmap(*maskImage_);
  else target.assignBitmap(Bitmap32());
  const Bitmap32& copied = target.bitmap();
  // At equal ratios the mask is shown pixel for pixel from the top-left corner.
  if (ratio_ == maskRatio_) {
    target.setLocation({0.0f, 0.0f, float(copied.width() - 1), float(copied.height() - 1)});
  } else {
    // The mask keeps its logical size: brought to the device pixels it covers.
    const float r = float(ratio_ / maskRatio_);
    // Example: a 2× mask 300 pixels wide on a chart at ratio 1 gets r = 0.5 and spans 150 device
    // pixels.
    target.setLocation({0.0f, 0.0f, float(copied.width()) * r, float(copied.height()) * r});
  }
}

void CandleChart::drawCandles(LayerCanvas& canvas, const ChartScale& scale) const {
  canvas.start(deviceWidth(), deviceHeight(), ratio_);
  // A body spans x − h to x + h around its bar's x; each wick is one canvas line width wide,
  // starting at x.
  const int32_t h = scale.halfBodyWidth();
  const int32_t wick = canvas.lineWidth();
  const auto& bars = data_.history.records();
  for (int i = 0; i < int(bars.size()); ++i) {
    const HistoricalRecord& bar = bars[std::size_t(i)];
    // A bar is drawn when its open is known; a part whose own price is missing is left out rather
    // than stretched to the marker's far-away position.
    if (!isValidValue(bar.open)) continue;
    const bool hasClose = isValidValue(bar.close);
    const int32_t yOpen = scale.priceY(bar.open);
    // Without a close the body shrinks to the open's y, so the wicks still meet the open level and
    // no body is filled.
    const int32_t yClose = hasClose ? scale.priceY(bar.close) : yOpen;
    const int32_t bodyTop = std::min(yOpen, yClose);
    const int32_t bodyBottom = std::max(yOpen, yClose);
    const int32_t x = scale.barX(i);
    // The upper wick runs from the high to the body's top and the lower one from the body's bottom
    // to the low, so neither overlaps the body.
    if (isValidValue(bar.high)) canvas.fillRect({x, scale.priceY(bar.high), x + wick, bodyTop}, kWickColor);
    if (isValidValue(bar.low)) canvas.fillRect({x, bodyBottom, x + wick, scale.priceY(bar.low)}, kWickColor);
    if (hasClose) {
      // A close equal to the open counts as up.
      const Color32 color = bar.close < bar.open ? kDownColor : kUpColor;
      canvas.fillRectBlended(Rect{x - h, bodyTop, x + h, bodyBottom}, color);
    }
  }
}

void CandleChart::drawLines(LayerCanvas& canvas, const ChartScale& scale) const {
  canvas.start(deviceWidth(), deviceHeight(), ratio_);
  for (const ChartLine& line : data_.lines) {
    const auto& values = line.values.records();
    // Alpha is dropped, so a line never blends with the candles beneath it.
    const Color32 color = opaque(line.color);
    // Segment k joins value k − 1 to value k, each at its own bar's x; a missing value at either
    // end leaves that gap undrawn.
    for (std::size_t k = 1; k < values.size(); ++k) {
      const float a = values[k - 1].value, b = values[k].value;
      if (!isValidValue(a) || !isValidValue(b)) continue;
      // The float values are rounded to whole prices first, since priceY takes an int32_t.
      canvas.drawLine(scale.barX(int32_t(k - 1)), scale.priceY(roundToInt(a)), scale.barX(int32_t(k)),
                      scale.priceY(roundToInt(b)), color, true);
    }
  }
}

// --- answer marks -----------------------------------------------------------------------------

void CandleChart::drawMark(LayerCanvas& canvas, const ChartScale& scale, const Mark& mark) const {
  // With no bars there is nothing to place the mark against, so nothing is drawn.
  if (data_.history.count() == 0) return;
  const int32_t h = scale.halfBodyWidth();
  // The mark runs from the left body edge of fromBar to the right body edge of toBar.
  const int32_t left = scale.barX(mark.fromBar) - h;
  const int32_t right = scale.barX(mark.toBar) + h;
  if (mark.isVeil) {
    // A veil takes its height from the whole price range, not from any bar.
    const int32_t top = scale.priceY(roundToInt(range_.maxPrice));
    const int32_t bottom = scale.priceY(roundToInt(range_.minPrice));
    canvas.fillRectBlended(Rect{left, top, right, bottom}, mark.color);
    return;
  }
  const int32_t close = data_.history.at(mark.priceBar).close;
  // A missing close at priceBar draws nothing; the mark stays kept and is skipped again on each
  // later draw.
  if (!isValidValue(close)) return;
  const int32_t y = scale.priceY(close);
  canvas.drawLine(left, y, right, y, mark.color, true);
}

// Marks are drawn in the order they were made, each over the ones before, as the answer page
// builds them up; kept, they can be drawn again at a new size.
void CandleChart::drawMarks(LayerCanvas& canvas) const {
  // Restarting empties the canvas, so every kept mark is drawn again from scratch, not only the
  // newest one.
  canvas.start(deviceWidth(), deviceHeight(), ratio_);
  const ChartScale chartScale = scale();
  for (const Mark& mark : marks_) drawMark(canvas, chartScale, mark);
}

void CandleChart::showMarks() {
  // As in redraw, the layer gets the new bitmap and the canvas takes the old one.
  markCanvas_.swapInto(mutableLayer(ChartLayer::Mark));
  mutableLayer(ChartLayer::Mark).setLocation(fullLocation());
}

void CandleChart::addMark(const Mark& mark) {
  // The returned bar is discarded; the call makes a bad priceBar fail here, before the mark is
  // stored, rather than on every later redraw.
  if (!mark.isVeil && data_.history.count() > 0) data_.history.at(mark.priceBar);  // checks the bar
  marks_.push_back(mark);
  // Only the mark layer is redrawn, with all marks so far; the other layers stay as they are.
  drawMarks(markCanvas_);
  showMarks();
}

void CandleChart::drawPriceLine(int32_t priceBar, int32_t fromBar, int32_t toBar, Color32 color) {
  // Fields in Mark's order: isVeil, priceBar, fromBar, toBar, color.
  addMark({false, priceBar, fromBar, toBar, color});
}

void CandleChart::highlightBars(int32_t fromBar, int32_t toBar, Color32 color) {
  // A veil does not use priceBar, and addMark skips the bar check for it.
  addMark({true, 0, fromBar, toBar, color});
}

// --- overlay ----------------------------------------------------------------------------------

void CandleChart::showOverlay(const Bitmap32& picture, double pictureRatio) {
  BitmapLayer& target = mutableLayer(ChartLayer::Overlay);
  target.assignBitmap(picture);
  // A ratio of zero or less falls back to 1, as in setMaskImage.
  overlayRatio_ = pictureRatio > 0.0 ? pictureRatio : 1.0;
  // The layer is placed before it is made visible, so it never shows at an old location.
  placeOverlay();
  target.setVisible(true);
}

void CandleChart::placeOverlay() {
  BitmapLayer& target = mutableLayer(ChartLayer::Overlay);
  const Bitmap32& picture = target.bitmap();
  // The picture keeps its logical size; in device pixels that is its size times the chart's ratio
  // over its own.
  const float r = float(ratio_);
  // Example: a 1× picture 200 pixels wide on a chart at ratio 2 gets scale 2 and spans 400 device
  // pixels; a 2× picture at the same ratio gets scale 1.
  const float scale = float(ratio_ / overlayRatio_);
  const float w = float(picture.width()) * scale, h = float(picture.height()) * scale;
  // Centred on the layer width times the ratio, the extra pixel included: 801 × 2 = 1602, less
  // 400, halved, puts left at 601.
  const float left = (float(layerWidth_) * r - w) / 2.0f;
  const float top = (float(layerHeight_) * r - h) / 2.0f;
  target.setLocation({left, top, left + w, top + h});
}

void CandleChart::setOverlayVisible(bool visible) { mutableLayer(ChartLayer::Overlay).setVisible(visible); }

bool CandleChart::isOverlayVisible() const { return layer(ChartLayer::Overlay).isVisible(); }

void CandleChart::setOnOverlayClick(std::function<void()> handler) {
  BitmapLayer::MouseUpHandler onMouseUp;
  // An empty handler installs an empty MouseUpHandler so clicks go through; otherwise the button
  // and position are ignored and the handler is called.
  if (handler) onMouseUp = [handler = std::move(handler)](MouseButton, int32_t, int32_t) { handler(); };
  mutableLayer(ChartLayer::Overlay).setOnMouseUp(std::move(onMouseUp));
}

}  // namespace candora
