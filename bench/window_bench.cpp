// How quickly the window answers: the time from a slider's new position to
// its paths being painted, also while the plot's curve is computed, the
// time to compute that curve, the time to open a magnet picture, a frame of
// the beam in motion and the time to save its animation, and the time from
// starting the program to its first painted window.
//
//   window_bench              latency per slider position, the hit curve's
//                             time, and the time to
//                             open a 720 x 570 BMP and PNG magnet, on Qt's
//                             off-screen platform unless QT_QPA_PLATFORM says
//                             otherwise
//   window_bench --startup PROGRAM [RUNS]
//                             starts PROGRAM (the real quorastel) RUNS times on
//                             the X server of $DISPLAY and reports the time until
//                             its window's pixels are on the screen, and its
//                             resident memory then; run it with
//                             QT_QPA_PLATFORM=xcb, e.g. under xvfb-run
//
// Latency: the window is shown at its full designed size; each event is
// ScrollBar1->setValue(position), timed until it returns, which is when the
// run has been made and its paths painted and flushed (the run shows them
// at once, after the slider's own thumb and value). Then the pending events
// are handled, timed on their own: the hits under the picture and the
// plot's marker, which paint at the next paint.
//
// Opening: TForm1::openMagnet(path) on the built-in magnet saved as BMP and
// as PNG, timed until it returns, in a window without paths (reading,
// decoding, the new picture and title, painted at the next event) and in
// one with paths, which runs the beam again and paints its paths before it
// returns. Pending events, the new picture's paint among them, are handled
// between two openings, untimed; for comparison the loader alone.
//
// Hit curve: the plot's curve, from a change of the dispersion slider (its
// event runs the beam and asks for the curve) until the window shows the
// new curve, computed on the worker threads; for the start-up settings and
// for b = 0.24, c = 0.2, each reached from a neighbouring dispersion whose
// curve is on show.
//
// Latency with the linac view on: as above, with the five distinct paths,
// while the side panel's table and the sliders' values show each run in a
// real accelerator's units, the run watched for its path lengths.
// Latency with the measuring screen shown: as above, the screen's
// crossings worked out and shown after each run.
//
// Latency while a curve is computed: as above, but before each timed field
// position the dispersion slider moves by one position (untimed), so that a
// new curve is in work on the worker threads while the field's event runs
// the beam and paints its paths.
//
// The beam in motion: Abspielen with five paths fanned out, played for
// 10 s at the normal and the fast speed (started again whenever it ends);
// each frame timed from its timer's event until the frame is on the screen
// with its clock and times of flight painted. Then the animation as "Animation speichern" makes it,
// before it is written.
//
// Start-up: the time runs from just before the program is started until two
// pixels of the window read back from the X server have their painted
// colours: the slider panel and the magnets' fill. Nothing in the program
// helps; it is watched from outside, by polling the screen.

#include "files/bmp_codec.h"
#include "files/file_error.h"
#include "files/file_writer.h"
#include "options/energy_setting.h"
#include "picture_io/load_picture.h"
#include "picture_io/png_codec.h"
#include "scene/scene_animation.h"
#include "scene/scene_painter.h"
#include "sim/builtin_field.h"
#include "sim/linac_quantities.h"
#include "sim/magnet_design.h"
#include "translations/languages.h"
#include "ui/Unit1.h"
#include "view/controls.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

using namespace quorastel;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

struct Summary
{
    double median = 0;
    double p95 = 0;
    double worst = 0;
    double mean = 0;
};

Summary Summarise(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    Summary summary;
    const auto at = [&](double fraction) {
        return times[static_cast<std::size_t>(fraction * double(times.size() - 1) + 0.5)];
    };
    summary.median = at(0.5);
    summary.p95 = at(0.95);
    summary.worst = times.back();
    for (double time : times)
        summary.mean += time;
    summary.mean /= double(times.size());
    return summary;
}

void Print(const char *what, const Summary &summary)
{
    std::printf("  %-34s median %.3f ms  p95 %.3f ms  worst %.3f ms  mean %.3f ms\n", what,
                summary.median, summary.p95, summary.worst, summary.mean);
}

