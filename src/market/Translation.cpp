#include "Translation.h"

#include <utility>
#include <vector>

namespace candora {

namespace {

TranslateFunction& installed() {
  static TranslateFunction function;
  return function;
}

void replaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

TranslateFunction setTranslateFunction(TranslateFunction function) {
  return std::exchange(installed(), std::move(function));
}

std::string trText(const char* context, const char* source, const char* disambiguation, int n) {
  if (installed()) return installed()(context, source, disambiguation, n);
  std::string text(source);
  if (n >= 0) replaceAll(text, "%n", std::to_string(n));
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
