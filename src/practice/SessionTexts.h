// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of a session as the windows show them, in the user's language: the question, the line
// of the session's trade and the line of the whole test. Pure functions of the record, so every
// figure can be checked without a window.

#include <string>

#include "ConversionTable.h"
#include "ScoreHistory.h"

namespace candora {

// "Where will the price be 10 bars (10 hours) ahead?" for the session's bars-after count and time
// step (Japanese "10 Bar ( 10 時間 ) 後を予想しなさい。").
std::string questionText(const SessionRecord& session);
// The chart window's top line while the question waits: the question after three blanks.
std::string questionStatusLine(const SessionRecord& session);
// The chart window's top line on the answer: profit gross and net, entry and exit.
std::string sessionResultLine(const SessionRecord& session, const ConversionTable& table);
// The chart window's bottom line on the answer: totals, win rate and counts, evaluation.
std::string testResultLine(const PracticeTest& test);
// What the answer of a mirrored session adds to its status lines: a mark before the trade's line
// ("[Mirrored]  ") and where the market itself went; both empty for a session shown as it was.
std::string mirrorMark(const SessionRecord& session);
std::string marketMoveText(const SessionRecord& session);
// The chart window's caption: "Session 7".
std::string sessionCaption(const SessionRecord& session);

}  // namespace candora
