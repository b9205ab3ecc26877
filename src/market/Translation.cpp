// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translation.h"

#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "TextParsing.h"

namespace candora {

namespace {

TranslateFunction& installed() {
  static TranslateFunction function;
  return function;
}

// Readers name the file and line of every line they read before they know whether it is good, so
// the same few texts are asked for hundreds of thousands of times; the answers are kept until
// another function is set. Plurals are not kept: their count is part of the answer.
struct Answers {
  std::mutex mutex;
  std::unordered_map<std::string, std::string> texts;
};

Answers& answers() {
  static Answers kept;
  return kept;
}

// The whole key, never the pointers: a text need not be a literal.
std::string keyOf(const char* context, const char* source, const char* disambiguation) {
  std::string key(context);
  key += '\x1f';
  key += source;
  if (disambiguation) {
    key += '\x1f';
    key += disambiguation;
  }
  return key;
}

// More distinct texts than the program has would mean texts made at run time; they are not kept.
constexpr std::size_t kMostKeptAnswers = 4096;

}  // namespace

TranslateFunction setTranslateFunction(TranslateFunction function) {
  const std::lock_guard lock(answers().mutex);
  answers().texts.clear();
  return std::exchange(installed(), std::move(function));
}

std::string trText(const char* context, const char* source, const char* disambiguation, int n) {
  if (installed() && n >= 0) return installed()(context, source, disambiguation, n);
  if (installed()) {
    const std::string key = keyOf(context, source, disambiguation);
    Answers& kept = answers();
    const std::lock_guard lock(kept.mutex);
    if (const auto found = kept.texts.find(key); found != kept.texts.end()) return found->second;
    std::string text = installed()(context, source, disambiguation, n);
    if (kept.texts.size() < kMostKeptAnswers) kept.texts.emplace(key, text);
    return text;
  }
  std::string text(source);
  if (n >= 0) {
    replaceAll(text, "%n", std::to_string(n));
    // The English source marks its plural endings as Qt's English translations do.
    replaceAll(text, "(s)", n == 1 ? "" : "s");
    replaceAll(text, "(es)", n == 1 ? "" : "es");
  }
  return text;
}

std::string withArguments(std::string text, std::initializer_list<std::string> arguments) {
  // One pass from left to right: a marker inside an argument already put in is left as it is, and
  // %12 is the twelfth argument only when there are twelve.
  std::vector<std::string> values(arguments);
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      std::size_t number = std::size_t(text[i + 1] - '0');
      std::size_t digits = 1;
      if (i + 2 < text.size() && text[i + 2] >= '0' && text[i + 2] <= '9' &&
          number * 10 + std::size_t(text[i + 2] - '0') <= values.size()) {
        number = number * 10 + std::size_t(text[i + 2] - '0');
        digits = 2;
      }
      if (number <= values.size()) {
        result += values[number - 1];
        i += digits;
        continue;
      }
    }
    result += text[i];
  }
  return result;
}

}  // namespace candora
