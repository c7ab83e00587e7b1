// The beam in motion in the window: each frame on the screen is the
// picture under the paths with every path as Qt's own pen draws it up to
// its point of the time on show and a dot at the head of each electron in
// flight; the play control, the steps, the speed, their keys and the menu;
// a slider moved while the electrons fly; the end of a play, where the
// still picture shows again and each stop has been told once; and the
// animation saved, the tracer's --animation byte for byte.

#include "scene/qt_box.h"
#include "scene/qt_colour.h"
#include "sim/builtin_field.h"
#include "tests/support/qt_pen_paths.h"
#include "tests/support/tracer_process.h"
#include "tests/support/window_fixtures.h"
#include "translations/languages.h"
#include "ui/Unit1.h"
#include "view/motion_dot.h"
#include "view/path_colours.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace quorastel;
using fixtures::Grab;
using fixtures::ShowActiveForm;

namespace {

const QString kTracer = QStringLiteral(QUORASTEL_TRACE_PROGRAM);

// The picture area that `frame` of `run` shows, made without the window's
// paths: the picture, the target and the read-out, each path drawn by Qt's
// pen through its points up to the frame's time, and the dots over them.
QImage ExpectedFrame(const TForm1 &form, const BeamRun &run, const MotionFrame &frame)
{
    Scene scene;
    scene.picture = form.Image1->image();
    scene.target = form.Shape1->geometry().translated(-kPictureOffset, -kPictureOffset);
    scene.readOut = form.Label5->text();
    scene.paths = QtPathLayer(scene.picture.size());
    QImage image = RenderScene(scene);
    BeamRun flown;
    for (std::size_t i = 0; i < run.size(); ++i)
        flown[i].points.assign(frame.particles[i].shown.begin(), frame.particles[i].shown.end());
    BeamPolylines polylines;
    ToPolylines(flown, polylines);
    QPainter painter(&image);
    for (const std::vector<PixelPoint> &path : polylines)
        fixtures::PaintWithQtPen(painter, path, path.size() == 1);
    const RasterSize size{image.width(), image.height()};
    for (const ParticleAtTime &particle : frame.particles)
        if (particle.dot)
            for (const design::Fill &fill : DotFills(*particle.dot, design::kPathColour, size))
                painter.fillRect(ToQRect(fill.box), kPathColour);
    return image;
}

// What the screen shows of the picture area, a pixel for each picture
// pixel: on a denser screen each is a block of device pixels, and the
// read-out's text, drawn finer there, is left as the expected frame has it.
QImage PictureOnScreen(TForm1 &form, const QImage &expected)
{
    const QImage shown = Grab(form).convertToFormat(QImage::Format_RGB32);
    const qreal ratio = form.devicePixelRatio();
    const QRect picture = form.Image1->geometry();
    const QRect readOut = form.Label5->geometry().translated(-picture.topLeft());
    QImage sampled(picture.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            sampled.setPixel(x, y,
                             ratio != 1 && readOut.contains(x, y)
                                 ? expected.pixel(x, y)
                                 : shown.pixel(int((picture.left() + x + 0.5) * ratio),
                                               int((picture.top() + y + 0.5) * ratio)));
    return sampled;
}

// The run that the window's sliders make now.
BeamRun RunOnShow(const TForm1 &form)
{
    return RunBeam(SettingsFromControls(form.ScrollBar1->value(), form.ScrollBar2->value(),
                                        form.ScrollBar4->value(), form.Shape1->y()),
                   BuiltinFieldPicture());
}

void CheckFrameOnScreen(TForm1 &form)
{
    const BeamRun run = RunOnShow(form);
    const MotionTime time = form.motion().player().clock().time();
    const QImage expected = ExpectedFrame(form, run, FrameAt(run, time));
    if (PictureOnScreen(form, expected) != expected)
        QFAIL(qPrintable(QStringLiteral("the screen is not the frame at %1").arg(time)));
}

} // namespace

class MotionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachFrameShowsThePathsUpToItsTime();
    void playsPausesAndEndsInTheStillPicture();
    void keysMenuAndSpeed();
    void aSliderMovedWhileTheElectronsFly();
    void savedAnimationIsTheTracers();
};

