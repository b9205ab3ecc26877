// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

#include "DataFolders.h"

namespace candora {

// Loads the program's translation first and installs it only when it loads; a failed load installs
// nothing and leaves a message in problem_, so the program's texts stay in English. Qt's own file
// is loaded only for Japanese, and a missing one adds nothing to problem_.
Translations::Translations(UiLanguage language) : language_(language) {
  const QString code = QString::fromStdString(languageCode(language));
  const QString folder = QString::fromStdString(applicationPath() + "translations");
  if (program_.load(QStringLiteral("candora_") + code, folder)) QCoreApplication::installTranslator(&program_);
  else
    problem_ =
        "The translation file candora_" + code.toStdString() + ".qm is missing from \"" + folder.toStdString() + "\".";
  if (language == UiLanguage::Japanese &&
      qt_.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qt_);
  // Making the chosen language the default locale is what lets uiLanguageInUse read it back
  // through QLocale() later.
  QLocale::setDefault(language == UiLanguage::Japanese ? QLocale(QLocale::Japanese, QLocale::Japan)
                                                       : QLocale(QLocale::English, QLocale::UnitedStates));
  // Sends the plain C++ trText lookups through QCoreApplication::translate, so the translators
  // installed above answer them too.
  hook_ = std::make_unique<TranslateFunctionScope>(
      [](const char* context, const char* source, const char* disambiguation, int n) {
        return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
      });
}

// The translators are members destroyed right after this body, so they are taken off the
// application first; removing qt_ when it was never installed has no effect.
Translations::~Translations() {
  QCoreApplication::removeTranslator(&qt_);
  QCoreApplication::removeTranslator(&program_);
}

std::vector<std::string> systemUiLanguages() {
  std::vector<std::string> languages;
  for (const QString& name : QLocale::system().uiLanguages()) languages.push_back(name.toStdString());
  return languages;
}

// Reads the default locale that a Translations object set; any language other than Japanese counts
// as English.
UiLanguage uiLanguageInUse() {
  return QLocale().language() == QLocale::Japanese ? UiLanguage::Japanese : UiLanguage::English;
}

// For Japanese it returns help/ja/index.html if that file exists, else help/en/index.html if that
// one exists, else the Japanese path.
std::string helpPageFile(UiLanguage language) {
  const auto page = [](UiLanguage l) { return helpPath() + languageCode(l) + "/index.html"; };
  const std::string wanted = page(language);
  if (QFileInfo::exists(QString::fromStdString(wanted))) return wanted;
  const std::string other = page(language == UiLanguage::Japanese ? UiLanguage::English : UiLanguage::Japanese);
  // With neither, the help window names the one that was wanted.
  return QFileInfo::exists(QString::fromStdString(other)) ? other : wanted;
}

}  // namespace candora
