#include "platform/qt_platform.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <QThread>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <latch>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace quorastel {

namespace {

constexpr char kOffscreen[] = "offscreen";

// How long an X server may take to answer a new connection. One that takes
// it and never answers would hold xcb_connect, and the program, for good.
constexpr auto kXServerAnswer = std::chrono::seconds(5);

// The folders where Qt looks for its platform plugins.
QStringList PluginFolders()
{
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms"};
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders << own;
    for (const QString &folder :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(':', Qt::SkipEmptyParts))
        folders << folder + "/platforms";
    return folders;
}

// The plugin's file of the platform `name`, and the other way round; the
// wayland plugin alone is not named after its platform.
QString PluginFile(const QByteArray &name)
{
    if (name == "wayland")
        return QStringLiteral("libqwayland-generic.so");
    return "libq" + QString::fromLatin1(name) + ".so";
}

QByteArray PlatformOfPlugin(const QString &file)
{
    if (file == QStringLiteral("libqwayland-generic.so"))
        return "wayland";
    return file.mid(4, file.size() - 4 - 3).toLatin1();
}

// Whether Qt's plugin for the platform `name` is installed where Qt looks.
bool HasPlugin(const QByteArray &name)
{
    const QString file = PluginFile(name);
    return std::ranges::any_of(PluginFolders(), [&file](const QString &folder) {
        return QFileInfo::exists(folder + '/' + file);
    });
}

// Connects to the X server at `display` (empty: $DISPLAY) through libxcb,
// as the xcb plugin will, its authorisation included.
bool AskXServer(const QByteArray &display)
{
    void *handle = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return false;
    const auto connectTo =
        reinterpret_cast<void *(*)(const char *, int *)>(dlsym(handle, "xcb_connect"));
    const auto hasError =
        reinterpret_cast<int (*)(void *)>(dlsym(handle, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<void (*)(void *)>(dlsym(handle, "xcb_disconnect"));
    bool reached = false;
    if (connectTo && hasError && disconnect) {
        // Never null: a failed connection is an error object to free.
        void *connection = connectTo(display.isEmpty() ? nullptr : display.constData(), nullptr);
        reached = hasError(connection) == 0;
        disconnect(connection);
    }
    dlclose(handle);
    return reached;
}

// An X server at `display` (empty: $DISPLAY) that lets this process in and
// answers within kXServerAnswer. It is asked on a thread of its own, which
// is left waiting where the server never answers; where no thread can be
// had, it is asked here, without that bound.
bool XServerReachable(const QByteArray &display = {})
{
    if (display.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    struct Answer
    {
        std::mutex mutex;
        std::condition_variable given;
        std::optional<bool> reached;
    };
    const auto answer = std::make_shared<Answer>();
    try {
        std::thread([answer, display] {
            const bool reached = AskXServer(display);
            const std::lock_guard lock(answer->mutex);
            answer->reached = reached;
            answer->given.notify_all();
        }).detach();
    } catch (const std::system_error &) {
        return AskXServer(display);
    }
    std::unique_lock lock(answer->mutex);
    answer->given.wait_for(lock, kXServerAnswer, [&] { return answer->reached.has_value(); });
    return answer->reached.value_or(false);
}

// A Wayland compositor at $WAYLAND_DISPLAY (or its default), asked through
// libwayland-client as the wayland plugin will.
bool WaylandReachable()
{
    void *handle = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return false;
    const auto connect =
        reinterpret_cast<void *(*)(const char *)>(dlsym(handle, "wl_display_connect"));
    const auto disconnect =
        reinterpret_cast<void (*)(void *)>(dlsym(handle, "wl_display_disconnect"));
    bool reached = false;
    if (connect && disconnect) {
        if (void *display = connect(nullptr)) {
            reached = true;
            disconnect(display);
        }
    }
    dlclose(handle);
    return reached;
}

bool OpensForDrawing(const QByteArray &device)
{
    const int descriptor = ::open(device.constData(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}

// The framebuffer device that linuxfb draws on, from its option "fb=",
// or nothing where it is told to draw through DRM instead.
std::optional<QByteArray> FramebufferOf(const QByteArrayList &options)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_FB_DRM"))
        return std::nullopt;
    for (const QByteArray &option : options)
        if (option.startsWith("fb="))
            return option.mid(3);
    return QByteArray("/dev/fb0");
}

// Whether a graphics card's device opens, as eglfs needs on its usual
// integration, KMS; nothing where another integration is chosen.
std::optional<bool> GraphicsCardOpens()
{
    const QByteArray integration = qgetenv("QT_QPA_EGLFS_INTEGRATION");
    if (!integration.isEmpty() && !integration.startsWith("eglfs_kms"))
        return std::nullopt;
    const QStringList cards =
        QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("card*")}, QDir::System);
    return std::ranges::any_of(cards, [](const QString &card) {
        return OpensForDrawing(("/dev/dri/" + card).toLocal8Bit());
    });
}

// Whether EGL's default display starts, as minimalegl needs it.
bool EglDisplayStarts()
{
    void *handle = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return false;
    const auto getDisplay = reinterpret_cast<void *(*)(void *)>(dlsym(handle, "eglGetDisplay"));
    const auto initialize =
        reinterpret_cast<unsigned (*)(void *, int *, int *)>(dlsym(handle, "eglInitialize"));
    const auto terminate = reinterpret_cast<unsigned (*)(void *)>(dlsym(handle, "eglTerminate"));
    bool started = false;
    if (getDisplay && initialize && terminate) {
        if (void *display = getDisplay(nullptr)) { // EGL_DEFAULT_DISPLAY
            started = initialize(display, nullptr, nullptr) != 0;
            if (started)
                terminate(display);
        }
    }
    dlclose(handle);
    return started;
}

// Whether the platform named in one entry of QT_QPA_PLATFORM ("xcb",
// "offscreen:fontengine=freetype") can start here, with the X server at
// `display` for xcb: nothing if it can, or may as far as can be told.
std::optional<PlatformRefusal> RefusalOf(const QByteArray &entry, const QByteArray &display = {})
{
    QByteArrayList options = entry.split(':');
    const QByteArray name = options.takeFirst().trimmed();
    using Reason = PlatformRefusal::Reason;
    if (!HasPlugin(name))
        return PlatformRefusal{name == "xcb" || name.startsWith("wayland") ? Reason::NoDisplay
                                                                           : Reason::NoPlugin,
                               name,
                               {}};
    if (name == "xcb" && !XServerReachable(display))
        return PlatformRefusal{Reason::NoDisplay, name, {}};
    if (name.startsWith("wayland") && !WaylandReachable())
        return PlatformRefusal{Reason::NoDisplay, name, {}};
    if (name == "linuxfb") {
        if (const std::optional<QByteArray> device = FramebufferOf(options);
            device && !OpensForDrawing(*device))
            return PlatformRefusal{Reason::NoDevice, name, *device};
    }
    if (name == "eglfs" && GraphicsCardOpens() == false)
        return PlatformRefusal{Reason::NoDevice, name, "/dev/dri/card0"};
    if (name == "minimalegl" && !EglDisplayStarts())
        return PlatformRefusal{Reason::NoDevice, name, "EGL's default display"};
    return std::nullopt;
}

} // namespace

void ChooseStartablePlatform()
{
    const QByteArray requested = qgetenv("QT_QPA_PLATFORM");
    // Platforms that need hardware or serve a display of their own are
    // never kept: a program without windows wants none of them.
    for (const QByteArray &entry : requested.split(';')) {
        const QByteArray name = entry.split(':').constFirst().trimmed();
        const bool withoutHardware =
            name == "xcb" || name.startsWith("wayland") || name == kOffscreen || name == "minimal";
        if (withoutHardware && !RefusalOf(entry)) {
            qputenv("QT_QPA_PLATFORM", entry.trimmed());
            return;
        }
    }
    qputenv("QT_QPA_PLATFORM", kOffscreen);
}

std::optional<PlatformRefusal> WindowPlatformRefusal(const QByteArray &requested,
                                                     const QByteArray &display)
{
    const QByteArray entries = requested.trimmed().isEmpty() ? "xcb;wayland" : requested;
    std::optional<PlatformRefusal> first;
    for (const QByteArray &entry : entries.split(';')) {
        if (entry.trimmed().isEmpty())
            continue;
        std::optional<PlatformRefusal> refusal = RefusalOf(entry, display);
        if (!refusal)
            return std::nullopt;
        if (!first)
            first = std::move(refusal);
    }
    return first.value_or(PlatformRefusal{});
}

bool PaintThreadsCanStart()
{
    // The latch outlives the threads, which are joined as they go, before it.
    std::latch release(1);
    std::vector<std::jthread> threads;
    try {
        for (int i = 0; i < std::max(1, QThread::idealThreadCount()); ++i)
            threads.emplace_back([&release] { release.wait(); });
    } catch (const std::system_error &) {
        release.count_down();
        return false;
    }
    release.count_down();
    return true;
}

QByteArrayList InstalledPlatforms()
{
    QByteArrayList names;
    for (const QString &folder : PluginFolders())
        for (const QString &file :
             QDir(folder).entryList({QStringLiteral("libq*.so")}, QDir::Files))
            if (!names.contains(PlatformOfPlugin(file)))
                names << PlatformOfPlugin(file);
    std::ranges::sort(names);
    return names;
}

} // namespace quorastel
