// quorastel-trace --png draws the picture area exactly as the window shows it
// after a run with the same settings: the same pixels, read-out included.

#include "tests/support/tracer_process.h"
#include "tests/support/window_fixtures.h"
#include "ui/Unit1.h"
#include "view/controls.h"

#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace quorastel;

class SceneExportTest : public QObject
{
    Q_OBJECT

private slots:
    void pictureIsTheWindowsPictureArea_data();
    void pictureIsTheWindowsPictureArea();
};

void SceneExportTest::pictureIsTheWindowsPictureArea_data()
{
    // Slider positions, as the window holds them.
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("dispersion");
    QTest::addColumn<int>("divergence");
    QTest::addColumn<int>("targetTop"); // in the window

    QTest::newRow("start-up") << kFieldPositionStartup << 0 << 0 << kTargetPositionStartup;
    QTest::newRow("read-out and fanned paths") << kFieldPositionStartup << kDispersionPositionMax
                                               << kDivergencePositionMax << kTargetPositionStartup;
    QTest::newRow("smallest dispersion") << 1900 << 3 << 0 << kTargetPositionStartup;
    QTest::newRow("target moved up") << kFieldPositionStartup << 0 << 50 << 308;
    // Straight paths, cut off at the picture's right edge.
    QTest::newRow("no field, target at the bottom")
        << 0 << kDispersionPositionMax << kDivergencePositionMax << kTargetPositionMax;
}

void SceneExportTest::pictureIsTheWindowsPictureArea()
{
    QFETCH(int, field);
    QFETCH(int, dispersion);
    QFETCH(int, divergence);
    QFETCH(int, targetTop);

    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("scene.png"));
    const fixtures::TracerOutcome traced =
        fixtures::RunTracer(QStringLiteral(QUORASTEL_TRACE_PROGRAM),
                            QStringList{QStringLiteral("--png"), path} +
                                fixtures::TracerSettings(field, dispersion, divergence, targetTop));
    QVERIFY2(traced.failure.isEmpty(), qPrintable(traced.failure));
    const QImage exported(path);
    QCOMPARE(exported.size(), QSize(720, 570));

    // The tracer words the read-out as on a German system.
    const auto form = fixtures::ShowForm();
    if (form->devicePixelRatio() != 1.0)
        QSKIP("the export has one pixel per picture pixel; this screen has more");
    fixtures::SetSliders(*form, field, dispersion, divergence, targetTop);
    form->Button1->click();
    const QImage shown = form->grab(form->Image1->geometry()).toImage();
    const QString difference = fixtures::ImageDifference(exported, shown);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(SceneExportTest)
#include "scene_export_test.moc"
