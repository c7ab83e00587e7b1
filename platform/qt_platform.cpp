#include "platform/qt_platform.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>

#include <dlfcn.h>

namespace quorastel {

namespace {

constexpr char kOffscreen[] = "offscreen";

// Whether Qt's plugin for the platform `name` is installed where Qt looks.
bool HasPlugin(const QByteArray &name)
{
    const QString file = name == "wayland"       ? QStringLiteral("libqwayland-generic.so")
                         : name == "wayland-egl" ? QStringLiteral("libqwayland-egl.so")
                                                 : "libq" + QString::fromLatin1(name) + ".so";
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms"};
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders << own;
    for (const QString &folder :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(':', Qt::SkipEmptyParts))
        folders << folder + "/platforms";
    for (const QString &folder : folders)
        if (QFileInfo::exists(folder + '/' + file))
            return true;
    return false;
}

// An X server at `display` (empty: $DISPLAY) that lets this process in
// (its authorisation included), asked through libxcb as the xcb plugin
// will.
bool XServerReachable(const QByteArray &display = {})
{
    if (display.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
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

enum class Startable
{
    Yes,
    No,
    Unknown, // a platform that needs hardware or serves a display itself
};

// Whether the platform named in one entry of QT_QPA_PLATFORM ("xcb",
// "offscreen:fontengine=freetype") can start here, with the X server at
// `display` for xcb.
Startable CanStart(const QByteArray &entry, const QByteArray &display = {})
{
    // Qt 6 takes a negative length for none: an entry without options is whole.
    const qsizetype colon = entry.indexOf(':');
    const QByteArray name = (colon < 0 ? entry : entry.left(colon)).trimmed();
    const auto answer = [](bool yes) { return yes ? Startable::Yes : Startable::No; };
    if (name == kOffscreen || name == "minimal")
        return answer(HasPlugin(name));
    if (name == "xcb")
        return answer(HasPlugin(name) && XServerReachable(display));
    if (name == "wayland" || name == "wayland-egl")
        return answer(HasPlugin(name) && WaylandReachable());
    return Startable::Unknown;
}

} // namespace

void ChooseStartablePlatform()
{
    const QByteArray requested = qgetenv("QT_QPA_PLATFORM");
    // Platforms that need hardware or serve a display of their own are
    // never kept: a program without windows wants none of them.
    for (const QByteArray &entry : requested.split(';')) {
        if (!entry.trimmed().isEmpty() && CanStart(entry) == Startable::Yes) {
            qputenv("QT_QPA_PLATFORM", entry.trimmed());
            return;
        }
    }
    qputenv("QT_QPA_PLATFORM", kOffscreen);
}

bool WindowPlatformCanStart(const QByteArray &requested, const QByteArray &display)
{
    const QByteArray entries = requested.trimmed().isEmpty() ? "xcb;wayland" : requested;
    for (const QByteArray &entry : entries.split(';')) {
        if (!entry.trimmed().isEmpty() && CanStart(entry, display) != Startable::No)
            return true;
    }
    return false;
}

} // namespace quorastel
