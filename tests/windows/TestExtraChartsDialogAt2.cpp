// SPDX-License-Identifier: GPL-3.0-or-later
// The extra-chart dialog on a screen at 200 %: its controls keep the places they have at 100 %, in
// logical pixels, so the dialog looks the same only sharper.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ExtraChartsPlaces.h"
#include "WidgetApplication.h"

namespace candora::testing {
namespace {

TEST(ExtraChartsDialogAt2, ControlsSitWhereTheyDoAtOneTimes) {
  ASSERT_STREQ(std::getenv("QT_SCALE_FACTOR"), "2");
  LineChartSetupList list;
  list.loadSettingsText("3,10,0,0,5,2");
  ExtraChartsDialog dialog;
  dialog.setSetupList(&list);
  dialog.show();
  ASSERT_EQ(dialog.devicePixelRatioF(), 2.0);
  expectTodaysPlaces(dialog);
}

}  // namespace
}  // namespace candora::testing
