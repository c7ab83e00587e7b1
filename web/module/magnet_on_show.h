#pragma once

// The magnet on show, which is also the map of the field that the beam and
// the hit curve's scan run through: the built-in one, which the page hands
// over as plain pixels, or a picture of the user's own. Each magnet shown
// has a number of its own, so that a hit curve of another one is stale.

#include "files/pixel_image.h"
#include "sim/field_picture.h"
#include "web/module/boundary.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorastel::module {

struct Magnet
{
    FieldPicture picture;
    std::vector<std::uint8_t> rgba; // as a canvas takes it, opaque
    boundary::PageImage image;      // over rgba
    bool own = false;               // the user's: a run stops after kUserPictureStepLimit steps
    std::uint64_t number = 0;
};

// Null before the first magnet.
const Magnet *MagnetOnShow();

// Shows `pixels` from the next run on. Returns the picture.
const boundary::PageImage *ShowMagnet(PixelImage pixels, bool own);

// The most steps a particle's run takes over the magnet on show.
std::size_t MagnetStepLimit();

} // namespace quorastel::module
