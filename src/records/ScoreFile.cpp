// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>

#include "Errors.h"
#include "RecordFile.h"
#include "TextParsing.h"
#include "Translation.h"

namespace candora {

namespace {

// --- writing ----------------------------------------------------------------------------------
void appendInt(std::string& out, int64_t value) {
  // The 24-byte buffer holds any int64_t in decimal, so to_chars always fits and result.ptr marks
  // the end of the digits. Each value is followed by a comma, and appendLine removes the last one.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
  out += ',';
}

// With "%0*d", the value is zero-padded to the given width. For example, year 7 at width 4 gives
// "0007", and a value wider than the width is written in full.
void appendPadded(std::string& out, int value, int width) {
  char buffer[16];
  const int n = std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  out.append(buffer, static_cast<std::size_t>(n));
}

// Writes two fields, "yyyy/mm/dd," and "hh:mm:ss,", which are the forms that readTriple and
// LineReader::dateTime read back. Only the parts down to the second are written.
void appendDateAndTime(std::string& out, DateTime value) {
  const DateParts p = decodeDateTime(value);
  appendPadded(out, p.year, 4);
  out += '/';
  appendPadded(out, p.month, 2);
  out += '/';
  appendPadded(out, p.day, 2);
  out += ',';
  appendPadded(out, p.hour, 2);
  out += ':';
  appendPadded(out, p.minute, 2);
  out += ':';
  appendPadded(out, p.second, 2);
  out += ',';
}

// Field order is the date, the time, the test's pair and time step, then nine fields per session.
// parseScoreLine reads them back in exactly this order, so a change to one must be made in the
// other.
void appendLine(std::string& out, const PracticeTest& test) {
  appendDateAndTime(out, test.testDateTime);
  appendInt(out, ordinal(test.pair));
  appendInt(out, ordinal(test.timeStep));
  for (const SessionRecord& s : test.sessions) {
    appendInt(out, ordinal(s.pair));
    appendInt(out, ordinal(s.timeStep));
    appendInt(out, s.chartStartTime.serial());
    appendInt(out, s.entryTime.serial());
    appendInt(out, s.exitTime.serial());
    appendInt(out, s.entryRate);
    appendInt(out, s.exitRate);
    appendInt(out, ordinal(s.position));
    appendInt(out, s.answerMillis);
  }
  // The line is never empty here, because appendDateAndTime always writes at least one comma.
  out.pop_back();  // the separator after the last field
}

// --- reading ----------------------------------------------------------------------------------
// The first kScoreFieldCount fields of a line; the rest are never split off.
struct Fields {
  // count is initialised from reader and items, which works only because both are declared before
  // it. read fills at most kScoreFieldCount items and returns how many it found.
  explicit Fields(std::string_view line) : reader(line), count(static_cast<int>(reader.read(items))) {}
  CommaTextFields reader;  // what the items view, when a field had quotes taken out
  std::array<std::string_view, kScoreFieldCount> items;
  int count;
};

// Field names in file order, used by describeField. The test's date and time come from one
// DateTime but are two separate fields.
const std::array<const char*, kScoreTestFieldCount> kTestFieldNames = {
    CANDORA_TR_NOOP("ScoreFile", "date"), CANDORA_TR_NOOP("ScoreFile", "time"), CANDORA_TR_NOOP("ScoreFile", "pair"),
    CANDORA_TR_NOOP("ScoreFile", "time step")};

// Names of one session's nine fields, in the order appendLine writes them and parseScoreLine reads
// them.
const std::array<const char*, kScoreSessionFieldCount> kSessionFieldNames = {
    CANDORA_TR_NOOP("ScoreFile", "pair"),
    CANDORA_TR_NOOP("ScoreFile", "time step"),
    CANDORA_TR_NOOP("ScoreFile", "chart start time"),
    CANDORA_TR_NOOP("ScoreFile", "entry time"),
    CANDORA_TR_NOOP("ScoreFile", "exit time"),
    CANDORA_TR_NOOP("ScoreFile", "entry rate"),
    CANDORA_TR_NOOP("ScoreFile", "exit rate"),
    CANDORA_TR_NOOP("ScoreFile", "position"),
    CANDORA_TR_NOOP("ScoreFile", "answer time")};

// "field 23 (session 3 entry rate)"
std::string describeField(int index) {
  std::string name;
  if (index < kScoreTestFieldCount) {
    name = trText("ScoreFile", kTestFieldNames[static_cast<std::size_t>(index)]);
  } else {
    // Example: for index 27, 27 − 4 = 23, so the session is 23 / 9 + 1 = 3 and the offset is 23 %
    // 9 = 5. The result is "field 28 (session 3 entry rate)".
    const int k = (index - kScoreTestFieldCount) / kScoreSessionFieldCount + 1;
    const int offset = (index - kScoreTestFieldCount) % kScoreSessionFieldCount;
    //: A field of one session of a score line: "session 3 entry rate".
    name =
        withArguments(trText("ScoreFile", "session %1 %2"),
                      {std::to_string(k), trText("ScoreFile", kSessionFieldNames[static_cast<std::size_t>(offset)])});
  }
  // Adding one turns the zero-based index into the field number a user counts from 1.
  return withArguments(trText("ScoreFile", "field %1 (%2)"), {std::to_string(index + 1), name});
}

// Reads "a<sep>b<sep>c" of unsigned decimal numbers.
bool readTriple(std::string_view text, char separator, std::array<int, 3>& parts) {
  for (std::size_t k = 0; k < parts.size(); ++k) {
    // Every part except the last ends at the next separator, and the last part takes the rest of
    // the text. If a separator is missing, the read fails.
    const std::size_t end = k + 1 < parts.size() ? text.find(separator) : text.size();
    if (end == std::string_view::npos) return false;
    const std::string_view part = text.substr(0, end);
    const std::optional<uint64_t> value = parseDigits(part);
    // A part longer than four characters is rejected, so for example "02024" fails.
    if (part.size() > 4 || !value) return false;
    parts[k] = static_cast<int>(*value);
    // For the last part, end equals the size and everything is consumed. For the other parts, the
    // separator is skipped as well.
    text.remove_prefix(end == text.size() ? end : end + 1);
  }
  return true;
}

class LineReader {
public:
  explicit LineReader(std::string_view line) : fields_(line) {
    // Checking the field count once here lets next() index items without a bound check for the
    // fixed number of reads that parseScoreLine makes.
    if (fields_.count < kScoreFieldCount)
      throw ConvertError(withArguments(trText("ScoreFile", "%1 fields, %2 expected"),
                                       {std::to_string(fields_.count), std::to_string(kScoreFieldCount)}));
  }

