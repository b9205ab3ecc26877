// SPDX-License-Identifier: GPL-3.0-or-later
// The words candora-pictures draws into each language's set: English says nothing in Japanese, and
// Japanese leaves no glossary word in English.
#include <gtest/gtest.h>

#include <QString>

#include <set>
#include <string>

#include "GuiApplication.h"
#include "LanguageScope.h"
#include "PictureKit.h"
#include "Pictures.h"
#include "WordChecks.h"

namespace candora::testing {
namespace {

// Every text drawn into the pictures with words, in the language of the scope.
std::set<std::string> pictureTexts(const std::string& code, pictures::PictureLanguage language) {
  ensureGuiApplication();
  const LanguageScope words(code);
  pictures::setPictureLanguage(language);
  std::set<std::string> texts;
  const pictures::TextObserver previous =
      pictures::setTextObserver([&texts](const QString& text) { texts.insert(text.toStdString()); });
  for (const auto& [name, make] : pictures::picturesWithWords()) make(1);
  pictures::setTextObserver(previous);
  pictures::setPictureLanguage(pictures::PictureLanguage::Japanese);
  return texts;
}

TEST(PictureWords, TheEnglishSetHoldsNoJapaneseCharacter) {
  const std::set<std::string> texts = pictureTexts("en", pictures::PictureLanguage::English);
  // The captions of every sheet, the cards and the labels: a few hundred texts, not a handful.
  ASSERT_GT(texts.size(), 100u);
  for (const std::string& text : texts) EXPECT_FALSE(hasJapanese(text)) << text;
  // The time-step labels are English time scales.
  EXPECT_TRUE(texts.count("1 hour"));
  EXPECT_TRUE(texts.count("30 days"));
}

TEST(PictureWords, TheJapaneseSetLeavesNoGlossaryWordInEnglish) {
  const std::vector<std::string> glossary = glossaryEnglishWords();
  ASSERT_GT(glossary.size(), 30u);
  const std::set<std::string> texts = pictureTexts("ja", pictures::PictureLanguage::Japanese);
  ASSERT_GT(texts.size(), 100u);
  for (const std::string& text : texts) {
    const std::vector<std::string> found = englishGlossaryWordsIn(text, glossary);
    EXPECT_TRUE(found.empty()) << text << ": " << ::testing::PrintToString(found);
  }
  EXPECT_TRUE(texts.count("1時間足"));
}

TEST(PictureWords, TheGlossaryCheckFindsEnglishWordsButNotTheFirstEditionsCaptions) {
  const std::vector<std::string> glossary = glossaryEnglishWords();
  // The check itself: what it must find, and the Latin captions Japanese keeps.
  EXPECT_FALSE(englishGlossaryWordsIn("10 bars ahead", glossary).empty());
  EXPECT_FALSE(englishGlossaryWordsIn("平均 rating", glossary).empty());
  EXPECT_FALSE(englishGlossaryWordsIn("1 hour", glossary).empty());
  EXPECT_FALSE(englishGlossaryWordsIn("300 yen", glossary).empty());
  EXPECT_TRUE(englishGlossaryWordsIn("10 Bar ( 10 時間 ) 後を予想しなさい。", glossary).empty());
  EXPECT_TRUE(englishGlossaryWordsIn("Rating", glossary).empty());
  EXPECT_TRUE(englishGlossaryWordsIn("常に LONG", glossary).empty());
  EXPECT_TRUE(englishGlossaryWordsIn("Session 7", glossary).empty());
  EXPECT_TRUE(hasJapanese("1時間足"));
  EXPECT_TRUE(hasJapanese("33％"));
  EXPECT_FALSE(hasJapanese("Moving average ±2 SD · 3.4 s → 0–100 ×0.01 —"));
}

}  // namespace
}  // namespace candora::testing
