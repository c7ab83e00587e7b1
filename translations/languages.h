#pragma once

// The languages of the Qt programs: German, the program's own, and one for
// each translation compiled in (translations/quorastel_LANGUAGE.ts). The
// application's language is Qt's: its translators, the program's and Qt's
// own, which QCoreApplication::translate consults, so that switching
// sends every widget a LanguageChange event.

#include "texts/translation.h"

#include <QString>
#include <QStringList>

namespace quorastel {

// The program's own language, and the one for anyone whose languages it
// does not speak.
inline const QString kGermanCode = QStringLiteral("de");

// The codes of the languages there are, German first: "de", "en", ...
QStringList AvailableLanguages();

// The first of `preferred` that is available, by its language alone (so
// "en-GB" finds "en"), in the form QLocale::uiLanguages() gives them;
// German if none is.
QString MatchLanguage(const QStringList &preferred);

// The language for the user: the first of the system's languages (the
// environment's LANGUAGE, then LC_ALL, LC_MESSAGES and LANG) that is
// available, German otherwise.
QString SystemLanguage();

// Makes `code` the application's language: its translations and Qt's own
// in place of the previous language's, and its decimal separator. Returns
// false, changing nothing, for a language that is not available. Needs a
// QCoreApplication.
bool UseLanguage(const QString &code);

// The application's language; German until UseLanguage() says otherwise.
QString CurrentLanguage();

// The application's language as the texts library takes it.
const Language &CurrentWords();

// `phrase` in the application's language.
QString Translated(const Phrase &phrase);

// The language's name as its speakers write it: "Deutsch", "English".
QString LanguageName(const QString &code);

} // namespace quorastel
