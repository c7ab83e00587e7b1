#include "scene_font.h"

#include <QStringList>

namespace quorastel {

// The designed font is "MS Sans Serif", which few systems have. The captions
// are laid out for its widths, so the faces of Arial's widths come next,
// which most systems have one of; the common default sans-serif, DejaVu
// Sans, is wider and would cut the slider captions short, so its condensed
// cut comes before the style hint's own fall-back. The pixel height stays.
QFont SansSerif(int pixelHeight, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arimo"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans Condensed")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace quorastel
