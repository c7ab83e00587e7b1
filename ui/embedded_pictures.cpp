#include "embedded_pictures.h"

#include "bmp_codec.h"
#include "scene_painter.h"

#include <QPixmap>

#include <cstdint>
#include <span>

namespace quorastel {

// Defined by the sources generated from assets/info.bmp and assets/quorastel.png.
std::span<const std::uint8_t> EmbeddedInfoBmp();
std::span<const std::uint8_t> EmbeddedIconPng();

QImage InfoPageImage()
{
    return PictureImage(DecodeBmp(EmbeddedInfoBmp()));
}

QIcon ProgramIcon()
{
    const std::span<const std::uint8_t> png = EmbeddedIconPng();
    QPixmap pixmap;
    pixmap.loadFromData(png.data(), static_cast<uint>(png.size()), "PNG");
    return QIcon(pixmap);
}

} // namespace quorastel