void MotionTest::initTestCase()
{
    UseLanguage(kGermanCode);
}

// Step by step from the start, and a frame where the paths fan out and
// cross: each on the screen exactly.
void MotionTest::eachFrameShowsThePathsUpToItsTime()
{
    auto form = ShowActiveForm();
    form->ScrollBar2->setValue(kDispersionPositionMax);
    form->ScrollBar4->setValue(kDivergencePositionMax);
    QVERIFY(!form->motion().showsMotion());
    form->Button9->click();
    QCOMPARE(form->motion().player().clock().time(), 0u);
    QCOMPARE(form->Label15->text(), QStringLiteral("t = 0,00"));
    CheckFrameOnScreen(*form);
    for (int step = 1; step <= 400; ++step) {
        form->Button9->click();
        if (step % 50 == 0 || step < 4)
            CheckFrameOnScreen(*form);
    }
    QCOMPARE(form->motion().player().clock().time(), 2000u);
    QCOMPARE(form->Label15->text(), QStringLiteral("t = 4,00"));
    form->Button8->click();
    QCOMPARE(form->motion().player().clock().time(), 1995u);
    CheckFrameOnScreen(*form);
    // Colours by speed apply to the dots and the swatches too.
    form->MenuItem6->trigger();
    const BeamRun run = RunOnShow(*form);
    const MotionFrame frame = FrameAt(run, 1995);
    const QImage shown = PictureOnScreen(*form, ExpectedFrame(*form, run, frame));
    int dots = 0;
    for (std::size_t i = 0; i < kParticleCount; ++i) {
        QCOMPARE(form->PaintBox4->rows()[i].colour, ToQColor(kSpeedColours[i]));
        if (!frame.particles[i].dot)
            continue;
        const PixelPoint dot = *frame.particles[i].dot;
        QCOMPARE(shown.pixel(dot.x, dot.y) | 0xff000000, ToQRgb(kSpeedColours[i]) | 0xff000000);
        ++dots;
    }
    QVERIFY(dots >= 3);
}

void MotionTest::playsPausesAndEndsInTheStillPicture()
{
    auto form = ShowActiveForm();
    form->Button1->click();
    const BeamRun startup = RunOnShow(*form);
    const QImage still = ExpectedFrame(*form, startup, FrameAt(startup, MotionEnd(startup)));
    QCOMPARE(PictureOnScreen(*form, still), still);
    QSignalSpy told(&form->motion(), &MotionControls::stopsTold);

    QCOMPARE(form->Button7->text(), QStringLiteral("Abspielen"));
    form->Button7->click();
    QVERIFY(form->motion().player().isPlaying());
    QCOMPARE(form->Button7->text(), QStringLiteral("Pause"));
    QCOMPARE(form->MenuItem8->text(), QStringLiteral("Pause"));
    QVERIFY(form->Button7->accessibleDescription().startsWith(QStringLiteral("Spielt ab, t = ")));
    QTRY_VERIFY(form->motion().player().clock().time() > 60);
    form->Button7->click();
    QVERIFY(!form->motion().player().isPlaying());
    const MotionTime paused = form->motion().player().clock().time();
    QTest::qWait(100);
    QCOMPARE(form->motion().player().clock().time(), paused);
    CheckFrameOnScreen(*form);
    QCOMPARE(form->Button7->accessibleDescription(),
             QStringLiteral("Angehalten bei ") + form->Label15->text() +
                 QStringLiteral(". Lässt die fünf Elektronen auf ihren Bahnen fliegen, jedes mit "
                                "seiner Geschwindigkeit."));
    // Nothing has landed yet: the rows show the colours alone.
    QVERIFY(form->PaintBox4->rows()[0].text.isEmpty());

    // On to the end, fast: the still picture again, each stop told once.
    form->ComboBox2->setCurrentIndex(2);
    form->Button7->click();
    QTRY_VERIFY_WITH_TIMEOUT(!form->motion().showsMotion(), 5000);
    QCOMPARE(PictureOnScreen(*form, still), still);
    QCOMPARE(form->Button7->text(), QStringLiteral("Abspielen"));
    QCOMPARE(form->Label15->text(), QStringLiteral("t = 4,67"));
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.front().front().toString(),
             QStringLiteral("Alle 5 Elektronen im Target nach 4,67."));
    QCOMPARE(form->PaintBox4->accessibleDescription(), told.front().front().toString());
    QCOMPARE(form->PaintBox4->accessibleName(), QStringLiteral("Flugzeiten"));
    for (const FlightTimesView::Row &row : form->PaintBox4->rows())
        QCOMPARE(row.text, QStringLiteral("Target: 4,67"));
    // A run after it shows its whole paths, as ever.
    form->ScrollBar1->setValue(2100);
    QVERIFY(!form->motion().showsMotion());
    const BeamRun run = RunOnShow(*form);
    const QImage ended = ExpectedFrame(*form, run, FrameAt(run, MotionEnd(run)));
    QCOMPARE(PictureOnScreen(*form, ended), ended);
}

