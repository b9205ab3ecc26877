// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the review, in the user's language: one answer (what was asked and answered, the
// verdict, the yen it made and how long it took) and one test (its date, pair, time scale, totals
// and rating). Pure functions of the records, shared by the Review window and the test sheet.

#include <string>

#include "Colors.h"
#include "ConversionTable.h"
#include "PracticeTest.h"
#include "ReviewNavigator.h"

namespace candora {

// The answer buttons' captions, the same in every language.
std::string answerText(Position position);  // "LONG", "SHORT", "STAY", "—"
// "+1,234 yen" from a profit in yen per unit of base currency, shown for 1,000 units as everywhere.
std::string yenText(float profit);
// "3.4 s"
std::string secondsText(int32_t millis);
// "10 bars ahead" (Japanese 10本後)
std::string barsAheadText(int barsAfter);

// "Gross −1,234 yen · net −1,300 yen · entry 102.34 → exit 101.98 · answered in 3.4 s"
std::string figuresLine(const SessionRecord& session, const ConversionTable& table);
// "Session 4 · 10 bars ahead · LONG"
std::string sessionHeading(const SessionRecord& session);

// "2026-12-12 19:40 · USDJPY · 1 hour"
std::string testLine(const PracticeTest& test);
// "Test 3 · 2026-12-12 19:40 · USDJPY · 1 hour", numbered as the score board numbers tests.
std::string testHeading(int testNumber, const PracticeTest& test);
// "Gross +12,345 yen · net +11,000 yen · 11 wins, 7 losses, 2 even"; the test's figures must be
// current (PracticeTest::calculate).
std::string totalsLine(const PracticeTest& test);
// "Rating 57": the test's evaluation out of 100, as the score board rates a test.
std::string ratingText(const PracticeTest& test);

// The colour of a verdict, and of a rating as the score board colours it: green above 65%, red
// below 35%, else neutral.
Color32 verdictColor(Verdict verdict);
Color32 ratingColor(float evaluation);

}  // namespace candora
