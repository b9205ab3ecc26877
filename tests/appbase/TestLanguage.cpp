// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Language.h"
#include "TestSupport.h"

using namespace candora;

// Each case pairs a stored setting text with the system's preferred languages, most preferred
// first, and the interface language they give.
TEST(Language, TheSystemDecidesOnAutoAndTheSettingOtherwise) {
  struct Case {
    const char* setting;
    std::vector<std::string> system;
    UiLanguage expected;
  };
  // With auto, only the first system entry counts: "de-DE" before "ja-JP" gives English, "jam"
  // shares its first letters with "ja" yet gives English, and an empty list gives English. Any
  // text other than "ja" or "en", "fr" and the empty text among them, acts as auto.
  const Case cases[] = {
      {"auto", {"ja-JP", "ja"}, UiLanguage::Japanese},
      {"auto", {"ja"}, UiLanguage::Japanese},
      {"auto", {"en-US"}, UiLanguage::English},
      {"auto", {"de-DE", "ja-JP"}, UiLanguage::English},  // the first preferred language counts
      {"auto", {"jam"}, UiLanguage::English},             // another language whose code starts so
      {"auto", {}, UiLanguage::English},
      {"ja", {"en-US"}, UiLanguage::Japanese},
      {"en", {"ja-JP"}, UiLanguage::English},
      {"fr", {"ja-JP"}, UiLanguage::Japanese},  // unknown values count as auto
      {"", {"en-GB"}, UiLanguage::English},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    EXPECT_EQ(chooseUiLanguage(languageSettingFrom(c.setting), c.system), c.expected);
  }
  // Each setting turned into text by toSettingText reads back as the same setting, so a saved
  // choice loads unchanged.
  for (const LanguageSetting s : {LanguageSetting::Auto, LanguageSetting::Japanese, LanguageSetting::English})
    EXPECT_EQ(languageSettingFrom(toSettingText(s)), s);
}

TEST(Language, IsReadFromConfigBeforeAnyWindowAndAMissingFileIsAuto) {
  candora::testing::TempDir dir;
  // A missing file gives Auto, CRLF line ends are read, and a language key outside the [setting]
  // section is ignored.
  EXPECT_EQ(readLanguageSetting(dir.file("absent.txt")), LanguageSetting::Auto);
  EXPECT_EQ(readLanguageSetting(dir.write("config.txt", "[setting]\r\nlanguage=ja\r\n")), LanguageSetting::Japanese);
  EXPECT_EQ(readLanguageSetting(dir.write("other.txt", "[form]\r\nlanguage=en\r\n")), LanguageSetting::Auto);
}
