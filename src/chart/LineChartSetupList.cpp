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

void LineChartSetupList::add(ChartValueType chartValueType, CalcPeriod calcPeriod) {
  items_.push_back(std::make_unique<LineChartSetupRecord>(LineChartSetupRecord{chartValueType, calcPeriod}));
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

void LineChartSetupList::loadSettingsText(const std::string& text) {
  clearAll();
  const std::vector<std::string> items = splitCommaText(text);
  const std::string where =
      withArguments(trText("LineChartSetupList", "The extra line chart list %1"), {quoteField(text)});
  for (std::size_t k = 0; k + 1 < items.size(); k += 2) {
    // Only the low byte is kept, as an ordinal is one byte wide.
    const auto kind = uint8_t(toInt(items[k], where));
    const auto period = uint8_t(toInt(items[k + 1], where));
    // A setup the charts cannot draw would fail at every question; it is refused here, once.
    // Moving averages and bands are computed over bar periods only; no file holds them for days.
    if (kind >= kChartValueTypeCount || period >= kCalcPeriodCount ||
        (periodGroup(ChartValueType(kind)) == 1 && !isBarPeriod(CalcPeriod(period))))
      throw ConvertError(withArguments(trText("LineChartSetupList", "%1: %2 is no line chart"),
                                       {where, quoteField(items[k] + "," + items[k + 1])}));
    add(ChartValueType(kind), CalcPeriod(period));
  }
}

}  // namespace candora
