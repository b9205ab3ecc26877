// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreJson.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "EdgeTexts.h"

namespace candora {

namespace {

// Writes one JSON text. Small objects and arrays can be kept on one line so that a table of cells
// or sessions reads as a table.
class JsonWriter {
public:
  // A negative indent counts as 0, which writes everything on one line with no spaces.
  explicit JsonWriter(int indent) : indent_(indent < 0 ? 0 : indent) {}

  // A container opened inside a one-line container is one-line too, whatever is passed here.
  void beginObject(bool oneLine = false) { open('{', oneLine); }
  void endObject() { close('}'); }
  void beginArray(bool oneLine = false) { open('[', oneLine); }
  void endArray() { close(']'); }

  // afterKey_ makes the next value or container follow the colon directly, with no comma or line
  // break; each key must be followed by exactly one value.
  void key(std::string_view name) {
    separate();
    writeString(name);
    out_ += indent_ > 0 ? ": " : ":";
    afterKey_ = true;
  }

  void value(int64_t number) {
    separate();
    out_ += std::to_string(number);
  }

  // Without this overload an int32_t argument would be ambiguous among the int64_t, float, double
  // and bool overloads; the casts in the callers pick it.
  void value(int32_t number) { value(static_cast<int64_t>(number)); }

  // JSON has no NaN or infinity, so those become null; to_chars with no format gives the shortest
  // text that reads back as the same float.
  void value(float number) {
    separate();
    if (!std::isfinite(number)) {
      out_ += "null";
      return;
    }
    if (number == 0.0f) number = 0.0f;  // no "-0"
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    out_.append(buffer, result.ptr);
  }

  void value(double number) {
    separate();
    if (!std::isfinite(number)) {
      out_ += "null";
      return;
    }
    // Folds -0.0 into 0.0, as for float.
    if (number == 0.0) number = 0.0;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    out_.append(buffer, result.ptr);
  }

  void null() {
    separate();
    out_ += "null";
  }

  void value(bool flag) {
    separate();
    out_ += flag ? "true" : "false";
  }

  void value(std::string_view text) {
    separate();
    writeString(text);
  }

  // T is taken from the caller's argument, so the value overload for that exact type is used.
  template <class T>
  void field(std::string_view name, T v) {
    key(name);
    value(v);
  }

  // Ends the text with a line break; out_ is moved from, so the writer holds no text afterwards.
  std::string take() {
    out_ += '\n';
    return std::move(out_);
  }

private:
  // empty says whether anything has been written at this level yet, which decides the comma before
  // the next item and the line break before the closing bracket.
  struct Level {
    bool empty = true;
    bool oneLine = false;
  };

  // A container is a value too, so it gets the separator of its place first.
  void open(char bracket, bool oneLine) {
    separate();
    out_ += bracket;
    const bool insideOneLine = !levels_.empty() && levels_.back().oneLine;
    levels_.push_back({true, oneLine || insideOneLine});
  }

  // Each close must match an earlier open. The level is popped before the line break, so the
  // bracket lines up with its parent's items; an empty container closes right after opening, as []
  // or {}.
  void close(char bracket) {
    const Level level = levels_.back();
    levels_.pop_back();
    if (!level.empty && !level.oneLine) newline();
    out_ += bracket;
  }

  // Puts the comma and line break that come before the next member or element.
  void separate() {
    if (afterKey_) {
      afterKey_ = false;
      return;
    }
    // The top-level value has no separator.
    if (levels_.empty()) return;
    Level& level = levels_.back();
    if (!level.empty) out_ += ',';
    if (level.oneLine) {
      // In a one-line container a space follows the comma only when indenting.
      if (!level.empty && indent_ > 0) out_ += ' ';
    } else {
      newline();
    }
    level.empty = false;
  }

  // Indents by depth times indent; with indent 0 nothing is written.
  void newline() {
    if (indent_ == 0) return;
    out_ += '\n';
    out_.append(levels_.size() * static_cast<std::size_t>(indent_), ' ');
  }

  void writeString(std::string_view text) {
    out_ += '"';
    for (const char c : text) {
      switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out_ += escaped;
          } else {
            out_ += c;
          }
      }
    }
    out_ += '"';
  }

  std::string out_;
  int indent_;
  std::vector<Level> levels_;
  bool afterKey_ = false;
};

// Written as one line, so the array reads as a single row.
template <std::size_t N>
void writeFloats(JsonWriter& json, std::string_view name, const std::array<float, N>& values) {
  json.key(name);
  json.beginArray(true);
  for (const float v : values) json.value(v);
  json.endArray();
}

