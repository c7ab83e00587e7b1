// The info page: what its two pages show, the way from one to the other and
// back, that it shields the controls under it, and that leaving it restores
// the simulation as it was.

#include "scene/scene_painter.h"
#include "sim/builtin_field.h"
#include "tests/support/window_fixtures.h"
#include "translations/languages.h"
#include "ui/Unit1.h"
#include "ui/embedded_pictures.h"
#include "view/controls.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace quorastel;
using quorastel::fixtures::ClickWindowAt;

namespace {

std::unique_ptr<TForm1> ShowForm()
{
    return fixtures::ShowForm();
}

} // namespace

class InfoPageTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheInfoPictureUnscaled();
    void windowIconIsDrawnForEveryScale();
    void coversTheControls();
    void leavingItRestoresTheSimulation();
    void screenReaderReadsItsText();
    void secondPageThereAndBack_data();
    void secondPageThereAndBack();
    void secondPageButtonStandsInFreeSpace();
    void secondPageFollowsTheLanguage();
};

void InfoPageTest::showsTheInfoPictureUnscaled()
{
    auto form = ShowForm();
    form->Button2->click();
    const QImage expected = InfoPageImage(kGermanCode);
    QCOMPARE(expected.size(), QSize(988, 577));
    const QImage shown = form->Image2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, expected);
}

// The window's icon comes in every size it is drawn in, so that a title bar,
// a task bar or a task switcher at any scale gets one drawn for it, never one
// scaled up. Up to 32 pixels it is pixel art in a few colours, not a large
// drawing scaled down.
void InfoPageTest::windowIconIsDrawnForEveryScale()
{
    auto form = ShowForm();
    const QIcon icon = form->windowIcon();
    const QList<QSize> sizes{{16, 16}, {24, 24},   {32, 32},  {48, 48},
                             {64, 64}, {128, 128}, {256, 256}};
    QCOMPARE(icon.availableSizes(), sizes);
    for (const int size : {16, 24, 32, 64})
        for (const qreal scale : {1.0, 1.5, 2.0, 4.0}) {
            const QImage drawn = icon.pixmap(QSize(size, size), scale).toImage();
            const int pixels = qRound(size * scale);
            if (pixels > 256)
                continue;
            QCOMPARE(drawn.size(), QSize(pixels, pixels));
            if (pixels > 32)
                continue;
            QSet<QRgb> colours;
            for (int y = 0; y < pixels; ++y)
                for (int x = 0; x < pixels; ++x)
                    colours.insert(drawn.pixel(x, y));
            QVERIFY2(
                colours.size() <= 16,
                qPrintable(
                    QStringLiteral("%1 colours at %2 pixels").arg(colours.size()).arg(pixels)));
        }
}

void InfoPageTest::coversTheControls()
{
    auto form = ShowForm();
    QSignalSpy runs(form.get(), &TForm1::beamRun);
    ClickWindowAt(*form, form->Button2);
    QVERIFY(form->Panel3->isVisible());
    QCOMPARE(runs.count(), 0);

    // Start, Ende and Info lie under the page: clicking there does nothing.
    for (QPushButton *covered : {form->Button1, form->Button3, form->Button2})
        ClickWindowAt(*form, covered);
    const int fieldBefore = form->ScrollBar1->value();
    ClickWindowAt(*form, form->ScrollBar1);
    QCOMPARE(runs.count(), 0);
    QCOMPARE(form->ScrollBar1->value(), fieldBefore);
    QVERIFY(form->isVisible());
    QVERIFY(form->Panel3->isVisible());

    ClickWindowAt(*form, form->Button4);
    QVERIFY(!form->Panel3->isVisible());
    QCOMPARE(runs.count(), 1);
}

void InfoPageTest::leavingItRestoresTheSimulation()
{
    auto form = ShowForm();
    form->ScrollBar2->setValue(240);
    form->ScrollBar4->setValue(100);
    form->ScrollBar3->setValue(400);
    const QString readOut = form->Label5->text();
    const QRect target = form->Shape1->geometry();
    QCOMPARE(readOut, QStringLiteral("Geschwindigkeitsdispersion: 8,0 %"));

    form->Button2->click();
    form->Button4->click();

    QCOMPARE(form->Label5->text(), readOut);
    QCOMPARE(form->Shape1->geometry(), target);
    // The paths on the screen are those of the current settings.
    BeamPolylines expected;
    ToPolylines(
        RunBeam(SettingsFromControls(kFieldPositionStartup, 240, 100, 400), BuiltinFieldPicture()),
        expected);
    QCOMPARE(form->PaintBox1->paths(), expected);
    // (Qt's clipping may leave out a path's pixel on the picture's outermost
    // rows and columns where the path leaves it, so those are not checked.)
    const QImage shown = form->grab().toImage();
    const QRect inner(1, 1, 718, 568);
    for (const auto &path : expected)
        for (const PixelPoint &pathPoint : path)
            if (const QPoint point(pathPoint.x, pathPoint.y);
                inner.contains(point) && !target.contains(point + QPoint(8, 8)))
                QVERIFY2(shown.pixelColor(point + QPoint(kPictureOffset, kPictureOffset)) ==
                             QColor(0, 0, 255),
                         qPrintable(
                             QStringLiteral("no blue at (%1, %2)").arg(point.x()).arg(point.y())));
}

