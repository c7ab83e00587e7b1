// The window in each of its languages: chosen by the system's languages
// (German where it speaks none of them), wholly in the language chosen,
// switched while it runs without losing anything, and laid out so that a
// language longer than German fits: run in the pseudo-translation, every
// word comes from the translations and stands whole in its box.

#include "tests/support/magnet_files.h"
#include "tests/support/window_fixtures.h"
#include "texts/text_boxes.h"
#include "translations/languages.h"
#include "ui/Unit1.h"
#include "ui/embedded_pictures.h"
#include "view/controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorastel;

namespace {

const QString kEnglish = QStringLiteral("en");
const QString kPseudo = QStringLiteral("xx");

// Every word the window shows or tells assistive technology, in a fixed
// order: the controls' words, tooltips, names and descriptions, the menus'
// entries. The language menu's entries are left out: each names its
// language in that language.
QStringList WordsOf(const TForm1 &form)
{
    QStringList words;
    const auto add = [&words](const QString &text) {
        if (!text.isEmpty())
            words << text;
    };
    for (const QWidget *widget : form.findChildren<QWidget *>()) {
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            add(label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            add(button->text());
        add(widget->toolTip());
        add(widget->accessibleName());
        add(widget->accessibleDescription());
    }
    for (const QAction *entry : form.PopupMenu1->actions())
        add(entry->text());
    return words;
}

// Where a label's or a button's words stand, in its parent's coordinates.
QRect WordsRect(const QWidget *widget)
{
    const QFontMetrics metrics(widget->font());
    const QRect box = widget->geometry();
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        const int width = metrics.horizontalAdvance(label->text());
        const int left = label->alignment() & Qt::AlignRight ? box.right() + 1 - width : box.left();
        return {left, box.top(), width, box.height()};
    }
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    const int width = metrics.horizontalAdvance(button->text());
    return {box.center().x() - width / 2, box.top(), width, box.height()};
}

// The words of `controls`, each whole in its box (a button's with its
// margins), inside their parent, none over another or over `others`.
void CheckWordsFit(const QList<QWidget *> &controls, const QList<QWidget *> &others)
{
    for (const QWidget *control : controls) {
        const QRect words = WordsRect(control);
        const int margin = qobject_cast<const QAbstractButton *>(control) ? kButtonMargin : 0;
        QVERIFY2(words.width() + 2 * margin <= control->width(),
                 qPrintable(control->objectName() + QStringLiteral(" cuts off its words")));
        QVERIFY2(control->parentWidget()->contentsRect().contains(control->geometry()),
                 qPrintable(control->objectName() + QStringLiteral(" leaves its panel")));
        for (const QWidget *other : controls)
            QVERIFY2(other == control || !WordsRect(other).intersects(words),
                     qPrintable(control->objectName() + QStringLiteral(" runs into ") +
                                other->objectName()));
        for (const QWidget *other : others)
            QVERIFY2(!other->geometry().intersects(words),
                     qPrintable(control->objectName() + QStringLiteral(" runs into ") +
                                other->objectName()));
    }
}

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void matchesTheUsersLanguages_data();
    void matchesTheUsersLanguages();
    void startsInTheSystemsLanguage();
    void englishIsWhollyEnglish();
    void switchingKeepsEverythingButTheWords();
    void pseudoTranslationFitsEveryBox();
};

void LanguageTest::cleanup()
{
    UseLanguage(kGermanCode);
}

void LanguageTest::matchesTheUsersLanguages_data()
{
    QTest::addColumn<QStringList>("preferred"); // as QLocale::uiLanguages() gives them
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
    QTest::newRow("American English") << QStringList{"en-US", "en"} << "en";
    QTest::newRow("British English, as a locale") << QStringList{"en_GB"} << "en";
    QTest::newRow("French only") << QStringList{"fr-FR", "fr"} << "de";
    QTest::newRow("French, then English") << QStringList{"fr-FR", "en-GB", "de"} << "en";
    QTest::newRow("no language") << QStringList{"C"} << "de";
    QTest::newRow("none at all") << QStringList{} << "de";
}

void LanguageTest::matchesTheUsersLanguages()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, language);
    QCOMPARE(MatchLanguage(preferred), language);
}

// Run by CTest under several LANG and LANGUAGE settings, with the language
// that the window must speak in QUORASTEL_EXPECTED; the program chooses as
// this test does.
void LanguageTest::startsInTheSystemsLanguage()
{
    const QString expected = qEnvironmentVariable("QUORASTEL_EXPECTED", kGermanCode);
    QCOMPARE(SystemLanguage(), expected);
    QVERIFY(UseLanguage(SystemLanguage()));
    const TForm1 form;
    const bool english = expected == kEnglish;
    QCOMPARE(form.Label1->text(), english ? "Magnetic field B" : "Magnetfeld B");
    QCOMPARE(form.Button3->text(), english ? "Quit" : "Ende");
    QCOMPARE(form.Label6->text(), english ? "B = 2.011" : "B = 2,011");
    QCOMPARE(form.MenuItem2->text(), english ? "Open magnet picture…" : "Magnetbild laden …");
    QCOMPARE(form.MenuItem5->findChild<QAction *>("MenuItem5_" + expected)->isChecked(), true);
}

// Every word differs from its German but for the few that the languages
// share.
void LanguageTest::englishIsWhollyEnglish()
{
    const QStringList german = WordsOf(TForm1());
    QVERIFY(UseLanguage(kEnglish));
    const QStringList english = WordsOf(TForm1());
    QCOMPARE(english.size(), german.size());
    const QStringList shared{"Start", "Info", "Sprache / Language"};
    for (qsizetype i = 0; i < english.size(); ++i)
        QVERIFY2(english[i] != german[i] || shared.contains(english[i]), qPrintable(english[i]));
}