void writeCell(JsonWriter& json, const ScoreCell& cell) {
  json.beginObject(true);
  json.field("testCount", cell.testCount);
  json.field("maxGrossTotal", cell.maxGrossTotal);
  json.field("maxEvaluation", cell.maxEvaluation);
  json.field("sumGrossTotal", cell.sumGrossTotal);
  json.field("sumEvaluation", cell.sumEvaluation);
  json.field("averageEvaluation", cell.averageEvaluation());
  json.endObject();
}

// Each cell goes on its own line inside a multi-line array, so the cells line up as a table.
void writeRow(JsonWriter& json, const ScoreRow& row) {
  json.beginObject();
  json.key("timeScaleCells");
  json.beginArray();
  for (const ScoreCell& cell : row.timeScaleCells) writeCell(json, cell);
  json.endArray();
  json.key("total");
  writeCell(json, row.total);
  json.endObject();
}

// Local date and time fields only, with no zone suffix, for example 2024-03-05T09:30:00.
std::string isoDateTime(DateTime value) {
  const DateParts p = decodeDateTime(value);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute, p.second);
  return text;
}

// Pair, step and position go out as ordinals, not names; the profits are computed from the
// conversion table.
void writeSession(JsonWriter& json, const SessionRecord& s, const ConversionTable& table) {
  json.beginObject(true);
  json.field("sessionNo", s.sessionNo);
  json.field("pair", static_cast<int32_t>(ordinal(s.pair)));
  json.field("timeStep", static_cast<int32_t>(ordinal(s.timeStep)));
  json.field("chartStartTime", s.chartStartTime.serial());
  json.field("entryTime", s.entryTime.serial());
  json.field("exitTime", s.exitTime.serial());
  json.field("entryRate", s.entryRate);
  json.field("exitRate", s.exitRate);
  json.field("position", static_cast<int32_t>(ordinal(s.position)));
  json.field("answerMillis", s.answerMillis);
  json.field("grossProfit", s.grossProfit(table));
  json.field("netProfit", s.netProfit(table));
  json.endObject();
}

void writeTest(JsonWriter& json, const PracticeTest& stored, const ConversionTable& table) {
  // calculate needs a test it can change, and the stored one is const.
  PracticeTest t = stored;
  t.calculate(table);
  json.beginObject();
  json.field("testDateTime", std::string_view(isoDateTime(t.testDateTime)));
  json.field("pair", static_cast<int32_t>(ordinal(t.pair)));
  json.field("timeStep", static_cast<int32_t>(ordinal(t.timeStep)));
  json.field("answeredCount", t.answeredCount());
  json.field("isComplete", t.isComplete());
  json.field("grossTotal", t.gross.total);
  json.field("grossAbsTotal", t.gross.absTotal);
  json.field("grossWinSum", t.gross.winSum);
  json.field("grossLossSum", t.gross.lossSum);
  json.field("grossWinCount", t.gross.winCount);
  json.field("grossLossCount", t.gross.lossCount);
  json.field("grossEvenCount", t.gross.evenCount);
  json.field("grossWinRate", t.gross.winRate);
  json.field("grossAverage", t.gross.average);
  json.field("grossProfitFactor", t.gross.profitFactor);
  json.field("isGrossPlus", t.gross.isPlus);
  json.field("isGrossMinus", t.gross.isMinus);
  json.field("isGrossEven", t.gross.isEven);
  json.field("netTotal", t.net.total);
  json.field("netWinSum", t.net.winSum);
  json.field("netLossSum", t.net.lossSum);
  json.field("netWinCount", t.net.winCount);
  json.field("netLossCount", t.net.lossCount);
  json.field("netEvenCount", t.net.evenCount);
  json.field("netWinRate", t.net.winRate);
  json.field("netAverage", t.net.average);
  json.field("netProfitFactor", t.net.profitFactor);
  json.field("isNetPlus", t.net.isPlus);
  json.field("isNetMinus", t.net.isMinus);
  json.field("isNetEven", t.net.isEven);
  json.field("evaluation", t.evaluation);
  writeFloats(json, "barsAfterEvaluation", t.barsAfterEvaluation);
  json.key("sessions");
  json.beginArray();
  for (const SessionRecord& s : t.sessions) writeSession(json, s, table);
  json.endArray();
  json.endObject();
}

// Rates and their interval are null where there is no call to judge.
void writeCallRate(JsonWriter& json, const CallRate& calls) {
  json.beginObject(true);
  json.field("winCount", calls.winCount);
  json.field("lossCount", calls.lossCount);
  json.field("evenCount", calls.evenCount);
  json.field("stayCount", calls.stayCount);
  json.field("callCount", calls.callCount());
  // The four figures are listed together so that, without a rate, each key is still written, as
  // null, and the object keeps the same keys.
  const std::pair<const char*, double> figures[] = {{"rate", calls.rate()},
                                                    {"wilsonLow", calls.wilsonLow()},
                                                    {"wilsonHigh", calls.wilsonHigh()},
                                                    {"coinFlipProbability", calls.coinFlipProbability()}};
  for (const auto& [name, figure] : figures) {
    json.key(name);
    if (calls.hasRate()) json.value(figure);
    else json.null();
  }
  json.endObject();
}

