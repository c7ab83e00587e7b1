#pragma once

// Which of Qt's platforms can start here. Qt ends the process (SIGABRT)
// when the platform it is told to use cannot start, such as xcb without an
// X server or a name that no plugin has; these ask first, the way Qt's
// plugins will ask, so that a program can choose another platform or say
// what is wrong in one line.

#include <QByteArray>
#include <QByteArrayList>

#include <optional>

namespace quorastel {

// Makes sure that a QGuiApplication created next can start: keeps the
// platform that QT_QPA_PLATFORM names (or the first of a list "a;b") if
// it can start here, and otherwise sets Qt's off-screen platform, which
// needs no display. For a program that never shows a window, such as the
// tracer, which draws for its files only. Call before creating the
// QGuiApplication.
void ChooseStartablePlatform();

// Why a window cannot be shown on a platform.
struct PlatformRefusal
{
    enum class Reason
    {
        NoDisplay, // no X server or Wayland compositor answers (for xcb, wayland)
        NoPlugin,  // Qt has no platform of that name here
        NoDevice,  // it draws on a device that cannot be opened (linuxfb, eglfs, minimalegl)
    };
    Reason reason = Reason::NoDisplay;
    QByteArray platform; // the platform's name, for NoPlugin and NoDevice
    QByteArray device;   // the device, for NoDevice
};

// Nothing if a window can be shown on the platform `requested` names (Qt's
// -platform option, or else QT_QPA_PLATFORM; a list "a;b" if any of its
// entries can), else why not (of a list, its first entry's reason): for xcb
// an X server at `display` (or $DISPLAY) that lets this process in and
// answers within seconds, for wayland a compositor that answers, for
// linuxfb its framebuffer device, for eglfs a graphics card's device, for
// minimalegl EGL's default display, and Qt's plugin for each. Nothing
// requested stands for Qt's usual choice, an X server or a Wayland
// compositor. Platforms that need no display (offscreen, minimal) can
// always start, and those that this cannot check (vnc, vkkhrdisplay, eglfs
// on an integration other than KMS) are left to Qt, as long as their
// plugin is there.
std::optional<PlatformRefusal> WindowPlatformRefusal(const QByteArray &requested,
                                                     const QByteArray &display);

// The names of the platforms whose plugins are installed where Qt looks,
// in alphabetical order.
QByteArrayList InstalledPlatforms();

// Whether the system lets the process start the threads that Qt's painter
// takes: it hands a large fill to a pool of as many threads as there are
// cores and waits for them, and a thread that cannot start leaves it
// waiting for good (Qt 6.4 has no switch to paint on one thread). Asked by
// starting them all at once.
bool PaintThreadsCanStart();

} // namespace quorastel
