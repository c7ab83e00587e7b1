#pragma once

// An animated PNG made frame by frame from whole pictures, as a front end
// draws them one after the other: each frame after the first carries only
// the rectangle in which its picture differs from the one before
// (ChangedRegion), as rows to be compressed. The compression is the
// caller's, frame by frame (zlib, or a browser's CompressionStream, which
// answers later), and the file is made round the compressed frames at the
// end (ApngFileOf).

#include "files/apng_writer.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quorastel {

class ApngRecorder
{
public:
    // An animation of width × height pictures, without a frame.
    ApngRecorder(int width, int height);

    // The next frame: it shows `rgba` (four bytes a pixel, row by row, the
    // alpha ignored) for `ticks` 25ths of a second. Returns the rows of its
    // rectangle, to be compressed into a zlib stream and handed to
    // setCompressed() with the frame's number, counted from 0. Throws
    // std::invalid_argument for a picture not of the animation's size or a
    // delay under one tick.
    std::vector<std::uint8_t> addFrame(std::span<const std::uint8_t> rgba, int ticks);
    // Frame `frame`'s rows, compressed. Throws std::out_of_range for a frame
    // not added.
    void setCompressed(std::size_t frame, std::vector<std::uint8_t> compressed);

    std::size_t frameCount() const { return m_frames.size(); }
    // The rectangle that frame `frame` carries.
    PictureRegion regionOf(std::size_t frame) const { return m_frames.at(frame).region; }

    // The file: the default image (the picture a viewer without animation
    // shows) from its compressed rows, then the frames, played for ever.
    // Throws std::logic_error while a frame's rows are not compressed, and
    // as ApngFileOf throws.
    std::vector<std::uint8_t> file(std::span<const std::uint8_t> compressedDefaultImage) const;

private:
    struct Frame
    {
        PictureRegion region;
        int ticks = 1;
        std::vector<std::uint8_t> compressed;
        bool isCompressed = false;
    };

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_last; // the last frame's picture
    std::vector<Frame> m_frames;
};

} // namespace quorastel
