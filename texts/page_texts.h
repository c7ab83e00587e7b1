#pragma once

// The words that only the browser edition's page shows: notices before the
// simulation starts or after it ends. The page takes them, by name, from
// the translations converted at build time (web/tools/), since some show
// when the module could not start; they are here so that lupdate finds them
// with the program's other words.

#include "translation.h"

namespace quorastel::pagetext {

inline constexpr Phrase kNeedsScript =
    Translatable("BrowserPage", "Quorastel braucht JavaScript.", "no script");
inline constexpr Phrase kUnsupported = Translatable(
    "BrowserPage",
    "Quorastel braucht einen aktuellen Browser, etwa Chrome, Edge, Firefox oder Safari.",
    "unsupported");
//: %1 is the browser's reason, in English.
inline constexpr Phrase kStartFailed =
    Translatable("BrowserPage", "Quorastel konnte nicht starten: %1", "start failed");
inline constexpr Phrase kEnded = Translatable("BrowserPage", "Quorastel wurde beendet.", "ended");
inline constexpr Phrase kRestart = Translatable("BrowserPage", "Neu starten", "restart");

} // namespace quorastel::pagetext
