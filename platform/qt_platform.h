#pragma once

// Which of Qt's platforms can start here. Qt ends the process (SIGABRT)
// when the platform it is told to use cannot start, such as xcb without an
// X server; these ask first, the way Qt's plugins will ask, so that a
// program can choose another platform or say what is wrong in one line.

#include <QByteArray>

namespace quorastel {

// Makes sure that a QGuiApplication created next can start: keeps the
// platform that QT_QPA_PLATFORM names (or the first of a list "a;b") if
// it can start here, and otherwise sets Qt's off-screen platform, which
// needs no display. For a program that never shows a window, such as the
// tracer, which draws for its files only. Call before creating the
// QGuiApplication.
void ChooseStartablePlatform();

// Whether a window can be shown on the platform `requested` names (Qt's
// -platform option, or else QT_QPA_PLATFORM; a list "a;b" if any of its
// entries can): for xcb an X server at `display` (or $DISPLAY) that lets
// this process in, for wayland a compositor that answers, and Qt's plugin
// for it. Nothing requested stands for Qt's usual choice, an X server or a
// Wayland compositor. Platforms that need no display (offscreen, minimal)
// can always start, and those that this cannot check (eglfs, linuxfb,
// vnc) are left to Qt.
bool WindowPlatformCanStart(const QByteArray &requested, const QByteArray &display);

} // namespace quorastel
