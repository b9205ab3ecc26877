// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the extra-chart dialog's controls sit at the program's own texts, in logical pixels at any
// screen scale: an 8-pixel margin, 6 pixels between neighbours, each control at least as large as
// it always was, and the boxes as wide as their longest item needs.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

#include "ExtraChartsDialog.h"

namespace candora::testing {

inline QPushButton* dialogButton(const ExtraChartsDialog& d, const QString& text) {
  for (QPushButton* b : d.findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

inline void expectTodaysPlaces(ExtraChartsDialog& d) {
  d.layout()->activate();
  QPushButton* add = dialogButton(d, QStringLiteral("Add"));
  QPushButton* clear = dialogButton(d, QStringLiteral("Clear"));
  QPushButton* remove = dialogButton(d, QStringLiteral("Delete"));
  ASSERT_TRUE(add && clear && remove);
  const int boxWidth = std::max({101, d.chartBox()->sizeHint().width(), d.periodAllBox()->sizeHint().width(),
                                 d.periodBarOnlyBox()->sizeHint().width()});
  EXPECT_EQ(d.size(), QSize(55 + boxWidth + 8, 276));
  EXPECT_EQ(add->geometry(), QRect(8, 8, 41, 48));
  EXPECT_EQ(d.chartBox()->geometry(), QRect(55, 8, boxWidth, 21));
  EXPECT_EQ(d.periodAllBox()->geometry(), QRect(55, 35, boxWidth, 21));
  EXPECT_EQ(d.periodBarOnlyBox()->geometry(), QRect(55, 35, boxWidth, 21));
  EXPECT_EQ(d.listBox()->geometry(), QRect(8, 62, d.width() - 16, 176));
  EXPECT_EQ(clear->geometry(), QRect(8, 244, 65, 24));
  EXPECT_EQ(remove->geometry(), QRect(d.width() - 8 - 65, 244, 65, 24));
}

}  // namespace candora::testing
