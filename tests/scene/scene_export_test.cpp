// quorastel-trace --png draws the picture area exactly as the window shows it
// after a run with the same settings: the same pixels, read-out included.

#include "Unit1.h"
#include "beam_controls.h"

#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorastel;

namespace {

// The tracer as a user starts it from a terminal: no platform chosen and no
// display, which the export must not need.
QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// Runs the tracer; returns what went wrong, or nothing if it ran cleanly.
QString Trace(const QStringList &arguments)
{
    QProcess tracer;
    tracer.setProcessEnvironment(WithoutDisplay());
    tracer.start(QStringLiteral(QUORASTEL_TRACE_PROGRAM), arguments);
    if (!tracer.waitForFinished(30000) || tracer.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("quorastel-trace did not finish");
    const QString errors = QString::fromLocal8Bit(tracer.readAllStandardError());
    if (tracer.exitCode() != 0 || !errors.isEmpty())
        return QStringLiteral("quorastel-trace ended with %1: %2")
            .arg(tracer.exitCode())
            .arg(errors);
    return {};
}

// Where two images of the same size first differ, and in how many pixels.
QString Difference(const QImage &actual, const QImage &expected)
{
    int count = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y) && count++ == 0)
                first = QPoint(x, y);
    return QStringLiteral("%1 pixels differ, the first at (%2, %3)")
        .arg(count)
        .arg(first.x())
        .arg(first.y());
}

} // namespace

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
    const auto thousandths = [](int position) {
        return QString::number(SliderValue(position), 'f', 3);
    };
    const QString failure =
        Trace({QStringLiteral("--png"), path, QStringLiteral("--field"), thousandths(field),
               QStringLiteral("--dispersion"), thousandths(dispersion),
               QStringLiteral("--divergence"), thousandths(divergence),
               QStringLiteral("--target-top"), QString::number(targetTop - kPictureOffset)});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QImage exported(path);
    QCOMPARE(exported.size(), QSize(720, 570));

    // The tracer words the read-out as on a German system.
    TForm1 form(QLocale(QLocale::German, QLocale::Germany));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (form.devicePixelRatio() != 1.0)
        QSKIP("the export has one pixel per picture pixel; this screen has more");
    form.ScrollBar1->setValue(field);
    form.ScrollBar2->setValue(dispersion);
    form.ScrollBar4->setValue(divergence);
    form.ScrollBar3->setValue(targetTop);
    form.Button1->click();
    const QImage shown = form.grab(form.Image1->geometry()).toImage();

    const QImage actual = exported.convertToFormat(QImage::Format_RGB32);
    const QImage expected = shown.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(actual.size(), expected.size());
    if (actual != expected)
        QFAIL(qPrintable(Difference(actual, expected)));
}

QTEST_MAIN(SceneExportTest)
#include "scene_export_test.moc"
