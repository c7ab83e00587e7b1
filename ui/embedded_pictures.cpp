#include "embedded_pictures.h"

#include <QImage>
#include <QPixmap>

#include <cstdint>
#include <span>

namespace quorastel {

// Defined by the sources generated from assets/info.bmp (its pixels: red,
// green and blue, rows from the top) and assets/icons/quorastel-SIZE.png.
std::span<const std::uint8_t> EmbeddedInfoPixels();
std::span<const std::uint8_t> EmbeddedIcon16Png();
std::span<const std::uint8_t> EmbeddedIcon24Png();
std::span<const std::uint8_t> EmbeddedIcon32Png();
std::span<const std::uint8_t> EmbeddedIcon48Png();
std::span<const std::uint8_t> EmbeddedIcon64Png();
std::span<const std::uint8_t> EmbeddedIcon128Png();
std::span<const std::uint8_t> EmbeddedIcon256Png();

QImage InfoPageImage()
{
    const std::span<const std::uint8_t> rgb = EmbeddedInfoPixels();
    const QImage rows(rgb.data(), kInfoPageSize.width(), kInfoPageSize.height(),
                      3 * kInfoPageSize.width(), QImage::Format_RGB888);
    Q_ASSERT(rgb.size() == std::size_t(3) * kInfoPageSize.width() * kInfoPageSize.height());
    return rows.convertToFormat(QImage::Format_RGB32);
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