// One series of field strength positions, with the other sliders where they
// are: per event, and for comparison the beam runs alone with the same
// settings.
void MeasureSeries(TForm1 &form, int first, int last)
{
    // Start next to the series, so that its first position is a change too.
    form.ScrollBar1->setValue(first - 1);
    QCoreApplication::processEvents();

    std::vector<double> events;
    std::vector<double> after;
    for (int position = first; position <= last; ++position) {
        const Clock::time_point start = Clock::now();
        form.ScrollBar1->setValue(position);
        const Clock::time_point painted = Clock::now();
        events.push_back(Milliseconds(painted - start));
        QCoreApplication::processEvents();
        after.push_back(Milliseconds(Clock::now() - painted));
    }

    std::vector<double> runs;
    BeamRun run;
    for (int position = first; position <= last; ++position) {
        const BeamSettings settings = SettingsFromControls(
            position, form.ScrollBar2->value(), form.ScrollBar4->value(), form.ScrollBar3->value());
        const Clock::time_point start = Clock::now();
        RunBeam(settings, BuiltinFieldPicture(), run);
        runs.push_back(Milliseconds(Clock::now() - start));
    }

    std::printf("ScrollBar1 %d..%d (B = %.3f .. %.3f), b = %.3f, c = %.3f, %d events:\n", first,
                last, SliderValue(first), SliderValue(last), SliderValue(form.ScrollBar2->value()),
                SliderValue(form.ScrollBar4->value()), last - first + 1);
    Print("new position to painted paths", Summarise(events));
    Print("of which the beam run alone", Summarise(runs));
    Print("then the hits and the marker", Summarise(after));
}

// Waits until the plot shows the curve of the settings on show.
void WaitForHitCurve(TForm1 &form)
{
    while (form.PaintBox2->isPending())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The time from a dispersion slider position to its curve on show, the
// divergence at `divergence`.
void MeasureHitCurve(TForm1 &form, int dispersion, int divergence)
{
    form.ScrollBar4->setValue(divergence);
    std::vector<double> curves;
    std::vector<double> events;
    for (int i = 0; i < 30; ++i) {
        form.ScrollBar2->setValue(dispersion == 0 ? 3 : dispersion - 3);
        WaitForHitCurve(form);
        const Clock::time_point start = Clock::now();
        form.ScrollBar2->setValue(dispersion);
        events.push_back(Milliseconds(Clock::now() - start));
        WaitForHitCurve(form);
        curves.push_back(Milliseconds(Clock::now() - start));
    }
    std::printf("hit curve, b = %.3f, c = %.3f, %zu times:\n", SliderValue(dispersion),
                SliderValue(divergence), curves.size());
    Print("new dispersion to curve on show", Summarise(curves));
    Print("of which the slider's event", Summarise(events));
}

// Field positions as MeasureSeries times them, each while a new curve is
// in work.
void MeasureSeriesWhileComputing(TForm1 &form, int first, int last)
{
    form.ScrollBar1->setValue(first - 1);
    WaitForHitCurve(form);
    const int dispersion = form.ScrollBar2->value();
    std::vector<double> events;
    int computing = 0;
    for (int position = first; position <= last; ++position) {
        QCoreApplication::processEvents();
        form.ScrollBar2->setValue(position % 2 ? dispersion : dispersion - 1);
        const Clock::time_point start = Clock::now();
        form.ScrollBar1->setValue(position);
        events.push_back(Milliseconds(Clock::now() - start));
        computing += form.PaintBox2->isPending() ? 1 : 0;
    }
    std::printf("ScrollBar1 %d..%d while a curve is computed (b = %.3f or %.3f, c = %.3f), "
                "%d events, %d of them with the curve still in work:\n",
                first, last, SliderValue(dispersion), SliderValue(dispersion - 1),
                SliderValue(form.ScrollBar4->value()), last - first + 1, computing);
    Print("new position to painted paths", Summarise(events));
    form.ScrollBar2->setValue(dispersion);
    WaitForHitCurve(form);
}

// Times `open` over `count` openings, handling pending events between them.
std::vector<double> TimeOpenings(int count, const std::function<void()> &open)
{
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        QCoreApplication::processEvents();
        const Clock::time_point start = Clock::now();
        open();
        times.push_back(Milliseconds(Clock::now() - start));
    }
    return times;
}

