// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionPicture.h"

#include <utility>

#include "ChartDataLoader.h"
#include "ChartStyle.h"

namespace candora {

namespace {

constexpr Color32 kGround = Color32(0xFF000000);  // what the chart window shows under its layers

}  // namespace

QuestionPicture::QuestionPicture(QuestionBarsStore& store, const LineChartSetupList* setups, const Bitmap32* background,
                                 const Bitmap32* mask)
    : store_(store), setups_(setups), background_(background), mask_(mask), chart_(stack_, 0, 0) {
  chart_.setBackgroundImage(background_);
  chart_.setMaskImage(mask_);
}

void QuestionPicture::setDevicePixelRatio(double ratio, const Bitmap32* background, const Bitmap32* mask,
                                          double maskRatio) {
  background_ = background;
  mask_ = mask;
  chart_.setBackgroundImage(background_);
  // maskRatio travels with the mask. The new device pixel ratio takes effect from the next draw,
  // which sizes the picture from the chart's device width and height.
  chart_.setMaskImage(mask_, maskRatio);
  chart_.setDevicePixelRatio(ratio);
}

const Bitmap32& QuestionPicture::draw(const SessionRecord& session, int32_t width, int32_t height) {
  ChartData data;
  // The store's bars are copied into the chart data here, so the store's own copy stays untouched
  // for later draws of the same question.
  data.history = store_.answerBars(session);
  if (setups_) loadChartLines(data, *setups_);
  // The bars come reflected for a mirrored question; its lines are read from the market's own.
  if (session.mirrored)
    for (ChartLine& line : data.lines) line.values.reflect(session.entryRate);

  // With 20 question bars, the last question bar is index 19. A session asked 10 bars ahead exits
  // at bar 29.
  const int32_t lastQuestionBar = QuestionBarsStore::kQuestionBars - 1;
  const int32_t exitBar = lastQuestionBar + session.barsAfter();
  chart_.setSize(width, height);
  // Layers from the previous draw are dropped before the new data goes in, so an earlier
  // question's marks do not remain.
  chart_.clearLayers();
  chart_.setData(std::move(data));
  chart_.redraw();
  chart_.drawPriceLine(lastQuestionBar, lastQuestionBar, exitBar, kMarkLineColor);
  chart_.drawPriceLine(exitBar, lastQuestionBar, exitBar, kMarkLineColor);
  chart_.highlightBars(0, lastQuestionBar, kVeilColor);

  // The picture is sized in device pixels and filled with the ground colour before compositing.
  // Parts the layers leave uncovered show black rather than the last draw.
  picture_.setSize(chart_.deviceWidth(), chart_.deviceHeight());
  picture_.clear(kGround);
  stack_.composite(picture_);
  return picture_;
}

}  // namespace candora
