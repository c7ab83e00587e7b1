#include "files/png_inflation.h"

#include "files/picture_error.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <new>

namespace quorastel {

namespace {

// What a counting inflation writes into and forgets.
constexpr std::size_t kScratchSize = 1 << 16;

// zlib counts in unsigned ints: a larger span is fed in pieces.
constexpr std::size_t kLargestPiece = std::numeric_limits<uInt>::max();

[[noreturn]] void RejectStream()
{
    RejectPicture(PictureProblem::Damaged, "the PNG's compressed pixel data is damaged");
}

class Inflater
{
public:
    Inflater()
    {
        const int started = inflateInit(&m_stream);
        if (started == Z_MEM_ERROR)
            throw std::bad_alloc();
        if (started != Z_OK)
            RejectStream();
    }
    ~Inflater() { inflateEnd(&m_stream); }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    z_stream &stream() { return m_stream; }

private:
    z_stream m_stream{};
};

} // namespace

std::size_t InflateUpTo(std::span<const std::uint8_t> compressed, std::size_t limit,
                        std::vector<std::uint8_t> *inflated)
{
    Inflater inflater;
    z_stream &stream = inflater.stream();
    std::array<std::uint8_t, kScratchSize> scratch; // written before it is read, if at all
    if (inflated)
        inflated->clear();
    std::size_t made = 0;
    std::size_t fed = 0;
    for (;;) {
        if (stream.avail_in == 0 && fed < compressed.size()) {
            const std::size_t piece = std::min(kLargestPiece, compressed.size() - fed);
            // zlib takes its input through a pointer to non-const, but never writes there.
            stream.next_in = const_cast<Bytef *>(compressed.data() + fed);
            stream.avail_in = static_cast<uInt>(piece);
            fed += piece;
        }
        const std::size_t room = std::min(scratch.size(), limit - made);
        std::uint8_t *out = scratch.data();
        if (inflated) {
            inflated->resize(made + room);
            out = inflated->data() + made;
        }
        stream.next_out = out;
        stream.avail_out = static_cast<uInt>(room);
        const int result = inflate(&stream, Z_NO_FLUSH);
        made += room - stream.avail_out;
        if (result == Z_MEM_ERROR)
            throw std::bad_alloc();
        if (result == Z_STREAM_END) {
            // Bytes after the stream's end are no part of it: a decoder
            // that skipped them would read a file that another refuses.
            if (stream.avail_in != 0 || fed < compressed.size())
                RejectStream();
            break;
        }
        if (result != Z_OK && result != Z_BUF_ERROR)
            RejectStream();
        if (made == limit)
            break;
        // Neither output nor input left to go on with: cut short.
        if (result == Z_BUF_ERROR && stream.avail_in == 0 && fed == compressed.size())
            RejectStream();
    }
    if (inflated)
        inflated->resize(made);
    return made;
}

} // namespace quorastel
