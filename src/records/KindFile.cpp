// SPDX-License-Identifier: GPL-3.0-or-later
#include "KindFile.h"

#include <filesystem>

namespace candora {

namespace {

// The per-session mark for a mirrored session; kAsIs marks one shown as it is, and applyKinds
// accepts no other character.
constexpr char kMirrored = 'm';
constexpr char kAsIs = '-';

// The test's date, time, pair and step as its score line starts.
std::string keyOf(const PracticeTest& test) {
  // Stops at the kScoreTestFieldCount-th comma and keeps what lies before it; with four key
  // fields, "d,t,p,s,rest" gives "d,t,p,s". A line with fewer commas is kept whole.
  const std::string line = formatScoreLine(test);
  std::size_t at = 0;
  for (int commas = 0; commas < kScoreTestFieldCount && at != std::string::npos; ++commas)
    at = line.find(',', at == 0 && commas == 0 ? 0 : at + 1);
  return at == std::string::npos ? line : line.substr(0, at);
}

// Empty fields are kept: "a,,b" gives three fields, a trailing comma gives a final empty one, and
// an empty line gives one empty field.
std::vector<std::string_view> splitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = line.find(',', from);
    fields.push_back(line.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
    if (comma == std::string_view::npos) return fields;
    from = comma + 1;
  }
}

// A test is plain only when its kind equals the default TestKind and none of its sessions is
// mirrored; formatKindFile writes no line for it.
bool isPlain(const PracticeTest& test) {
  if (!(test.kind == TestKind{})) return false;
  for (const SessionRecord& s : test.sessions)
    if (s.mirrored) return false;
  return true;
}

// The kind fields after the key: blind, mirror, years, then one mark per session.
constexpr int kKindFieldCount = kScoreTestFieldCount + 4;

}  // namespace

// "dir/score.txt" becomes "dir/score-kind.txt"; a name without extension, "score", becomes
// "score-kind".
std::string kindFileNameFor(const std::string& scoreFileName) {
  std::filesystem::path path(scoreFileName);
  const std::string stem = path.stem().string();
  path.replace_filename(stem + "-kind" + path.extension().string());
  return path.string();
}

// Each line is the key, then blind, mirror and years as 0 or 1, then one 'm' or '-' per session,
// ending in CR LF.
std::string formatKindFile(const PracticeTestList& tests) {
  std::string text;
  for (const PracticeTest& test : tests) {
    if (isPlain(test)) continue;
    text += keyOf(test);
    text += test.kind.blind ? ",1" : ",0";
    text += test.kind.mirror ? ",1," : ",0,";
    // The years are written as their enum's integer, which applyKinds reads back as "1" for
    // From1999To2024 and any "0" as From2007To2010.
    text += std::to_string(static_cast<int>(test.kind.years));
    text += ',';
    for (const SessionRecord& s : test.sessions) text += s.mirrored ? kMirrored : kAsIs;
    text += "\r\n";
  }
  return text;
}

// CR LF, a lone LF and a lone CR each end a line. Blank lines are skipped but still counted, so
// lineNo matches the line a text editor shows.
KindFileContent parseKindFile(std::string_view content) {
  KindFileContent result;
  std::size_t lineNo = 0;
  std::size_t from = 0;
  while (from < content.size()) {
    std::size_t end = content.find_first_of("\r\n", from);
    if (end == std::string_view::npos) end = content.size();
    const std::string_view line = content.substr(from, end - from);
    ++lineNo;
    from = end;
    // At most one CR and then one LF are consumed, so "\r\n" is one break while "\r\r" is two.
    if (from < content.size() && content[from] == '\r') ++from;
    if (from < content.size() && content[from] == '\n') ++from;
    if (line.empty()) continue;
    const auto fields = splitFields(line);
    // A line with a wrong field count is reported with its number and both counts, and is not
    // stored.
    if (fields.size() != kKindFieldCount) {
      result.skippedLines.push_back(
          {lineNo, "it has " + std::to_string(fields.size()) + " fields, not " + std::to_string(kKindFieldCount)});
      continue;
    }
    // The end of the last key field, measured from the line's start, is the position of the comma
    // after the key; the kind fields begin one past it.
    const std::size_t keyEnd =
        fields[kScoreTestFieldCount - 1].data() + fields[kScoreTestFieldCount - 1].size() - line.data();
    // A later line with the same key replaces an earlier one.
    result.lines[std::string(line.substr(0, keyEnd))] = {lineNo, std::string(line.substr(keyEnd + 1))};
  }
  return result;
}

void applyKinds(const KindFileContent& content, PracticeTestList& tests, std::vector<SkippedLine>& skipped) {
  // With no stored lines no test is looked up.
  if (content.lines.empty()) return;
  for (int i = 0; i < tests.count(); ++i) {
    PracticeTest& test = tests.at(i);
    const auto found = content.lines.find(keyOf(test));
    if (found == content.lines.end()) continue;
    const auto f = splitFields(found->second.kind);
    // A kind is applied only with exactly four fields: three flags of "0" or "1" and a mark string
    // of kSessionCount characters, each 'm' or '-'.
    const bool sane = f.size() == 4 && (f[0] == "0" || f[0] == "1") && (f[1] == "0" || f[1] == "1") &&
                      (f[2] == "0" || f[2] == "1") && f[3].size() == std::size_t(kSessionCount) &&
                      f[3].find_first_not_of(std::string{kMirrored, kAsIs}) == std::string_view::npos;
    // An unreadable kind is reported with its line number, its key and its text, and the test is
    // left as it was.
    if (!sane) {
      skipped.push_back({found->second.lineNo, "the kind of the test of " + found->first + " cannot be read: \"" +
                                                   found->second.kind + "\""});
      continue;
    }
    test.kind.blind = f[0] == "1";
    test.kind.mirror = f[1] == "1";
    test.kind.years = f[2] == "1" ? YearSpan::From1999To2024 : YearSpan::From2007To2010;
    for (int k = 0; k < kSessionCount; ++k) test.sessions[std::size_t(k)].mirrored = f[3][std::size_t(k)] == kMirrored;
  }
}

}  // namespace candora