// The language menu switches at once; the sliders, the target, the paths,
// the magnet and its name stay, and the info page follows.
void LanguageTest::switchingKeepsEverythingButTheWords()
{
    auto form = fixtures::ShowActiveForm();
    const QTemporaryDir folder;
    const QString magnet = folder.filePath(QStringLiteral("Ring.bmp"));
    QVERIFY(form->openMagnet(
        fixtures::NameBytes(fixtures::WriteBmp(magnet, fixtures::SingleSectorMagnet()))));
    fixtures::SetSliders(*form, 1900, kDispersionPositionMax, 120, 320);
    const auto paths = form->PaintBox1->paths();
    const QString title = form->windowTitle();
    QCOMPARE(form->Label5->text(), QStringLiteral("Geschwindigkeitsdispersion: 8,0 %"));

    const auto choose = [&form](const QString &language) {
        form->MenuItem5->findChild<QAction *>("MenuItem5_" + language)->trigger();
        QCoreApplication::processEvents(); // the LanguageChange event
    };
    choose(kEnglish);
    QCOMPARE(CurrentLanguage(), kEnglish);
    QCOMPARE(form->Label5->text(), QStringLiteral("Velocity dispersion: 8.0%"));
    QCOMPARE(form->Label5->size(), form->Label5->sizeHint());
    QCOMPARE(form->Label2->text(), QStringLiteral("Velocity dispersion"));
    QCOMPARE(form->Label7->text(), QStringLiteral("step 8.0%, ±16.0%"));
    QCOMPARE(form->ScrollBar1->toolTip(), QStringLiteral("B = 1.900"));
    QCOMPARE(form->Button5->text(), QStringLiteral("Reset"));
    QCOMPARE(form->MenuItem5->title(), QStringLiteral("Sprache / Language"));
    // Qt's own words too.
    QCOMPARE(QCoreApplication::translate("QScrollBar", "Scroll here"),
             QStringLiteral("Scroll here"));

    QCOMPARE(form->ScrollBar1->value(), 1900);
    QCOMPARE(form->ScrollBar2->value(), kDispersionPositionMax);
    QCOMPARE(form->ScrollBar4->value(), 120);
    QCOMPARE(form->ScrollBar3->value(), 320);
    QCOMPARE(form->Shape1->y(), 320);
    QVERIFY(form->magnet() == fixtures::SingleSectorMagnet());
    QCOMPARE(form->PaintBox1->paths(), paths);
    QCOMPARE(form->windowTitle(), title);

    form->Button2->click();
    QCOMPARE(form->Image2->image(), InfoPageImage(kEnglish));
    QVERIFY(InfoPageImage(kEnglish) != InfoPageImage(kGermanCode));
    // A switch while the page shows turns it too.
    UseLanguage(kGermanCode);
    QCoreApplication::processEvents();
    QCOMPARE(form->Image2->image(), InfoPageImage(kGermanCode));
    QCOMPARE(form->Button4->text(), QStringLiteral("Zurück"));
    form->Button4->click();

    QCOMPARE(form->Label5->text(), QStringLiteral("Geschwindigkeitsdispersion: 8,0 %"));
    QCOMPARE(QCoreApplication::translate("QScrollBar", "Scroll here"),
             QStringLiteral("Hierher scrollen"));
    QCOMPARE(form->PaintBox1->paths(), paths);
    QVERIFY(form->magnet() == fixtures::SingleSectorMagnet());
}

// The widest numbers the sliders show, the read-out with its longest words;
// each word is the pseudo-translation's, bracketed, and whole in its box.
void LanguageTest::pseudoTranslationFitsEveryBox()
{
    QVERIFY(AvailableLanguages().contains(kPseudo));
    QVERIFY(UseLanguage(kPseudo));
    auto form = fixtures::ShowForm();
    fixtures::SetSliders(*form, kFieldPositionMax, kDispersionPositionMax, kDivergencePositionMax,
                         kTargetPositionMax);

    for (const QString &words : WordsOf(*form))
        QVERIFY2(words.startsWith(QLatin1Char('[')) && words.endsWith(QLatin1Char(']')),
                 qPrintable(words + QStringLiteral(" is not from the translations")));

    CheckWordsFit({form->Label1, form->Label2, form->Label3, form->Label4, form->Label6,
                   form->Label7, form->Label8, form->Label9},
                  {form->ScrollBar1, form->ScrollBar2, form->ScrollBar4, form->ScrollBar3});
    // The hit read-outs and their plot give way to the buttons.
    CheckWordsFit(
        {form->Label10, form->Label11, form->Button5, form->Button1, form->Button3, form->Button2},
        {form->PaintBox2});
    QVERIFY(form->Panel2->contentsRect().contains(form->PaintBox2->geometry()));
    CheckWordsFit({form->Button4, form->Button6}, {form->Image2});
    // The beam in motion's words beside the target's slider, the play
    // control's in both its captions, and the times of flight in their
    // rows.
    CheckWordsFit({form->Button7, form->Button8, form->Button9, form->Label16, form->Label15},
                  {form->ScrollBar3, form->ComboBox2, form->PaintBox4});
    form->Button7->click();
    CheckWordsFit({form->Button7}, {});
    form->Button7->click();
    form->Button1->click();
    for (const FlightTimesView::Row &row : form->PaintBox4->rows())
        QVERIFY2(QFontMetrics(form->PaintBox4->font()).horizontalAdvance(row.text) <=
                     form->PaintBox4->width() - design::kFlightTimeRow.textLeft,
                 qPrintable(row.text));
    // The read-out stays on the picture.
    QVERIFY(form->Image1->geometry().contains(form->Label5->geometry()));
    QCOMPARE(form->Label5->size(), form->Label5->sizeHint());
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
