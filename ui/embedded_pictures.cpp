#include "embedded_pictures.h"

#include "bmp_codec.h"
#include "scene_painter.h"

#include <QImage>
#include <QPixmap>

#include <cstdint>
#include <span>

namespace quorastel {

// Defined by the sources generated from assets/info.bmp and
// assets/icons/quorastel-SIZE.png.
std::span<const std::uint8_t> EmbeddedInfoBmp();
std::span<const std::uint8_t> EmbeddedIcon16Png();
std::span<const std::uint8_t> EmbeddedIcon24Png();
std::span<const std::uint8_t> EmbeddedIcon32Png();
std::span<const std::uint8_t> EmbeddedIcon48Png();
std::span<const std::uint8_t> EmbeddedIcon64Png();
std::span<const std::uint8_t> EmbeddedIcon128Png();
std::span<const std::uint8_t> EmbeddedIcon256Png();

QImage InfoPageImage()
{
    return PictureImage(DecodeBmp(EmbeddedInfoBmp()));
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const std::span<const std::uint8_t> png :
         {EmbeddedIcon16Png(), EmbeddedIcon24Png(), EmbeddedIcon32Png(), EmbeddedIcon48Png(),
          EmbeddedIcon64Png(), EmbeddedIcon128Png(), EmbeddedIcon256Png()})
        icon.addPixmap(QPixmap::fromImage(QImage::fromData(png, "PNG")));
    return icon;
}

} // namespace quorastel
