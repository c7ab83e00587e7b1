#include "texts/lesson_texts.h"

#include "texts/control_texts.h"
#include "texts/linac_record_texts.h"

#include <iterator>

namespace quorastel {

namespace {

//: The menu of prepared experiments.
constexpr Phrase kExperimentsMenu = Translatable("Lesson", "Versuche");

struct CardWords
{
    Phrase title;
    Phrase task;
    Phrase watch;
    Phrase question;
};

// In the order of ExperimentId.
constexpr CardWords kCards[] = {
    {Translatable("Lesson", "Feldbereich eines monoenergetischen Strahls"),
     Translatable("Lesson", "Verändere das Magnetfeld B in kleinen Schritten nach oben und nach "
                            "unten, bis die Elektronen das Target gerade nicht mehr treffen."),
     Translatable("Lesson", "Das Diagramm „Treffer über B“ zeigt den ganzen Bereich, in dem der "
                            "Strahl trifft. Achte im Bild darauf, wo die Bahn das Target "
                            "erreicht."),
     Translatable("Lesson", "Der Bahnradius ändert sich mit B. Warum trifft der Strahl trotzdem "
                            "über einen so breiten Bereich von B?")},
    {Translatable("Lesson", "Ein einzelner 90°-Sektor"),
     Translatable("Lesson", "Lies am Schirm ab, wie breit das Strahlenbündel ist, und schiebe "
                            "den Schirm nach oben und nach unten."),
     Translatable("Lesson", "Die fünf Elektronen sind verschieden schnell (Farben). Hinter dem "
                            "Sektor laufen ihre Bahnen immer weiter auseinander."),
     Translatable("Lesson", "Warum verlassen die schnelleren Elektronen den Sektor weiter "
                            "außen?")},
    {Translatable("Lesson", "Der 270°-Magnet bei 8 % Dispersion"),
     Translatable("Lesson", "Vergleiche die Breite am Schirm mit der hinter dem einzelnen "
                            "90°-Sektor bei derselben Dispersion."),
     Translatable("Lesson", "In den Sektoren laufen die Bahnen auseinander; hinter dem dritten "
                            "Sektor treffen sie sich wieder."),
     Translatable("Lesson", "Was bedeutet „achromatisch“ für einen Umlenkmagneten?")},
    {Translatable("Lesson", "Ein divergentes Strahlenbündel"),
     Translatable("Lesson", "Suche mit dem Schirm die Zeile, in der die Bahnen am engsten "
                            "beieinander liegen."),
     Translatable("Lesson", "Die Elektronen sind gleich schnell, starten aber in verschiedene "
                            "Richtungen. Vergleiche ihren Abstand vor dem Magneten und hinter "
                            "ihm."),
     Translatable("Lesson", "Liegt dieser Fokus an derselben Stelle wie der Fokus verschieden "
                            "schneller Elektronen?")},
    {Translatable("Lesson", "Das Target im Fokus"),
     Translatable("Lesson", "Verschiebe das Target einige Zeilen nach oben und nach unten und "
                            "lies jedes Mal die Fleckbreite ab."),
     Translatable("Lesson", "Achte auf die Fleckbreite unter dem Bild und darauf, wo sich die "
                            "farbigen Bahnen kreuzen."),
     Translatable("Lesson", "Warum soll das Target im Fokus stehen, wenn dort Röntgenstrahlung "
                            "entstehen soll?")},
    {Translatable("Lesson", "Starke Felder: Schleifen"),
     Translatable("Lesson", "Erhöhe B oberhalb von 3,1 in Einzelschritten und achte darauf, "
                            "wann der Strahl trifft."),
     Translatable("Lesson", "Die Bahnen laufen ein zweites Mal durch die Sektoren, bevor sie "
                            "das Target erreichen. Das Diagramm kennzeichnet solche Treffer."),
     Translatable("Lesson", "Warum ist ein Treffer bei so starkem Feld Glückssache?")},
};
static_assert(std::size(kCards) == kExperiments.size());

//: The headings of a task card's three parts.
constexpr Phrase kTaskHeading = Translatable("Lesson", "Aufgabe");
constexpr Phrase kWatchHeading = Translatable("Lesson", "Beobachte");
constexpr Phrase kQuestionHeading = Translatable("Lesson", "Frage");

//: A band of field strengths on the plot: from %1 to %2, such as "1,641 – 2,809".
constexpr Phrase kBandEdges = Translatable("Lesson", "%1 – %2");
//: The plot under the pointer: the field strength %1, such as "2,345", and
//: how many of the %3 (5) electrons end in the target there, %2.
constexpr Phrase kPointerHits = Translatable("Lesson", "B = %1: %2 von %3 im Target");
//: The same when %4 of those hits come from paths that circled through
//: the sectors once more before they reached the target.
constexpr Phrase kPointerLoops =
    Translatable("Lesson", "B = %1: %2 von %3 im Target, davon %4 nach einer Schleife");

// The record's headings, in the order of RecordColumn up to the
// crossings, and the screen's width after them.
constexpr Phrase kHeadings[] = {
    //: The record's column of the field strength, named as on its slider.
    Translatable("Lesson", "B"),
    Translatable("Lesson", "Dispersion b"),
    Translatable("Lesson", "Divergenz c"),
    //: The record's column of the picture row of the target's top.
    Translatable("Lesson", "Target (Zeile)"),
    //: The record's column of how many electrons ended in the target.
    Translatable("Lesson", "Treffer"),
    Translatable("Lesson", "Fleckbreite (px)"),
    //: The record's column of the row along which the measuring screen lay.
    Translatable("Lesson", "Schirm (Zeile)"),
    //: ... and of the column down which it lay.
    Translatable("Lesson", "Schirm (Spalte)"),
};
//: The record's column of where electron %1 (1 to 5) crossed the screen.
constexpr Phrase kCrossingHeading = Translatable("Lesson", "Elektron %1 am Schirm");
//: The record's column of how wide the beam was on the screen.
constexpr Phrase kScreenWidthHeading = Translatable("Lesson", "Breite am Schirm (px)");
static_assert(std::size(kHeadings) == static_cast<std::size_t>(RecordColumn::Crossing1));

} // namespace

std::string ExperimentsMenuCaption(const Language &language)
{
    return language.translate(kExperimentsMenu);
}

TaskCard TaskCardOf(ExperimentId experiment, const Language &language)
{
    const CardWords &words = kCards[static_cast<std::size_t>(experiment)];
    return {language.translate(words.title), language.translate(words.task),
            language.translate(words.watch), language.translate(words.question)};
}

TaskCardHeadings TaskCardHeadingsIn(const Language &language)
{
    return {language.translate(kTaskHeading), language.translate(kWatchHeading),
            language.translate(kQuestionHeading)};
}

std::string BandEdgesLabel(const FieldBand &band, const Language &language)
{
    if (band.first == band.last)
        return Thousandths(band.first, language);
    return Fill(language.translate(kBandEdges),
                {Thousandths(band.first, language), Thousandths(band.last, language)});
}

std::string PlotPointerText(int position, HitMask hits, HitMask loops, const Language &language)
{
    const std::string field = Thousandths(position, language);
    const std::string count = std::to_string(HitCount(hits));
    const std::string all = std::to_string(kParticleCount);
    if (loops == 0)
        return Fill(language.translate(kPointerHits), {field, count, all});
    return Fill(language.translate(kPointerLoops),
                {field, count, all, std::to_string(HitCount(loops))});
}

std::string RecordHeading(RecordColumn column, const Language &language)
{
    const auto index = static_cast<std::size_t>(column);
    if (index < std::size(kHeadings))
        return language.translate(kHeadings[index]);
    if (column == RecordColumn::ScreenWidth)
        return language.translate(kScreenWidthHeading);
    if (column > RecordColumn::ScreenWidth)
        return LinacRecordHeading(column, language);
    const std::size_t particle = index - static_cast<std::size_t>(RecordColumn::Crossing1) + 1;
    return Fill(language.translate(kCrossingHeading), {std::to_string(particle)});
}

std::string RecordClipboardText(std::span<const Measurement> record, const Language &language)
{
    return RecordText(
        record, [&](RecordColumn column) { return RecordHeading(column, language); }, '\t',
        language.decimalSeparator);
}

} // namespace quorastel
