#include "CandleChart.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "DateTime.h"
#include "DrawingHelpers.h"
#include "Numeric.h"

namespace candora {

namespace {

int32_t roundToInt(double value) { return int32_t(roundHalfEven(value)); }

// The text the label spacing is measured with: the widest time label and one price label's height.
const char* const kTimeSample = "99#99";
const char* const kPriceSample = "999.99";

}  // namespace

CandleChart::CandleChart(LayerStack& view, int32_t viewWidth, int32_t viewHeight)
    : view_(view), overlayTimer_(std::make_unique<QTimer>()) {
  overlayTimer_->setSingleShot(false);
  QObject::connect(overlayTimer_.get(), &QTimer::timeout, [this] { overlayTimerTick(); });
  setSize(viewWidth, viewHeight);
  for (int i = 0; i < kChartLayerCount; ++i) {
    BitmapLayer& added = view_.addLayer();
    added.editBitmap().setDrawMode(DrawMode::dmBlend);
    layers_.push_back(&added);
  }
  layer(ChartLayer::overlay).setOnMouseUp([this](MouseButton, int32_t, int32_t) { setOverlayVisible(false); });
}

CandleChart::~CandleChart() {
  overlayTimer_->stop();
  for (BitmapLayer* added : layers_) view_.removeLayer(*added);
}

void CandleChart::setSize(int32_t width, int32_t height) {
  layerWidth_ = std::max(width, kMinWidth) + 1;
  layerHeight_ = std::max(height, kMinHeight) + 1;
}

void CandleChart::clearLayers() {
  for (int i = 0; i < kChartLayerCount; ++i) {
    if (i == int(ChartLayer::mask)) continue;
    layers_[std::size_t(i)]->clear();  // to clearColor, transparent black
  }
  marks_.clear();
}

// --- loading ----------------------------------------------------------------------------------

CandleChart::ChartData CandleChart::loadChartData() const {
  ChartData data;
  data.history.load(pair_, timeStep_, startTime_, barCount_);
  if (!setupList_) return data;
  const int32_t firstTime = data.history.getCount() > 0 ? data.history.getRecord(0).time : startTime_;
  const int32_t count = data.history.getCount();
  for (int i = 0; i < setupList_->getCount(); ++i) {
    const LineChartSetupRecord& setup = setupList_->getItem(i);
    const Color32 color = getLineChartColor(i);
    auto addLine = [&](LineType line) {
      ValueList& list = data.valueLists.emplace_back();
      list.loadLine(data.history.pair, data.history.timeStep, line, setup.calcPeriod, firstTime, count);
      data.lineColors.push_back(color);
    };
    addLine(setup.chartValueType.getLine1());
    if (setup.chartValueType.isTwoLines()) addLine(setup.chartValueType.getLine2());
  }
  return data;
}

void CandleChart::loadData() {
  ChartData next = loadChartData();
  next.maxPrice = data_.maxPrice;
  next.minPrice = data_.minPrice;
  data_ = std::move(next);
}

void CandleChart::calcPriceRange() { calcPriceRange(data_); }

void CandleChart::calcPriceRange(ChartData& data) {
  int32_t low = MissingValue, high = MissingValue;
  if (data.history.getCount() > 0) data.history.getMinMax(low, high, 0, data.history.getCount() - 1);
  data.maxPrice = float(high);
  data.minPrice = float(low);
  for (const ValueList& list : data.valueLists) {
    if (list.getCount() == 0) continue;
    float lineLow = MissingFloat, lineHigh = MissingFloat;
    list.getMinMax(lineLow, lineHigh, 0, list.getCount() - 1);
    // A bound the bars could not give is taken from the lines; a missing low would otherwise pin
    // the scale's bottom at the marker and squash everything into the top pixel.
    if (isValidValue(lineHigh) && (lineHigh > data.maxPrice || !isValidValue(data.maxPrice))) data.maxPrice = lineHigh;
    if (isValidValue(lineLow) && (lineLow < data.minPrice || !isValidValue(data.minPrice))) data.minPrice = lineLow;
  }
}

// --- geometry ---------------------------------------------------------------------------------

PlotRect CandleChart::getPlotRect() const {
  return {kMargin + 67, kMargin + 28, layerWidth_ - 67 - kMargin, layerHeight_ - 40 - kMargin};
}

int32_t CandleChart::getBarX(int32_t barIndex) const {
  const PlotRect r = getPlotRect();
  const int n = std::max(data_.history.getCount(), 1);
  const float slot = float(double(r.right - r.left) / n);
  return r.left + roundToInt((barIndex + 0.5) * double(slot));
}

int32_t CandleChart::getHalfBodyWidth() const {
  const PlotRect r = getPlotRect();
  const int n = std::max(data_.history.getCount(), 1);
  return roundToInt(double(r.right - r.left) / n / 4.0);
}

int32_t CandleChart::getPriceY(int32_t price) const {
  if (!(double(data_.maxPrice) - double(data_.minPrice) > 0)) return MissingValue;
  const PlotRect r = getPlotRect();
  const float scale = float(double(r.bottom - r.top) / (double(data_.maxPrice) - double(data_.minPrice)));
  return r.bottom + roundToInt((double(price) - double(data_.minPrice)) * -1.0 * double(scale));
}

FloatRect CandleChart::fullLocation() const {
  return {0.0f, 0.0f, float(layerWidth_ - 1), float(layerHeight_ - 1)};
}

// --- rebuild and redraw -----------------------------------------------------------------------

void CandleChart::rebuild() {
  ChartData next = loadChartData();
  calcPriceRange(next);
  std::swap(data_, next);
  try {
    drawPictureLayers();
  } catch (...) {
    std::swap(data_, next);
    throw;
  }
}

void CandleChart::redraw() { drawPictureLayers(); }

void CandleChart::drawPictureLayers() {
  drawFrame(frameCanvas_);
  drawAxes(axisCanvas_);
  drawCandles(candleCanvas_);
  drawLines(lineCanvas_);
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
  target.setLocation({0.0f, 0.0f, float(copied.getWidth() - 1), float(copied.getHeight() - 1)});
}

void CandleChart::drawFrame(LayerCanvas& canvas) const {
  canvas.start(layerWidth_, layerHeight_);
  const PlotRect p = getPlotRect();
  const int32_t L = p.left, T = p.top, R = p.right, B = p.bottom;
  const int32_t lines[][4] = {
      {L, T - 5, R - 160, T - 5},      {R - 150, T + 5, R, T + 5},      {R - 160, T - 5, R - 150, T + 5},
      {L, B + 5, R, B + 5},            {L - 5, T - 5, L - 5, B + 5},    {L - 11, T - 5, L - 5, T - 5},
      {L - 11, B + 5, L - 5, B + 5},   {L - 8, T, L - 8, B},            {R + 5, T - 5, R + 5, B + 5},
      {R + 11, T - 5, R + 5, T - 5},   {R + 11, B + 5, R + 5, B + 5},   {R + 8, T, R + 8, B},
  };
  for (const auto& l : lines) canvas.drawLine(l[0], l[1], l[2], l[3], frameColor, false);
  for (int32_t y = T; y <= B; y += 5) {
    canvas.drawLine(L - 11, y, L - 8, y, frameColor, false);
    canvas.drawLine(R + 11, y, R + 8, y, frameColor, false);
  }
  canvas.setFont(kDefaultFontName, kTitleFontSize);
  canvas.renderText(R - 140, T - 12, data_.history.pair.getToString(), textColor);
  canvas.renderText(R - 75, T - 12, data_.history.timeStep.getToCandleString(), textColor);
}

void CandleChart::drawAxes(LayerCanvas& canvas) const {
  canvas.start(layerWidth_, layerHeight_);
  canvas.setFont(kDefaultFontName, kLabelFontSize);
  drawTimeLabels(canvas);
  drawPriceLabels(canvas);
}

namespace {

struct TimeLabel {
  std::string line1;  // time of day, or the date for day bars
  std::string line2;  // the date, or the year for day bars
};

TimeLabel timeLabelOf(int32_t time, TimeUnit unit) {
  const DateParts t = decodeDateTime(minutesToDateTime(time));
  char hourMinute[16], monthDay[16], year[16];
  std::snprintf(hourMinute, sizeof hourMinute, "%02d:%02d", t.hour, t.minute);
  std::snprintf(monthDay, sizeof monthDay, "%02d/%02d", t.month, t.day);
  std::snprintf(year, sizeof year, "%04d", t.year);
  if (unit.getOrdinal() == 2) return {monthDay, year};
  return {hourMinute, monthDay};
}

}  // namespace

void CandleChart::drawTimeLabels(LayerCanvas& canvas) const {
  const int n = data_.history.getCount();
  if (n == 0) return;
  const PlotRect p = getPlotRect();
  const int32_t sampleWidth = std::max(canvas.textWidth(kTimeSample), 1);
  const int32_t labels = std::max(roundToInt(double(p.right - p.left) / (2.0 * sampleWidth)), 1);
  // A plot wide enough for four labels a bar rounds the step to 0: every bar is labelled then.
  const int32_t step = std::max(roundToInt(double(n) / labels), 1);
  const TimeUnit unit = data_.history.timeStep.getTimeUnit();
  std::string prevDate;
  for (int i = 0; i < n; i += step) {
    const TimeLabel label = timeLabelOf(data_.history.getRecord(i).time, unit);
    const int32_t x = getBarX(i);
    const int32_t left = x - roundToInt(canvas.textWidth(label.line1) / 2.0);
    canvas.drawLine(x, p.bottom, x, p.bottom + 4, frameColor, false);
    canvas.renderText(left, p.bottom + 8, label.line1, textColor);
    if (label.line2 != prevDate) {
      canvas.renderText(left, p.bottom + 22, label.line2, textColor);
      prevDate = label.line2;
    }
  }
}

void CandleChart::drawPriceLabels(LayerCanvas& canvas) const {
  if (data_.history.getCount() == 0) return;
  const PlotRect p = getPlotRect();
  const int32_t sampleHeight = canvas.textHeight(kPriceSample);
  if (sampleHeight <= 0) return;
  const int32_t rows = roundToInt(double(p.bottom - p.top) / (2.0 * sampleHeight));
  if (rows <= 0) return;
  const int64_t pstep = roundHalfEven((double(data_.maxPrice) - double(data_.minPrice)) / rows);
  if (pstep <= 0) return;
  const Pair pair = data_.history.pair;
  const int64_t first = int64_t(std::ceil(double(data_.minPrice)));
  const int64_t last = int64_t(std::floor(double(data_.maxPrice)));
  // The first multiple of pstep at or above the bottom of the scale (remainders truncate toward 0).
  int64_t start = first - first % pstep;
  if (start < first) start += pstep;
  const int32_t halfHeight = roundToInt(sampleHeight / 2.0);
  for (int64_t price = start; price <= last; price += pstep) {
    const std::string text = pair.rateToString(int32_t(price));
    const int32_t y = getPriceY(int32_t(price)) - halfHeight;
    canvas.renderText(p.left - canvas.textWidth(text) - 20, y, text, textColor);
    canvas.renderText(p.right + 20, y, text, textColor);
  }
}

void CandleChart::drawCandles(LayerCanvas& canvas) const {
  canvas.start(layerWidth_, layerHeight_);
  const int32_t h = getHalfBodyWidth();
  const auto& bars = data_.history.records();
  for (int i = 0; i < int(bars.size()); ++i) {
    const HistoricalRecord& bar = bars[std::size_t(i)];
    // A bar is drawn when its open is known; a part whose own price is missing is left out rather
    // than stretched to the marker's far-away position.
    if (!isValidValue(bar.open)) continue;
    const bool hasClose = isValidValue(bar.close);
    const int32_t yOpen = getPriceY(bar.open);
    const int32_t yClose = hasClose ? getPriceY(bar.close) : yOpen;
    const int32_t bodyTop = std::min(yOpen, yClose);
    const int32_t bodyBottom = std::max(yOpen, yClose);
    const int32_t x = getBarX(i);
    if (isValidValue(bar.high)) canvas.fillRect({x, getPriceY(bar.high), x + 1, bodyTop}, wickColor);
    if (isValidValue(bar.low)) canvas.fillRect({x, bodyBottom, x + 1, getPriceY(bar.low)}, wickColor);
    if (hasClose) {
      const Color32 color = bar.close < bar.open ? downColor : upColor;
      canvas.fillRectBlended(Rect{x - h, bodyTop, x + h, bodyBottom}, color);
    }
  }
}

void CandleChart::drawLines(LayerCanvas& canvas) const {
  canvas.start(layerWidth_, layerHeight_);
  for (std::size_t j = 0; j < data_.valueLists.size(); ++j) {
    const auto& values = data_.valueLists[j].records();
    const Color32 color = opaque(data_.lineColors[j]);
    for (std::size_t k = 1; k < values.size(); ++k) {
      const float a = values[k - 1].value, b = values[k].value;
      if (!isValidValue(a) || !isValidValue(b)) continue;
      canvas.drawLine(getBarX(int32_t(k - 1)), getPriceY(roundToInt(a)), getBarX(int32_t(k)), getPriceY(roundToInt(b)),
                      color, true);
    }
  }
}

// --- answer marks -----------------------------------------------------------------------------

void CandleChart::drawMark(LayerCanvas& canvas, const Mark& mark) const {
  if (data_.history.getCount() == 0) return;
  const int32_t h = getHalfBodyWidth();
  const int32_t left = getBarX(mark.fromBar) - h;
  const int32_t right = getBarX(mark.toBar) + h;
  if (mark.isVeil) {
    const int32_t top = getPriceY(roundToInt(data_.maxPrice));
    const int32_t bottom = getPriceY(roundToInt(data_.minPrice));
    canvas.fillRectBlended(Rect{left, top, right, bottom}, mark.color);
    return;
  }
  const int32_t close = data_.history.getRecord(mark.priceBar).close;
  if (!isValidValue(close)) return;
  const int32_t y = getPriceY(close);
  canvas.drawLine(left, y, right, y, mark.color, true);
}

// Marks are drawn in the order they were made, each over the ones before, as the answer page
// builds them up; kept, they can be drawn again at a new size.
void CandleChart::drawMarks(LayerCanvas& canvas) const {
  canvas.start(layerWidth_, layerHeight_);
  for (const Mark& mark : marks_) drawMark(canvas, mark);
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

void CandleChart::showOverlay(const Bitmap32& picture, int32_t durationMs) {
  overlayTimer_->stop();
  overlayTimer_->setInterval(std::max(durationMs, 0));
  if (durationMs > 0) overlayTimer_->start();
  BitmapLayer& target = layer(ChartLayer::overlay);
  target.assignBitmap(picture);
  const float w = float(picture.getWidth()), h = float(picture.getHeight());
  const float left = (float(layerWidth_) - w) / 2.0f;
  const float top = (float(layerHeight_) - h) / 2.0f;
  target.setLocation({left, top, left + w, top + h});
  target.setVisible(true);
}

void CandleChart::setOverlayVisible(bool visible) { layer(ChartLayer::overlay).setVisible(visible); }

bool CandleChart::getOverlayVisible() const { return getLayer(ChartLayer::overlay).getVisible(); }

void CandleChart::overlayTimerTick() { setOverlayVisible(false); }

bool CandleChart::isOverlayTimerActive() const { return overlayTimer_->isActive(); }

int32_t CandleChart::getOverlayTimerInterval() const { return overlayTimer_->interval(); }

}  // namespace candora
