#include "texts/linac_record_texts.h"

#include "sim/linac_quantities.h"
#include "texts/control_texts.h"

#include <stdexcept>

namespace quorastel {

namespace {

//: The measuring screen's table in the linac view: where each electron
//: crosses a horizontal screen, in millimetres from the picture's left edge ...
constexpr Phrase kFromLeft = Translatable("LinacRecord", "vom linken Rand");
//: ... or a vertical one, from the picture's top edge.
constexpr Phrase kFromTop = Translatable("LinacRecord", "vom oberen Rand");
//: A length in millimetres, %1 such as "85,5".
constexpr Phrase kMillimetres = Translatable("LinacRecord", "%1 mm");

//: The record's column of where electron %1 (1 to 5) crossed the screen, in
//: millimetres from the picture's edge.
constexpr Phrase kCrossingHeading = Translatable("LinacRecord", "Elektron %1 am Schirm (mm)");
//: The record's column of how wide the beam was on the screen, in millimetres.
constexpr Phrase kScreenWidthHeading = Translatable("LinacRecord", "Breite am Schirm (mm)");
//: The record's column of the central electron's kinetic energy.
constexpr Phrase kEnergyHeading = Translatable("LinacRecord", "Energie (MeV)");
//: The record's column of the field in tesla, named as on its slider.
constexpr Phrase kFieldHeading = Translatable("LinacRecord", "B (T)");
//: The record's column of the spot's width in the target, in millimetres.
constexpr Phrase kSpotWidthHeading = Translatable("LinacRecord", "Fleckbreite (mm)");
//: The record's column of electron %1's (1 to 5) time of flight.
constexpr Phrase kFlightTimeHeading = Translatable("LinacRecord", "Flugzeit Elektron %1 (ns)");

constexpr int kMillimetreDecimals = 1; // a pixel is 0.3 mm

// Particle `column`'s number, 1 to 5, in a run of columns from `first`.
std::string ParticleOf(RecordColumn column, RecordColumn first)
{
    return std::to_string(static_cast<int>(column) - static_cast<int>(first) + 1);
}

} // namespace

std::string CrossingsMillimetresHeading(const Screen &screen, const Language &language)
{
    return language.translate(screen.orientation == ScreenOrientation::Horizontal ? kFromLeft
                                                                                  : kFromTop);
}

std::string MillimetresText(int pixels, const Language &language)
{
    return Fill(language.translate(kMillimetres),
                {FixedDecimal(pixels * kMillimetresPerPixel, kMillimetreDecimals,
                              language.decimalSeparator)});
}

std::string LinacRecordHeading(RecordColumn column, const Language &language)
{
    switch (column) {
    case RecordColumn::CrossingInMillimetres1:
    case RecordColumn::CrossingInMillimetres2:
    case RecordColumn::CrossingInMillimetres3:
    case RecordColumn::CrossingInMillimetres4:
    case RecordColumn::CrossingInMillimetres5:
        return Fill(language.translate(kCrossingHeading),
                    {ParticleOf(column, RecordColumn::CrossingInMillimetres1)});
    case RecordColumn::ScreenWidthInMillimetres:
        return language.translate(kScreenWidthHeading);
    case RecordColumn::Energy:
        return language.translate(kEnergyHeading);
    case RecordColumn::FieldInTesla:
        return language.translate(kFieldHeading);
    case RecordColumn::SpotWidthInMillimetres:
        return language.translate(kSpotWidthHeading);
    case RecordColumn::FlightTime1:
    case RecordColumn::FlightTime2:
    case RecordColumn::FlightTime3:
    case RecordColumn::FlightTime4:
    case RecordColumn::FlightTime5:
        return Fill(language.translate(kFlightTimeHeading),
                    {ParticleOf(column, RecordColumn::FlightTime1)});
    default:
        throw std::logic_error("not a column of the linac view");
    }
}

} // namespace quorastel
