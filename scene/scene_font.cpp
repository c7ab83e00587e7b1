#include "scene/scene_font.h"

#include "scene/qt_text.h"

#include <QStringList>

namespace quorastel {

// Whichever face stands in for the designed one keeps the pixel height.
QFont ToQFont(design::Font font)
{
    QStringList families;
    for (const std::string_view family : design::kFontFamilies)
        families << ToQString(family);
    QFont qfont;
    qfont.setFamilies(families);
    qfont.setStyleHint(QFont::SansSerif);
    qfont.setPixelSize(font.pixelSize);
    qfont.setBold(font.bold);
    return qfont;
}

} // namespace quorastel
