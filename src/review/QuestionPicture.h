// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One question drawn again as its answer page showed it: the 20 question bars and the N that
// followed, the extra lines the user has now, the entry and exit lines and the veil over the
// question bars. The Review window shows it and the test sheet draws twenty of them small.

#include <cstdint>

#include "Bitmap32.h"
#include "CandleChart.h"
#include "LayerStack.h"
#include "LineChartSetupList.h"
#include "QuestionBarsStore.h"
#include "SessionRecord.h"

namespace candora {

class QuestionPicture {
public:
  // Nothing is owned. Without setups no extra line is drawn; without pictures the chart stands on
  // black, as the sheet draws it.
  QuestionPicture(QuestionBarsStore& store, const LineChartSetupList* setups, const Bitmap32* background = nullptr,
                  const Bitmap32* mask = nullptr);

  // The device pixel ratio of the screen the picture is shown on (1 unless set), with the background
  // and mask for it: the next draw makes the chart at that resolution, its size still logical.
  // maskRatio is the mask's own device pixels per logical pixel (2 for one of the 2× set).
  void setDevicePixelRatio(double ratio, const Bitmap32* background, const Bitmap32* mask, double maskRatio);

  // The answer chart of the session at width × height (the chart's least size is 400 × 360 and
  // one pixel more each way, as on the answer page), in device pixels at a ratio other than 1. A
  // price or indicator file that cannot be read throws the reader's error naming it; the picture is
  // then left as it was.
  const Bitmap32& draw(const SessionRecord& session, int32_t width, int32_t height);
  const Bitmap32& picture() const { return picture_; }

private:
  QuestionBarsStore& store_;
  const LineChartSetupList* setups_;
  const Bitmap32* background_;
  const Bitmap32* mask_;
  LayerStack stack_;
  CandleChart chart_;
  Bitmap32 picture_;
};

}  // namespace candora
