// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Translation.h"

using namespace candora;

TEST(Translation, WithoutAFunctionTheSourceTextIsTheAnswer) {
  EXPECT_EQ(trText("Context", "Question %1"), "Question %1");
  EXPECT_EQ(trText("Context", "%n questions", nullptr, 3), "3 questions");
  // The source's plural endings follow the count, as the English translation's forms do.
  EXPECT_EQ(trText("Context", "%n win(s)", nullptr, 1), "1 win");
  EXPECT_EQ(trText("Context", "%n win(s)", nullptr, 0), "0 wins");
  EXPECT_EQ(trText("Context", "%n loss(es), %n", nullptr, 2), "2 losses, 2");
  EXPECT_EQ(trText("Context", "(s) stays without a count"), "(s) stays without a count");
  const TranslateFunctionScope scope([](const char* context, const char* source, const char*, int n) {
    return std::string(context) + "/" + source + "/" + std::to_string(n);
  });
  EXPECT_EQ(trText("Vocabulary", "Long"), "Vocabulary/Long/-1");
}

TEST(Translation, TemplatesTakeTheirArgumentsInOnePass) {
  EXPECT_EQ(withArguments("%1 of %2", {"3", "20"}), "3 of 20");
  EXPECT_EQ(withArguments("%2 / %1", {"a", "b"}), "b / a");
  EXPECT_EQ(withArguments("%1", {"%2"}), "%2");                       // an argument is not read again
  EXPECT_EQ(withArguments("100% sure, %3", {"x"}), "100% sure, %3");  // no such argument
  EXPECT_EQ(withArguments("%10", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}), "j");
  EXPECT_EQ(withArguments("%10", {"a"}), "a0");
}

TEST(Translation, AnswersAreKeptForTheFunctionThatGaveThemAndDroppedWithIt) {
  int asked = 0;
  const auto counting = [&asked](const char*, const char* source, const char*, int n) {
    ++asked;
    return std::string("[") + source + "]" + (n >= 0 ? std::to_string(n) : "");
  };
  {
    const TranslateFunctionScope scope(counting);
    EXPECT_EQ(trText("Context", "field"), "[field]");
    EXPECT_EQ(trText("Context", "field"), "[field]");
    EXPECT_EQ(asked, 1);
    // Another context, a disambiguation or a count is another question.
    EXPECT_EQ(trText("Other", "field"), "[field]");
    EXPECT_EQ(trText("Context", "field", "a note"), "[field]");
    EXPECT_EQ(trText("Context", "%n fields", nullptr, 2), "[%n fields]2");
    EXPECT_EQ(trText("Context", "%n fields", nullptr, 3), "[%n fields]3");
    EXPECT_EQ(asked, 5);
  }
  // A text kept for one function is never the answer of the next.
  const TranslateFunctionScope other(
      [](const char*, const char* source, const char*, int) { return std::string("<") + source + ">"; });
  EXPECT_EQ(trText("Context", "field"), "<field>");
}
