// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The extra line charts the user lays over the candles: one program-wide list of setups (a kind of
// line and the period it is computed over), kept in the settings as a short comma text, edited in
// the extra-chart dialog and read with the bars every time a session's chart is shown.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Bitmap32.h"
#include "Vocabulary.h"

namespace candora {

struct LineChartSetupRecord {
  ChartValueType chartValueType{};
  CalcPeriod calcPeriod{};

  // "終値" for the close, which has no period; otherwise kind and period, "最大値 / 30 日".
  std::string toString() const;
};

// The colour the setup at a list index is drawn and listed in, opaque: the fifteen line colours in
// turn, so the 16th setup takes the colour of the 1st. Both lines of a band share it.
Color32 lineChartColor(int index);

class LineChartSetupList {
public:
  // The most setups the list holds: two turns of the fifteen line colours. Past that, three or more
  // lines share each colour and a chart of 20 to 60 bars is more lines than candles; every setup
  // also costs a read at every question.
  static constexpr int kMaxCount = 30;

  LineChartSetupList() = default;
  LineChartSetupList(const LineChartSetupList&) = delete;
  LineChartSetupList& operator=(const LineChartSetupList&) = delete;

  int count() const { return int(items_.size()); }
  // The setup at a 0-based index; IndexError outside the list.
  const LineChartSetupRecord& at(int index) const;
  bool isFull() const { return count() >= kMaxCount; }
  // Adds the setup at the end; false, and nothing added, when the list is full.
  bool add(ChartValueType chartValueType, CalcPeriod calcPeriod);
  void setItem(int index, ChartValueType chartValueType, CalcPeriod calcPeriod);
  // Removes the setup; the ones after it move up and take the colours of their new places.
  void deleteItem(int index);
  void clearAll() { items_.clear(); }

  // The ordinals of kind and period of every setup in order, comma separated: "1,2,5,2"; the
  // empty list gives "". This is the value of the settings key lineChartSetupListString.
  std::string toSettingsText() const;
  // Replaces the list with the setups of the text. Items are separated by commas or blanks and
  // taken in pairs; the empty item after a trailing comma is ignored. A last item without partner
  // and the setups beyond kMaxCount are left out, and the text returned says so, naming the list;
  // it is empty when every item was taken. An item that is not an integer, or a pair that is no
  // line chart, throws ConvertError naming it; the setups before it stay in the list.
  std::string loadSettingsText(const std::string& text);

private:
  LineChartSetupRecord& itemAt(int index);

  std::vector<std::unique_ptr<LineChartSetupRecord>> items_;
};

}  // namespace candora