  DateTime dateTime() {
    std::array<int, 3> date{}, time{};
    // Both fields are taken before either is checked. At that point index_ − 2 and index_ − 1 name
    // the date field and the time field.
    const std::string_view dateText = next(), timeText = next();
    if (!readTriple(dateText, '/', date) || !isValidDate(date[0], date[1], date[2]))
      fail(index_ - 2, withArguments(trText("ScoreFile", "%1 is not a date yyyy/mm/dd"), {quoteField(dateText)}));
    // Hours must be 0–23 and minutes and seconds 0–59, so "24:00:00" and a leap second such as
    // ":60" are both rejected.
    if (!readTriple(timeText, ':', time) || time[0] > 23 || time[1] > 59 || time[2] > 59)
      fail(index_ - 1, withArguments(trText("ScoreFile", "%1 is not a time hh:nn:ss"), {quoteField(timeText)}));
    return encodeDateTime(date[0], date[1], date[2], time[0], time[1], time[2]);
  }

  int32_t integer() {
    const std::string_view text = next();
    const std::optional<int32_t> value = parseInt(text);
    // fail never returns, so *value is reached only after a successful parse.
    if (!value) fail(index_ - 1, withArguments(trText("ScoreFile", "%1 is not a decimal integer"), {quoteField(text)}));
    return *value;
  }

  // An ordinal of a vocabulary with `count` values.
  uint8_t ordinal(int count) {
    const int32_t value = integer();
    // Example: with count 3, values 0 to 2 are accepted, and 3 reports "3 is outside 0 to 2".
    if (value < 0 || value >= count)
      fail(index_ - 1, withArguments(trText("ScoreFile", "%1 is outside 0 to %2"),
                                     {std::to_string(value), std::to_string(count - 1)}));
    return static_cast<uint8_t>(value);
  }

  MinuteTime serial() { return MinuteTime(integer()); }

private:
  // index_ always points just past the last field read, so index_ − 1 names that field in error
  // messages.
  std::string_view next() { return fields_.items[static_cast<std::size_t>(index_++)]; }

  [[noreturn]] static void fail(int index, const std::string& problem) {
    // The message is prefixed with the field's description, for example "field 28 (session 3 entry
    // rate): …".
    throw ConvertError(withArguments(trText("ScoreFile", "%1: %2"), {describeField(index), problem}));
  }

