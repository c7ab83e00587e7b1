#include "ui/embedded_pictures.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

#include <cstdint>
#include <span>

namespace quorastel {

// Defined by the sources generated from assets/icons/quorastel-SIZE.png.
std::span<const std::uint8_t> EmbeddedIcon16Png();
std::span<const std::uint8_t> EmbeddedIcon24Png();
std::span<const std::uint8_t> EmbeddedIcon32Png();
std::span<const std::uint8_t> EmbeddedIcon48Png();
std::span<const std::uint8_t> EmbeddedIcon64Png();
std::span<const std::uint8_t> EmbeddedIcon128Png();
std::span<const std::uint8_t> EmbeddedIcon256Png();

// The info pictures are resources, compressed: a BMP of a page of text
// shrinks to a twentieth.
QImage InfoPageImage(const QString &code, InfoPage page)
{
    const QString folder = QStringLiteral(":/info/");
    const QString ending =
        page == InfoPage::Second ? QStringLiteral("-2.bmp") : QStringLiteral(".bmp");
    const QString file = folder + code + ending;
    QImage picture(QFile::exists(file) ? file : folder + QStringLiteral("de") + ending, "BMP");
    Q_ASSERT(picture.size() == kInfoPageSize);
    return picture.convertToFormat(QImage::Format_RGB32);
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
