// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a text drawn for one language must not hold: a Japanese character in English, and in
// Japanese an English word for which the glossary (translations/GLOSSARY.md) has a Japanese one.

#include <string>
#include <vector>

namespace candora::testing {

// Whether the UTF-8 text holds a kana, a kanji, a Japanese punctuation mark or a full-width form.
bool hasJapanese(const std::string& text);

// The glossary's English words whose Japanese differs ("win", "rating", "1 hour" …), read from the
// glossary file of the source tree.
std::vector<std::string> glossaryEnglishWords();

// The glossary words the text holds as whole words, ignoring case, once the Latin captions that
// Japanese keeps from the first edition (LONG, Session 7, 10 Bar, Rating …) are taken out.
std::vector<std::string> englishGlossaryWordsIn(const std::string& text, const std::vector<std::string>& words);

}  // namespace candora::testing
