// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordChecks.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace candora::testing {

namespace {

// Decodes UTF-8 by its lead byte. Below 0x80 is one byte, 110xxxxx two, 1110xxxx three, anything
// else four. The lead's low bits are then joined with six bits from each following byte. For
// example E2 80 A6 gives 0x2026. There is no validation: a stray continuation byte is read as a
// four-byte lead.
std::vector<char32_t> codePoints(const std::string& text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
    char32_t point = length == 1 ? c : length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
    // The bound stops a sequence cut off at the end from reading past the string. The point is
    // then built from the bytes that are present.
    for (int k = 1; k < length && i + std::size_t(k) < text.size(); ++k)
      point = (point << 6) | (static_cast<unsigned char>(text[i + std::size_t(k)]) & 0x3F);
    points.push_back(point);
    i += std::size_t(length);
  }
  return points;
}

// Without surrounding blanks, quotes and a trailing "…".
std::string trimmed(std::string text) {
  const std::string ellipsis = "…";
  // If the text is all blanks, find_first_not_of gives npos. The min turns that into erasing the
  // whole string.
  text.erase(0, std::min(text.find_first_not_of(" \t\""), text.size()));
  // Strips blanks, quotes and an ellipsis from the end in turn, until none is left, so both "word…
  // " and "word…\"" reduce to "word".
  for (;;) {
    if (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '"')) text.pop_back();
    else if (text.ends_with(ellipsis)) text.erase(text.size() - ellipsis.size());
    else return text;
  }
}

// "a / b, c" as its terms.
std::vector<std::string> termsOf(const std::string& cell) {
  std::vector<std::string> terms;
  std::string current;
  // Turns " / " and ", " into newlines so getline splits them. "a / b, c" gives three terms, and
  // empty ones are dropped.
  std::istringstream in(std::regex_replace(cell, std::regex(" / |, "), "\n"));
  while (std::getline(in, current))
    if (const std::string term = trimmed(current); !term.empty()) terms.push_back(term);
  return terms;
}

std::vector<std::string> cellsOf(const std::string& row) {
  std::vector<std::string> cells;
  std::string cell;
  // Skips the row's leading '|'. The trailing '|' ends the last cell without adding an empty one.
  std::istringstream in(row.substr(1));
  while (std::getline(in, cell, '|')) cells.push_back(trimmed(cell));
  return cells;
}

std::string lower(std::string text) {
  // The cast to unsigned char keeps UTF-8 bytes valid for tolower.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

}  // namespace

bool hasJapanese(const std::string& text) {
  for (const char32_t c : codePoints(text)) {
    // Matches the Unicode blocks for CJK punctuation, hiragana and katakana, CJK extension A,
    // unified ideographs, and half- and full-width forms. So "33％" counts, because ％ is U+FF05.
    if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
        (c >= 0xFF00 && c <= 0xFFEF))
      return true;
  }
  return false;
}

// Reads Markdown tables. A line not starting with '|' ends a table. A header, separator or short
// row starts one and is skipped. Only rows after it are read, with column 1 as English and column
// 2 as Japanese. An English term is kept unless the Japanese column repeats it unchanged or it
// holds Japanese itself.
std::vector<std::string> glossaryEnglishWords() {
  std::ifstream in(CANDORA_SOURCE_DIR "/translations/GLOSSARY.md");
  // Throws rather than return an empty list, which would pass every check.
  if (!in) throw std::runtime_error("cannot read the glossary");
  std::vector<std::string> words;
  std::string line;
  bool inTable = false;
  while (std::getline(in, line)) {
    if (!line.starts_with("|")) {
      inTable = false;
      continue;
    }
    const std::vector<std::string> cells = cellsOf(line);
    if (cells.size() < 3 || cells[0] == "concept" || cells[0].starts_with("---")) {
      inTable = true;
      continue;
    }
    if (!inTable) continue;
    const std::vector<std::string> english = termsOf(cells[1]), japanese = termsOf(cells[2]);
    for (const std::string& term : english)
      if (std::find(japanese.begin(), japanese.end(), term) == japanese.end() && !hasJapanese(term))
        words.push_back(term);
  }
  return words;
}

// Kept captions are removed case-sensitively at word boundaries, so "Rating" goes but "rating"
// stays, and "Bar" does not match "bars". What remains is lowercased and searched for each
// glossary word. The word must have a non-letter or a string end on both sides, so a digit next to
// a word, as in "1 hour", still counts.
std::vector<std::string> englishGlossaryWordsIn(const std::string& text, const std::vector<std::string>& words) {
  // The first edition's Latin captions, as they are written (so "rating" in a sentence still counts).
  static const char* const kept[] = {"Test Result", "Total Result", "Max Profit", "Time Scale", "Score Board", "Rating",
                                     "Pair",        "Bar",          "Edge",       "Session",    "LONG",        "SHORT",
                                     "STAY",        "NEXT",         "Long",       "Short",      "Stay",        "Add",
                                     "Clear",       "Delete",       "Web",        "Candora"};
  std::string rest = text;
  for (const char* caption : kept)
    rest = std::regex_replace(rest, std::regex(std::string("\\b") + caption + "\\b"), " ");
  const std::string haystack = lower(rest);
  std::vector<std::string> found;
  for (const std::string& word : words) {
    const std::regex whole(
        "(^|[^a-z])" + std::regex_replace(lower(word), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") + "($|[^a-z])");
    if (std::regex_search(haystack, whole)) found.push_back(word);
  }
  return found;
}

}  // namespace candora::testing