// The picture of the text is read as the text it is set from, in the
// window's language, without the marks of where a word may be divided.
void InfoPageTest::screenReaderReadsItsText()
{
    auto form = fixtures::ShowForm();
    QCOMPARE(form->Image2->accessibleName(), QStringLiteral("DER 270°\u2011UMLENKMAGNET"));
    const QString text = form->Image2->accessibleDescription();
    QVERIFY(text.startsWith(QStringLiteral("Medizinische Linearbeschleuniger für die")));
    QVERIFY(text.contains(QStringLiteral("ob die Impulse der Elektronen voneinander abweichen")));
    QVERIFY(text.contains(QStringLiteral("Röntgenbremsstrahlung")));
    // (The plain text has a plain space where the page keeps 8 and % together.)
    QVERIFY(text.endsWith(QStringLiteral("deren Geschwindigkeiten sich um je 8 % unterscheiden:")));
    QVERIFY(!text.contains(QChar::SoftHyphen));
    QVERIFY(!text.contains(QLatin1Char('<')));

    const auto choose = [&form](const QString &language) {
        form->MenuItem5->findChild<QAction *>("MenuItem5_" + language)->trigger();
        QCoreApplication::processEvents(); // the LanguageChange event
    };
    choose(QStringLiteral("en"));
    QVERIFY(form->Image2->accessibleName() != QStringLiteral("DER 270°\u2011UMLENKMAGNET"));
    QVERIFY(!form->Image2->accessibleDescription().contains(QStringLiteral("Elektronen")));
    choose(QStringLiteral("de"));
}

void InfoPageTest::secondPageThereAndBack_data()
{
    QTest::addColumn<bool>("byKey"); // Bild abwärts and Esc, or the buttons
    QTest::newRow("buttons") << false;
    QTest::newRow("keys") << true;
}

// Button6 leads from the first page to the second, Zurück back to the first
// and from there to the simulation, which only then runs again; a screen
// reader hears the page shown, and where Zurück leads.
void InfoPageTest::secondPageThereAndBack()
{
    QFETCH(bool, byKey);
    auto form = fixtures::ShowActiveForm();
    QSignalSpy runs(form.get(), &TForm1::beamRun);
    const auto forward = [&] {
        if (byKey)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        else
            form->Button6->click();
    };
    const auto back = [&] {
        if (byKey)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            form->Button4->click();
    };
    const auto shows = [&form](InfoPage page) {
        return form->Image2->grab().toImage().convertToFormat(QImage::Format_RGB32) ==
               InfoPageImage(kGermanCode, page);
    };

    form->Button2->click();
    QVERIFY(shows(InfoPage::First));
    QVERIFY(form->Button6->isVisible());
    QCOMPARE(form->Button6->text(), QStringLiteral("Im echten Beschleuniger"));

    forward();
    QVERIFY(shows(InfoPage::Second));
    QVERIFY(!form->Button6->isVisible());
    QCOMPARE(QApplication::focusWidget(), form->Button4);
    QCOMPARE(form->Image2->accessibleName(), QStringLiteral("IM ECHTEN BESCHLEUNIGER"));
    QVERIFY(form->Image2->accessibleDescription().startsWith(
        QStringLiteral("Im Magnetfeld B läuft ein Elektron mit dem Impuls p")));
    QVERIFY(form->Image2->accessibleDescription().contains(
        QStringLiteral("Warum drei 90°\u2011Sektoren?")));
    QCOMPARE(form->Button4->toolTip(),
             QStringLiteral("Zeigt wieder die erste Seite der Erklärung. (Esc)"));
    // The second page is the last: its key does nothing more.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QVERIFY(shows(InfoPage::Second));

    back();
    QVERIFY(form->Panel3->isVisible());
    QVERIFY(shows(InfoPage::First));
    QVERIFY(form->Button6->isVisible());
    QCOMPARE(QApplication::focusWidget(), form->Button6);
    QCOMPARE(form->Image2->accessibleName(), QStringLiteral("DER 270°\u2011UMLENKMAGNET"));
    QCOMPARE(form->Button4->toolTip(),
             QStringLiteral("Schließt die Erklärung und zeigt wieder die Bahnen. (Esc)"));
    QCOMPARE(runs.count(), 0);

    back();
    QVERIFY(!form->Panel3->isVisible());
    QCOMPARE(runs.count(), 1);
}

// On the info page's free row under the picture, right of Zurück, its right
// edge in line with the picture's text; in the window's design's box.
void InfoPageTest::secondPageButtonStandsInFreeSpace()
{
    auto form = ShowForm();
    form->Button2->click();
    const QRect button = form->Button6->geometry();
    QCOMPARE(button, QRect(797, 616, 172, 25));
    QCOMPARE(form->Button6->parentWidget(), form->Panel3);
    QVERIFY(form->Panel3->contentsRect().contains(button));
    QVERIFY(!button.intersects(form->Image2->geometry()));
    QVERIFY(button.left() > form->Button4->geometry().right());
    QVERIFY(QFontMetrics(form->Button6->font()).horizontalAdvance(form->Button6->text()) <=
            button.width());
}

// A change of language while the second page shows keeps it, in the new
// language.
void InfoPageTest::secondPageFollowsTheLanguage()
{
    auto form = ShowForm();
    form->Button2->click();
    form->Button6->click();
    form->MenuItem5->findChild<QAction *>("MenuItem5_en")->trigger();
    QCoreApplication::processEvents(); // the LanguageChange event
    QCOMPARE(form->Image2->image(), InfoPageImage(QStringLiteral("en"), InfoPage::Second));
    QCOMPARE(form->Image2->accessibleName(), QStringLiteral("IN A REAL ACCELERATOR"));
    QCOMPARE(form->Button4->toolTip(),
             QStringLiteral("Shows the first page of the explanation again. (Esc)"));
    QVERIFY(form->Image2->image() != InfoPageImage(QStringLiteral("en"), InfoPage::First));
    UseLanguage(kGermanCode);
    QCoreApplication::processEvents();
}

QTEST_MAIN(InfoPageTest)
#include "info_page_test.moc"
