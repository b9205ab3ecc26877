#pragma once
// Small text helpers shared by the text-file readers: comma-text fields, trimming, strict number
// conversion, whole files as lines and "file line n" for messages.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>
#include "Errors.h"

namespace candora {

// Splits a line the way the comma-text files are written: commas and blanks separate fields,
// double quotes group a field that holds either (a doubled quote inside stands for one quote).
std::vector<std::string> splitCommaText(const std::string& line);

// Removes leading and trailing blanks and control characters.
std::string trimText(const std::string& text);

// Strict decimal integer conversion: optional sign, digits, nothing else. Throws ConvertError
// whose message is `where` followed by a description of the problem.
int strToInt(const std::string& text, const std::string& where = {});
long long strToInt64(const std::string& text, const std::string& where = {});
// Strict decimal number conversion with "." as the decimal separator.
double strToFloat(const std::string& text, const std::string& where = {});

// Reads a whole text file as lines (LF or CR LF). Throws FileError naming the file.
std::vector<std::string> readTextLines(const std::string& fileName);

// A field as a message quotes it: in single quotes, and when longer than kQuotedFieldLength bytes
// only its start (cut between characters) and "…", so one damaged field of millions of characters
// gives a message a box can show.
constexpr std::size_t kQuotedFieldLength = 40;
std::string quoteField(std::string_view text);

// "file.txt line 12" for messages.
std::string fileLine(const std::string& fileName, std::size_t lineNo);

}  // namespace candora
