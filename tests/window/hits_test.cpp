// What the window says of the target: the hits and the spot of each run
// under the picture, against the tracer's report; the plot of the hits over
// the field slider against the tracer's --scan, computed beside the window
// and never shown for settings that have changed since; a click or drag in
// the plot as a move of the field slider; and what assistive technology is
// told once the sliders rest.

#include "scene/qt_colour.h"
#include "sim/builtin_field.h"
#include "sim/hit_curve_scan.h"
#include "tests/support/tracer_process.h"
#include "tests/support/window_fixtures.h"
#include "translations/languages.h"
#include "ui/Unit1.h"
#include "view/hit_curve_plot.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <random>
#include <utility>
#include <vector>

using namespace quorastel;
using fixtures::ShowForm;
using fixtures::TracerOutcome;

namespace {

const QString kTracer = QStringLiteral(QUORASTEL_TRACE_PROGRAM);

// Waits for the plot to show the curve of the settings on show.
bool WaitForCurve(TForm1 &form)
{
    return QTest::qWaitFor([&] { return !form.PaintBox2->isPending(); }, 10000);
}

// The tracer's --scan for these slider positions: the hits at every field
// slider position.
std::vector<HitMask> TracedScan(int dispersion, int divergence, int targetTop)
{
    const QStringList settings = fixtures::TracerSettings(0, dispersion, divergence, targetTop);
    const TracerOutcome scan =
        fixtures::RunTracer(kTracer, QStringList{"--scan"} + settings.mid(2));
    if (!scan.failure.isEmpty())
        qFatal("%s", qPrintable(scan.failure));
    return fixtures::ScanRows(scan.output).hits;
}

// The tracer's summary lines hits=H and spot_width=W, as the window words
// them.
QStringList TracedReadOut(int field, int dispersion, int divergence, int targetTop)
{
    const TracerOutcome report = fixtures::RunTracer(
        kTracer, fixtures::TracerSettings(field, dispersion, divergence, targetTop));
    if (!report.failure.isEmpty())
        qFatal("%s", qPrintable(report.failure));
    QString hits;
    QString width;
    for (const QByteArray &line : report.output.split('\n')) {
        if (line.startsWith("hits="))
            hits = QStringLiteral("Im Target: %1 von 5").arg(QString::fromLatin1(line.mid(5)));
        else if (line.startsWith("spot_width=") && line != "spot_width=none")
            width = QStringLiteral("Fleckbreite %1 px").arg(QString::fromLatin1(line.mid(11)));
    }
    return {hits, width};
}

// Where in the window a press at `x` pixels from the plot's left lands.
QPoint InPlot(const TForm1 &form, int x)
{
    return form.PaintBox2->mapTo(&form, QPoint(x, hitcurveplot::kBars.top + 10));
}

} // namespace

class HitsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readOutIsTheTracers_data();
    void readOutIsTheTracers();
    void curveIsTheTracersScan_data();
    void curveIsTheTracersScan();
    void noStaleCurve();
    void curveFollowsTheMagnet();
    void markerFollowsTheFieldSlider();
    void clickAndDragInThePlotMoveTheFieldSlider();
    void toldOnceTheSlidersRest();
    void plotInWords();
    void inTheLanguageOnShow();
};

void HitsTest::initTestCase()
{
    QVERIFY(UseLanguage(kGermanCode));
}

void HitsTest::readOutIsTheTracers_data()
{
    QTest::addColumn<QList<int>>("sliders"); // field, dispersion, divergence, target

    QTest::newRow("start-up") << QList<int>{2011, 0, 0, 500};
    // The path crosses the target's right border there, which is no hit.
    QTest::newRow("border, B = 2,810") << QList<int>{2810, 0, 0, 500};
    QTest::newRow("dispersion") << QList<int>{2011, 240, 0, 500};
    QTest::newRow("divergence") << QList<int>{2011, 0, 200, 500};
    std::mt19937 random(584);
    for (int i = 0; i < 3; ++i) {
        const QList<int> sliders{int(random() % 3601), int(random() % 241), int(random() % 201),
                                 255 + int(random() % 306)};
        QTest::newRow(qPrintable(QStringLiteral("random %1").arg(i))) << sliders;
    }
}

