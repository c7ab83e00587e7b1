#pragma once

// The words that only the window shows, in one place; the words that it
// shares with the other front ends, the controls' captions, descriptions
// and values, are in control_texts.h. "%1" stands for a file's name.

#include "files/picture_error.h"
#include "texts/translation.h"

#include <string>

namespace quorastel::windowtext {

// The program's name, the same in every language.
inline constexpr char kTitle[] = "Quorastel";
// Between the title and the name of the magnet picture on show, if it is
// one of the user's own: "Quorastel – Ring.png".
inline constexpr char kTitleSeparator[] = " – ";

// The picture, for assistive technology; the page asks for the first two
// by name.
inline constexpr Phrase kPictureName = Translatable("Window", "Magnetbild", "picture name");
inline constexpr Phrase kPictureDescription =
    Translatable("Window", "Die Magnete mit den Bahnen der Elektronen.", "picture description");
inline constexpr Phrase kPictureMenuDescription = Translatable(
    "Window", "Das Kontextmenü speichert das Bild und lädt oder speichert ein Magnetbild; eine "
              "auf das Fenster gezogene Bilddatei wird als Magnetbild geladen.");

// The picture's context menu; an entry that ends in "…" asks for a file.
inline constexpr Phrase kSavePicture = Translatable("Window", "Bild speichern …");
inline constexpr Phrase kOpenMagnet = Translatable("Window", "Magnetbild laden …");
inline constexpr Phrase kSaveMagnet = Translatable("Window", "Magnetbild speichern …");
inline constexpr Phrase kBuiltinMagnet = Translatable("Window", "Standardmagnet");

// The file dialogs: captions, the names they suggest, the kinds of file
// they list.
inline constexpr Phrase kSavePictureCaption = Translatable("Window", "Bild speichern");
inline constexpr Phrase kOpenMagnetCaption = Translatable("Window", "Magnetbild laden");
inline constexpr Phrase kSaveMagnetCaption = Translatable("Window", "Magnetbild speichern");
//: The name that saving the picture suggests.
inline constexpr Phrase kPictureFileName = Translatable("Window", "Strahlengang.png");
//: The name that saving the magnet picture suggests.
inline constexpr Phrase kMagnetFileName = Translatable("Window", "Magnetbild.png");
inline constexpr Phrase kPngFiles = Translatable("Window", "PNG-Bilder (*.png)");
inline constexpr Phrase kMagnetFiles = Translatable("Window", "Magnetbilder (*.bmp *.png)");
inline constexpr Phrase kAllFiles = Translatable("Window", "Alle Dateien (*)");

// A file that could not be used: what did not happen ...
//: %1 is the file's name.
inline constexpr Phrase kMagnetNotOpened =
    Translatable("FileMessages", "Das Magnetbild „%1“ wurde nicht geladen.");
//: %1 is the file's name.
inline constexpr Phrase kPictureNotSaved =
    Translatable("FileMessages", "Das Bild „%1“ wurde nicht gespeichert.");
//: %1 is the file's name.
inline constexpr Phrase kMagnetNotSaved =
    Translatable("FileMessages", "Das Magnetbild „%1“ wurde nicht gespeichert.");
// ... why (below) ...
inline constexpr Phrase kOutOfMemory =
    Translatable("FileMessages", "Dafür reicht der Arbeitsspeicher nicht.");
// ... and what stays as it was.
inline constexpr Phrase kMagnetKept =
    Translatable("FileMessages", "Der Magnet im Fenster bleibt unverändert.");
inline constexpr Phrase kFileKept =
    Translatable("FileMessages", "Eine vorhandene Datei dieses Namens bleibt unverändert.");

// A magnet picture that was opened and shows, but has no exactly white
// pixel, or almost none while many are near white (LacksExactWhite): its
// free space is most likely lost.
//: %1 is the file's name.
inline constexpr Phrase kNoExactWhite =
    Translatable("FileMessages", "Das Bild „%1“ enthält kein reines Weiß oder fast keines.");
inline constexpr Phrase kNoExactWhiteExplained = Translatable(
    "FileMessages",
    "Nur rein weiße Pixel (Rot, Grün und Blau je 255) sind frei von Feld; alle anderen liegen im "
    "Feld, auch fast weiße. In diesem Bild sind viele Pixel fast weiß: Wurde es mit weniger "
    "Farben gespeichert, etwa als PNG mit 16 Farben, so speichern Sie es mit allen Farben neu. "
    "Das Magnetbild ist geladen und wird gezeigt, wie es ist.");

// A file that made the window wait, and another one asked for meanwhile:
// the window reads or writes one file at a time.
//: %1 is the file the program waits for.
inline constexpr Phrase kStillWaiting =
    Translatable("FileMessages", "Das Programm wartet noch auf die Datei „%1“.");
//: %1 is the most seconds that the program waits for a file.
inline constexpr Phrase kOneFileAtATime = Translatable(
    "FileMessages", "Erst wenn es mit ihr fertig ist, lädt oder speichert es eine weitere Datei. "
                    "Es wartet höchstens %1 Sekunden auf sie.");

// Why a file's contents are not a magnet picture, which must be
// `width` x `height` pixels; a picture of another size is named with its
// own, `error.width()` x `error.height()`.
std::string PictureProblemText(const PictureError &error, int width, int height,
                               const Language &language);

// What did not happen to a magnet picture that could not be opened: a file
// that is no picture at all is called a file, not a magnet picture.
//: %1 is the file's name.
inline constexpr Phrase kFileNotOpened =
    Translatable("FileMessages", "Die Datei „%1“ wurde nicht geladen.");

// The heading of a magnet picture that could not be opened for `problem`:
// kFileNotOpened for a file that is no picture, else kMagnetNotOpened.
constexpr Phrase MagnetNotOpenedPhrase(PictureProblem problem)
{
    return problem == PictureProblem::NotAPicture ? kFileNotOpened : kMagnetNotOpened;
}

// Why a file could not be read, or written, for the system's error number
// (0 if the reason was no system error; ETIMEDOUT for a file that made the
// window wait longer than it does; EAGAIN for one that may make it wait
// where no thread could be started to wait for it).
std::string ReadFailureText(int errorNumber, const Language &language);
std::string WriteFailureText(int errorNumber, const Language &language);

} // namespace quorastel::windowtext
