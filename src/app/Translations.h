// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's words and Qt's own (file dialogs, OK and Cancel) in the chosen language, for as
// long as the object lives: Qt's translators on the application, and the plain C++ libraries'
// trText answered by the same translation files.

#include <QTranslator>
#include <memory>
#include <string>

#include "Language.h"
#include "Translation.h"

namespace candora {

class Translations {
public:
  // Loads candora_<code>.qm from the program's translations folder and, for Japanese, Qt's own
  // qtbase_ja.qm from where Qt keeps its translations. A missing file leaves its texts in English
  // and is told by problem().
  explicit Translations(UiLanguage language);
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  UiLanguage language() const { return language_; }
  // Empty when every file was found.
  const std::string& problem() const { return problem_; }

private:
  UiLanguage language_;
  QTranslator program_;
  QTranslator qt_;
  std::string problem_;
  std::unique_ptr<TranslateFunctionScope> hook_;
};

// The languages the system prefers, first the most preferred, as QLocale gives them.
std::vector<std::string> systemUiLanguages();

// The language the Translations in force chose (they make it the default locale), else the
// system's.
UiLanguage uiLanguageInUse();

// The help page in the language (help/ja/index.html, help/en/index.html), or the other language's
// when the installation lacks it.
std::string helpPageFile(UiLanguage language);

}  // namespace candora
