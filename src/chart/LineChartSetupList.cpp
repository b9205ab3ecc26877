// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineChartSetupList.h"

#include <utility>

#include "Errors.h"
#include "TextParsing.h"
#include "Translation.h"

namespace candora {

std::string LineChartSetupRecord::toString() const {
  // The close takes no period.
  if (chartValueType == ChartValueType::Close) return candora::toString(chartValueType);
  return candora::toString(chartValueType) + " / " + candora::toString(calcPeriod);
}

Color32 lineChartColor(int index) { return rgbToColor32(toRgb(fromOrdinal<ChartColor>(index % kChartColorCount))); }

const LineChartSetupRecord& LineChartSetupList::at(int index) const {
  if (index < 0 || index >= count())
    throw IndexError(
        withArguments(trText("LineChartSetupList", "Extra line chart index %1 is out of bounds (%2 setups)"),
                      {std::to_string(index), std::to_string(count())}));
  return *items_[std::size_t(index)];
}

LineChartSetupRecord& LineChartSetupList::itemAt(int index) {
  return const_cast<LineChartSetupRecord&>(std::as_const(*this).at(index));
}

bool LineChartSetupList::add(ChartValueType chartValueType, CalcPeriod calcPeriod) {
  if (isFull()) return false;
  items_.push_back(std::make_unique<LineChartSetupRecord>(LineChartSetupRecord{chartValueType, calcPeriod}));
  return true;
}

void LineChartSetupList::setItem(int index, ChartValueType chartValueType, CalcPeriod calcPeriod) {
  LineChartSetupRecord& item = itemAt(index);
  item.chartValueType = chartValueType;
  item.calcPeriod = calcPeriod;
}

void LineChartSetupList::deleteItem(int index) {
  itemAt(index);  // checks the index
  items_.erase(items_.begin() + index);
}

std::string LineChartSetupList::toSettingsText() const {
  std::string text;
  for (const auto& item : items_) {
    if (!text.empty()) text += ',';
    text += ordinalText(item->chartValueType) + ',' + ordinalText(item->calcPeriod);
  }
  return text;
}

std::string LineChartSetupList::loadSettingsText(const std::string& text) {
  clearAll();
  const std::string where =
      withArguments(trText("LineChartSetupList", "The extra line chart list %1"), {quoteField(text)});
  // Read a pair at a time and no further than the list holds: a hand-edited list of millions of
  // items costs no more than a full one.
  CommaTextFields fields(text);
  std::string_view pair[2];
  for (;;) {
    const std::size_t read = fields.read(pair);
    if (read < 2) {
      // "1,2," ends in the empty item a trailing comma closes, which is no setup left out.
      if (read == 1 && !pair[0].empty())
        return withArguments(trText("LineChartSetupList",
                                    "%1 has an odd number of items: its last item, %2, has no partner and is left out"),
                             {where, quoteField(pair[0])});
      return {};
    }
    if (isFull())
      return withArguments(trText("LineChartSetupList",
                                  "%1 holds more than %2 extra line charts, more than a chart can "
                                  "show apart; the first %2 are kept"),
                           {where, std::to_string(kMaxCount)});
    // Only the low byte is kept, as an ordinal is one byte wide.
    const auto kind = uint8_t(toInt(pair[0], where));
    const auto period = uint8_t(toInt(pair[1], where));
    // A setup the charts cannot draw would fail at every question; it is refused here, once.
    // Moving averages and bands are computed over bar periods only; no file holds them for days.
    if (kind >= kChartValueTypeCount || period >= kCalcPeriodCount ||
        (periodGroup(ChartValueType(kind)) == 1 && !isBarPeriod(CalcPeriod(period))))
      throw ConvertError(withArguments(trText("LineChartSetupList", "%1: %2 is no line chart"),
                                       {where, quoteField(std::string(pair[0]) + "," + std::string(pair[1]))}));
    add(ChartValueType(kind), CalcPeriod(period));
  }
}

}  // namespace candora