void HitsTest::readOutIsTheTracers()
{
    QFETCH(QList<int>, sliders);
    auto form = ShowForm();
    QVERIFY(form->Label10->text().isEmpty()); // no run yet
    fixtures::SetSliders(*form, sliders[0], sliders[1], sliders[2], sliders[3]);
    form->Button1->click(); // the start-up settings move no slider
    const QStringList expected = TracedReadOut(sliders[0], sliders[1], sliders[2], sliders[3]);
    QCOMPARE(QStringList({form->Label10->text(), form->Label11->text()}), expected);
    if (QTest::currentDataTag() == QLatin1String("border, B = 2,810"))
        QCOMPARE(expected, QStringList({"Im Target: 0 von 5", ""}));
    if (QTest::currentDataTag() == QLatin1String("start-up"))
        QCOMPARE(expected, QStringList({"Im Target: 5 von 5", "Fleckbreite 1 px"}));
}

void HitsTest::curveIsTheTracersScan_data()
{
    QTest::addColumn<QList<int>>("sliders"); // dispersion, divergence, target

    QTest::newRow("start-up") << QList<int>{0, 0, 500};
    QTest::newRow("widest") << QList<int>{240, 200, 500};
    std::mt19937 random(2810);
    for (int i = 0; i < 3; ++i) {
        const QList<int> sliders{int(random() % 241), int(random() % 201),
                                 255 + int(random() % 306)};
        QTest::newRow(qPrintable(QStringLiteral("random %1").arg(i))) << sliders;
    }
}

void HitsTest::curveIsTheTracersScan()
{
    QFETCH(QList<int>, sliders);
    auto form = ShowForm();
    fixtures::SetSliders(*form, kFieldPositionStartup, sliders[0], sliders[1], sliders[2]);
    QVERIFY(WaitForCurve(*form));
    const std::vector<HitMask> expected = TracedScan(sliders[0], sliders[1], sliders[2]);
    QCOMPARE(expected.size(), std::size_t(kFieldPositions));
    QVERIFY(form->PaintBox2->curve() == expected);
}

// Each change of the settings makes the curve on show pending at once; only
// the curve of the last settings is ever shown, however the changes overtake
// the curves in work.
void HitsTest::noStaleCurve()
{
    auto form = ShowForm();
    QVERIFY(WaitForCurve(*form));
    const std::vector<HitMask> startup = form->PaintBox2->curve();
    QSignalSpy shown(form.get(), &TForm1::hitCurveShown);
    // Each curve shown, with the dispersion, divergence and target top on
    // show then.
    std::vector<std::pair<std::array<int, 3>, std::vector<HitMask>>> seen;
    connect(form.get(), &TForm1::hitCurveShown, this, [&] {
        seen.push_back({{form->ScrollBar2->value(), form->ScrollBar4->value(), form->Shape1->y()},
                        form->PaintBox2->curve()});
    });

    for (int dispersion = 3; dispersion <= 30; dispersion += 3) {
        form->ScrollBar2->setValue(dispersion);
        QVERIFY(form->PaintBox2->isPending());
        QCoreApplication::processEvents(); // a curve of an earlier change may come in
    }
    form->ScrollBar3->setValue(400);
    QVERIFY(form->PaintBox2->isPending());
    QVERIFY(WaitForCurve(*form));
    QTest::qWait(50); // nothing further comes
    QVERIFY(shown.count() >= 1);
    QVERIFY(form->PaintBox2->curve() == TracedScan(30, 0, 400));
    QVERIFY(form->PaintBox2->curve() != startup);
    for (const auto &[sliders, curve] : seen) {
        std::vector<HitMask> expected(kFieldPositions);
        HitCurveScan(SettingsFromControls(0, sliders[0], sliders[1], sliders[2]),
                     BuiltinFieldPicture())
            .scan(0, 1, expected);
        QVERIFY(curve == expected);
    }

    // The field alone leaves the curve as it is.
    shown.clear();
    form->ScrollBar1->setValue(1700);
    QVERIFY(!form->PaintBox2->isPending());
    QTest::qWait(50);
    QCOMPARE(shown.count(), 0);
}