// In a window without paths: call it before the first run.
void MeasureOpening(TForm1 &form)
{
    const QTemporaryDir folder;
    const std::pair<std::string, std::string> files[] = {
        {"BMP", QFile::encodeName(folder.filePath(QStringLiteral("magnet.bmp"))).toStdString()},
        {"PNG", QFile::encodeName(folder.filePath(QStringLiteral("magnet.png"))).toStdString()}};
    const std::vector<std::uint8_t> bmpBytes =
        EncodeBmp({design::kPictureWidth, design::kPictureHeight, BuiltinFieldPicture().pixels()});
    const QByteArray pngBytes = EncodePng(PictureImage(BuiltinFieldPicture()));
    try {
        WriteFileSafely(files[0].second, bmpBytes);
        WriteFileSafely(files[1].second, BytesOf(pngBytes));
    } catch (const FileError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return;
    }
    constexpr int kOpenings = 100;
    const PictureSize size{design::kPictureWidth, design::kPictureHeight};

    std::printf("opening a %d x %d magnet (BMP %zu bytes, PNG %lld bytes), %d times each:\n",
                size.width, size.height, bmpBytes.size(), qint64(pngBytes.size()), kOpenings);
    for (const auto &[format, path] : files) {
        Print((format + ", bare window").c_str(),
              Summarise(TimeOpenings(kOpenings, [&, &path = path] { form.openMagnet(path); })));
        Print((format + ", LoadFieldPicture alone").c_str(),
              Summarise(TimeOpenings(kOpenings,
                                     [&, &path = path] { (void)LoadFieldPicture(path, size); })));
    }
    form.Button1->click();
    for (const auto &[format, path] : files)
        Print((format + ", with paths, run again").c_str(),
              Summarise(TimeOpenings(kOpenings, [&, &path = path] { form.openMagnet(path); })));
    form.MenuItem4->trigger();
}

// Sees when the motion's frame timer fires: the start of a frame.
class FrameStart : public QObject
{
public:
    Clock::time_point at;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            at = Clock::now();
        return false;
    }
};

// The beam in motion played for `seconds` at `speed`, started again at each
// end: each frame from its timer's event to the frame on the screen, the
// dots, the paths grown, the clock and the times of flight.
void MeasureMotion(TForm1 &form, PlaySpeed speed, double seconds)
{
    form.ComboBox2->setCurrentIndex(static_cast<int>(speed));
    FrameStart start;
    auto *timer = form.motion().findChild<QTimer *>();
    timer->installEventFilter(&start);
    std::vector<double> frames;
    const QMetaObject::Connection shown =
        QObject::connect(&form.motion(), &MotionControls::frameShown, [&] {
            // The clock and the times of flight paint now, as they would
            // as soon as the frame's event returns.
            QCoreApplication::sendPostedEvents(&form, QEvent::UpdateRequest);
            if (start.at != Clock::time_point())
                frames.push_back(Milliseconds(Clock::now() - start.at));
            start.at = {};
        });
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(seconds));
    while (Clock::now() < end) {
        if (!form.motion().player().isPlaying())
            form.Button7->click();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (form.motion().player().isPlaying())
        form.Button7->click();
    QObject::disconnect(shown);
    timer->removeEventFilter(&start);
    std::printf("beam in motion at %s, b = %.3f, c = %.3f, %.0f s, %zu frames:\n",
                speed == PlaySpeed::Slow     ? "slow"
                : speed == PlaySpeed::Normal ? "normal"
                                             : "fast",
                SliderValue(form.ScrollBar2->value()), SliderValue(form.ScrollBar4->value()),
                seconds, frames.size());
    Print("frame timer to frame on the screen", Summarise(frames));
}

// The animation saved, as the window saves it: what lies under the paths
// drawn on the window's thread, then the frames, their compression and the
// file's bytes.
void MeasureAnimation(TForm1 &form)
{
    std::vector<double> drawn;
    std::vector<double> made;
    std::size_t bytes = 0;
    for (int i = 0; i < 5; ++i) {
        const Clock::time_point start = Clock::now();
        const SceneAnimation animation = SceneAnimationOf(
            Scene{form.Image1->image(),
                  form.Shape1->geometry().translated(-kPictureOffset, -kPictureOffset),
                  form.Label5->text(), form.PaintBox1->layer(), std::nullopt},
            RunBeam(SettingsFromControls(form.ScrollBar1->value(), form.ScrollBar2->value(),
                                         form.ScrollBar4->value(), form.Shape1->y()),
                    BuiltinFieldPicture()),
            false);
        const Clock::time_point under = Clock::now();
        bytes = AnimatedPngOf(animation)->size();
        drawn.push_back(Milliseconds(under - start));
        made.push_back(Milliseconds(Clock::now() - under));
    }
    std::printf("saved animation, b = %.3f, c = %.3f, %zu bytes, 5 times:\n",
                SliderValue(form.ScrollBar2->value()), SliderValue(form.ScrollBar4->value()),
                bytes);
    Print("what lies under the paths", Summarise(drawn));
    Print("frames, compression and file", Summarise(made));
}

