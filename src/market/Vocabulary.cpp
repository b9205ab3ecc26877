#include "Vocabulary.h"

#include <array>

#include "Errors.h"
#include "TextParsing.h"

namespace candora {

uint8_t ordinalFromString(const std::string& text, const char* typeName) {
  return static_cast<uint8_t>(toInt(text, typeName) & 0xff);
}

namespace {

// An ordinal outside its vocabulary is a fault of the caller (the readers refuse such values), so
// it is thrown rather than answered with a made-up value.
[[noreturn]] void throwOutside(const char* operation, uint8_t ordinal) {
  throw IndexError(std::string(operation) + ": ordinal " + std::to_string(ordinal) + " is outside its values");
}

template <class T, std::size_t N>
T lookup(const std::array<T, N>& table, uint8_t ordinal, const char* operation) {
  if (ordinal >= N) throwOutside(operation, ordinal);
  return table[ordinal];
}

struct StepRow {
  uint8_t unit;
  int32_t value;
};
constexpr std::array<StepRow, 14> kSteps = {{{0, 1},
                                             {0, 2},
                                             {0, 5},
                                             {0, 10},
                                             {0, 30},
                                             {1, 1},
                                             {1, 2},
                                             {1, 6},
                                             {1, 12},
                                             {2, 1},
                                             {2, 2},
                                             {2, 7},
                                             {2, 15},
                                             {2, 30}}};

}  // namespace

// --- TimeUnit --------------------------------------------------------------------------------
std::string TimeUnit::toString() const {
  static const std::array<std::string, 3> texts = {"分", "時", "日"};
  return lookup(texts, ordinal_, "TimeUnit.toString");
}

std::string TimeUnit::spanText() const {
  static const std::array<std::string, 3> texts = {"分", "時間", "日"};
  return lookup(texts, ordinal_, "TimeUnit.spanText");
}

int32_t TimeUnit::minutesPerUnit() const {
  static constexpr std::array<int32_t, 3> minutes = {1, 60, 1440};
  return lookup(minutes, ordinal_, "TimeStep.minute");
}

// --- TimeStep --------------------------------------------------------------------------------
TimeUnit TimeStep::timeUnit() const {
  if (ordinal_ >= kSteps.size()) throwOutside("TimeStep.timeUnit", ordinal_);
  return TimeUnit(kSteps[ordinal_].unit);
}

int32_t TimeStep::timeValue() const {
  if (ordinal_ >= kSteps.size()) throwOutside("TimeStep.timeValue", ordinal_);
  return kSteps[ordinal_].value;
}

std::string TimeStep::timeValueString() const { return std::to_string(timeValue()); }

int32_t TimeStep::minute() const {
  if (ordinal_ >= kSteps.size()) throwOutside("TimeStep.minute", ordinal_);
  return kSteps[ordinal_].value * TimeUnit(kSteps[ordinal_].unit).minutesPerUnit();
}

std::string TimeStep::toCandleString() const {
  static const std::array<std::string, 14> texts = {"1分足",   "2分足",   "5分足",   "10分足",   "30分足",
                                                    "1時間足", "2時間足", "6時間足", "12時間足", "1日足",
                                                    "2日足",   "7日足",   "15日足",  "30日足"};
  return lookup(texts, ordinal_, "TimeStep.toCandleString");
}

std::string TimeStep::toString() const {
  if (ordinal_ >= kSteps.size()) throwOutside("TimeStep.timeValue", ordinal_);
  return timeValueString() + timeUnit().toString() + "間";
}

// --- Position --------------------------------------------------------------------------------
std::string Position::toString() const {
  static const std::array<std::string, 4> texts = {"Long", "Short", "Stay", "Undefined"};
  return ordinal_ < texts.size() ? texts[ordinal_] : std::string();
}

// --- CalcPeriod ------------------------------------------------------------------------------
namespace {
constexpr std::array<int32_t, 16> kPeriodCounts = {5, 10, 20, 40, 80, 160, 1, 2, 3, 5, 10, 30, 60, 120, 360, 720};
}

std::string CalcPeriod::toString() const {
  if (ordinal_ >= kPeriodCounts.size()) throwOutside("CalcPeriod.toString", ordinal_);
  return std::to_string(kPeriodCounts[ordinal_]) + (isBarPeriod() ? " Bar" : " 日");
}

bool CalcPeriod::isBarPeriod() const {
  if (ordinal_ >= kPeriodCounts.size()) throwOutside("CalcPeriod.periodValue", ordinal_);
  return ordinal_ <= 5;
}

int32_t CalcPeriod::periodValue() const { return lookup(kPeriodCounts, ordinal_, "CalcPeriod.periodValue"); }

// --- CalcValueType ---------------------------------------------------------------------------
int CalcValueType::periodGroup() const {
  static constexpr std::array<int, 8> groups = {0, 0, 0, 1, 1, 2, 2, 0};
  return lookup(groups, ordinal_, "CalcValueType.periodGroup");
}

// --- ChartValueType --------------------------------------------------------------------------
std::string ChartValueType::toString() const {
  static const std::array<std::string, 7> texts = {"終値",         "移動平均",     "最小値",      "最大値",
                                                   "移動平均±1SD", "移動平均±2SD", "移動平均±3SD"};
  return lookup(texts, ordinal_, "ChartValueType.toString");
}

bool ChartValueType::isTwoLines() const {
  static constexpr std::array<bool, 7> twoLines = {false, false, false, false, true, true, true};
  return lookup(twoLines, ordinal_, "ChartValueType.isTwoLines");
}

LineType ChartValueType::firstLine() const {
  static constexpr std::array<uint8_t, 7> lines = {0, 1, 2, 3, 4, 5, 6};
  return LineType(lookup(lines, ordinal_, "ChartValueType.firstLine"));
}

LineType ChartValueType::secondLine() const {
  if (ordinal_ < 4 || ordinal_ > 6) throwOutside("ChartValueType.secondLine", ordinal_);
  return LineType(static_cast<uint8_t>(ordinal_ + 3));
}

int ChartValueType::periodGroup() const {
  static constexpr std::array<int, 7> groups = {0, 1, 2, 2, 1, 1, 1};
  return lookup(groups, ordinal_, "ChartValueType.periodGroup");
}

// --- ChartColor ------------------------------------------------------------------------------
Rgb ChartColor::color() const {
  static constexpr std::array<Rgb, 15> colors = {Rgb(0x00FFFF), Rgb(0x0000FF), Rgb(0xFFFBF0), Rgb(0xFF00FF),
                                                 Rgb(0x008000), Rgb(0x00FF00), Rgb(0x800000), Rgb(0xC0DCC0),
                                                 Rgb(0x000080), Rgb(0x808000), Rgb(0x800080), Rgb(0xFF0000),
                                                 Rgb(0xA6CAF0), Rgb(0x008080), Rgb(0xFFFF00)};
  return lookup(colors, ordinal_, "ChartColor.color");
}

// --- ScoreTimeScale ---------------------------------------------------------------------------
namespace {
constexpr std::array<uint8_t, 6> kScoreTimeScales = {0, 2, 4, 5, 7, 9};
}

TimeStep ScoreTimeScale::toTimeStep() const {
  return TimeStep(ordinal_ < kScoreTimeScales.size() ? kScoreTimeScales[ordinal_] : 0);
}

std::optional<int32_t> scoreTimeScaleOfTimeStep(int32_t timeStepSerial) {
  for (std::size_t i = 0; i < kScoreTimeScales.size(); ++i)
    if (kScoreTimeScales[i] == timeStepSerial) return static_cast<int32_t>(i);
  return std::nullopt;
}

// --- bar grid and sessions --------------------------------------------------------------------
int64_t timeToBarIndex(int32_t time, TimeStep step, int32_t originTime) {
  const int64_t minutes = step.minute();
  return minutes == 0 ? 0 : (static_cast<int64_t>(time) - originTime) / minutes;
}

int64_t barIndexToTime(int64_t index, TimeStep step, int32_t originTime) { return originTime + index * step.minute(); }

int32_t floorToTimeStep(int32_t time, TimeStep step) {
  const int32_t minutes = step.minute();
  if (minutes == 0) return time;
  // Times before the anchor floor onto the same grid rather than toward it.
  int64_t offset = (static_cast<int64_t>(time) - kGridOrigin) % minutes;
  if (offset < 0) offset += minutes;
  // Below the earliest grid slot a MinuteTime can carry, the time is its own slot.
  return time - offset < INT32_MIN ? time : static_cast<int32_t>(time - offset);
}

int sessionNoToGroup(int sessionNo) { return sessionNo >= 1 && sessionNo <= kSessionCount ? (sessionNo - 1) / 5 : 0; }

int sessionNoToBarsAfter(int sessionNo) {
  return sessionNo >= 1 && sessionNo <= kSessionCount ? ((sessionNo - 1) / 5 + 1) * 10 : 0;
}

std::string removeTrailingComma(const std::string& text) {
  if (!text.empty() && text.back() == ',') return text.substr(0, text.size() - 1);
  return text;
}

}  // namespace candora
