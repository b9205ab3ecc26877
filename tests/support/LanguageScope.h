// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's words in a test: trText answered from the translation files the build compiles
// (build/bin/translations), as the program answers it, for as long as the object lives.

#include <QString>
#include <QTranslator>

#include <memory>
#include <stdexcept>
#include <string>

#include "Translation.h"

namespace candora::testing {

class LanguageScope {
public:
  // "ja" or "en".
  explicit LanguageScope(const std::string& code) {
    auto translator = std::make_shared<QTranslator>();
    if (!translator->load(QString::fromStdString("candora_" + code), QStringLiteral(CANDORA_TRANSLATIONS_DIR)))
      throw std::runtime_error("cannot load candora_" + code + ".qm from " CANDORA_TRANSLATIONS_DIR);
    // As QCoreApplication::translate: the translation, else the source; %n replaced by the count.
    hook_ = std::make_unique<TranslateFunctionScope>(
        [translator](const char* context, const char* source, const char* disambiguation, int n) {
          QString text = translator->translate(context, source, disambiguation, n);
          if (text.isEmpty()) text = QString::fromUtf8(source);
          if (n >= 0) text.replace(QStringLiteral("%n"), QString::number(n));
          return text.toStdString();
        });
  }

private:
  std::unique_ptr<TranslateFunctionScope> hook_;
};

}  // namespace candora::testing
