// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvColumns.h"

#include <string>
#include <vector>

#include "TextParsing.h"

namespace candora::data {

namespace {

// The header names this reader knows.
struct ColumnName {
  // KindCount is the number of kinds and sizes the `found` array in columnsFromHeader.
  enum Kind { Date, Time, DateTime, Open, High, Low, Close, KindCount };
};

// Names are normalised before matching: <, >, quotes, blanks, underscores, tabs and CR are dropped
// and ASCII letters lowered. So "<DTYYYYMMDD>" becomes "dtyyyymmdd" and "GMT Time" becomes
// "gmttime".
std::optional<ColumnName::Kind> columnKind(std::string_view header) {
  std::string name;
  for (const char c : header) {
    if (c == '<' || c == '>' || c == '"' || c == '\'' || c == ' ' || c == '_' || c == '\t' || c == '\r') continue;
    name += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  struct Known {
    const char* name;
    ColumnName::Kind kind;
  };
  // Matching is exact after normalising, so "Open Price" ("openprice") is no known name, while the
  // single letters o, h, l and c are.
  static constexpr Known known[] = {
      {"date", ColumnName::Date},         {"day", ColumnName::Date},
      {"dtyyyymmdd", ColumnName::Date},   {"time", ColumnName::Time},
      {"datetime", ColumnName::DateTime}, {"timestamp", ColumnName::DateTime},
      {"gmttime", ColumnName::DateTime},  {"utctime", ColumnName::DateTime},
      {"open", ColumnName::Open},         {"o", ColumnName::Open},
      {"high", ColumnName::High},         {"h", ColumnName::High},
      {"low", ColumnName::Low},           {"l", ColumnName::Low},
      {"close", ColumnName::Close},       {"c", ColumnName::Close},
  };
  for (const Known& k : known)
    if (name == k.name) return k.kind;
  return std::nullopt;
}

}  // namespace

// A semicolon wins even where commas are present, so a line using semicolons with decimal commas
// splits at the semicolons. A line with neither becomes one field unless it has tabs.
char csvSeparatorOf(std::string_view line) {
  if (line.find(';') != std::string_view::npos) return ';';
  if (line.find(',') != std::string_view::npos) return ',';
  return '\t';
}

std::optional<CsvColumns> columnsFromHeader(std::string_view line) {
  line = trimmed(line);
  if (line.empty()) return std::nullopt;
  CsvColumns columns;
  columns.separator = csvSeparatorOf(line);
  const std::vector<std::string_view> names = splitAt(line, columns.separator);
  columns.count = names.size();
  std::optional<std::size_t> found[ColumnName::KindCount];
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::optional<ColumnName::Kind> kind = columnKind(names[i]);
    // The first column with a given kind wins; a later column of the same kind is ignored.
    if (kind && !found[*kind]) found[*kind] = i;
  }
  // A header without all four prices is not taken as a header; the caller then reads the line as
  // data or as an unnamed header.
  for (const auto price : {ColumnName::Open, ColumnName::High, ColumnName::Low, ColumnName::Close})
    if (!found[price]) return std::nullopt;
  // Beside a date column, a time column is preferred for the time, and a datetime column serves
  // otherwise; parseBarLine reads a datetime value there on its own. Without a date column, the
  // datetime column, or failing that the time column, is the field that holds both.
  if (found[ColumnName::Date]) {
    columns.date = *found[ColumnName::Date];
    columns.time = found[ColumnName::Time] ? found[ColumnName::Time] : found[ColumnName::DateTime];
  } else if (found[ColumnName::DateTime] || found[ColumnName::Time]) {
    columns.date = found[ColumnName::DateTime] ? *found[ColumnName::DateTime] : *found[ColumnName::Time];
  } else {
    // No column names a time, so the line is not a usable header.
    return std::nullopt;
  }
  columns.open = *found[ColumnName::Open];
  columns.high = *found[ColumnName::High];
  columns.low = *found[ColumnName::Low];
  columns.close = *found[ColumnName::Close];
  return columns;
}

}  // namespace candora::data
