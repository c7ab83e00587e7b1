#include "files/text_strips.h"

#include "files/picture_error.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace quorastel {

namespace {

// "QSTS", then the columns (each its height and its pixels, top to bottom),
// then the strips (each its words, its size and the numbers of the columns
// it is made of), all numbers little-endian. Text is mostly grey: a column
// whose pixels are all grey is stored with one byte a pixel, marked by the
// height's top bit.
constexpr std::array<std::uint8_t, 4> kMagic{'Q', 'S', 'T', 'S'};
constexpr std::uint32_t kGreyColumn = 0x8000;
// 0x7fff, or 32767, is the most that leaves the height's top bit free for the grey mark; the
// encoder holds widths and word lengths to it as well.
constexpr int kLargestSide = kGreyColumn - 1;
// Column numbers take two bytes, so 0 to 65535 can be named, which makes 65536 columns. That count
// itself would not fit in two bytes and is stored in four.
constexpr int kLargestColumnCount = std::numeric_limits<std::uint16_t>::max() + 1;

// A column's pixels, top to bottom, as the key that finds it again.
std::string ColumnOf(const TextStrip &strip, int x)
{
    std::string column(static_cast<std::size_t>(strip.height) * 3, '\0');
    for (int y = 0; y < strip.height; ++y)
        std::copy_n(strip.rgb.begin() + (static_cast<std::ptrdiff_t>(y) * strip.width + x) * 3, 3,
                    column.begin() + static_cast<std::ptrdiff_t>(y) * 3);
    return column;
}

bool IsGrey(const std::string &column)
{
    for (std::size_t i = 0; i < column.size(); i += 3)
        if (column[i] != column[i + 1] || column[i] != column[i + 2])
            return false;
    return true;
}

void Put(std::vector<std::uint8_t> &out, std::uint32_t value, int bytes)
{
    // Lowest byte first: 0x1234 in two bytes gives 34 12. Higher bits are dropped silently, so a
    // value must be known to fit beforehand.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

class Reader
{
public:
    explicit Reader(std::span<const std::uint8_t> bytes)
        : m_bytes(bytes)
    {}

    std::span<const std::uint8_t> take(std::size_t count)
    {
        // m_at never passes the end, so the subtraction cannot wrap, whereas m_at + count could
        // for a huge count.
        if (count > m_bytes.size() - m_at)
            throw PictureError(PictureProblem::Damaged, "the text strips are cut short");
        const std::span<const std::uint8_t> part = m_bytes.subspan(m_at, count);
        m_at += count;
        return part;
    }

    std::uint32_t number(int bytes)
    {
        std::uint32_t value = 0;
        const std::span<const std::uint8_t> part = take(static_cast<std::size_t>(bytes));
        for (int i = 0; i < bytes; ++i)
            value |= static_cast<std::uint32_t>(part[static_cast<std::size_t>(i)]) << (8 * i);
        return value;
    }

    bool atEnd() const { return m_at == m_bytes.size(); }

    // A count of things that take at least `smallest` bytes each, checked
    // against the bytes that are left.
    std::uint32_t count(std::size_t smallest)
    {
        const std::uint32_t value = number(4);
        // With 13 bytes left and at least 6 for each thing, a count above 2 is refused.
        if (value > (m_bytes.size() - m_at) / smallest)
            throw PictureError(PictureProblem::Damaged, "the text strips are cut short");
        return value;
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

} // namespace

std::vector<std::uint8_t> EncodeTextStrips(const TextStrips &strips)
{
    std::map<std::string, std::uint32_t> numbers;
    // Pointers to the map's keys, in the order of their numbers; they stay valid because std::map
    // does not move its nodes on insertion.
    std::vector<const std::string *> columns;
    std::vector<std::uint8_t> stripPart;
    Put(stripPart, static_cast<std::uint32_t>(strips.size()), 4);
    for (const auto &[words, strip] : strips) {
        if (strip.width < 0 || strip.height < 0 || strip.width > kLargestSide ||
            strip.height > kLargestSide || words.size() > kLargestSide ||
            strip.rgb.size() != static_cast<std::size_t>(strip.width) * strip.height * 3)
            throw std::invalid_argument("a text strip that cannot be stored: " + words);
        Put(stripPart, static_cast<std::uint32_t>(words.size()), 2);
        stripPart.insert(stripPart.end(), words.begin(), words.end());
        Put(stripPart, static_cast<std::uint32_t>(strip.width), 2);
        Put(stripPart, static_cast<std::uint32_t>(strip.height), 2);
        for (int x = 0; x < strip.width; ++x) {
            // The number offered is the index a new column would get; a column seen before keeps
            // its old one and the offer is ignored.
            const auto [at, added] =
                numbers.try_emplace(ColumnOf(strip, x), static_cast<std::uint32_t>(columns.size()));
            if (added)
                columns.push_back(&at->first);
            if (columns.size() > kLargestColumnCount)
                throw std::invalid_argument("too many different columns of text");
            Put(stripPart, at->second, 2);
        }
    }
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    Put(out, static_cast<std::uint32_t>(columns.size()), 4);
    for (const std::string *column : columns) {
        const auto height = static_cast<std::uint32_t>(column->size() / 3);
        if (IsGrey(*column)) {
            Put(out, height | kGreyColumn, 2);
            // One channel stands for all three: a grey column two pixels high takes the height
            // 0x8002 and two bytes instead of six.
            for (std::size_t i = 0; i < column->size(); i += 3)
                out.push_back(static_cast<std::uint8_t>((*column)[i]));
        } else {
            Put(out, height, 2);
            out.insert(out.end(), column->begin(), column->end());
        }
    }
    out.insert(out.end(), stripPart.begin(), stripPart.end());
    return out;
}

std::optional<TextStrip> FindTextStrip(std::span<const std::uint8_t> file, std::string_view words)
{
    Reader reader(file);
    const std::span<const std::uint8_t> magic = reader.take(kMagic.size());
    if (!std::equal(magic.begin(), magic.end(), kMagic.begin()))
        throw PictureError(PictureProblem::Damaged, "these are no text strips");
    // Each count is checked against the bytes that are left before anything
    // is reserved for it.
    const std::uint32_t columnCount = reader.count(2);
    struct StoredColumn
    {
        std::span<const std::uint8_t> bytes;
        std::size_t height = 0;
        bool grey = false;
    };
    std::vector<StoredColumn> columns(columnCount);
    for (StoredColumn &column : columns) {
        const std::uint32_t height = reader.number(2);
        column.grey = (height & kGreyColumn) != 0;
        column.height = height & ~kGreyColumn;
        column.bytes = reader.take(column.grey ? column.height : column.height * 3);
    }
    std::optional<TextStrip> found;
    // The smallest strip has no words and no columns: word length, width and height, two bytes
    // each.
    const std::uint32_t stripCount = reader.count(6);
    for (std::uint32_t i = 0; i < stripCount; ++i) {
        const std::span<const std::uint8_t> stored = reader.take(reader.number(2));
        const bool wanted =
            std::string_view(reinterpret_cast<const char *>(stored.data()), stored.size()) == words;
        TextStrip strip;
        strip.width = static_cast<int>(reader.number(2));
        strip.height = static_cast<int>(reader.number(2));
        const auto height = static_cast<std::size_t>(strip.height);
        if (wanted)
            strip.rgb.resize(static_cast<std::size_t>(strip.width) * height * 3);
        for (int x = 0; x < strip.width; ++x) {
            const std::uint32_t number = reader.number(2);
            // The heights must agree because the pixel loop runs to the strip's height; a shorter
            // column would be read past its end.
            if (number >= columns.size() || columns[number].height != height)
                throw PictureError(PictureProblem::Damaged,
                                   "a text strip names a column that does not fit it");
            const StoredColumn &column = columns[number];
            // The pixel x = 2, y = 1 of a strip 4 wide starts at (1 * 4 + 2) * 3 = 18; a grey
            // column gives its byte 1 to all three channels, a coloured one its bytes 3, 4 and 5.
            for (std::size_t y = 0; wanted && y < height; ++y)
                for (std::size_t channel = 0; channel < 3; ++channel)
                    strip.rgb[(y * strip.width + x) * 3 + channel] =
                        column.bytes[column.grey ? y : y * 3 + channel];
        }
        // The walk goes on after a match, so that damage further on is still reported; should the
        // words occur twice, the last strip wins.
        if (wanted)
            found = std::move(strip);
    }
    if (!reader.atEnd())
        throw PictureError(PictureProblem::Damaged, "the text strips are followed by other bytes");
    return found;
}

} // namespace quorastel
