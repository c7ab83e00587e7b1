#pragma once

// The simulation's colours (0x00BBGGRR) in Qt's forms.

#include "sim/colour.h"

#include <QColor>
#include <QRgb>

namespace quorastel {

constexpr QRgb ToQRgb(Colour colour)
{
    return qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

inline QColor ToQColor(Colour colour)
{
    return QColor(ToQRgb(colour));
}

} // namespace quorastel
