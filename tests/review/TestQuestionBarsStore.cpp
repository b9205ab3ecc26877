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

}  // namespace
}  // namespace candora::testing
