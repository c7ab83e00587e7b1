#include "files/png_pixels.h"

#include "files/picture_error.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

namespace quorastel {

namespace {

// A pass of the picture: all of it, or one of Adam7's seven, which take
// every `stepX`-th column from `firstX` and every `stepY`-th row from
// `firstY`.
struct Pass
{
    int firstX, firstY, stepX, stepY;
};
// The order matters: the inflated data holds the passes one after another in this order. Together
// they take each pixel once; of an 8 x 8 block they take 1, 1, 2, 4, 8, 16 and 32 pixels, which
// makes 64.
constexpr std::array<Pass, 7> kAdam7{{{0, 0, 8, 8},
                                      {4, 0, 8, 8},
                                      {0, 4, 4, 8},
                                      {2, 0, 4, 4},
                                      {0, 2, 2, 4},
                                      {1, 0, 2, 2},
                                      {0, 1, 1, 2}}};
constexpr std::array<Pass, 1> kWhole{{{0, 0, 1, 1}}};

// The span refers to one of the two constant tables above, so it stays valid after the call.
std::span<const Pass> PassesOf(const PngHeader &header)
{
    if (header.interlaced)
        return kAdam7;
    return kWhole;
}

// Rounds up, so that a last, incomplete step still counts its first column. For a width of 10, the
// pass with firstX 4 and stepX 8 has (10 - 4 + 7) / 8 = 1 column; for a width of 4 it has none.
int Columns(const PngHeader &header, const Pass &pass)
{
    return header.width > pass.firstX ? (header.width - pass.firstX + pass.stepX - 1) / pass.stepX
                                      : 0;
}

int Rows(const PngHeader &header, const Pass &pass)
{
    return header.height > pass.firstY ? (header.height - pass.firstY + pass.stepY - 1) / pass.stepY
                                       : 0;
}

int BitsPerPixel(const PngHeader &header)
{
    return PngChannelsOf(header.colourType) * header.bitDepth;
}

// Rows start on a byte boundary, so the last byte may be partly unused: 10 columns of 1 bit take
// (10 + 7) / 8 = 2 bytes. The filter byte is not counted.
std::size_t RowBytes(const PngHeader &header, int columns)
{
    return (static_cast<std::size_t>(columns) * BitsPerPixel(header) + 7) / 8;
}

// Picks whichever neighbour lies nearest to left + up - upLeft. The estimate may run from -255 to
// 510, hence the int arithmetic. With left 50, up 60 and upLeft 55 it is 55, so upLeft is
// returned.
std::uint8_t Paeth(int left, int up, int upLeft)
{
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    // Ties go to left first and then to up. The encoder chose its differences by the same order,
    // so another one would give wrong bytes from there on.
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Undoes the row's filter in place, against the row above (zeros for the
// first row of a pass).
void Unfilter(int filter, std::span<std::uint8_t> row, std::span<const std::uint8_t> above,
              std::size_t pixelBytes)
{
    // Must run from left to right: `left` is read from the row itself and has to be restored
    // already. `above` must be at least as long as `row` and hold restored bytes too.
    for (std::size_t i = 0; i < row.size(); ++i) {
        const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
        const int up = above[i];
        const int upLeft = i >= pixelBytes ? above[i - pixelBytes] : 0;
        int predicted = 0;
        switch (filter) {
        case 0:
            break;
        case 1:
            predicted = left;
            break;
        case 2:
            predicted = up;
            break;
        case 3:
            // The sum is taken as int, so it does not wrap before it is halved: 200 and 101 give
            // 150.
            predicted = (left + up) / 2;
            break;
        case 4:
            predicted = Paeth(left, up, upLeft);
            break;
        default:
            throw PictureError(PictureProblem::Damaged,
                               "the PNG's compressed pixel data is damaged (unknown row filter " +
                                   std::to_string(filter) + ")");
        }
        // The addition is modulo 256, as the filters define it: a stored 250 with a prediction of
        // 10 gives 4.
        row[i] = static_cast<std::uint8_t>(row[i] + predicted);
    }
}

// Sample `index` of a row of samples `depth` bits each, packed from the
// most significant bit.
int Sample(std::span<const std::uint8_t> row, std::size_t index, int depth)
{
    if (depth == 8)
        return row[index];
    // Depths of 1, 2 and 4 divide a byte evenly, so no sample straddles two bytes. At depth 2,
    // sample 5 starts at bit 10: byte 1, shift 8 - 2 - 2 = 4, mask 3.
    const std::size_t bit = index * static_cast<std::size_t>(depth);
    const int shift = 8 - depth - static_cast<int>(bit % 8);
    return (row[bit / 8] >> shift) & ((1 << depth) - 1);
}

// Turns the rows of one pass into colours and alphas.
class PixelWriter
{
public:
    // Keeps references only, so the parts, the image and the alphas must outlive the writer, and
    // both outputs must already have their full size.
    PixelWriter(const PngParts &parts, PixelImage &image, std::vector<std::uint8_t> &alpha)
        : m_parts(parts)
        , m_header(parts.header)
        , m_image(image)
        , m_alpha(alpha)
    {
        const std::vector<std::uint8_t> &key = parts.transparency;
        // A grey or RGB picture's transparent colour, in its bit depth.
        if (m_header.colourType == 0 && key.size() == 2)
            m_key = {key[0] << 8 | key[1], -1, -1};
        // A tRNS chunk of another length leaves the key at -1 and so makes no colour transparent.
        if (m_header.colourType == 2 && key.size() == 6)
            m_key = {key[0] << 8 | key[1], key[2] << 8 | key[3], key[4] << 8 | key[5]};
    }

    // `column` counts within the pass's row, while `x` and `y` are the pixel's place in the whole
    // picture. The row must be unfiltered already.
    void put(std::span<const std::uint8_t> row, int column, int x, int y)
    {
        const std::size_t at = static_cast<std::size_t>(y) * m_header.width + x;
        const int channels = PngChannelsOf(m_header.colourType);
        const std::size_t first = static_cast<std::size_t>(column) * channels;
        const int depth = m_header.bitDepth;
        int alpha = 255;
        int red = 0, green = 0, blue = 0;
        switch (m_header.colourType) {
        case 0: {
            const int grey = Sample(row, first, depth);
            // Stretches the grey to 0 to 255: at 2 bits the values 0, 1, 2, 3 become 0, 85, 170,
            // 255. The transparent colour is compared with the unscaled sample, because the key is
            // given in the picture's own bit depth.
            red = green = blue = grey * 255 / ((1 << depth) - 1);
            if (grey == m_key[0])
                alpha = 0;
            break;
        }
        case 2:
            // Colour types 2, 4 and 6 get past the header check at 8 bits only, so here and in
            // those cases a sample's index is also its byte's index.
            red = row[first];
            green = row[first + 1];
            blue = row[first + 2];
            if (red == m_key[0] && green == m_key[1] && blue == m_key[2])
                alpha = 0;
            break;
        case 3: {
            std::size_t index = static_cast<std::size_t>(Sample(row, first, depth));
            // As Qt reads it: an index beyond the palette is the first colour.
            if (3 * index >= m_parts.palette.size())
                index = 0;
            // At least the first colour is there, because CheckPngChunks demands a palette of
            // whole RGB triples before the image data of a palette picture.
            red = m_parts.palette[3 * index];
            green = m_parts.palette[3 * index + 1];
            blue = m_parts.palette[3 * index + 2];
            // The chunk may list fewer alphas than there are colours; the colours beyond its end
            // stay opaque.
            if (index < m_parts.transparency.size())
                alpha = m_parts.transparency[index];
            break;
        }
        case 4:
            red = green = blue = row[first];
            alpha = row[first + 1];
            break;
        case 6:
            red = row[first];
            green = row[first + 1];
            blue = row[first + 2];
            alpha = row[first + 3];
            break;
        }
        m_image.pixels[at] = static_cast<std::uint32_t>(blue) << 16 |
                             static_cast<std::uint32_t>(green) << 8 |
                             static_cast<std::uint32_t>(red);
        m_alpha[at] = static_cast<std::uint8_t>(alpha);
    }

private:
    const PngParts &m_parts;
    const PngHeader &m_header;
    PixelImage &m_image;
    std::vector<std::uint8_t> &m_alpha;
    // No sample is negative, so -1 matches nothing and stands for no transparent colour.
    std::array<int, 3> m_key{-1, -1, -1};
};

} // namespace

PngParts ReadPngParts(std::span<const std::uint8_t> png)
{
    PngParts parts;
    // Has to come first: the loop below checks no bounds and stops only at IEND, relying on this
    // call to have found each chunk whole and an IEND present.
    parts.header = CheckPngChunks(png);
    // The chunks are whole and in order: only their data is taken here.
    for (std::size_t at = kPngSignature.size();;) {
        const std::uint32_t length = PngBigEndian32(png, at);
        const std::string_view type(reinterpret_cast<const char *>(png.data()) + at + 4, 4);
        const auto data = png.subspan(at + 8, length);
        if (type == "IEND")
            return parts;
        // Palette and transparency replace what was there, while IDAT data is appended, since one
        // compressed stream may be cut across several chunks at any byte.
        if (type == "PLTE")
            parts.palette.assign(data.begin(), data.end());
        else if (type == "tRNS")
            parts.transparency.assign(data.begin(), data.end());
        else if (type == "IDAT")
            parts.compressed.insert(parts.compressed.end(), data.begin(), data.end());
        at += 12 + length;
    }
}

std::size_t InflatedPngSize(const PngHeader &header)
{
    std::size_t size = 0;
    for (const Pass &pass : PassesOf(header)) {
        const int columns = Columns(header, pass);
        // A pass without columns stores no filter bytes either, so it must add nothing. A 1 x 1
        // interlaced RGB picture has pixels in the first pass only and takes 1 + 3 = 4 bytes.
        if (columns > 0)
            size += static_cast<std::size_t>(Rows(header, pass)) * (1 + RowBytes(header, columns));
    }
    return size;
}

std::size_t PngInflationLimit(const PngHeader &header)
{
    return InflatedPngSize(header) + 1;
}

void CheckInflatedPngSize(const PngHeader &header, std::size_t inflatedSize)
{
    const std::size_t rows = InflatedPngSize(header);
    if (inflatedSize < rows)
        RejectPicture(PictureProblem::Damaged,
                      "the PNG's compressed pixel data is damaged (it holds " +
                          std::to_string(inflatedSize) + " of the " + std::to_string(rows) +
                          " bytes of its rows)");
    if (inflatedSize > rows)
        RejectPicture(PictureProblem::Damaged, "the PNG's compressed pixel data goes on past the " +
                                                   std::to_string(rows) +
                                                   " bytes of its rows; such data is not read");
}

PixelImage DecodePngPixels(const PngParts &parts, std::span<const std::uint8_t> inflated)
{
    const PngHeader &header = parts.header;
    CheckInflatedPngSize(header, inflated.size());
    const std::size_t pixelCount = static_cast<std::size_t>(header.width) * header.height;
    PixelImage image{header.width, header.height, std::vector<std::uint32_t>(pixelCount)};
    std::vector<std::uint8_t> alpha(pixelCount);
    PixelWriter writer(parts, image, alpha);
    const std::size_t pixelBytes = std::max<std::size_t>(1, BitsPerPixel(header) / 8);

    std::size_t at = 0;
    for (const Pass &pass : PassesOf(header)) {
        const int columns = Columns(header, pass);
        const int rows = Rows(header, pass);
        if (columns == 0 || rows == 0)
            continue;
        const std::size_t rowBytes = RowBytes(header, columns);
        std::vector<std::uint8_t> above(rowBytes, 0);
        std::vector<std::uint8_t> row(rowBytes);
        for (int r = 0; r < rows; ++r) {
            const int filter = inflated[at];
            std::copy_n(inflated.begin() + static_cast<std::ptrdiff_t>(at + 1), rowBytes,
                        row.begin());
            at += 1 + rowBytes;
            Unfilter(filter, row, above, pixelBytes);
            for (int c = 0; c < columns; ++c)
                writer.put(row, c, pass.firstX + c * pass.stepX, pass.firstY + r * pass.stepY);
            above.swap(row);
        }
    }

    // The first pixel that is not opaque, row by row from the top, as the
    // desktop's decoder names it.
    const auto seeThrough =
        std::find_if(alpha.begin(), alpha.end(), [](std::uint8_t a) { return a != 255; });
    if (seeThrough != alpha.end()) {
        const auto index = static_cast<std::size_t>(seeThrough - alpha.begin());
        throw PictureError(PictureProblem::Unsupported,
                           "the pixel at column " + std::to_string(index % header.width) +
                               ", row " + std::to_string(index / header.width) +
                               " is not opaque (alpha " + std::to_string(*seeThrough) +
                               " of 255); a magnet picture must be opaque throughout");
    }
    return image;
}

} // namespace quorastel
