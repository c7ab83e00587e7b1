#include "picture_io/png_codec.h"

#include "files/picture_error.h"
#include "files/png_inflation.h"
#include "files/png_pixels.h"
#include "files/png_structure.h"
#include "sim/colour.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>

#include <new>
#include <string>
#include <vector>

namespace quorastel {

namespace {

// What Qt may allocate for the decoded image: 4 bytes a pixel, in MiB.
int AllocationLimitMegabytes(const PngHeader &header)
{
    const std::uint64_t bytes = std::uint64_t{4} * static_cast<std::uint64_t>(header.width) *
                                static_cast<std::uint64_t>(header.height);
    return static_cast<int>((bytes >> 20) + 1);
}

// Whether the decoded picture would fit into memory now. Qt reports a
// picture it could not allocate as invalid data, like a damaged one.
bool RoomForPicture(const PngHeader &header)
{
    return !QImage(header.width, header.height, QImage::Format_ARGB32).isNull();
}

std::string PixelName(int x, int y)
{
    return "the pixel at column " + std::to_string(x) + ", row " + std::to_string(y);
}

} // namespace

PixelImage DecodePngPicture(std::span<const std::uint8_t> png)
{
    // Checked here first, so that Qt meets only a file whose size is
    // bounded, whose chunks are whole and whose image data inflates to
    // exactly its rows, and a fault has a precise reason. libpng would
    // inflate whatever follows the rows to its end, gigabytes of zeros in a
    // file of a few megabytes; this stops one byte past them.
    const PngParts parts = ReadPngParts(png);
    const PngHeader &header = parts.header;
    CheckInflatedPngSize(header, InflateUpTo(parts.compressed, PngInflationLimit(header)));

    QBuffer buffer;
    buffer.setData(QByteArray::fromRawData(reinterpret_cast<const char *>(png.data()),
                                           static_cast<qsizetype>(png.size())));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoTransform(false); // the pixels as stored, not turned by Exif
    reader.setAllocationLimit(AllocationLimitMegabytes(header));
    QImage image;
    if (!reader.read(&image)) {
        if (!RoomForPicture(header))
            throw std::bad_alloc();
        throw PictureError(PictureProblem::Damaged,
                           reader.error() == QImageReader::InvalidDataError
                               ? "the PNG's compressed pixel data is damaged"
                               : "the PNG cannot be decoded");
    }
    if (image.width() != header.width || image.height() != header.height)
        throw PictureError(PictureProblem::Damaged,
                           "the PNG's pixels do not match the size in its header");

    // Without a colour space no conversion below may touch the colours:
    // the field rule compares them with exact white.
    image.setColorSpace(QColorSpace());
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull())
        throw std::bad_alloc();

    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(header.width) *
                   static_cast<std::size_t>(header.height));
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                throw PictureError(PictureProblem::Unsupported,
                                   PixelName(x, y) + " is not opaque (alpha " +
                                       std::to_string(qAlpha(line[x])) +
                                       " of 255); a magnet picture must be opaque throughout");
            pixels.push_back(Rgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
        }
    }
    return {header.width, header.height, std::move(pixels)};
}

QByteArray EncodePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Into memory, the only way to fail is to run out of it.
    if (!writer.write(image))
        throw std::bad_alloc();
    return bytes;
}

} // namespace quorastel
