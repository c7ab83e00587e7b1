#pragma once

// The words that only the window shows, in one place; the words that it
// shares with the other front ends, the controls' captions, descriptions
// and values, are in control_texts.h. Plain UTF-8; "%1" stands for a
// file's name.

#include "picture_error.h"

#include <string>
#include <string_view>

namespace quorastel::windowtext {

inline constexpr char kTitle[] = "Quorastel";
// Between the title and the name of the magnet picture on show, if it is
// one of the user's own: "Quorastel – Ring.png".
inline constexpr char kTitleSeparator[] = " – ";

// The picture, for assistive technology.
inline constexpr char kPictureName[] = "Magnetbild";
inline constexpr char kPictureDescription[] =
    "Die Magnete mit den Bahnen der Teilchen. Das Kontextmenü speichert das Bild und lädt "
    "oder speichert ein Magnetbild; eine auf das Fenster gezogene Bilddatei wird als "
    "Magnetbild geladen.";

// The picture's context menu; an entry that ends in "…" asks for a file.
inline constexpr char kSavePicture[] = "Bild speichern …";
inline constexpr char kOpenMagnet[] = "Magnetbild laden …";
inline constexpr char kSaveMagnet[] = "Magnetbild speichern …";
inline constexpr char kBuiltinMagnet[] = "Standardmagnet";

// The file dialogs: captions, the names they suggest, the kinds of file
// they list.
inline constexpr char kSavePictureCaption[] = "Bild speichern";
inline constexpr char kOpenMagnetCaption[] = "Magnetbild laden";
inline constexpr char kSaveMagnetCaption[] = "Magnetbild speichern";
inline constexpr char kPictureFileName[] = "Strahlengang.png";
inline constexpr char kMagnetFileName[] = "Magnetbild.png";
inline constexpr char kPngFiles[] = "PNG-Bilder (*.png)";
inline constexpr char kMagnetFiles[] = "Magnetbilder (*.bmp *.png)";
inline constexpr char kAllFiles[] = "Alle Dateien (*)";

// A file that could not be used: what did not happen ...
inline constexpr char kMagnetNotOpened[] = "Das Magnetbild „%1“ wurde nicht geladen.";
inline constexpr char kPictureNotSaved[] = "Das Bild „%1“ wurde nicht gespeichert.";
inline constexpr char kMagnetNotSaved[] = "Das Magnetbild „%1“ wurde nicht gespeichert.";
// ... why (below) ...
inline constexpr char kOutOfMemory[] = "Dafür reicht der Arbeitsspeicher nicht.";
// ... and what stays as it was.
inline constexpr char kMagnetKept[] = "Der Magnet im Fenster bleibt unverändert.";
inline constexpr char kFileKept[] = "Eine vorhandene Datei dieses Namens bleibt unverändert.";

// A file that made the window wait, and another one asked for meanwhile:
// the window reads or writes one file at a time. "%1" is the file it waits
// for, then the most seconds it waits.
inline constexpr char kStillWaiting[] = "Das Programm wartet noch auf die Datei „%1“.";
inline constexpr char kOneFileAtATime[] =
    "Erst wenn es mit ihr fertig ist, lädt oder speichert es eine weitere Datei. Es wartet "
    "höchstens %1 Sekunden auf sie.";

// Why a file's contents are not a magnet picture, which must be
// `width` x `height` pixels.
std::string PictureProblemText(PictureProblem problem, int width, int height);

// Why a file could not be read, or written, for the system's error number
// (0 if the reason was no system error; ETIMEDOUT for a file that made the
// window wait longer than it does).
std::string_view ReadFailureText(int errorNumber);
std::string_view WriteFailureText(int errorNumber);

} // namespace quorastel::windowtext
