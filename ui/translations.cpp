/*
 * Loads Qt's own German texts for the application, and returns false with nothing installed where
 * they cannot be loaded.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quorastel {

bool InstallGermanTranslations(QCoreApplication &app)
{
    // Owned by `app`, since installTranslator() takes no ownership.
    auto *translator = new QTranslator(&app);
    // Finds qtbase_de.qm (or a more specific qtbase_de_DE.qm).
    if (!translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace quorastel
