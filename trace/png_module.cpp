// quorastel-trace-png.so: the tracer's Qt module (see png_module_api.h).

#include "trace/png_module_api.h"

#include "picture_io/png_codec.h"
#include "platform/qt_platform.h"
#include "scene/read_out.h"
#include "scene/scene.h"
#include "scene/scene_animation.h"
#include "sim/dispersion_percent.h"

#include <QGuiApplication>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <new>
#include <type_traits>

namespace quorastel {

namespace {

Scene SceneAfterRun(const FieldPicture &picture, const BeamSettings &settings, const BeamRun &run,
                    bool coloursBySpeed)
{
    const TargetRect &target = settings.target;
    Scene scene;
    scene.picture = PictureImage(picture);
    scene.target = QRect(target.left, target.top, target.width, target.height);
    // A worksheet is in German, whatever the system that made it.
    scene.readOut = DispersionText(DispersionPercentOf(settings.dispersion), German());
    // The paths' pixels as the window and the page set them.
    scene.paths = QtPathLayer(QSize(picture.width(), picture.height()));
    scene.paths.setPathPixels(QtPathPixels(coloursBySpeed));
    BeamRaster raster(scene.paths.size());
    raster.draw(run);
    scene.paths.show(raster.pixels(), raster.pathEnds());
    if (coloursBySpeed)
        scene.speedLegend = SpeedLegendWordsIn(German());
    return scene;
}

// Keeps the standard error for the tracer's own messages while Qt runs: its
// warnings about the session, such as a missing XDG_RUNTIME_DIR, or
// libpng's about a picture's metadata, say nothing the tracer does not say
// itself. Qt's critical and fatal messages still go through.
class QuietQtWarnings
{
public:
    QuietQtWarnings() { s_previous = qInstallMessageHandler(&QuietQtWarnings::handle); }
    ~QuietQtWarnings() { qInstallMessageHandler(s_previous); }
    QuietQtWarnings(const QuietQtWarnings &) = delete;
    QuietQtWarnings &operator=(const QuietQtWarnings &) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            s_previous(type, context, message);
    }

    static inline QtMessageHandler s_previous = nullptr;
};

// Sends the standard error to /dev/null for a while. libpng prints a fatal
// error in a damaged PNG there itself ("libpng error: ...") before Qt learns
// of it; the tracer reports the failure in its own one line.
class StandardErrorSilenced
{
public:
    StandardErrorSilenced()
        : m_saved(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0))
    {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_saved >= 0 && null >= 0)
            ::dup2(null, STDERR_FILENO);
        if (null >= 0)
            ::close(null);
    }
    ~StandardErrorSilenced()
    {
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
    }
    StandardErrorSilenced(const StandardErrorSilenced &) = delete;
    StandardErrorSilenced &operator=(const StandardErrorSilenced &) = delete;

private:
    int m_saved;
};

} // namespace

} // namespace quorastel

using namespace quorastel;

extern "C" __attribute__((visibility("default"))) bool
quorastel_render_scene_pictures(const FieldPicture &picture, const BeamSettings &settings,
                                const BeamRun &run, bool coloursBySpeed, ScenePictures &pictures)
{
    try {
        // Text needs Qt's font database, which comes with a QGuiApplication.
        ChooseStartablePlatform();
        const QuietQtWarnings quiet;
        int argc = 1;
        char name[] = "quorastel-trace";
        char *argv[] = {name, nullptr};
        const QGuiApplication application(argc, argv);

        const Scene scene = SceneAfterRun(picture, settings, run, coloursBySpeed);
        if (pictures.still) {
            const QImage image = RenderScene(scene);
            if (image.isNull())
                return false;
            const QByteArray bytes = EncodePng(image);
            pictures.png.assign(bytes.begin(), bytes.end());
        }
        if (pictures.animation) {
            SceneAnimation animation = SceneAnimationOf(scene, run, coloursBySpeed);
            animation.paces = pictures.paces;
            pictures.animationPng = *AnimatedPngOf(animation);
        }
        return true;
    } catch (const std::bad_alloc &) {
        return false;
    }
}

extern "C" __attribute__((visibility("default"))) void
quorastel_decode_png_picture(std::span<const std::uint8_t> png, DecodedPng &outcome)
{
    const QuietQtWarnings quiet;
    const StandardErrorSilenced silenced;
    try {
        outcome.picture = DecodePngPicture(png);
    } catch (const PictureError &error) {
        outcome.problem = error.problem();
        outcome.reason = error.reason();
    } catch (const std::bad_alloc &) {
        outcome.outOfMemory = true;
    }
}

static_assert(
    std::is_same_v<decltype(&quorastel_render_scene_pictures), RenderScenePicturesFunction>);
static_assert(std::is_same_v<decltype(&quorastel_decode_png_picture), DecodePngPictureFunction>);
