// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include "IniFile.h"

namespace candora {

// Only the exact texts "ja" and "en" count, so "JA", "ja-JP" or an empty string fall to Auto.
LanguageSetting languageSettingFrom(std::string_view text) {
  if (text == "ja") return LanguageSetting::Japanese;
  if (text == "en") return LanguageSetting::English;
  return LanguageSetting::Auto;
}

std::string toSettingText(LanguageSetting setting) {
  switch (setting) {
    case LanguageSetting::Japanese: return "ja";
    case LanguageSetting::English: return "en";
    case LanguageSetting::Auto: break;
  }
  // Reached for Auto and for any value outside the enum, so every setting writes back as some
  // text.
  return "auto";
}

UiLanguage chooseUiLanguage(LanguageSetting setting, const std::vector<std::string>& systemLanguages) {
  switch (setting) {
    case LanguageSetting::Japanese: return UiLanguage::Japanese;
    case LanguageSetting::English: return UiLanguage::English;
    case LanguageSetting::Auto: break;
  }
  // With no system languages to go by, the program speaks English.
  if (systemLanguages.empty()) return UiLanguage::English;
  const std::string& first = systemLanguages.front();
  // The size test comes before first[2], so "ja" alone is never read past its end; "ja_JP.UTF-8"
  // passes on '_', while "jav" fails on 'v'.
  const bool japanese = first.starts_with("ja") && (first.size() == 2 || first[2] == '-' || first[2] == '_');
  return japanese ? UiLanguage::Japanese : UiLanguage::English;
}

LanguageSetting readLanguageSetting(const std::string& configFile) {
  try {
    // A missing language key reads as "auto", which maps to Auto like any unknown text.
    return languageSettingFrom(IniFile::load(configFile).readString("setting", "language", "auto"));
  } catch (const std::exception&) {
    // The settings load the same file later and report what is wrong with it, once.
    return LanguageSetting::Auto;
  }
}

std::string languageCode(UiLanguage language) { return language == UiLanguage::Japanese ? "ja" : "en"; }

}  // namespace candora
