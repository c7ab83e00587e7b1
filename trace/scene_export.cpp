#include "scene_export.h"

#include "dispersion_percent.h"
#include "read_out.h"
#include "scene.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLocale>
#include <QSaveFile>

#include <type_traits>

namespace quorastel {

namespace {

Scene SceneAfterRun(const FieldPicture &picture, const BeamSettings &settings, const BeamRun &run)
{
    const TargetRect &target = settings.target;
    Scene scene;
    scene.picture = PictureImage(picture);
    scene.target = QRect(target.left, target.top, target.width, target.height);
    // A worksheet is in German, whatever the system that made it.
    scene.readOut = DispersionText(DispersionPercentOf(settings.dispersion),
                                   QLocale(QLocale::German, QLocale::Germany));
    ToPolylines(run, scene.paths);
    return scene;
}

// Keeps the standard error for the tracer's own messages while Qt runs: its
// warnings about the session, such as a missing XDG_RUNTIME_DIR, say nothing
// about the picture. Qt's critical and fatal messages still go through.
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

// Returns why `image` could not be saved at `path`, or nothing.
QString WritePng(const std::string &path, const QImage &image)
{
    QSaveFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Until commit() the image goes to a temporary file beside `path`, which
    // is removed if anything fails.
    QImageWriter writer(&file, "png");
    if (!writer.write(image))
        return file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace

} // namespace quorastel

using namespace quorastel;

extern "C" __attribute__((visibility("default"))) bool
quorastel_export_scene_png(const std::string &path, const FieldPicture &picture,
                           const BeamSettings &settings, const BeamRun &run, std::string &error)
{
    // Text needs Qt's font database, which comes with a QGuiApplication. The
    // tracer never shows a window, so it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QuietQtWarnings quiet;
    int argc = 1;
    char name[] = "quorastel-trace";
    char *argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);

    const QImage image = RenderScene(SceneAfterRun(picture, settings, run));
    const QString failure =
        image.isNull() ? QStringLiteral("not memory enough for a picture of %1 x %2 pixels")
                             .arg(picture.width())
                             .arg(picture.height())
                       : WritePng(path, image);
    if (failure.isEmpty())
        return true;
    error = "cannot write " + path + ": " + failure.toStdString();
    return false;
}

static_assert(std::is_same_v<decltype(&quorastel_export_scene_png), ExportScenePngFunction>);
