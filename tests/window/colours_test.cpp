// The paths in colours by speed, an optional view of the picture's menu and
// its key: each particle's path in its colour with a legend, as the
// tracer's --png --colours draws them; off again, the picture is the one
// with blue paths, pixel for pixel.

#include "scene/qt_colour.h"
#include "tests/support/tracer_process.h"
#include "tests/support/window_fixtures.h"
#include "translations/languages.h"
#include "ui/Unit1.h"
#include "view/path_colours.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace quorastel;
using fixtures::ShowActiveForm;

namespace {

const QString kTracer = QStringLiteral(QUORASTEL_TRACE_PROGRAM);

// The colours of the picture area that are paths' colours, and how many
// pixels each has, the legend and the picture's own blue centre mark left
// out.
std::map<QRgb, int> PathColoursShown(const TForm1 &form)
{
    std::set<QRgb> pathColours{ToQRgb(design::kPathColour)};
    for (const Colour colour : kSpeedColours)
        pathColours.insert(ToQRgb(colour));
    const QImage area = form.pictureArea();
    const QRect legend = form.PaintBox3->geometry().translated(-kPictureOffset, -kPictureOffset);
    std::map<QRgb, int> shown;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const QRgb pixel = area.pixel(x, y) | 0xff000000;
            const bool onPicture = (form.Image1->image().pixel(x, y) | 0xff000000) == pixel;
            if (pathColours.count(pixel) && !legend.contains(x, y) && !onPicture)
                ++shown[pixel];
        }
    return shown;
}

} // namespace

class ColoursTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void menuEntryAndKey();
    void eachParticleInItsColour();
    void offIsTheBlueAsBefore();
    void theTracersColours_data();
    void theTracersColours();
};

void ColoursTest::initTestCase()
{
    QVERIFY(UseLanguage(kGermanCode));
}

void ColoursTest::cleanup()
{
    UseLanguage(kGermanCode);
}

// In the picture's menu, unchecked at start, with its key F; the key works
// as the entry does, and the beam runs again only where it has paths.
void ColoursTest::menuEntryAndKey()
{
    auto form = ShowActiveForm();
    QSignalSpy runs(form.get(), &TForm1::beamRun);
    QVERIFY(form->PopupMenu1->actions().contains(form->MenuItem6));
    QCOMPARE(form->MenuItem6->text(), QStringLiteral("Farben nach Geschwindigkeit"));
    QCOMPARE(form->MenuItem6->shortcut(), QKeySequence(Qt::Key_F));
    QVERIFY(form->MenuItem6->isCheckable() && !form->MenuItem6->isChecked());
    QVERIFY(!form->PaintBox3->isVisible());

    // Without paths: the legend alone.
    form->ScrollBar1->setFocus();
    QTest::keyClick(form->ScrollBar1, Qt::Key_F);
    QVERIFY(form->MenuItem6->isChecked());
    QVERIFY(form->PaintBox3->isVisible());
    QCOMPARE(runs.count(), 0);
    QCOMPARE(form->PaintBox3->pos(), QPoint(20, 20));
    QCOMPARE(form->PaintBox3->words(), (SpeedLegendWords{"langsam", "schnell"}));

    form->Button1->click();
    QCOMPARE(runs.count(), 1);
    form->MenuItem6->trigger();
    QVERIFY(!form->MenuItem6->isChecked());
    QVERIFY(!form->PaintBox3->isVisible());
    QCOMPARE(runs.count(), 2);

    // In English, the entry and the legend speak English.
    QVERIFY(UseLanguage(QStringLiteral("en")));
    QCoreApplication::processEvents();
    QCOMPARE(form->MenuItem6->text(), QStringLiteral("Colours by speed"));
    QCOMPARE(form->PaintBox3->words(), (SpeedLegendWords{"slow", "fast"}));
}

// With dispersion and divergence the five paths part: each shows in its
// own colour, none in blue.
void ColoursTest::eachParticleInItsColour()
{
    auto form = ShowActiveForm();
    fixtures::SetSliders(*form, kFieldPositionStartup, kDispersionPositionMax,
                         kDivergencePositionMax, kTargetPositionStartup);
    form->MenuItem6->trigger();
    const std::map<QRgb, int> shown = PathColoursShown(*form);
    QCOMPARE(shown.count(ToQRgb(design::kPathColour)), std::size_t(0));
    for (const Colour colour : kSpeedColours)
        QVERIFY2(shown.count(ToQRgb(colour)) && shown.at(ToQRgb(colour)) > 300,
                 qPrintable(QString::number(ToQRgb(colour), 16)));
}

void ColoursTest::offIsTheBlueAsBefore()
{
    auto form = ShowActiveForm();
    fixtures::SetSliders(*form, 1900, 120, 100, 450);
    const QImage blue = form->pictureArea();
    const QImage shownBlue = form->grab().toImage();
    form->MenuItem6->trigger();
    QVERIFY(form->pictureArea() != blue);
    form->MenuItem6->trigger();
    QCOMPARE(form->pictureArea(), blue);
    QCOMPARE(form->grab().toImage(), shownBlue);
}

void ColoursTest::theTracersColours_data()
{
    QTest::addColumn<QList<int>>("sliders"); // B, b, c, the target's top in the window
    QTest::newRow("start-up") << QList<int>{kFieldPositionStartup, 0, 0, kTargetPositionStartup};
    QTest::newRow("fanned") << QList<int>{kFieldPositionStartup, kDispersionPositionMax,
                                          kDivergencePositionMax, kTargetPositionStartup};
    QTest::newRow("strong field") << QList<int>{3300, 60, 20, 400};
}

// The saved picture area, legend and all, is the tracer's picture.
void ColoursTest::theTracersColours()
{
    QFETCH(QList<int>, sliders);
    auto form = ShowActiveForm();
    QTemporaryDir folder;
    const QString traced = folder.filePath(QStringLiteral("traced.png"));
    const fixtures::TracerOutcome drawn = fixtures::RunTracer(
        kTracer, QStringList{"--png", traced, "--colours"} +
                     fixtures::TracerSettings(sliders[0], sliders[1], sliders[2], sliders[3]));
    QVERIFY2(drawn.failure.isEmpty(), qPrintable(drawn.failure));

    form->MenuItem6->trigger();
    fixtures::SetSliders(*form, sliders[0], sliders[1], sliders[2], sliders[3]);
    form->Button1->click();
    const QString difference = fixtures::ImageDifference(form->pictureArea(), QImage(traced));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(ColoursTest)
#include "colours_test.moc"
