/*
 * Holds an ordered list of line chart setups, each a kind and a period kept through unique_ptr,
 * and turns it to and from comma text of ordinals. getItem checks the index and itemAt reuses that
 * check for writes, so setItem and deleteItem throw EListError before changing anything.
 * getCommaText writes kind and period pairs in list order, and setCommaText rebuilds the list from
 * such text.
 */
#include "untLineChartSetupList.h"

#include <utility>

#include "untNivraUtil.h"

namespace candora {

std::string TLineChartSetupRecord::getToString() const {
  // A kind of ordinal 0 is shown alone, with no period after it.
  if (chartValueType.getOrdinal() == 0) return chartValueType.getToString();
  return chartValueType.getToString() + " / " + calcPeriod.getToString();
}

TColor32 getLineChartColor(int index) {
  // The index wraps by the colour count, so index kCount takes the colour of index 0.
  const TRgb rgb = TChartColor(uint8_t(index % TChartColor::kCount)).getColor();
  // The top byte is forced full, so the colour is opaque whatever rgb holds there.
  return 0xFF000000u | rgb;
}

const TLineChartSetupRecord& TLineChartSetupList::getItem(int index) const {
  if (index < 0 || index >= getCount())
    throw EListError("Extra line chart index " + std::to_string(index) + " is out of bounds (" +
                     std::to_string(getCount()) + " setups)");
  return *items_[std::size_t(index)];
}

TLineChartSetupRecord& TLineChartSetupList::itemAt(int index) {
  return const_cast<TLineChartSetupRecord&>(std::as_const(*this).getItem(index));
}

// Appends with no limit on the count.
void TLineChartSetupList::add(TChartValueType chartValueType, TCalcPeriod calcPeriod) {
  items_.push_back(std::make_unique<TLineChartSetupRecord>(TLineChartSetupRecord{chartValueType, calcPeriod}));
}

void TLineChartSetupList::setItem(int index, TChartValueType chartValueType, TCalcPeriod calcPeriod) {
  TLineChartSetupRecord& item = itemAt(index);
  item.chartValueType = chartValueType;
  item.calcPeriod = calcPeriod;
}

void TLineChartSetupList::deleteItem(int index) {
  itemAt(index);  // checks the index
  items_.erase(items_.begin() + index);
}

std::string TLineChartSetupList::getCommaText() const {
  std::string text;
  for (const auto& item : items_) {
    if (!text.empty()) text += ',';
    text += item->chartValueType.getOrdinalString() + ',' + item->calcPeriod.getOrdinalString();
  }
  return text;
}

void TLineChartSetupList::setCommaText(const std::string& text) {
  // The list is emptied first, so when strToInt throws, the pairs read before the bad item stay in
  // the list.
  clearAll();
  const std::vector<std::string> items = splitCommaText(text);
  const std::string where = "The extra line chart list \"" + text + "\"";
  // Only whole pairs are read: with three items, items 0 and 1 make one setup and item 2 is
  // dropped.
  for (std::size_t k = 0; k + 1 < items.size(); k += 2) {
    // Only the low byte is kept, as an ordinal is one byte wide.
    const int kind = strToInt(items[k], where);
    const int period = strToInt(items[k + 1], where);
    add(TChartValueType(uint8_t(kind)), TCalcPeriod(uint8_t(period)));
  }
}

}  // namespace candora
