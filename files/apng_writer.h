#pragma once

// Writing an animated PNG (APNG) of an opaque RGB picture: a PNG whose
// image data is the default image, the one a viewer without animation
// shows, followed by the frames of the animation, which such a viewer
// skips. As with the still picture (png_writer.h), the compression is the
// caller's: each image comes as its rows (PngRowsOfRgba) compressed into a
// zlib stream.
//
// The file: signature, IHDR, acTL (the number of frames, played for ever),
// the default image as IDAT with no fcTL before it, so that it is not one
// of the frames, then for each frame an fcTL (its rectangle, how long it
// shows, how it is laid down) and one fdAT with its image data, and IEND.
// The fcTL and fdAT chunks are numbered in one sequence from 0, without a
// gap, as a decoder checks them.
//
// Each frame is laid over the one before: it is a rectangle that replaces
// those pixels of the canvas (APNG_BLEND_OP_SOURCE), and the canvas stays
// as it is once it has shown (APNG_DISPOSE_OP_NONE), so a frame need carry
// only the rectangle in which it differs from the one before. The first
// frame covers the whole picture, since a decoder begins each play of the
// animation from a transparent canvas.

#include "files/png_writer.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quorastel {

struct ApngFrame
{
    // The rectangle of the picture that the frame replaces.
    PictureRegion region;
    // The rectangle's rows (PngRowsOfRgba with `region`) as a zlib stream.
    std::span<const std::uint8_t> compressedRows;
    // How long the frame shows: numerator / denominator seconds.
    std::uint16_t delayNumerator = 1;
    std::uint16_t delayDenominator = 25;
};

// The APNG file of a width × height RGB picture whose default image's rows,
// compressed, are `compressedDefaultImage`, and whose animation is `frames`,
// played in a loop for ever. Throws std::invalid_argument for a size under
// one pixel, no frame, a frame whose rectangle is empty or reaches beyond
// the picture, a first frame that does not cover the whole picture, or a
// delay's denominator of 0; std::length_error for image data longer than a
// chunk holds.
std::vector<std::uint8_t> ApngFileOf(int width, int height,
                                     std::span<const std::uint8_t> compressedDefaultImage,
                                     std::span<const ApngFrame> frames);

// The smallest rectangle that holds every pixel in which two RGBA pictures
// of width × height (four bytes a pixel, row by row) differ in red, green
// or blue: what a frame that follows `before` must carry to show `after`.
// Where they do not differ, the top-left pixel, since a frame holds at
// least one. Throws std::invalid_argument for pictures not of that size.
PictureRegion ChangedRegion(std::span<const std::uint8_t> before,
                            std::span<const std::uint8_t> after, int width, int height);

} // namespace quorastel
