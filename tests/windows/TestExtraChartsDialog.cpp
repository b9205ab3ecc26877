// SPDX-License-Identifier: GPL-3.0-or-later
// The extra-chart dialog: which period box shows, what Add, Delete, the boxes and a click on the
// list do to the setups and to the chart, and how its controls make room for their texts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>

#include "WidgetApplication.h"
#include "ExtraChartsDialog.h"
#include "ExtraChartsPlaces.h"

using namespace candora;
using candora::testing::dialogButton;

namespace {

struct Dialog {
  Dialog() {
    window.setSetupList(&list);
    window.setRedraw([this] { ++redraws; });
  }
  // As the user picks in a box: the program's handler runs after the choice.
  void chooseKind(int kind) {
    window.chartBox()->setCurrentIndex(kind);
    window.onChartKindChanged();
  }
  void choosePeriod(QComboBox* box, int period) {
    box->setCurrentIndex(period);
    window.onPeriodChanged();
  }
  void clickItem(int row) {
    window.listBox()->setCurrentRow(row);
    window.onSetupClicked();
  }

  LineChartSetupList list;
  ExtraChartsDialog window;
  int redraws = 0;
};

}  // namespace

TEST(ExtraChartsDialogTest, EachKindShowsThePeriodBoxOfItsGroup) {
  Dialog d;
  d.window.show();
  struct Case {
    int kind;
    bool barOnly, all;
  };
  for (const Case c : {Case{3, false, true}, Case{5, true, false}, Case{0, false, false}, Case{1, true, false}}) {
    d.chooseKind(c.kind);
    EXPECT_EQ(d.window.periodBarOnlyBox()->isVisible(), c.barOnly) << c.kind;
    EXPECT_EQ(d.window.periodAllBox()->isVisible(), c.all) << c.kind;
  }
  EXPECT_EQ(d.window.periodAllBox()->count(), 16);
  EXPECT_EQ(d.window.periodBarOnlyBox()->count(), 6);
}

TEST(ExtraChartsDialogTest, AddAppendsWhatTheBoxesShowAndDeleteKeepsThePlace) {
  Dialog d;
  d.chooseKind(3);
  d.choosePeriod(d.window.periodAllBox(), 10);
  d.window.onAddClicked();  // maximum over 10 days
  d.chooseKind(0);
  d.window.onAddClicked();  // the close, stored with period 0
  d.chooseKind(5);
  d.choosePeriod(d.window.periodBarOnlyBox(), 2);
  d.window.onAddClicked();  // ±2SD over 20 bars
  EXPECT_EQ(d.list.toSettingsText(), "3,10,0,0,5,2");
  ASSERT_EQ(d.window.listBox()->count(), 3);
  EXPECT_EQ(d.window.listBox()->item(0)->text().toStdString(), "Maximum / 10 days");

  d.clickItem(1);
  const int before = d.redraws;
  d.window.onDeleteClicked();
  EXPECT_EQ(d.list.toSettingsText(), "3,10,5,2");
  EXPECT_EQ(d.window.selectedListIndex(), 1);  // the old third item now sits selected in its place
  EXPECT_EQ(d.redraws, before + 1);
  d.window.onDeleteClicked();
  EXPECT_EQ(d.list.toSettingsText(), "3,10");
  EXPECT_EQ(d.window.selectedListIndex(), -1);  // the last item went: nothing is selected
  d.window.onDeleteAllClicked();
  EXPECT_EQ(d.list.count(), 0);
}

TEST(ExtraChartsDialogTest, TheBoxesChangeOnlyASelectedSetupAndAClickChangesNone) {
  Dialog d;
  d.list.loadSettingsText("1,2,3,10");
  d.window.refreshList();
  // Nothing selected: the boxes change no setup, only the chart is drawn again.
  const int before = d.redraws;
  d.chooseKind(2);
  d.choosePeriod(d.window.periodAllBox(), 7);
  EXPECT_EQ(d.list.toSettingsText(), "1,2,3,10");
  EXPECT_EQ(d.redraws, before + 2);

  // A click shows the item's kind and period and leaves it as it was.
  d.clickItem(1);
  EXPECT_EQ(d.window.selectedChartValueType(), 3);
  EXPECT_EQ(d.window.selectedCalcPeriod(), 10);
  EXPECT_EQ(d.list.toSettingsText(), "1,2,3,10");
  d.clickItem(0);
  EXPECT_EQ(d.window.selectedChartValueType(), 1);
  EXPECT_EQ(d.window.selectedCalcPeriod(), 2);
  EXPECT_EQ(d.list.toSettingsText(), "1,2,3,10");

  // With an item selected the boxes change it in place.
  d.choosePeriod(d.window.periodBarOnlyBox(), 4);
  EXPECT_EQ(d.list.toSettingsText(), "1,4,3,10");
}

TEST(ExtraChartsDialogTest, ControlsKeepTheirPlacesWhicheverPeriodBoxShows) {
  Dialog d;
  d.window.show();
  for (const int kind : {0, 3, 5}) {
    SCOPED_TRACE(kind);
    d.chooseKind(kind);
    candora::testing::expectTodaysPlaces(d.window);
  }
}

TEST(ExtraChartsDialogTest, LongerCaptionsWidenTheirButtonsAndTheDialogInsteadOfBeingCut) {
  Dialog d;
  d.window.show();
  d.window.layout()->activate();
  const int narrowWidth = d.window.width();
  QPushButton* add = dialogButton(d.window, QStringLiteral("Add"));
  QPushButton* clear = dialogButton(d.window, QStringLiteral("Clear"));
  QPushButton* remove = dialogButton(d.window, QStringLiteral("Delete"));
  ASSERT_TRUE(add && clear && remove);
  add->setText(QStringLiteral("Add the line"));
  clear->setText(QStringLiteral("Remove every line"));
  remove->setText(QStringLiteral("Remove the selected line"));
  d.window.layout()->activate();

  for (QPushButton* b : {add, clear, remove}) {
    SCOPED_TRACE(b->text().toStdString());
    EXPECT_GE(b->width(), b->sizeHint().width());
    EXPECT_GT(b->width(), b->fontMetrics().horizontalAdvance(b->text()));
    EXPECT_TRUE(d.window.rect().contains(b->geometry()));
  }
  EXPECT_GT(d.window.width(), narrowWidth);
  EXPECT_EQ(remove->geometry().right(), d.window.width() - 9);  // still 8 pixels from the edge
  EXPECT_GE(remove->x() - clear->geometry().right() - 1, 6);    // and apart from Clear
  // Add is as wide as its caption needs, the boxes beside it take what the row has beyond that.
  EXPECT_EQ(add->width(), add->sizeHint().width());
  EXPECT_EQ(d.window.chartBox()->x(), add->geometry().right() + 7);
  EXPECT_EQ(d.window.chartBox()->geometry().right(), d.window.width() - 9);
  EXPECT_EQ(d.window.listBox()->width(), d.window.width() - 16);
}
