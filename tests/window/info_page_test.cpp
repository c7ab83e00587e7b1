// The info page: what it shows, that it shields the controls under it, and
// that leaving it restores the simulation as it was.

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

QTEST_MAIN(InfoPageTest)
#include "info_page_test.moc"
