#pragma once

// The words of a lesson, for every front end: the experiments' names and
// task cards, the hit curve's band and the value under the pointer in
// numbers, and the record's headings (the linac view's in
// texts/linac_record_texts.h) and its text for the clipboard.

#include "sim/beam_hits.h"
#include "sim/hit_curve.h"
#include "texts/translation.h"
#include "view/experiments.h"
#include "view/measurement_record.h"

#include <span>
#include <string>

namespace quorastel {

// The menu that offers the experiments: "Versuche".
std::string ExperimentsMenuCaption(const Language &language);

// What a task card says: its title (also the experiment's entry in the
// menu), what to do, what to watch, and one question to answer.
struct TaskCard
{
    std::string title;
    std::string task;
    std::string watch;
    std::string question;
};

TaskCard TaskCardOf(ExperimentId experiment, const Language &language);

// The headings over a card's three parts: "Aufgabe", "Beobachte", "Frage".
struct TaskCardHeadings
{
    std::string task;
    std::string watch;
    std::string question;
};

TaskCardHeadings TaskCardHeadingsIn(const Language &language);

// A band of field strengths in numbers, for the plot: "1,641 – 2,809", or
// "2,811" for a single position.
std::string BandEdgesLabel(const FieldBand &band, const Language &language);

// What the plot shows under the pointer, at field slider position
// `position` with those hits: "B = 2,345: 5 von 5 im Target", and with
// loops among them "B = 3,150: 5 von 5 im Target, davon 5 nach einer
// Schleife".
std::string PlotPointerText(int position, HitMask hits, HitMask loops, const Language &language);

// A column's heading over the record: "B", "Treffer", "Elektron 3 am
// Schirm" ...
std::string RecordHeading(RecordColumn column, const Language &language);

// The record for the clipboard, to paste into a spreadsheet: the headings
// in `language`, then a line for each row, the cells apart by tabs and the
// numbers with the language's decimal separator, as a spreadsheet of that
// language reads them (a German one takes 2.011 for two thousand and
// eleven).
std::string RecordClipboardText(std::span<const Measurement> record, const Language &language);

} // namespace quorastel
