#include <gtest/gtest.h>

#include "Translation.h"

using namespace candora;

TEST(Translation, WithoutAFunctionTheSourceTextIsTheAnswer) {
  EXPECT_EQ(trText("Context", "Question %1"), "Question %1");
  EXPECT_EQ(trText("Context", "%n questions", nullptr, 3), "3 questions");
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
