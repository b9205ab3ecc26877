#pragma once
// The vocabulary every part of the program trades in: bar time steps and their units, the user's
// answer, indicator periods and value kinds, extra line kinds and colours, the score time steps,
// the bar grid and the grouping of a test's sessions. Each type is one byte holding an ordinal;
// mapping an ordinal outside its table reports "Error: Type.operation" and yields 0/false/"".

#include <cstdint>
#include <optional>
#include <string>

#include "Rgb.h"

namespace candora {

// Integer conversion of an ordinal's stored text; its low byte is the ordinal. Throws ConvertError.
uint8_t ordinalFromString(const std::string& text, const char* typeName);

// Common state and text forms of every vocabulary type: just the ordinal.
template <class Derived>
class Ordinal {
public:
  constexpr Ordinal() = default;
  constexpr explicit Ordinal(uint8_t ordinal) : ordinal_(ordinal) {}

  constexpr uint8_t ordinal() const { return ordinal_; }
  constexpr void setOrdinal(uint8_t ordinal) { ordinal_ = ordinal; }
  std::string ordinalString() const { return std::to_string(ordinal_); }

  friend constexpr bool operator==(Ordinal a, Ordinal b) { return a.ordinal_ == b.ordinal_; }

protected:
  void assignOrdinalString(const std::string& text, const char* typeName) {
    ordinal_ = ordinalFromString(text, typeName);
  }

  uint8_t ordinal_ = 0;
};

class TimeUnit : public Ordinal<TimeUnit> {
public:
  using Ordinal::Ordinal;
  static constexpr int kCount = 3;
  std::string toString() const;    // "分", "時", "日"
  std::string spanText() const;    // "分", "時間", "日"
  int32_t minutesPerUnit() const;  // 1, 60, 1440; reports "TimeStep.minute" outside
};

class TimeStep : public Ordinal<TimeStep> {
public:
  using Ordinal::Ordinal;
  static constexpr int kCount = 14;
  void setOrdinalString(const std::string& text) { assignOrdinalString(text, "TimeStep"); }

  TimeUnit timeUnit() const;
  int32_t timeValue() const;
  std::string timeValueString() const;
  int32_t minute() const;              // minutes per bar
  std::string toCandleString() const;  // "1時間足"
  std::string toString() const;        // span text "1時間", part of price file names
};

class Position : public Ordinal<Position> {
public:
  using Ordinal::Ordinal;
  static constexpr int kCount = 4;
  static constexpr uint8_t Long = 0, Short = 1, Stay = 2, Undefined = 3;
  void setOrdinalString(const std::string& text) { assignOrdinalString(text, "Position"); }
  std::string toString() const;  // "Long", "Short", "Stay", "Undefined"; "" (no report) outside
};

class CalcPeriod : public Ordinal<CalcPeriod> {
public:
  using Ordinal::Ordinal;
  static constexpr int kCount = 16;
  std::string toString() const;  // "5 Bar" … "720 日"
  bool isBarPeriod() const;      // ordinals 0 to 5
  int32_t periodValue() const;   // the count: bars or days
};

class CalcValueType : public Ordinal<CalcValueType> {
public:
  using Ordinal::Ordinal;
  static constexpr int kCount = 8;
  static constexpr uint8_t Close = 0, StdDev = 3, CloseMinusAverage = 4, CloseMinusMaximum = 5, CloseMinusMinimum = 6;
  int periodGroup() const;  // 0 none, 1 bar periods, 2 all periods
};

// One drawable line: 0 close, 1 moving average, 2 minimum, 3 maximum, 4–6 MA + 1..3 SD,
// 7–9 MA − 1..3 SD.
class LineType : public Ordinal<LineType> {
public:
  using Ordinal::Ordinal;
  static constexpr int kCount = 10;
};

class ChartValueType : public Ordinal<ChartValueType> {
public:
  using Ordinal::Ordinal;
  static constexpr int kCount = 7;
  std::string toString() const;
  bool isTwoLines() const;
  LineType firstLine() const;
  LineType secondLine() const;  // two-line kinds only; reports for the others
  int periodGroup() const;
};

class ChartColor : public Ordinal<ChartColor> {
public:
  using Ordinal::Ordinal;
  static constexpr int kCount = 15;
  Rgb color() const;
};

class ScoreTimeScale : public Ordinal<ScoreTimeScale> {
public:
  using Ordinal::Ordinal;
  static constexpr int kCount = 6;
  TimeStep toTimeStep() const;
};

// Time step ordinal 0, 2, 4, 5, 7, 9 → score time step ordinal 0..5; nothing for any other step.
std::optional<int32_t> scoreTimeScaleOfTimeStep(int32_t timeStepSerial);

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