  Fields fields_;
  int index_ = 0;
};

// Lines as they are in the file, numbered from 1, whatever ends them.
template <class Visit>
void forEachLine(std::string_view text, Visit visit) {
  std::size_t lineNo = 0;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    ++lineNo;
    if (end == std::string_view::npos) {
      visit(lineNo, text);
      return;
    }
    visit(lineNo, text.substr(0, end));
    // end + 1 is checked against the size before text[end + 1] is read.
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crlf ? 2 : 1));
  }
}

}  // namespace

std::string formatScoreLine(const PracticeTest& test) {
  std::string line;
  appendLine(line, test);
  return line;
}

std::string formatScoreFile(const PracticeTestList& results) {
  std::string text;
  // Reserves about 1200 bytes per test to avoid regrowth. This is only a size hint; the text grows
  // beyond it if needed.
  text.reserve(static_cast<std::size_t>(results.count()) * 1200);
  for (const PracticeTest& test : results) {
    appendLine(text, test);
    // The last line also ends in CR LF.
    text += "\r\n";
  }
  return text;
}

std::unique_ptr<PracticeTest> parseScoreLine(std::string_view line) {
  // A line with too few fields throws here, before any PracticeTest is allocated.
  LineReader reader(line);
  auto test = std::make_unique<PracticeTest>();
  test->testDateTime = reader.dateTime();
  test->pair = fromOrdinal<Pair>(reader.ordinal(kPairCount));
  test->timeStep = fromOrdinal<TimeStep>(reader.ordinal(kTimeStepCount));
  for (int k = 1; k <= kSessionCount; ++k) {
    SessionRecord& s = test->session(k);
    // sessionNo is not stored in the file, so it is set here from the loop position 1 to
    // kSessionCount.
    s.sessionNo = k;
    s.pair = fromOrdinal<Pair>(reader.ordinal(kPairCount));
    s.timeStep = fromOrdinal<TimeStep>(reader.ordinal(kTimeStepCount));
    s.chartStartTime = reader.serial();
    s.entryTime = reader.serial();
    s.exitTime = reader.serial();
    s.entryRate = reader.integer();
    s.exitRate = reader.integer();
    s.position = fromOrdinal<Position>(reader.ordinal(kPositionCount));
    s.answerMillis = reader.integer();
  }
  return test;
}

ScoreFileContent parseScoreFile(std::string_view content) {
  std::string decoded;
  // content may afterwards view the text in decoded, so decoded must stay alive until forEachLine
  // has finished.
  content = decodeText(content, decoded);
  ScoreFileContent result;
  forEachLine(content, [&](std::size_t lineNo, std::string_view line) {
    // Whitespace-only lines are passed over without being reported, but they still use up a line
    // number.
    if (trimmed(line).empty()) return;
    try {
      result.results.add(parseScoreLine(line));
    } catch (const ConvertError& e) {
      // Only ConvertError marks a line as skipped; any other exception leaves parseScoreFile.
      result.skippedLines.push_back({lineNo, e.what()});
    }
  });
  return result;
}

ScoreFileContent readScoreFile(const std::string& fileName) {
  const int fd = openRegularFile(fileName);
  std::string content;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A read interrupted by a signal is simply retried.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // errno is saved first, because close may overwrite it before strerror reads it.
      const int error = errno;
      ::close(fd);
      throw FileError(withArguments(trText("ScoreFile", "Cannot read \"%1\": %2"), {fileName, std::strerror(error)}));
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return parseScoreFile(content);
}

std::string describeSkippedLines(const std::string& fileName, const std::vector<SkippedLine>& skipped) {
  constexpr std::size_t kDetailed = 10;
  // The count is clamped to INT_MAX for the plural form, which takes an int.
  const int count = skipped.size() > std::size_t(INT_MAX) ? INT_MAX : int(skipped.size());
  std::string text = withArguments(
      trText("ScoreFile", "The score history \"%1\" has %n unreadable line(s), left out of the history:", nullptr,
             count),
      {fileName});
  // At most ten lines are listed in detail. For example, with 13 skipped lines the message lists
  // the first ten, then "and 3 more, lines A to B", where A is the 11th skipped line number and B
  // is the last.
  for (std::size_t i = 0; i < skipped.size() && i < kDetailed; ++i)
    text += "\n" +
            withArguments(trText("ScoreFile", "line %1: %2"), {std::to_string(skipped[i].lineNo), skipped[i].reason});
  if (skipped.size() > kDetailed) {
    text += "\n" + withArguments(trText("ScoreFile", "and %n more, lines %1 to %2", nullptr, count - int(kDetailed)),
                                 {std::to_string(skipped[kDetailed].lineNo), std::to_string(skipped.back().lineNo)});
  }
  return text;
}

}  // namespace candora
