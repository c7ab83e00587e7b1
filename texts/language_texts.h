#pragma once

// The words that choose the language, in the window's and the page's menu.

#include "texts/translation.h"

namespace quorastel {

//: The menu entry that chooses the language. It stays recognisable to
//: someone who reads none of the program's languages well: keep the German
//: and the English word, and add your language's.
inline constexpr Phrase kLanguageMenu = Translatable("Languages", "Sprache / Language", "menu");

//: The name of this translation's language, as its speakers write it
//: ("English", "Français"): the language menu lists it so.
inline constexpr Phrase kLanguageName = Translatable("Languages", "Deutsch", "name");

} // namespace quorastel