int Latency(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    UseLanguage(kGermanCode);
    TForm1 form;
    form.show();
    while (!form.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Before any run, while the window is bare.
    MeasureOpening(form);
    for (int i = 0; i < 20; ++i)
        form.Button1->click();
    QCoreApplication::processEvents();

    std::printf("platform %s, window %dx%d, device pixel ratio %.1f\n",
                qPrintable(QGuiApplication::platformName()), form.width(), form.height(),
                form.devicePixelRatio());
    // Around the start-up field, and strong fields, where the paths wander
    // through the sectors and are longest.
    MeasureSeries(form, 1761, 2260);
    MeasureSeries(form, 3101, 3600);
    // Five distinct paths: the widest dispersion and divergence.
    form.ScrollBar2->setValue(kDispersionPositionMax);
    form.ScrollBar4->setValue(kDivergencePositionMax);
    MeasureSeries(form, 1761, 2260);
    MeasureSeries(form, 3101, 3600);
    // The same with the linac view on.
    form.showLinacView(EnergyPosition(kStartupEnergy));
    QCoreApplication::processEvents();
    std::printf("with the linac view on, %g MeV:\n", kStartupEnergy);
    MeasureSeries(form, 1761, 2260);
    MeasureSeries(form, 3101, 3600);
    form.MenuItem21->trigger();
    QCoreApplication::processEvents();
    // The same while the worker threads compute the plot's curve.
    MeasureSeriesWhileComputing(form, 1761, 2260);
    MeasureSeriesWhileComputing(form, 3101, 3600);
    // With the measuring screen over the paths, whose crossings follow each
    // run: the paths are repainted under it rather than written into the
    // backing store.
    std::printf("with the measuring screen on row 361:\n");
    form.showScreen(Screen{ScreenOrientation::Horizontal, 361});
    MeasureSeries(form, 1761, 2260);
    form.showScreen(std::nullopt);

    MeasureHitCurve(form, kDispersionPositionStartup, kDivergencePositionStartup);
    MeasureHitCurve(form, kDispersionPositionMax, kDivergencePositionMax);

    // Five paths fanned out, the start-up field.
    form.ScrollBar1->setValue(kFieldPositionStartup);
    WaitForHitCurve(form);
    MeasureMotion(form, PlaySpeed::Normal, 10);
    MeasureMotion(form, PlaySpeed::Fast, 10);
    MeasureAnimation(form);
    return 0;
}

long ResidentKilobytes(qint64 pid, const char *field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

int Startup(int argc, char *argv[], const QString &program, int runs)
{
    QApplication application(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "--startup watches an X server: run with QT_QPA_PLATFORM=xcb\n");
        return 2;
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    // Without a window manager the window opens at its designed place,
    // (175, 150); these are two of its pixels in window coordinates: the
    // slider panel and the magnets' grey fill (picture point (300, 150)).
    const QPoint origin(175, 150);
    const QPoint panel = origin + QPoint(936, 28);
    const QPoint magnet = origin + QPoint(308, 158);
    const auto pixel = [&](QPoint at) {
        return screen->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
    };
    const auto painted = [&] {
        return pixel(panel) == QColor(60, 60, 60) && pixel(magnet) == QColor(184, 184, 184);
    };

    std::vector<double> times;
    long resident = 0;
    long peak = 0;
    for (int i = 0; i < runs; ++i) {
        if (painted()) {
            std::fprintf(stderr, "the screen already shows the window\n");
            return 1;
        }
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const Clock::time_point start = Clock::now();
        process.start(program, {});
        if (!process.waitForStarted()) {
            std::fprintf(stderr, "cannot start %s\n", qPrintable(program));
            return 1;
        }
        // Poll every quarter of a millisecond, leaving the processor to the
        // program and the X server in between.
        while (!painted()) {
            if (Clock::now() - start > std::chrono::seconds(10)) {
                std::fprintf(stderr, "no window at (175, 150) after 10 s\n");
                return 1;
            }
            QThread::usleep(250);
        }
        times.push_back(Milliseconds(Clock::now() - start));
        QThread::msleep(500);
        resident = std::max(resident, ResidentKilobytes(process.processId(), "VmRSS"));
        peak = std::max(peak, ResidentKilobytes(process.processId(), "VmHWM"));
        process.terminate();
        process.waitForFinished();
        while (painted())
            QThread::msleep(10);
    }
    std::printf("%s started %d times on %s:\n", qPrintable(program), runs,
                qPrintable(qEnvironmentVariable("DISPLAY")));
    Print("start to first painted window", Summarise(times));
    std::printf("  resident memory 0.5 s after the first paint: %.1f MB (peak %.1f MB)\n",
                double(resident) / 1024, double(peak) / 1024);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && std::string_view(argv[1]) == "--startup") {
        const QString program = QString::fromLocal8Bit(argv[2]);
        const int runs = argc >= 4 ? std::atoi(argv[3]) : 20;
        int qtArgc = 1;
        return Startup(qtArgc, argv, program, std::max(runs, 1));
    }
    return Latency(argc, argv);
}
