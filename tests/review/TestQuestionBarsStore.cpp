// SPDX-License-Identifier: GPL-3.0-or-later
// The store reads each price file whole once, yet gives every question the closes the file reader
// gives it, whether the question lies inside the file, reaches past it, or its file is missing or
// damaged.
#include <gtest/gtest.h>

#include <filesystem>

#include "QuestionBarsStore.h"
#include "ReviewFixture.h"

namespace candora::testing {
namespace {

using QuestionBarsStoreTest = ReviewTest;

TEST_F(QuestionBarsStoreTest, GivesTheClosesTheFileReaderGives) {
  const SessionRecord inside = tests.at(0).session(1);
  SessionRecord late = inside;  // the entry bar past the file's last bar
  late.chartStartTime = MinuteTime(inside.chartStartTime.serial() + 60 * 50);
  late.entryTime = MinuteTime(late.chartStartTime.serial() + 60 * 19);
  SessionRecord early = inside;  // the first bar before the file's first
  early.chartStartTime = MinuteTime(inside.chartStartTime.serial() - 60 * 5);
  SessionRecord otherPair = inside;  // no price file at all
  otherPair.pair = Pair::EURJPY;

  const std::pair<const char*, SessionRecord> questions[] = {
      {"inside", inside}, {"late", late}, {"early", early}, {"other pair", otherPair}};
  QuestionBarsStore store;
  for (const auto& [what, session] : questions) {
    const auto expected = readQuestionClosesFromPriceFile(session);
    const auto got = store.closes(session);
    ASSERT_EQ(got.has_value(), expected.has_value()) << what;
    if (expected) {
      EXPECT_EQ(got->first, expected->first) << what;
      EXPECT_EQ(got->last, expected->last) << what;
    }
  }
  EXPECT_TRUE(store.closes(inside).has_value());

  // Cut short mid-way: the reader's own answer for each question, and never an exception.
  std::filesystem::resize_file(priceFile(), std::filesystem::file_size(priceFile()) - 16 * 30 - 3);
  store.clear();
  for (const auto& [what, session] : questions) {
    const auto expected = readQuestionClosesFromPriceFile(session);
    const auto got = store.closes(session);
    ASSERT_EQ(got.has_value(), expected.has_value()) << "damaged, " << what;
    if (expected) {
      EXPECT_EQ(got->last, expected->last) << "damaged, " << what;
    }
  }
}

TEST_F(QuestionBarsStoreTest, KeepsAQuestionsBarsAndReadsThemAgainAfterClear) {
  QuestionBarsStore store;
  const SessionRecord& session = tests.at(0).session(20);  // 40 bars after
  EXPECT_EQ(store.answerBars(session).count(), 60);
  std::filesystem::remove(priceFile());
  EXPECT_EQ(store.answerBars(session).count(), 60);  // kept
  store.clear();
  EXPECT_THROW(store.answerBars(session), FileError);
}

TEST_F(QuestionBarsStoreTest, APastQuestionKeepsItsBarsWhenOtherBarsAreImportedOverItsHours) {
  // A question asked on the bundled bars: its entry and exit rates are theirs.
  SessionRecord asked = tests.at(0).session(20);
  HistoricalData bundled;
  bundled.loadFile(priceFile(), asked.chartStartTime.serial(), asked.chartStartTime.serial() + 60 * 60);
  ASSERT_EQ(bundled.count(), 60);
  asked.exitTime = MinuteTime(bundled.at(59).time);
  asked.entryRate = bundled.at(19).close;
  asked.exitRate = bundled.at(59).close;
  // Then the user imports other bars of the same hours, and later asks a question on them.
  setUserFolders(dir.file("user"), dir.file("user"));
  std::vector<HistoricalRecord> own;
  for (const HistoricalRecord& bar : bundled.records())
    own.push_back({bar.time, bar.low + 500, bar.high + 500, bar.open + 500, bar.close + 500});
  std::filesystem::create_directories(dir.path() / "user" / "ohlc");
  writeHistoricalDataFile(dir.file("user/ohlc/USDJPY_1時間.hst"), Pair::USDJPY, TimeStep::H1, own);
  SessionRecord later = asked;
  later.entryRate += 500;
  later.exitRate += 500;

  QuestionBarsStore store;
  for (const auto& [session, shift] : {std::pair{asked, 0}, std::pair{later, 500}}) {
    const HistoricalData& bars = store.answerBars(session);
    ASSERT_EQ(bars.count(), 60);
    for (int i = 0; i < 60; ++i) EXPECT_EQ(bars.at(i).close, bundled.at(i).close + shift) << "bar " << i;
    const auto closes = store.closes(session);
    ASSERT_TRUE(closes.has_value());
    EXPECT_EQ(closes->first, bundled.at(0).close + shift);
    EXPECT_EQ(closes->last, session.entryRate);
  }
  setUserFolders("", "");
}

}  // namespace
}  // namespace candora::testing
