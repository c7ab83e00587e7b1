#pragma once

// The words of a lesson as the front ends show it (context "LessonView"):
// the picture menu's entries for the screen, the record, the hit curve's
// file, printing and the teacher's guide; the task card's close button;
// the measuring screen as a control and its crossings as a table; the
// record's section and its buttons; the files these save; the printed
// sheet's scale. The experiments' own words, the plot's numbers and the
// record's headings are in texts/lesson_texts.h.

#include "sim/screen_crossings.h"
#include "texts/translation.h"
#include "view/controls.h"
#include "view/window_design.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quorastel {

// The picture menu's entries that a lesson adds.
enum class LessonEntry
{
    Screen,          // "Schirm", ticked while the screen shows (S)
    TurnScreen,      // "Schirm drehen" (Umschalt+S)
    TakeMeasurement, // "Messwert übernehmen" (M), also the record's button
    Record,          // "Messreihe", ticked while its section shows
    SaveHitCurve,    // "Trefferkurve speichern …"
    Print,           // "Drucken …" (Strg+P)
    Guide,           // "Leitfaden für Lehrkräfte"
};

std::string LessonEntryCaption(LessonEntry entry, const Language &language);
// What the entry does, for assistive technology and its button's tooltip.
std::string LessonEntryDescription(LessonEntry entry, const Language &language);
// Its key as the language's keyboards label it ("Umschalt+S"); empty for
// an entry without one.
std::string LessonEntryShortcut(LessonEntry entry, const Language &language);
// The key of the entry, if it has one (design's).
const design::KeyStroke *LessonEntryKey(LessonEntry entry);

// The task card's section and its button that closes it (Esc).
std::string TaskCardName(const Language &language);
std::string CloseCardCaption(const Language &language);
std::string CloseCardDescription(const Language &language);
std::string CloseCardToolTip(const Language &language);

// How the screen's numbers count: in the picture's pixels, or while the
// linac view is on in millimetres (a pixel is 0.3 mm). Where the screen
// stands is a row or a column of the picture either way.
enum class ScreenUnits
{
    Pixels,
    Millimetres,
};

// The measuring screen as a control: its name, where it stands in words
// ("Schirm auf Zeile 361"), with the beam's width there for a screen
// reader ("Schirm auf Zeile 361, Breite 2 px", in the linac view "...,
// Breite 0,6 mm"), and how it is moved.
std::string ScreenName(const Language &language);
std::string ScreenPositionText(const Screen &screen, const Language &language);
std::string ScreenValueText(const Screen &screen, const ScreenCrossings &crossings,
                            ScreenUnits units, const Language &language);
std::string ScreenDescription(const Language &language);

// The crossings' table in the side panel: a row for each electron and one
// for the width, under the headings "Elektron" and "Spalte" (a horizontal
// screen) or "Zeile" (a vertical one), in the linac view "vom linken Rand"
// or "vom oberen Rand" with the places and the width in millimetres.
std::string CrossingsElectronHeading(const Language &language);
std::string CrossingsPlaceHeading(const Screen &screen, const Language &language);
std::string CrossingsElectron(int particle, const Language &language); // "1" ... "5"
std::string CrossingCell(const std::optional<int> &at);                // "285", or "–"
std::string CrossingsWidthHeading(const Language &language);           // "Breite"
std::string ScreenWidthCell(const std::optional<int> &width, const Language &language); // "2 px"

// The words of the table that change with the screen and the run, in
// `units`: the place's heading, each electron's cell ("285" or "85,5 mm",
// "–" for a path that does not cross it) and the width's ("2 px" or
// "0,6 mm").
struct CrossingsTable
{
    std::string placeHeading;
    std::array<std::string, kParticleCount> cells;
    std::string width;
};

CrossingsTable CrossingsTableOf(const Screen &screen, const ScreenCrossings &crossings,
                                ScreenUnits units, const Language &language);

// The record's section: its heading, its buttons (beside "Messwert
// übernehmen", LessonEntry::TakeMeasurement), what it says while empty,
// and that it was copied.
enum class RecordCommand
{
    DeleteRow, // the row chosen, or the newest
    Copy,      // all of it to the clipboard, for a spreadsheet
    Save,      // all of it as CSV
};

std::string RecordSectionHeading(const Language &language);
std::string RecordCommandCaption(RecordCommand command, const Language &language);
std::string RecordCommandDescription(RecordCommand command, const Language &language);
std::string RecordEmptyText(const Language &language);
std::string RecordCopiedText(const Language &language);

// The files a lesson saves: what the dialog asks, the name it suggests,
// the kind of file it lists, and the heading of the message when one could
// not be written (%1 the file's name, filled by the caller).
enum class LessonFile
{
    Record,    // the record, CSV
    HitCurve,  // the hit curve, CSV as --scan writes it
    Worksheet, // the printed sheet, PDF
};

std::string LessonFileCaption(LessonFile file, const Language &language);
std::string LessonFileName(LessonFile file, const Language &language);
std::string LessonFileFilter(LessonFile file, const Language &language);
const Phrase &LessonFileNotSaved();

// The printed sheet's line of the settings under the picture: each
// slider's caption and value label, "Magnetfeld B: B = 2,011   ·   ...".
std::string SettingsLineText(const ControlPositions &positions, const Language &language);

// The printed sheet's line on the picture's scale.
std::string PictureScaleText(const Language &language);

// The teacher's guide: its title (the menu's entry names it too) and the
// language its text is in for `code`, a language of the program: German
// for German, English for every other.
std::string GuideTitle(const Language &language);
std::string GuideLanguage(std::string_view code);

} // namespace quorastel
