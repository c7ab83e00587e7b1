#include "files/picture_file.h"

#include "files/bmp_codec.h"
#include "files/file_error.h"
#include "files/picture_error.h"
#include "files/picture_limits.h"
#include "files/png_structure.h"
#include "files/wait_limit.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace quorastel {

namespace {

static_assert(kPictureHeaderSize >= kBmpHeaderSize && kPictureHeaderSize >= kPngHeaderSize);

std::string SizeText(int width, int height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}

class OpenFile
{
public:
    // Opening a named pipe waits for a writer, which may never come, and
    // no limit could end that wait; so it is opened without waiting, and
    // the reading waits for the writer instead, as long as a limit allows
    // or, without one, as a shell does. Without a limit, reading waits as
    // usual, so a pipe whose writer is there is read as it comes; with
    // one, no read waits longer than the limit allows.
    OpenFile(const std::string &path, const WaitLimit *limit)
        : m_path(path)
        , m_limit(limit)
        , m_descriptor(::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK))
    {
        if (m_descriptor < 0 || ::fstat(m_descriptor, &m_status) != 0)
            fail(errno);
        if (m_limit)
            return;
        const int flags = ::fcntl(m_descriptor, F_GETFL);
        if (flags < 0 || ::fcntl(m_descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0)
            fail(errno);
    }
    ~OpenFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;

    // The size of a regular file, or nothing for a stream such as a pipe.
    std::optional<std::uint64_t> size() const
    {
        if (!S_ISREG(m_status.st_mode))
            return std::nullopt;
        return static_cast<std::uint64_t>(m_status.st_size);
    }

    // Appends to `bytes` until it holds `limit` bytes or the file ends.
    void readUpTo(std::vector<std::uint8_t> &bytes, std::uint64_t limit)
    {
        constexpr std::size_t kChunk = 1 << 16;
        while (bytes.size() < limit) {
            const std::size_t wanted =
                static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, limit - bytes.size()));
            const std::size_t filled = bytes.size();
            bytes.resize(filled + wanted);
            const ssize_t got = ::read(m_descriptor, bytes.data() + filled, wanted);
            bytes.resize(filled + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
            if (got == 0 && !S_ISFIFO(m_status.st_mode))
                return;
            if (got == 0) {
                // No writer: none has come yet, or the one there was has
                // gone, which is the pipe's end.
                if (m_writerSeen)
                    return;
                waitForWriter();
                continue;
            }
            m_writerSeen = m_writerSeen || got > 0;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && m_limit) {
                if (const int error = m_limit->waitFor(m_descriptor, POLLIN))
                    fail(error);
            } else if (got < 0 && errno != EINTR) {
                fail(errno);
            }
        }
    }

private:
    [[noreturn]] void fail(int errorNumber) const
    {
        throw FileFailure(FileError::Action::Read, m_path, errorNumber);
    }

    // Until a writer opens the pipe: the system tells a reader that opened
    // it before any writer of nothing until one comes, and of its end once
    // it has gone.
    void waitForWriter()
    {
        if (m_limit) {
            if (const int error = m_limit->waitFor(m_descriptor, POLLIN))
                fail(error);
        } else {
            pollfd ready{m_descriptor, POLLIN, 0};
            while (::poll(&ready, 1, -1) < 0)
                if (errno != EINTR)
                    fail(errno);
        }
        m_writerSeen = true;
    }

    const std::string &m_path;
    const WaitLimit *m_limit;
    int m_descriptor;
    struct stat m_status
    {};
    bool m_writerSeen = false; // of a named pipe
};

} // namespace

PictureHeader InspectPictureHeader(std::span<const std::uint8_t> start)
{
    PictureHeader header;
    if (HasPngSignature(start)) {
        const PngHeader png = InspectPngHeader(start);
        header.format = PictureFormat::Png;
        header.width = png.width;
        header.height = png.height;
        header.largestFileSize = LargestPngFile(png);
        return header;
    }
    if (start.size() >= 2 && start[0] == 'B' && start[1] == 'M') {
        const BmpLayout bmp = InspectBmpHeader(start);
        header.format = PictureFormat::Bmp;
        header.width = bmp.width;
        header.height = bmp.height;
        header.largestFileSize = bmp.pixelEnd() + kLargestExtraBytes;
        return header;
    }
    if (start.empty())
        throw PictureError(PictureProblem::NotAPicture, "the file is empty");
    throw PictureError(PictureProblem::NotAPicture,
                       "the file is neither a BMP nor a PNG (it starts with neither \"BM\" "
                       "nor the PNG signature)");
}

namespace {

// The header of a picture whose first bytes are `start`, checked against
// the size the caller requires.
PictureHeader CheckedHeader(std::span<const std::uint8_t> start,
                            std::optional<PictureSize> requiredSize)
{
    const PictureHeader header = InspectPictureHeader(start);
    if (requiredSize && *requiredSize != PictureSize{header.width, header.height})
        throw PictureError("it has " + SizeText(header.width, header.height) + " pixels, not the " +
                               SizeText(requiredSize->width, requiredSize->height) +
                               " that are needed",
                           header.width, header.height);
    return header;
}

PictureError TooLong(const PictureHeader &header)
{
    return PictureError(PictureProblem::TooLarge,
                        "the file is longer than a picture of " +
                            SizeText(header.width, header.height) + " pixels may be (at most " +
                            std::to_string(header.largestFileSize) + " bytes)");
}

// The pixels of a whole file, no longer than its header allows.
PixelImage DecodeChecked(const PictureHeader &header, std::span<const std::uint8_t> bytes,
                         const PngDecoder &decodePng)
{
    PixelImage picture = header.format == PictureFormat::Bmp ? DecodeBmp(bytes) : decodePng(bytes);
    if (picture.width != header.width || picture.height != header.height)
        throw PictureError(PictureProblem::Damaged,
                           "its pixels do not match the size in its header, " +
                               SizeText(header.width, header.height));
    return picture;
}

} // namespace

PixelImage LoadPicture(const std::string &path, std::optional<PictureSize> requiredSize,
                       const PngDecoder &decodePng, const WaitLimit *limit)
{
    OpenFile file(path, limit);
    std::vector<std::uint8_t> bytes;
    file.readUpTo(bytes, kPictureHeaderSize);

    try {
        const PictureHeader header = CheckedHeader(bytes, requiredSize);
        // A regular file is measured before it is read, a stream while.
        const std::optional<std::uint64_t> fileSize = file.size();
        if (fileSize && *fileSize > header.largestFileSize)
            throw TooLong(header);
        bytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(
            fileSize.value_or(kPictureHeaderSize), header.largestFileSize)));
        file.readUpTo(bytes, header.largestFileSize + 1);
        if (bytes.size() > header.largestFileSize)
            throw TooLong(header);
        return DecodeChecked(header, bytes, decodePng);
    } catch (const PictureError &error) {
        throw error.path().empty() ? error.named(path) : error;
    }
}

PixelImage DecodePictureFile(std::span<const std::uint8_t> bytes, const std::string &name,
                             std::optional<PictureSize> requiredSize, const PngDecoder &decodePng)
{
    try {
        const PictureHeader header =
            CheckedHeader(bytes.first(std::min(bytes.size(), kPictureHeaderSize)), requiredSize);
        if (bytes.size() > header.largestFileSize)
            throw TooLong(header);
        return DecodeChecked(header, bytes, decodePng);
    } catch (const PictureError &error) {
        throw error.path().empty() ? error.named(name) : error;
    }
}

} // namespace quorastel
