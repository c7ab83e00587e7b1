#include "sim/white_pixels.h"

namespace quorastel {

namespace {

// "Almost none" is under 1 % of the pixels, "many" 10 % or more. The
// built-in magnet is 75 % white, with 1.2 % near white in its invisible
// marks, and passes; a teacher's drawing of a narrow white channel through
// dark field has few near-white pixels and passes too. The built-in magnet
// saved with 16 colours is 0 % white and 76 % near white.
constexpr std::size_t kAlmostNonePerCent = 1;
constexpr std::size_t kManyPerCent = 10;

bool IsNearWhite(Colour colour)
{
    return colour != kWhite && RedOf(colour) >= kNearWhiteLeast &&
           GreenOf(colour) >= kNearWhiteLeast && BlueOf(colour) >= kNearWhiteLeast;
}

} // namespace

WhiteCount CountWhite(const FieldPicture &picture)
{
    WhiteCount count;
    count.pixels = picture.pixels().size();
    for (const Colour colour : picture.pixels()) {
        if (colour == kWhite)
            ++count.white;
        else if (IsNearWhite(colour))
            ++count.nearWhite;
    }
    return count;
}

bool LacksExactWhite(const WhiteCount &count)
{
    return count.white == 0 || (count.white * 100 < count.pixels * kAlmostNonePerCent &&
                                count.nearWhite * 100 >= count.pixels * kManyPerCent);
}

std::string WhiteCountText(const WhiteCount &count)
{
    return std::to_string(count.white) + " of " + std::to_string(count.pixels) +
           " pixels are exactly white, " + std::to_string(count.nearWhite) +
           " near white (every channel " + std::to_string(kNearWhiteLeast) +
           " or more); only exactly white pixels are free of field";
}

} // namespace quorastel
