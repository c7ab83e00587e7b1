#pragma once

// What the browser edition's page says where the browser lacks a feature
// that one of its commands needs, while the rest of the page works: the
// plot of the hits over the field, which a Web Worker computes beside the
// page, and saving a picture, whose PNG file CompressionStream packs. The
// page takes them by name from the translations converted at build time.

#include "texts/translation.h"

namespace quorastel::browserlacktext {

// In the plot "Treffer über B", where its bars would be: short enough for
// its width in every language.
inline constexpr Phrase kPlotUnavailable =
    Translatable("BrowserLacks", "In diesem Browser nicht verfügbar", "plot unavailable");
// ... and what a screen reader hears of the plot.
inline constexpr Phrase kPlotUnavailableDescription = Translatable(
    "BrowserLacks",
    "Die Treffer über B kann dieser Browser nicht berechnen: Ihm fehlen Web Worker, die jeder "
    "aktuelle Browser hat.",
    "plot unavailable description");

// The message box, for "Bild speichern …" and "Magnetbild speichern …".
inline constexpr Phrase kCannotSave =
    Translatable("BrowserLacks", "Dieser Browser kann keine Bilder speichern.", "cannot save");
inline constexpr Phrase kCannotSaveWhy = Translatable(
    "BrowserLacks",
    "Ihm fehlt CompressionStream, mit dem die Seite die PNG-Datei packt. Jeder aktuelle Browser, "
    "etwa Chrome, Edge, Firefox oder Safari, hat es.",
    "cannot save why");

} // namespace quorastel::browserlacktext