void writeEdge(JsonWriter& json, const EdgeStatistics& edge) {
  json.beginObject();
  json.field("testCount", edge.testCount);
  json.field("questionCount", edge.questionCount);
  json.key("calls");
  writeCallRate(json, edge.calls);
  json.field("verdict", std::string_view(edgeVerdictKey(edge.verdict)));
  json.field("verdictText", std::string_view(edgeVerdictText(edge)));
  json.key("callsNeeded");
  // An empty callsNeeded is written as null.
  if (edge.callsNeeded) json.value(*edge.callsNeeded);
  else json.null();

  json.key("baselines");
  json.beginArray();
  for (const BaselineRow& row : edge.baselines) {
    json.beginObject(true);
    json.field("strategy", std::string_view(edgeStrategyKey(row.strategy)));
    json.field("caption", std::string_view(edgeStrategyCaption(row.strategy)));
    json.field("questionCount", row.questionCount);
    json.field("skippedCount", row.skippedCount);
    json.field("netTotal", row.netTotal);
    json.key("calls");
    writeCallRate(json, row.calls);
    json.endObject();
  }
  json.endArray();

  json.key("speedThirds");
  json.beginArray();
  for (const SpeedThird& third : edge.speedThirds) {
    json.beginObject(true);
    json.field("fastestSeconds", third.fastestSeconds);
    json.field("slowestSeconds", third.slowestSeconds);
    json.key("calls");
    writeCallRate(json, third.calls);
    json.endObject();
  }
  json.endArray();

  json.key("progress");
  json.beginArray();
  for (const ProgressPoint& point : edge.progress) {
    json.beginObject(true);
    json.field("historyIndex", point.historyIndex);
    json.field("testDateTime", std::string_view(isoDateTime(point.testDateTime)));
    json.field("evaluation", point.evaluation);
    json.field("movingAverage", point.movingAverage);
    json.field("averagedCount", point.averagedCount);
    json.endObject();
  }
  json.endArray();
  json.endObject();
}

}  // namespace

// The top-level keys come in this order; edge and tests are left out entirely when their options
// are off.
std::string scoreHistoryToJson(const ScoreHistory& h, const ScoreJsonOptions& options) {
  JsonWriter json(options.indent);
  json.beginObject();
  json.field("testCount", h.testCount);
  json.field("answeredCount", h.answeredCount);
  json.field("grossTotal", h.gross.total);
  json.field("grossWinSum", h.gross.winSum);
  json.field("grossLossSum", h.gross.lossSum);
  json.field("grossWinCount", h.gross.winCount);
  json.field("grossLossCount", h.gross.lossCount);
  json.field("grossEvenCount", h.gross.evenCount);
  json.field("grossWinRate", h.gross.winRate);
  json.field("grossAverageWin", h.gross.averageWin);
  json.field("grossAverageLoss", h.gross.averageLoss);
  json.field("grossProfitFactor", h.gross.profitFactor);
  json.field("grossPayoffRatio", h.gross.payoffRatio);
  json.field("netTotal", h.net.total);
  json.field("netWinSum", h.net.winSum);
  json.field("netLossSum", h.net.lossSum);
  json.field("netWinCount", h.net.winCount);
  json.field("netLossCount", h.net.lossCount);
  json.field("netEvenCount", h.net.evenCount);
  json.field("netWinRate", h.net.winRate);
  json.field("netAverageWin", h.net.averageWin);
  json.field("netAverageLoss", h.net.averageLoss);
  json.field("netProfitFactor", h.net.profitFactor);
  json.field("netPayoffRatio", h.net.payoffRatio);
  json.field("evaluation", h.evaluation);
  writeFloats(json, "barsAfterEvaluation", h.barsAfterEvaluation);
  json.key("pairRows");
  json.beginArray();
  for (const ScoreRow& row : h.pairRows) writeRow(json, row);
  json.endArray();
  json.key("allPairsRow");
  writeRow(json, h.allPairsRow);
  if (options.includeEdge) {
    json.key("edge");
    // The edge figures are computed here on each call, reading question bars through
    // options.readCloses.
    writeEdge(json, calculateEdgeStatistics(h.results(), h.conversionTable(), options.readCloses));
  }
  if (options.includeTests) {
    json.key("tests");
    json.beginArray();
    for (const PracticeTest& test : h.results()) writeTest(json, test, h.conversionTable());
    json.endArray();
  }
  json.endObject();
  return json.take();
}

}  // namespace candora
