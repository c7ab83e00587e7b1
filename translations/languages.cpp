#include "translations/languages.h"

#include "texts/language_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace quorastel {

namespace {

const QString kCatalogueFolder = QStringLiteral(":/i18n/");
const QString kCataloguePrefix = QStringLiteral("quorastel_");
const QString kCatalogueSuffix = QStringLiteral(".qm");

QString CatalogueFile(const QString &code)
{
    return kCatalogueFolder + kCataloguePrefix + code + kCatalogueSuffix;
}

// The program's words through the translators that the application has
// installed; a word without a translation stays German.
class InstalledCatalogue : public Catalogue
{
public:
    std::string translate(const Phrase &phrase) const override
    {
        const char *name = *phrase.name ? phrase.name : nullptr;
        return QCoreApplication::translate(phrase.context, phrase.german, name).toStdString();
    }
};

struct ApplicationLanguage
{
    QString code = kGermanCode;
    InstalledCatalogue catalogue;
    Language words{&catalogue, QLocale(kGermanCode).decimalPoint().toStdString()};
    // Owned by the application, so that they go with it.
    QPointer<QTranslator> program;
    QPointer<QTranslator> qt;
};

ApplicationLanguage &TheLanguage()
{
    static ApplicationLanguage language;
    return language;
}

// Loads a translator for `code`; nothing if there is none.
QTranslator *LoadTranslator(const QString &file)
{
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(file))
        return nullptr;
    return translator.release();
}

void Replace(QPointer<QTranslator> &installed, QTranslator *replacement)
{
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    installed = replacement;
    if (replacement)
        QCoreApplication::installTranslator(replacement);
}

// The language part of a name such as "en-GB", "en_GB" or "de".
QString LanguagePart(const QString &name)
{
    return name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

} // namespace

QStringList AvailableLanguages()
{
    QStringList codes{kGermanCode};
    const QStringList files =
        QDir(kCatalogueFolder)
            .entryList({kCataloguePrefix + QLatin1Char('*') + kCatalogueSuffix}, QDir::Files,
                       QDir::Name);
    for (QString file : files) {
        file.chop(kCatalogueSuffix.size());
        codes << file.mid(kCataloguePrefix.size());
    }
    return codes;
}

QString MatchLanguage(const QStringList &preferred)
{
    const QStringList available = AvailableLanguages();
    for (const QString &name : preferred)
        if (available.contains(LanguagePart(name)))
            return LanguagePart(name);
    return kGermanCode;
}

QString SystemLanguage()
{
    return MatchLanguage(QLocale::system().uiLanguages());
}

bool UseLanguage(const QString &code)
{
    if (!AvailableLanguages().contains(code))
        return false;
    ApplicationLanguage &language = TheLanguage();
    Replace(language.program, code == kGermanCode ? nullptr : LoadTranslator(CatalogueFile(code)));
    // Qt's own words, such as a scroll bar's context menu; where they are
    // not installed, Qt's English shows.
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (!qt->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        qt = nullptr;
    }
    Replace(language.qt, qt);
    language.code = code;
    language.words.decimalSeparator = QLocale(code).decimalPoint().toStdString();
    // Whatever the translators did, every widget hears of the change.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    return true;
}

QString CurrentLanguage()
{
    return TheLanguage().code;
}

const Language &CurrentWords()
{
    return TheLanguage().words;
}

QString Translated(const Phrase &phrase)
{
    return QString::fromStdString(CurrentWords().translate(phrase));
}

QString LanguageName(const QString &code)
{
    if (code == kGermanCode)
        return QString::fromUtf8(kLanguageName.german);
    QTranslator translator;
    if (!translator.load(CatalogueFile(code)))
        return code;
    const QString name =
        translator.translate(kLanguageName.context, kLanguageName.german, kLanguageName.name);
    return name.isEmpty() ? code : name;
}

} // namespace quorastel
