/*
 * Words the sliders' descriptions and values, choosing by setting. The sentences are German
 * whatever the locale, which shapes only the numbers in them. Field, dispersion and divergence
 * values share one formatter with three decimals, while the target's is written as a whole number.
 */
#include "slider_texts.h"

#include "beam_controls.h"
#include "dispersion_percent.h"

namespace quorastel {

namespace {

// Slider values are whole thousandths, so three decimals show them exactly.
QString Thousandths(int position, const QLocale &locale)
{
    // Fixed notation keeps trailing zeros, so 2 reads "2,000" in a German locale.
    return locale.toString(SliderValue(position), 'f', 3);
}

} // namespace

QString SliderDescription(SliderSetting setting, const QLocale &locale)
{
    switch (setting) {
    case SliderSetting::Field:
        return QStringLiteral("Stellt die Stärke B des Magnetfelds ein, von 0 bis %1.")
            .arg(locale.toString(kMaxField));
    case SliderSetting::Dispersion:
        return QStringLiteral("Stellt den Geschwindigkeitsunterschied b benachbarter Teilchen "
                              "ein, von 0 bis %1.")
            .arg(locale.toString(kMaxDispersion));
    case SliderSetting::Divergence:
        return QStringLiteral("Stellt den Unterschied c der Startrichtungen benachbarter "
                              "Teilchen ein, von 0 bis %1.")
            .arg(locale.toString(kMaxDivergence));
    case SliderSetting::TargetTop:
        return QStringLiteral("Verschiebt das Target senkrecht, von %1 (oben) bis %2 (unten).")
            .arg(locale.toString(kTargetPositionMin), locale.toString(kTargetPositionMax));
    }
    // Reached only by a value that is no enumerator; without a default label the compiler can warn
    // of an unhandled new setting.
    return {};
}

QString SliderValueText(SliderSetting setting, int position, const QLocale &locale)
{
    switch (setting) {
    case SliderSetting::Field:
        return QStringLiteral("B = ") + Thousandths(position, locale);
    case SliderSetting::Dispersion:
        // One arg() call fills both markers in a single pass; the % before the bracket has no
        // digit after it and stays as text.
        return QStringLiteral("Dispersion b = %1 (%2 %)")
            .arg(Thousandths(position, locale),
                 locale.toString(DispersionPercent(position), 'f', 1));
    case SliderSetting::Divergence:
        return QStringLiteral("Divergenz c = ") + Thousandths(position, locale);
    case SliderSetting::TargetTop:
        return QStringLiteral("Target oben = ") + locale.toString(position);
    }
    return {};
}

} // namespace quorastel