// Another magnet, another curve; back to the built-in one, the first again.
void HitsTest::curveFollowsTheMagnet()
{
    auto form = ShowForm();
    QVERIFY(WaitForCurve(*form));
    const std::vector<HitMask> builtin = form->PaintBox2->curve();
    QVERIFY(!FieldBands(builtin, 1).empty());

    // A blank magnet has no field: nothing bends the beam to the target.
    QTemporaryDir folder;
    QImage blank(design::kPictureWidth, design::kPictureHeight, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const QString file = folder.filePath(QStringLiteral("blank.png"));
    QVERIFY(blank.save(file));
    QVERIFY(form->openMagnet(QFile::encodeName(file).toStdString()));
    QVERIFY(form->PaintBox2->isPending());
    QVERIFY(WaitForCurve(*form));
    QVERIFY(FieldBands(form->PaintBox2->curve(), 1).empty());

    form->MenuItem4->trigger();
    QVERIFY(WaitForCurve(*form));
    QVERIFY(form->PaintBox2->curve() == builtin);
}

void HitsTest::markerFollowsTheFieldSlider()
{
    auto form = ShowForm();
    QCOMPARE(form->PaintBox2->marker(), kFieldPositionStartup);
    form->ScrollBar1->setValue(1234);
    QCOMPARE(form->PaintBox2->marker(), 1234);
    form->Button5->click();
    QCOMPARE(form->PaintBox2->marker(), kFieldPositionStartup);

    // On the screen: the marker's column is yellow through the bars.
    form->ScrollBar1->setValue(0);
    const QImage plot = form->PaintBox2->grab().toImage();
    const QColor marker = ToQColor(hitcurveplot::kMarker);
    QCOMPARE(plot.pixelColor(hitcurveplot::kBars.left, hitcurveplot::kBars.top + 20), marker);
    QVERIFY(plot.pixelColor(hitcurveplot::kBars.left + 100, hitcurveplot::kBars.top + 20) !=
            marker);
}

// A press in the plot moves the field slider, whose change runs the beam on
// the usual road, and gives it the focus, wherever it was; a drag runs
// once for each new position, as a slider's does.
void HitsTest::clickAndDragInThePlotMoveTheFieldSlider()
{
    auto form = ShowForm();
    QSignalSpy runs(form.get(), &TForm1::beamRun);
    QSignalSpy positions(form->ScrollBar1, &QScrollBar::valueChanged);

    form->Button1->setFocus();
    const int column = hitcurveplot::ColumnOf(2500);
    const QPoint at = InPlot(*form, hitcurveplot::kBars.left + column);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(QApplication::focusWidget(), form->ScrollBar1);
    QCOMPARE(form->ScrollBar1->value(), hitcurveplot::PositionAtColumn(column));
    QCOMPARE(hitcurveplot::ColumnOf(form->ScrollBar1->value()), column);
    QCOMPARE(runs.count(), 1);
    QCOMPARE(form->PaintBox2->marker(), form->ScrollBar1->value());

    // Where it already is: nothing runs.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(runs.count(), 1);

    // Dragged to the left, past the plot's edge, and back a little.
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, at);
    for (const int x : {200, 150, 100, 50, 20, -5})
        QTest::mouseMove(form->windowHandle(), InPlot(*form, x));
    QCOMPARE(form->ScrollBar1->value(), 0);
    QTest::mouseMove(form->windowHandle(), InPlot(*form, hitcurveplot::kBars.left + 3));
    QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {},
                        InPlot(*form, hitcurveplot::kBars.left + 3));
    QCOMPARE(form->ScrollBar1->value(), hitcurveplot::PositionAtColumn(3));
    // The click, five new places of the drag (the last two both at the
    // left end) and one more on its way back.
    QCOMPARE(positions.count(), 7);
    QCOMPARE(runs.count(), positions.count());
}