void MotionTest::keysMenuAndSpeed()
{
    auto form = ShowActiveForm();
    form->Button1->click();
    // A focused slider leaves Space, "." and "," to the motion.
    form->ScrollBar1->setFocus();
    QTest::keyClick(form->ScrollBar1, Qt::Key_Period);
    QCOMPARE(form->motion().player().clock().time(), 0u);
    QTest::keyClick(form->ScrollBar1, Qt::Key_Period);
    QTest::keyClick(form->ScrollBar1, Qt::Key_Period);
    QCOMPARE(form->motion().player().clock().time(), 10u);
    QTest::keyClick(form->ScrollBar1, Qt::Key_Comma);
    QCOMPARE(form->motion().player().clock().time(), 5u);
    QTest::keyClick(form->ScrollBar1, Qt::Key_Space);
    QVERIFY(form->motion().player().isPlaying());
    QTest::keyClick(form->ScrollBar1, Qt::Key_Space);
    QVERIFY(!form->motion().player().isPlaying());
    QCOMPARE(form->ScrollBar1->value(), kFieldPositionStartup);

    // A focused button keeps Space for its own click.
    form->Button9->setFocus();
    const MotionTime before = form->motion().player().clock().time();
    QTest::keyClick(form->Button9, Qt::Key_Space);
    QVERIFY(!form->motion().player().isPlaying());
    QVERIFY(form->motion().player().clock().time() > before);

    // The menu's entries are the buttons', and name their keys.
    QCOMPARE(form->MenuItem9->shortcut(), QKeySequence(Qt::Key_Period));
    QCOMPARE(form->MenuItem10->shortcut(), QKeySequence(Qt::Key_Comma));
    QCOMPARE(form->MenuItem8->shortcut(), QKeySequence(Qt::Key_Space));
    form->MenuItem8->trigger();
    QVERIFY(form->motion().player().isPlaying());
    form->MenuItem8->trigger();
    QVERIFY(!form->motion().player().isPlaying());

    // The speed: the list and the menu's choice go together.
    QCOMPARE(form->motion().player().clock().speed(), PlaySpeed::Normal);
    form->MenuItem11->actions()[0]->trigger();
    QCOMPARE(form->ComboBox2->currentIndex(), 0);
    QCOMPARE(form->motion().player().clock().speed(), PlaySpeed::Slow);
    form->ComboBox2->setCurrentIndex(2);
    QVERIFY(form->MenuItem11->actions()[2]->isChecked());
    QCOMPARE(form->motion().player().clock().speed(), PlaySpeed::Fast);
    QCOMPARE(form->ComboBox2->accessibleName(), QStringLiteral("Tempo"));
    QCOMPARE(form->ComboBox2->itemText(0), QStringLiteral("langsam"));
    QCOMPARE(form->Button9->toolTip(),
             QStringLiteral("Zeigt die Elektronen einen Schritt später. (.)"));

    // Nothing plays under the info page, and its keys rest there.
    form->Button7->click();
    form->Button2->click();
    QVERIFY(!form->motion().player().isPlaying());
    const MotionTime covered = form->motion().player().clock().time();
    QTest::keyClick(form->Button4, Qt::Key_Period);
    QCOMPARE(form->motion().player().clock().time(), covered);
}

