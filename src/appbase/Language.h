// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which language the program speaks: Japanese or English, one at a time. The system's preferred
// language decides unless config.txt says otherwise; a change takes effect at the next start.

#include <string>
#include <string_view>
#include <vector>

namespace candora {

enum class UiLanguage { Japanese, English };

// The `language` key of config.txt: auto (the system's), ja or en.
enum class LanguageSetting { Auto, Japanese, English };

// Any other text counts as auto, as a missing key does.
LanguageSetting languageSettingFrom(std::string_view text);
std::string toSettingText(LanguageSetting setting);

// Japanese when the setting asks for it or, on auto, when the system's first preferred language is
// Japanese ("ja", "ja-JP", "ja_JP.UTF-8" …); English otherwise, whatever else the system prefers.
UiLanguage chooseUiLanguage(LanguageSetting setting, const std::vector<std::string>& systemLanguages);

// The setting as config.txt holds it, read before any window exists. A missing or unreadable file
// is auto: the settings report such a file themselves when they load it.
LanguageSetting readLanguageSetting(const std::string& configFile);

// "ja" or "en", as the translation files are named.
std::string languageCode(UiLanguage language);

}  // namespace candora
