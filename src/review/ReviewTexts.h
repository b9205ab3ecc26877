#pragma once
// The words of the review: one answer (what was asked and answered, the verdict, the yen it made and
// how long it took) and one test (its date, pair, time scale, totals and rating). Pure functions of
// the records, shared by the Review window and the test sheet.

#include <string>

#include "Colors.h"
#include "ConversionTable.h"
#include "PracticeTest.h"
#include "ReviewNavigator.h"

namespace candora {

std::string answerText(Position position);  // "LONG", "SHORT", "STAY", "—"
// "+1,234 yen" from a profit in yen per unit of base currency, shown for 1,000 units as everywhere.
std::string yenText(float profit);
// "3.4 s"
std::string secondsText(int32_t millis);

// "Gross −1,234 yen · net −1,300 yen · in 102.34 → out 101.98 · answered in 3.4 s"
std::string figuresLine(const SessionRecord& session, const ConversionTable& table);

// "2026-12-12 19:40 · USDJPY · 1時間"
std::string testLine(const PracticeTest& test);
// "Gross +12,345 yen · net +11,000 yen · 11 correct, 7 wrong, 2 even"; the test's figures must be
// current (PracticeTest::calculate).
std::string totalsLine(const PracticeTest& test);
// "Rating 57%": the test's evaluation, as the score board rates a test.
std::string ratingText(const PracticeTest& test);

// The colour of a verdict, and of a rating as the score board colours it: green above 65%, red
// below 35%, else neutral.
Color32 verdictColor(Verdict verdict);
Color32 ratingColor(float evaluation);

}  // namespace candora
