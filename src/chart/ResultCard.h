// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card shown over the answer chart for three seconds: win, loss or even at a glance, the
// session's gross profit in yen, the trade, and how the test stands so far, in the user's language
// on the picture set of that language.

#include "Bitmap32.h"
#include "PictureStore.h"
#include "ConversionTable.h"
#include "ScoreHistory.h"

namespace candora {

class ResultCard : public Bitmap32 {
public:
  // The card of session sessionNo (1..20) of the test, on the correct, wrong or even picture of
  // the image holder, whose size and transparency it takes. The test's statistics must be those
  // of its latest calculate. IndexError for a session number outside 1..20.
  // At a device pixel ratio above 1 the card is drawn for that screen: its picture from the set of
  // the ratio, at ratio device pixels per logical pixel, the text at the same places in logical
  // pixels with fonts scaled by the ratio. It is shown as the chart's overlay at that ratio, of which
  // the chart keeps its own copy.
  ResultCard(const PracticeTest& test, int sessionNo, const PictureStore& images, const ConversionTable& table,
             double ratio = 1.0);
};

}  // namespace candora
