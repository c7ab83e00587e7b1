#pragma once

namespace quorastel {

// Makes sure that a QGuiApplication created next can start: keeps the
// platform that QT_QPA_PLATFORM names (or the first of a list "a;b") if
// it can start here, and otherwise sets Qt's off-screen platform, which
// needs no display. The tracer never shows a window, but Qt ends the
// process when the platform it is told to use cannot start, such as xcb
// without an X server. Call before creating the QGuiApplication.
void ChooseStartablePlatform();

} // namespace quorastel
