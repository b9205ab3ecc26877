// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vocabulary.h"

#include <array>

#include "Errors.h"
#include "TextParsing.h"
#include "Translation.h"

namespace candora {

// Only the low byte of the parsed integer is kept, so "258" reads as ordinal 2 and "-1" as 255; a
// ConvertError from toInt passes through.
uint8_t ordinalFromString(const std::string& text, const char* typeName) {
  return static_cast<uint8_t>(toInt(text, typeName) & 0xff);
}

namespace {

// An ordinal outside its vocabulary is a fault of the caller (the readers refuse such values), so
// it is thrown rather than answered with a made-up value.
[[noreturn]] void throwOutside(const char* operation, uint8_t ordinal) {
  throw IndexError(withArguments(trText("Vocabulary", "%1: ordinal %2 is outside its values"),
                                 {operation, std::to_string(ordinal)}));
}

// Every table lookup below goes through this function. The table size N bounds the ordinal: the 14
// rows of kSteps answer TimeStep ordinals 0 to 13, and 14 or more throws IndexError naming the
// operation.
template <class T, std::size_t N, VocabularyKind E>
T lookup(const std::array<T, N>& table, E value, const char* operation) {
  if (ordinal(value) >= N) throwOutside(operation, ordinal(value));
  return table[ordinal(value)];
}

// One row per TimeStep in enum order: unit is a TimeUnit ordinal and value the count of that unit.
struct StepRow {
  uint8_t unit;
  int32_t value;
};
// Row 7 is {1, 6}: six hours, which minutesOf turns into 6 × 60 = 360 minutes for H6.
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

// --- time steps -----------------------------------------------------------------------------
std::string toString(TimeUnit unit) {
  static const std::array<std::string, 3> texts = {"分", "時", "日"};
  return lookup(texts, unit, "toString(TimeUnit)");
}

std::string spanText(TimeUnit unit) {
  // Differs from toString(TimeUnit) only for hours, where the span text adds 間.
  static const std::array<std::string, 3> texts = {"分", "時間", "日"};
  return lookup(texts, unit, "spanText(TimeUnit)");
}

int32_t minutesPerUnit(TimeUnit unit) {
  static constexpr std::array<int32_t, 3> minutes = {1, 60, 1440};
  return lookup(minutes, unit, "minutesPerUnit(TimeUnit)");
}

TimeUnit timeUnitOf(TimeStep step) { return TimeUnit(lookup(kSteps, step, "timeUnitOf(TimeStep)").unit); }

int32_t timeValueOf(TimeStep step) { return lookup(kSteps, step, "timeValueOf(TimeStep)").value; }

// D7 gives 7 × 1440 = 10080 minutes.
int32_t minutesOf(TimeStep step) {
  const StepRow row = lookup(kSteps, step, "minutesOf(TimeStep)");
  return row.value * minutesPerUnit(TimeUnit(row.unit));
}

// The texts are only marked for extraction here; trText translates them on each call, so a later
// language change shows in later results.
std::string toCandleString(TimeStep step) {
  static constexpr std::array<const char*, 14> texts = {
      CANDORA_TR_NOOP("TimeStep", "1 minute"),   CANDORA_TR_NOOP("TimeStep", "2 minutes"),
      CANDORA_TR_NOOP("TimeStep", "5 minutes"),  CANDORA_TR_NOOP("TimeStep", "10 minutes"),
      CANDORA_TR_NOOP("TimeStep", "30 minutes"), CANDORA_TR_NOOP("TimeStep", "1 hour"),
      CANDORA_TR_NOOP("TimeStep", "2 hours"),    CANDORA_TR_NOOP("TimeStep", "6 hours"),
      CANDORA_TR_NOOP("TimeStep", "12 hours"),   CANDORA_TR_NOOP("TimeStep", "1 day"),
      CANDORA_TR_NOOP("TimeStep", "2 days"),     CANDORA_TR_NOOP("TimeStep", "7 days"),
      CANDORA_TR_NOOP("TimeStep", "15 days"),    CANDORA_TR_NOOP("TimeStep", "30 days")};
  return trText("TimeStep", lookup(texts, step, "toCandleString(TimeStep)"));
}

// H6 gives "6" + "時" + "間", the span text "6時間".
std::string toString(TimeStep step) {
  const StepRow row = lookup(kSteps, step, "toString(TimeStep)");
  return std::to_string(row.value) + toString(TimeUnit(row.unit)) + "間";
}

// --- the answer ------------------------------------------------------------------------------
std::string toString(Position position) {
  static const std::array<std::string, 4> texts = {"Long", "Short", "Stay", "Undefined"};
  // Unlike the lookups, an unknown ordinal yields an empty string instead of throwing.
  return ordinal(position) < texts.size() ? texts[ordinal(position)] : std::string();
}

// --- indicators and extra lines --------------------------------------------------------------
namespace {
// Indexed by CalcPeriod: six bar counts, then ten day counts, so Bars5 and Days5 both give 5.
constexpr std::array<int32_t, 16> kPeriodCounts = {5, 10, 20, 40, 80, 160, 1, 2, 3, 5, 10, 30, 60, 120, 360, 720};
}

std::string toString(CalcPeriod period) {
  const int32_t count = lookup(kPeriodCounts, period, "toString(CalcPeriod)");
  return isBarPeriod(period) ? trText("CalcPeriod", "%n bar(s)", nullptr, count)
                             : trText("CalcPeriod", "%n day(s)", nullptr, count);
}

bool isBarPeriod(CalcPeriod period) {
  // The lookup is made only for its range check, so an unknown ordinal throws instead of answering
  // false; the comparison relies on the bar periods coming first in the enum.
  lookup(kPeriodCounts, period, "isBarPeriod(CalcPeriod)");
  return period <= CalcPeriod::Bars160;
}

int32_t periodValue(CalcPeriod period) { return lookup(kPeriodCounts, period, "periodValue(CalcPeriod)"); }

int periodGroup(CalcValueType type) {
  // Close has no period; StdDev and CloseMinusAverage take bar periods only; CloseMinusMaximum and
  // CloseMinusMinimum take every period; the reserved kinds take none.
  static constexpr std::array<int, 8> groups = {0, 0, 0, 1, 1, 2, 2, 0};
  return lookup(groups, type, "periodGroup(CalcValueType)");
}

std::string toString(ChartValueType type) {
  static constexpr std::array<const char*, 7> texts = {CANDORA_TR_NOOP("ChartValueType", "Close"),
                                                       CANDORA_TR_NOOP("ChartValueType", "Moving average"),
                                                       CANDORA_TR_NOOP("ChartValueType", "Minimum"),
                                                       CANDORA_TR_NOOP("ChartValueType", "Maximum"),
                                                       CANDORA_TR_NOOP("ChartValueType", "Moving average ±1 SD"),
                                                       CANDORA_TR_NOOP("ChartValueType", "Moving average ±2 SD"),
                                                       CANDORA_TR_NOOP("ChartValueType", "Moving average ±3 SD")};
  return trText("ChartValueType", lookup(texts, type, "toString(ChartValueType)"));
}

bool isTwoLines(ChartValueType type) {
  static constexpr std::array<bool, 7> twoLines = {false, false, false, false, true, true, true};
  return lookup(twoLines, type, "isTwoLines(ChartValueType)");
}

LineType firstLine(ChartValueType type) {
  // For a band, the first line is its upper band.
  static constexpr std::array<LineType, 7> lines = {LineType::Close,     LineType::MovingAverage, LineType::Minimum,
                                                    LineType::Maximum,   LineType::UpperBand1,    LineType::UpperBand2,
                                                    LineType::UpperBand3};
  return lookup(lines, type, "firstLine(ChartValueType)");
}

LineType secondLine(ChartValueType type) {
  // A kind with one line throws through throwOutside even though its ordinal lies inside the enum.
  if (!isTwoLines(type)) throwOutside("secondLine(ChartValueType)", ordinal(type));
  // Each lower band sits three enumerators after its upper band's chart kind: Band1 (4) gives
  // LowerBand1 (7), and Band3 (6) gives LowerBand3 (9).
  return LineType(ordinal(type) + 3);
}

int periodGroup(ChartValueType type) {
  // Uses the same numbering as periodGroup(CalcValueType): Close none, the moving average and
  // bands bar periods, minimum and maximum all periods.
  static constexpr std::array<int, 7> groups = {0, 1, 2, 2, 1, 1, 1};
  return lookup(groups, type, "periodGroup(ChartValueType)");
}

Rgb toRgb(ChartColor color) {
  static constexpr std::array<Rgb, 15> colors = {Rgb(0x00FFFF), Rgb(0x0000FF), Rgb(0xFFFBF0), Rgb(0xFF00FF),
                                                 Rgb(0x008000), Rgb(0x00FF00), Rgb(0x800000), Rgb(0xC0DCC0),
                                                 Rgb(0x000080), Rgb(0x808000), Rgb(0x800080), Rgb(0xFF0000),
                                                 Rgb(0xA6CAF0), Rgb(0x008080), Rgb(0xFFFF00)};
  return lookup(colors, color, "toRgb(ChartColor)");
}

// --- the score board's time steps ------------------------------------------------------------
namespace {
// Indexed by ScoreTimeScale ordinal, so the order must follow that enum.
constexpr std::array<TimeStep, 6> kScoreTimeSteps = {TimeStep::M1, TimeStep::M5, TimeStep::M30,
                                                     TimeStep::H1, TimeStep::H6, TimeStep::D1};
}

TimeStep toTimeStep(ScoreTimeScale scale) {
  return ordinal(scale) < kScoreTimeSteps.size() ? kScoreTimeSteps[ordinal(scale)] : TimeStep::M1;
}

std::optional<ScoreTimeScale> scoreTimeScaleOf(TimeStep step) {
  // A linear search over the six entries; steps the board lacks, such as M2, give nullopt.
  for (std::size_t i = 0; i < kScoreTimeSteps.size(); ++i)
    if (kScoreTimeSteps[i] == step) return ScoreTimeScale(i);
  return std::nullopt;
}

// --- bar grid and sessions --------------------------------------------------------------------
int64_t timeToBarIndex(int32_t time, TimeStep step, int32_t originTime) {
  const int64_t minutes = minutesOf(step);
  // time − originTime is taken in 64 bits so it cannot overflow; the division truncates toward
  // zero.
  return minutes == 0 ? 0 : (static_cast<int64_t>(time) - originTime) / minutes;
}

int64_t barIndexToTime(int64_t index, TimeStep step, int32_t originTime) {
  // The product is kept in 64 bits and never narrowed.
  return originTime + index * minutesOf(step);
}

int32_t floorToTimeStep(int32_t time, TimeStep step) {
  const int32_t minutes = minutesOf(step);
  if (minutes == 0) return time;
  // Times before the anchor floor onto the same grid rather than toward it.
  int64_t offset = (static_cast<int64_t>(time) - kGridOrigin) % minutes;
  // With M5 and time = kGridOrigin − 3, % gives −3 and this makes it 2, so the result is
  // kGridOrigin − 5.
  if (offset < 0) offset += minutes;
  // Below the earliest grid slot a MinuteTime can carry, the time is its own slot.
  return time - offset < INT32_MIN ? time : static_cast<int32_t>(time - offset);
}

// Session 7 is in group (7 − 1) / 5 = 1; sessions 0 and 21 fall back to 0.
int sessionNoToGroup(int sessionNo) { return sessionNo >= 1 && sessionNo <= kSessionCount ? (sessionNo - 1) / 5 : 0; }

int sessionNoToBarsAfter(int sessionNo) {
  // One more than the group, times ten: session 7 gives 20 and session 20 gives 40; out-of-range
  // sessions give 0.
  return sessionNo >= 1 && sessionNo <= kSessionCount ? ((sessionNo - 1) / 5 + 1) * 10 : 0;
}

std::string removeTrailingComma(const std::string& text) {
  // Only one trailing comma goes: "a,," becomes "a,".
  if (!text.empty() && text.back() == ',') return text.substr(0, text.size() - 1);
  return text;
}

}  // namespace candora
