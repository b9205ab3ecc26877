// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The extra-charts dialog (チャートの追加と削除 in Japanese): a small tool window in which the user adds, changes,
// deletes or clears the extra line charts laid over the candles while a test runs. It edits the
// program's one LineChartSetupList and asks for the chart on show to be drawn again after each
// change.

#include <QWidget>
#include <functional>

#include "LineChartSetupList.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace candora {

class ExtraChartsDialog : public QWidget {
  Q_OBJECT
public:
  explicit ExtraChartsDialog(QWidget* parent = nullptr);

  // The list edited; not owned. Until it is set the dialog shows nothing and changes nothing.
  void setSetupList(LineChartSetupList* list);
  // Called after every change that should show on the chart: the test engine's redraw.
  void setRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }

  int selectedChartValueType() const;
  int selectedCalcPeriod() const;
  void selectChartValueType(int value);
  void selectCalcPeriod(int value);
  int selectedListIndex() const;
  void loadSelectedSetup();
  // Fills the list from the setups again, keeping the selected place while it still exists.
  void refreshList();

  // The buttons' and boxes' handlers, as the user's clicks run them.
  void onAddClicked();
  void onDeleteClicked();
  void onDeleteAllClicked();
  void onChartKindChanged();
  void onPeriodChanged();
  void onSetupClicked();

  QComboBox* chartBox() const { return chartKindList_; }
  QComboBox* periodBarOnlyBox() const { return periodListBarOnly_; }
  QComboBox* periodAllBox() const { return periodListAll_; }
  QListWidget* listBox() const { return setupList_; }

private:
  void buildControls();
  void layOutControls();
  // Writes the boxes' values into the selected setup, if one is selected, and shows the list again.
  void updateSelectedSetup();
  void redraw();

  LineChartSetupList* list_ = nullptr;
  std::function<void()> redraw_;
  QPushButton* addButton_;
  QComboBox* chartKindList_;
  QComboBox* periodListBarOnly_;
  QComboBox* periodListAll_;
  QListWidget* setupList_;
  QPushButton* deleteAllButton_;
  QPushButton* deleteButton_;
};

}  // namespace candora
