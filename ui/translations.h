#pragma once

class QCoreApplication;

namespace quorastel {

// Installs Qt's own German translations (the texts that Qt itself shows,
// such as a scroll bar's context menu) whatever the system's language, since
// the whole interface is German. Returns false if they could not be loaded;
// Qt's texts then stay English.
bool InstallGermanTranslations(QCoreApplication &app);

} // namespace quorastel
