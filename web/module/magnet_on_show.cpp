#include "web/module/magnet_on_show.h"

#include "sim/beam_run.h"
#include "sim/colour.h"

#include <optional>
#include <utility>

namespace quorastel::module {

namespace {

std::optional<Magnet> &Shown()
{
    static std::optional<Magnet> magnet;
    return magnet;
}

std::vector<std::uint8_t> ToRgba(const FieldPicture &picture)
{
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(picture.width()) * picture.height() *
                                   4);
    std::uint8_t *out = rgba.data();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x, out += 4) {
            const Colour colour = picture.pixel(x, y);
            out[0] = static_cast<std::uint8_t>(RedOf(colour));
            out[1] = static_cast<std::uint8_t>(GreenOf(colour));
            out[2] = static_cast<std::uint8_t>(BlueOf(colour));
            out[3] = 0xFF;
        }
    }
    return rgba;
}

} // namespace

const Magnet *MagnetOnShow()
{
    return Shown() ? &*Shown() : nullptr;
}

const boundary::PageImage *ShowMagnet(PixelImage pixels, bool own)
{
    static std::uint64_t shown = 0;
    FieldPicture picture(pixels.width, pixels.height, std::move(pixels.pixels));
    std::vector<std::uint8_t> rgba = ToRgba(picture);
    const boundary::PageImage image{picture.width(), picture.height(), rgba.data()};
    Shown() = Magnet{std::move(picture), std::move(rgba), image, own, ++shown};
    return &Shown()->image;
}

std::size_t MagnetStepLimit()
{
    return StepLimitFor(Shown() && Shown()->own);
}

} // namespace quorastel::module
