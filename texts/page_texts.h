#pragma once

// The words that only the browser edition's page shows: notices before the
// simulation starts or after it ends. The page takes them, by name, from
// the translations converted at build time (web/tools/), since some show
// when the module could not start; they are here so that lupdate finds them
// with the program's other words.

#include "texts/translation.h"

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

// The settings in the page's address, and the picture menu's entry that
// copies it.
//: %1 lists the settings of the address that were not used, "field=9".
inline constexpr Phrase kLinkIgnored =
    Translatable("BrowserPage", "Aus dem Link nicht übernommen: %1", "link ignored");
inline constexpr Phrase kCopyLink = Translatable("BrowserPage", "Link kopieren", "copy link");
//: Shown above the link where the browser does not let the page copy it.
inline constexpr Phrase kLinkToCopy =
    Translatable("BrowserPage", "Der Link zu diesen Einstellungen:", "link to copy");
inline constexpr Phrase kLinkCopied =
    Translatable("BrowserPage", "Der Link ist kopiert.", "link copied");

// The page's message box.
inline constexpr Phrase kOk = Translatable("BrowserPage", "OK", "ok");
inline constexpr Phrase kDetails = Translatable("BrowserPage", "Details", "details");

} // namespace quorastel::pagetext
