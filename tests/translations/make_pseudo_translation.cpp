// Makes a pseudo-translation from a translation file: every word of the
// program as its German, accented and made 40 % longer, in brackets, such as
// "[Ḿáǵńéţƒéļđ Ḃ ~~]" for "Magnetfeld B". Run in it, a front end shows at a
// glance any word that does not come from the translations (it has no
// brackets), any that is cut off (no closing bracket) and any box too small
// for a language longer than German.
//
//   make_pseudo_translation MODEL.ts OUTPUT.ts
//
// Placeholders (%1), HTML tags and entities are kept as they are.

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <cstdio>

namespace {

QChar Accented(QChar letter)
{
    static const QHash<QChar, QChar> accents = [] {
        const QString plain =
            QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const QString accented =
            QStringLiteral("áḃçđéƒǵĥíĵķļḿńóṕǫŕšţúṽŵẋýžÁḂÇĐÉḞǴĤÍĴĶĻḾŃÓṔǪŔŠŢÚṼŴẊÝŽ");
        QHash<QChar, QChar> map;
        for (qsizetype i = 0; i < plain.size(); ++i)
            map.insert(plain[i], accented[i]);
        return map;
    }();
    return accents.value(letter, letter);
}

QString Pseudo(const QString &german)
{
    QString text;
    for (qsizetype i = 0; i < german.size(); ++i) {
        const QChar c = german[i];
        // Kept whole: %1 to %9, <tags> and &entities;.
        const qsizetype end =
            c == QLatin1Char('<')   ? german.indexOf(QLatin1Char('>'), i)
            : c == QLatin1Char('&') ? german.indexOf(QLatin1Char(';'), i)
            : c == QLatin1Char('%') && i + 1 < german.size() && german[i + 1].isDigit() ? i + 1
                                                                                        : -1;
        if (end >= 0) {
            text += german.mid(i, end - i + 1);
            i = end;
        } else {
            text += Accented(c);
        }
    }
    // 40 % longer: the brackets, a space and as many tildes as that takes.
    const auto longer = static_cast<qsizetype>(std::ceil(0.4 * double(german.size())));
    return QLatin1Char('[') + text + QLatin1Char(' ') +
           QString(std::max<qsizetype>(1, longer - 3), QLatin1Char('~')) + QLatin1Char(']');
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s MODEL.ts OUTPUT.ts\n", argv[0]);
        return 2;
    }
    QFile model(QString::fromLocal8Bit(argv[1]));
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!model.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "make_pseudo_translation: cannot read %s or write %s\n", argv[1],
                     argv[2]);
        return 1;
    }
    QXmlStreamReader in(&model);
    QXmlStreamWriter out(&output);
    out.setAutoFormatting(true);
    out.writeStartDocument();
    out.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    out.writeStartElement(QStringLiteral("TS"));
    out.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    out.writeAttribute(QStringLiteral("language"), QStringLiteral("xx"));
    out.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("de"));
    QString source;
    const auto copied = [](QStringView name) {
        return name == QLatin1String("context") || name == QLatin1String("message");
    };
    while (!in.atEnd()) {
        in.readNext();
        if (in.isEndElement() && copied(in.name())) {
            out.writeEndElement();
            continue;
        }
        if (!in.isStartElement())
            continue;
        const QString name = in.name().toString();
        if (copied(name)) {
            out.writeStartElement(name);
        } else if (name == QLatin1String("name") || name == QLatin1String("comment")) {
            out.writeTextElement(name, in.readElementText());
        } else if (name == QLatin1String("source")) {
            source = in.readElementText();
            out.writeTextElement(name, source);
        } else if (name == QLatin1String("translation")) {
            in.skipCurrentElement();
            out.writeTextElement(name, Pseudo(source));
        } else if (name != QLatin1String("TS")) {
            in.skipCurrentElement();
        }
    }
    out.writeEndDocument();
    if (in.hasError()) {
        std::fprintf(stderr, "make_pseudo_translation: %s: %s\n", argv[1],
                     qPrintable(in.errorString()));
        return 1;
    }
    return 0;
}
