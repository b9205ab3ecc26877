// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The START page's choice of how the next test is taken: blind (no dates or price levels on the
// questions), mirrored (about half the questions upside down) and the years the charts start in.

#include <QWidget>

#include "TestKind.h"

class QCheckBox;
class QComboBox;

namespace candora {

class PracticeModeBox : public QWidget {
  Q_OBJECT
public:
  explicit PracticeModeBox(QWidget* parent = nullptr);

  // The kind of the next test as the controls show it.
  TestKind kind() const;
  void setKind(const TestKind& kind);

  QCheckBox* blindBox() const { return blind_; }
  QCheckBox* mirrorBox() const { return mirror_; }
  QComboBox* yearsList() const { return years_; }

private:
  QCheckBox* blind_ = nullptr;
  QCheckBox* mirror_ = nullptr;
  QComboBox* years_ = nullptr;
};

}  // namespace candora