// The still paths are never stale: each new position runs the beam, and
// the electrons fly on from the same time on the new paths.
void MotionTest::aSliderMovedWhileTheElectronsFly()
{
    auto form = ShowActiveForm();
    form->Button7->click();
    QVERIFY(form->PaintBox1->hasPaths());
    QTRY_VERIFY(form->motion().player().clock().time() > 100);
    for (int position = 2050; position <= 2090; position += 20) {
        const MotionTime time = form->motion().player().clock().time();
        form->ScrollBar1->setValue(position);
        QCOMPARE(form->motion().player().clock().time(), time);
        QVERIFY(form->motion().player().isPlaying());
        CheckFrameOnScreen(*form);
        QCOMPARE(form->PaintBox1->paths()[2].back(), RunOnShow(*form)[2].points.back());
    }
}

namespace {

// The animation that the window saves and the one the tracer writes with
// `tracerOptions` for the window's settings, in `folder`.
std::pair<QByteArray, QByteArray> SavedAndTraced(TForm1 &form, const QTemporaryDir &folder,
                                                 const QStringList &tracerOptions)
{
    const QString path = folder.filePath(QStringLiteral("beam.png"));
    QSignalSpy finished(&form.files(), &FileCommands::finished);
    if (form.saveAnimation(QFile::encodeName(path).toStdString()) || !finished.wait(10000) ||
        !finished.front().front().toBool())
        return {}; // saved on its own thread, and saved well
    QFile saved(path);
    const QString traced = folder.filePath(QStringLiteral("traced.png"));
    QStringList arguments =
        fixtures::TracerSettings(form.ScrollBar1->value(), form.ScrollBar2->value(),
                                 form.ScrollBar4->value(), form.ScrollBar3->value());
    arguments << tracerOptions << QStringLiteral("--animation") << traced;
    const fixtures::TracerOutcome outcome = fixtures::RunTracer(kTracer, arguments);
    QFile expected(traced);
    if (!outcome.failure.isEmpty() || !saved.open(QIODevice::ReadOnly) ||
        !expected.open(QIODevice::ReadOnly))
        return {};
    return {saved.readAll(), expected.readAll()};
}

} // namespace

void MotionTest::savedAnimationIsTheTracers()
{
    auto form = ShowActiveForm();
    form->ScrollBar2->setValue(kDispersionPositionMax);
    form->ScrollBar4->setValue(kDivergencePositionMax);
    const QTemporaryDir folder;
    const auto [saved, traced] = SavedAndTraced(*form, folder, {});
    QVERIFY(!saved.isEmpty());
    QVERIFY(saved == traced);

    // In the linac view each electron flies at its own speed: the tracer's
    // --energy animation, and another one.
    form->MenuItem21->trigger();
    const auto [savedReal, tracedReal] =
        SavedAndTraced(*form, folder, {QStringLiteral("--energy"), QStringLiteral("6")});
    QVERIFY(!savedReal.isEmpty());
    QVERIFY(savedReal == tracedReal);
    QVERIFY(savedReal != saved);
}

QTEST_MAIN(MotionTest)
#include "motion_test.moc"
