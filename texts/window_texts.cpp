#include "texts/window_texts.h"

#include <cerrno>

namespace quorastel::windowtext {

namespace {

// A file that may make the program wait is read or written on a thread of
// its own, and the system gave none.
// A name that leads to one of the window's own open descriptors: its
// display's connection, a pipe of its own, a terminal.
constexpr Phrase kOwnDescriptor =
    Translatable("FileMessages", "Der Name führt zu keiner Datei, sondern zu einer Verbindung, die "
                                 "das Programm selbst offen hält.");

constexpr Phrase kNoThreadToWait =
    Translatable("FileMessages", "Auf diese Datei müsste das Programm warten, doch das System "
                                 "gibt ihm dafür gerade keinen weiteren Thread.");

Phrase PictureProblemPhrase(PictureProblem problem)
{
    switch (problem) {
    case PictureProblem::NotAPicture:
        return Translatable("FileMessages", "Die Datei ist kein Bild im Format BMP oder PNG.");
    case PictureProblem::Unsupported:
        return Translatable(
            "FileMessages",
            "Diese Art von Bild liest das Programm nicht: Ein Magnetbild ist ein BMP mit 24 Bit "
            "je Pixel ohne Kompression oder ein PNG mit höchstens 8 Bit je Farbkanal, ohne "
            "Transparenz.");
    case PictureProblem::Damaged:
        return Translatable("FileMessages", "Die Datei ist beschädigt oder unvollständig.");
    case PictureProblem::TooLarge:
        return Translatable("FileMessages", "Die Datei ist zu groß für ein Magnetbild.");
    // The picture's own size comes first in the German sentence although it is %3 and %4; the
    // numbers follow the order of the arguments in PictureProblemText, not that of the words.
    case PictureProblem::WrongSize:
        //: %1 and %2 are the width and height a magnet picture must have, %3 and %4 the
        //: picture's own.
        return Translatable("FileMessages", "Das Bild ist %3 × %4 Pixel groß; ein Magnetbild "
                                            "muss genau %1 × %2 Pixel groß sein.");
    }
    // The switch has no default, so a compiler can warn about an enumerator without a case; a
    // value that matches none ends here.
    return Translatable("FileMessages", "Die Datei ist kein brauchbares Magnetbild.");
}

Phrase ReadFailurePhrase(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
        return Translatable("FileMessages", "Die Datei gibt es nicht.");
    case EACCES:
    case EPERM:
        return Translatable("FileMessages", "Das Programm darf die Datei nicht lesen.");
    case EISDIR:
        return Translatable("FileMessages", "Das ist ein Ordner, keine Datei.");
    case ETIMEDOUT:
        return Translatable(
            "FileMessages",
            "Aus der Datei kamen zu lange keine Daten; das Programm wartet nicht länger auf sie.");
    case EAGAIN:
        return kNoThreadToWait;
    case EBADF:
        return kOwnDescriptor;
    default:
        return Translatable("FileMessages", "Die Datei ließ sich nicht lesen.");
    }
}

Phrase WriteFailurePhrase(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return Translatable("FileMessages", "Auf dem Datenträger ist kein Platz mehr frei.");
    case EACCES:
    case EPERM:
        return Translatable("FileMessages", "Das Programm darf dort nicht schreiben.");
    case EROFS:
        return Translatable("FileMessages", "Der Datenträger ist schreibgeschützt.");
    case ENOENT:
    case ENOTDIR:
        return Translatable("FileMessages", "Den Ordner gibt es nicht.");
    case EISDIR:
        return Translatable("FileMessages", "Unter diesem Namen gibt es schon einen Ordner.");
    case EFBIG:
        return Translatable("FileMessages", "Die Datei wäre zu groß.");
    case ENAMETOOLONG:
        return Translatable("FileMessages", "Der Name ist zu lang.");
    case ETIMEDOUT:
        return Translatable(
            "FileMessages",
            "Die Datei nahm zu lange keine Daten an; das Programm wartet nicht länger auf sie.");
    case EAGAIN:
        return kNoThreadToWait;
    case EBADF:
        return kOwnDescriptor;
    default:
        return Translatable("FileMessages", "Die Datei ließ sich nicht schreiben.");
    }
}

} // namespace

std::string PictureProblemText(const PictureError &error, int width, int height,
                               const Language &language)
{
    // All four numbers are passed for every problem, and a phrase without placeholders ignores
    // them. For a required 640 × 480 and a picture of 400 × 300, WrongSize gives "400 × 300" and
    // then "640 × 480". The temporary strings live until Fill has returned, so its views of them
    // stay valid.
    return Fill(language.translate(PictureProblemPhrase(error.problem())),
                {std::to_string(width), std::to_string(height), std::to_string(error.width()),
                 std::to_string(error.height())});
}

std::string ReadFailureText(int errorNumber, const Language &language)
{
    return language.translate(ReadFailurePhrase(errorNumber));
}

std::string WriteFailureText(int errorNumber, const Language &language)
{
    return language.translate(WriteFailurePhrase(errorNumber));
}

} // namespace quorastel::windowtext
