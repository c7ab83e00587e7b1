#include "window_texts.h"

#include <cerrno>

namespace quorastel::windowtext {

std::string PictureProblemText(PictureProblem problem, int width, int height)
{
    switch (problem) {
    case PictureProblem::NotAPicture:
        return "Die Datei ist kein Bild im Format BMP oder PNG.";
    case PictureProblem::Unsupported:
        return "Diese Art von Bild liest das Programm nicht: Ein Magnetbild ist ein BMP mit "
               "24 Bit je Pixel ohne Kompression oder ein PNG mit höchstens 8 Bit je Farbkanal, "
               "ohne Transparenz.";
    case PictureProblem::Damaged:
        return "Die Datei ist beschädigt oder unvollständig.";
    case PictureProblem::TooLarge:
        return "Die Datei ist zu groß für ein Magnetbild.";
    case PictureProblem::WrongSize:
        return "Ein Magnetbild muss genau " + std::to_string(width) + " × " +
               std::to_string(height) + " Pixel groß sein.";
    }
    return "Die Datei ist kein brauchbares Magnetbild.";
}

std::string_view ReadFailureText(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
        return "Die Datei gibt es nicht.";
    case EACCES:
    case EPERM:
        return "Das Programm darf die Datei nicht lesen.";
    case EISDIR:
        return "Das ist ein Ordner, keine Datei.";
    case ETIMEDOUT:
        return "Aus der Datei kamen zu lange keine Daten; das Programm wartet nicht länger auf "
               "sie.";
    default:
        return "Die Datei ließ sich nicht lesen.";
    }
}

std::string_view WriteFailureText(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return "Auf dem Datenträger ist kein Platz mehr frei.";
    case EACCES:
    case EPERM:
        return "Das Programm darf dort nicht schreiben.";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt.";
    case ENOENT:
    case ENOTDIR:
        return "Den Ordner gibt es nicht.";
    case EISDIR:
        return "Unter diesem Namen gibt es schon einen Ordner.";
    case EFBIG:
        return "Die Datei wäre zu groß.";
    case ENAMETOOLONG:
        return "Der Name ist zu lang.";
    case ETIMEDOUT:
        return "Die Datei nahm zu lange keine Daten an; das Programm wartet nicht länger auf "
               "sie.";
    default:
        return "Die Datei ließ sich nicht schreiben.";
    }
}

} // namespace quorastel::windowtext
