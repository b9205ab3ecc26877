// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words the plain C++ libraries show the user, in the user's language. The libraries stay free
// of Qt: they ask one replaceable function, which the program sets to Qt's translation system at
// start, and which otherwise answers the English source text.
//
// Texts are marked so that lupdate finds them: trText(context, text) where they are used, and
// CANDORA_TR_NOOP(context, text) in tables translated later; the build tells lupdate that these
// are its translate() and QT_TRANSLATE_NOOP().

#include <functional>
#include <string>

#include "ScopedSetting.h"

// Marks a text in a table for translation where it is used; the text itself is the value.
#define CANDORA_TR_NOOP(context, text) text

namespace candora {

// context and source are UTF-8; n >= 0 chooses a plural form and replaces every %n.
using TranslateFunction =
    std::function<std::string(const char* context, const char* source, const char* disambiguation, int n)>;

// Replaces the function trText asks; returns the previous one. Without one, trText answers the
// source text with %n replaced and its plural endings "(s)" and "(es)" made singular or plural by
// the count, which is the English the tools and tests without translations read. The answers for texts without a count
// are kept until the function is replaced, so it must answer the same text the same way while it is set.
TranslateFunction setTranslateFunction(TranslateFunction function);

std::string trText(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1);

// The text of a template with its %1, %2 … replaced in order, as QString::arg does for the
// libraries' templates: "%1 of %2" with {"3", "20"} is "3 of 20".
std::string withArguments(std::string text, std::initializer_list<std::string> arguments);

class TranslateFunctionScope : public ScopedSetting<TranslateFunction> {
public:
  explicit TranslateFunctionScope(TranslateFunction function)
      : ScopedSetting(setTranslateFunction, std::move(function)) {}
};

}  // namespace candora
