// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vocabulary every part of the program trades in: bar time steps and their units, the user's
// answer, indicator periods and value kinds, extra line kinds and colours, the score time steps,
// the bar grid and the grouping of a test's sessions.
//
// Each kind is an enum class of one byte. The files keep a value as its ordinal in decimal and read
// it back without a range check, so a value outside the enumerators can exist in memory; the
// functions that look something up for it throw IndexError naming the function, and the readers
// refuse such values where they can.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "Rgb.h"

namespace candora {

template <class E>
concept VocabularyKind = std::is_enum_v<E> && std::same_as<std::underlying_type_t<E>, uint8_t>;

template <VocabularyKind E>
constexpr uint8_t ordinal(E value) {
  return static_cast<uint8_t>(value);
}

// The value of an ordinal as the files store it: only its low byte counts, and no range check.
template <VocabularyKind E>
constexpr E fromOrdinal(int64_t ordinal) {
  return static_cast<E>(static_cast<uint8_t>(ordinal & 0xff));
}

// The ordinal in decimal, as the files write it.
template <VocabularyKind E>
std::string ordinalText(E value) {
  return std::to_string(ordinal(value));
}

// Integer conversion of an ordinal's stored text; its low byte is the ordinal. Throws ConvertError
// naming the type.
uint8_t ordinalFromString(const std::string& text, const char* typeName);

template <VocabularyKind E>
E fromOrdinalText(const std::string& text, const char* typeName) {
  return static_cast<E>(ordinalFromString(text, typeName));
}

// --- time steps ---------------------------------------------------------------------------------

enum class TimeUnit : uint8_t { Minute, Hour, Day };
constexpr int kTimeUnitCount = 3;

// The unit words of the price files' span texts, untranslated as the file names are.
std::string toString(TimeUnit unit);    // "分", "時", "日"
std::string spanText(TimeUnit unit);    // "分", "時間", "日"
int32_t minutesPerUnit(TimeUnit unit);  // 1, 60, 1440

// The length of one bar, named by unit and count: M30 is thirty minutes, D7 a week.
enum class TimeStep : uint8_t { M1, M2, M5, M10, M30, H1, H2, H6, H12, D1, D2, D7, D15, D30 };
constexpr int kTimeStepCount = 14;

TimeUnit timeUnitOf(TimeStep step);
int32_t timeValueOf(TimeStep step);  // the count of units: 30 for M30
int32_t minutesOf(TimeStep step);    // minutes per bar
// The bar length as the user reads it, in the user's language: "1 hour" (Japanese 1時間足).
std::string toCandleString(TimeStep step);
// The span text "1時間" that names price files: the same in every language, never translated.
std::string toString(TimeStep step);

// --- the answer ---------------------------------------------------------------------------------

enum class Position : uint8_t { Long, Short, Stay, Undefined };
constexpr int kPositionCount = 4;

// The same in every language, as the result card shows it.
std::string toString(Position position);  // "Long", "Short", "Stay", "Undefined"; "" outside

// --- indicators and extra lines -----------------------------------------------------------------

// The period an indicator is computed over: six counted in bars, ten in days.
enum class CalcPeriod : uint8_t {
  Bars5,
  Bars10,
  Bars20,
  Bars40,
  Bars80,
  Bars160,
  Days1,
  Days2,
  Days3,
  Days5,
  Days10,
  Days30,
  Days60,
  Days120,
  Days360,
  Days720,
};
constexpr int kCalcPeriodCount = 16;

// In the user's language: "5 bars" … "720 days" (Japanese "5 Bar" … "720 日").
std::string toString(CalcPeriod period);
bool isBarPeriod(CalcPeriod period);
int32_t periodValue(CalcPeriod period);  // the count: bars or days

// The quantity one indicator value file holds. The reserved kinds have files of no quantity the
// program reads.
enum class CalcValueType : uint8_t {
  Close,
  Reserved1,
  Reserved2,
  StdDev,
  CloseMinusAverage,
  CloseMinusMaximum,
  CloseMinusMinimum,
  Reserved7,
};
constexpr int kCalcValueTypeCount = 8;

// The periods a kind has: 0 none, 1 bar periods, 2 all periods.
int periodGroup(CalcValueType type);

// One drawable line; the bands are the moving average plus or minus 1 to 3 standard deviations.
enum class LineType : uint8_t {
  Close,
  MovingAverage,
  Minimum,
  Maximum,
  UpperBand1,
  UpperBand2,
  UpperBand3,
  LowerBand1,
  LowerBand2,
  LowerBand3,
};
constexpr int kLineTypeCount = 10;

// The kinds of extra line chart the user can lay over the candles; the bands draw two lines.
enum class ChartValueType : uint8_t { Close, MovingAverage, Minimum, Maximum, Band1, Band2, Band3 };
constexpr int kChartValueTypeCount = 7;

// In the user's language: "Close", "Moving average ±1 SD", … (Japanese 終値, 移動平均±1SD, …).
std::string toString(ChartValueType type);
bool isTwoLines(ChartValueType type);
LineType firstLine(ChartValueType type);
LineType secondLine(ChartValueType type);  // the bands only; throws for the others
int periodGroup(ChartValueType type);

enum class ChartColor : uint8_t {
  Aqua,
  Blue,
  Cream,
  Fuchsia,
  Green,
  Lime,
  Maroon,
  MoneyGreen,
  Navy,
  Olive,
  Purple,
  Red,
  SkyBlue,
  Teal,
  Yellow,
};
constexpr int kChartColorCount = 15;

Rgb toRgb(ChartColor color);

// --- the score board's time steps ---------------------------------------------------------------

// The six time steps the score board keeps figures for.
enum class ScoreTimeScale : uint8_t { M1, M5, M30, H1, H6, D1 };
constexpr int kScoreTimeScaleCount = 6;

// The step of a score time scale; M1 outside the six.
TimeStep toTimeStep(ScoreTimeScale scale);
// The score time scale of a step; nothing for the steps the score board does not keep.
std::optional<ScoreTimeScale> scoreTimeScaleOf(TimeStep step);

// --- bar grid: every bar starts on a grid of its step anchored at 2007-01-01 00:00 ------------
constexpr int32_t kGridOrigin = 3682080;  // MinuteTime of 2007-01-01 00:00

// Counted wide: the distance between two serials does not fit their own type.
int64_t timeToBarIndex(int32_t time, TimeStep step, int32_t originTime);
int64_t barIndexToTime(int64_t index, TimeStep step, int32_t originTime);
int32_t floorToTimeStep(int32_t time, TimeStep step);

// --- sessions of a test, numbered 1 to 20 -----------------------------------------------------
constexpr int kSessionCount = 20;
int sessionNoToGroup(int sessionNo);      // 0..3 by groups of five
int sessionNoToBarsAfter(int sessionNo);  // 10, 20, 30, 40

std::string removeTrailingComma(const std::string& text);

}  // namespace candora
