// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asks what a CSV file of bars holds before it is imported: the pair (proposed from the file) and
// the time zone its times are in, as `candora-data import --time-zone` takes it.

#include <QDialog>
#include <optional>
#include <string>

#include "PairInfo.h"

class QComboBox;
class QPushButton;

namespace candora {

class ImportDialog : public QDialog {
  Q_OBJECT

public:
  ImportDialog(const QString& fileName, std::optional<Pair> proposed, QWidget* parent = nullptr);

  Pair pair() const;
  // Empty for UTC.
  std::string timeZone() const;
  QComboBox* pairList() const { return pairList_; }
  // The Import button, enabled once a pair is chosen.
  QPushButton* importButton() const;

private:
  QComboBox* pairList_;
  QComboBox* zoneList_;
};

}  // namespace candora