// Once a run's hits have rested for a moment they are told to assistive
// technology, as the hit read-out's description; a drag that runs many
// times tells only where it ends, and the same hits after another rest are
// told again. (Whether the accessibility event goes out shows only where a
// screen reader listens, which the off-screen platform has none of.)
void HitsTest::toldOnceTheSlidersRest()
{
    auto form = ShowForm();
    QSignalSpy told(form.get(), &TForm1::hitsAnnounced);

    for (int field = 2800; field <= 2810; ++field)
        form->ScrollBar1->setValue(field);
    QCOMPARE(told.count(), 0);
    QVERIFY(told.wait(2000));
    QCOMPARE(form->Label10->accessibleDescription(),
             QStringLiteral("0 von 5 Elektronen im Target"));
    QTest::qWait(700);
    QCOMPARE(told.count(), 1);

    form->Button1->click();
    QVERIFY(told.wait(2000));
    QCOMPARE(told.count(), 2);

    form->ScrollBar1->setValue(kFieldPositionStartup);
    QVERIFY(told.wait(2000));
    QCOMPARE(form->Label10->accessibleDescription(),
             QStringLiteral("5 von 5 Elektronen im Target"));
}

// The plot's text alternative names the bands in words, and says while a
// curve is being computed.
void HitsTest::plotInWords()
{
    auto form = ShowForm();
    QVERIFY(WaitForCurve(*form));
    const QString words = form->PaintBox2->accessibleDescription();
    QCOMPARE(form->PaintBox2->accessibleName(), QStringLiteral("Treffer über B"));
    const std::vector<FieldBand> bands = FieldBands(form->PaintBox2->curve(), 1);
    QVERIFY(bands.size() > 1);
    QVERIFY2(words.startsWith(QStringLiteral("Treffer bei B von %1 bis %2")
                                  .arg(QString::number(bands[0].first / 1000.0, 'f', 3),
                                       QString::number(bands[0].last / 1000.0, 'f', 3))
                                  .replace(QLatin1Char('.'), QLatin1Char(','))),
             qPrintable(words));

    form->ScrollBar2->setValue(60);
    QCOMPARE(form->PaintBox2->accessibleDescription(),
             QStringLiteral("Die Treffer werden für die neuen Einstellungen berechnet."));
}

// Another language: the read-outs, the plot's words and its description
// change with it at once, with the language's decimal separator.
void HitsTest::inTheLanguageOnShow()
{
    auto form = ShowForm();
    form->Button1->click();
    QVERIFY(WaitForCurve(*form));
    QVERIFY(UseLanguage(QStringLiteral("en")));
    QCoreApplication::processEvents(); // the windows hear of it
    QCOMPARE(form->Label10->text(), QStringLiteral("In the target: 5 of 5"));
    QCOMPARE(form->Label11->text(), QStringLiteral("Spot width 1 px"));
    QCOMPARE(form->PaintBox2->accessibleName(), QStringLiteral("Hits over B"));
    QVERIFY2(form->PaintBox2->accessibleDescription().startsWith(
                 QStringLiteral("Hits at B from 1.641 to 2.809, at 2.811")),
             qPrintable(form->PaintBox2->accessibleDescription()));
    QVERIFY(UseLanguage(kGermanCode));
    QCoreApplication::processEvents();
    QCOMPARE(form->Label10->text(), QStringLiteral("Im Target: 5 von 5"));
}

QTEST_MAIN(HitsTest)
#include "hits_test.moc"
