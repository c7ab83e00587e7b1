#pragma once

// The worksheet that "Drucken …" prints into a PDF: a light sheet of A4,
// portrait, white paper with dark words, without a button or a menu: the
// picture area with its paths, the settings, hits and scale under it, the
// experiment's task card and the record's table.

#include "texts/lesson_texts.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorastel {

struct Worksheet
{
    QString title;       // the experiment's, or the program's name
    QImage picture;      // the picture area as the window saves it
    QStringList lines;   // under the picture: the settings, the hits, the scale
    QString cardHeading; // over the card: "Aufgabenkarte"
    std::optional<TaskCard> card;
    TaskCardHeadings cardHeadings;
    QString recordHeading; // "Messreihe"
    QStringList recordColumns;
    QList<QStringList> recordRows; // empty: no table
};

// The sheet as a PDF file's bytes.
QByteArray WorksheetPdf(const Worksheet &sheet);

} // namespace quorastel
