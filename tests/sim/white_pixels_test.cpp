// Which pictures lack the field rule's white: the built-in magnet and a
// drawing of white channels through the field pass, a picture whose white
// became near white (as a 16-colour PNG makes it) does not.

#include "sim/builtin_field.h"
#include "sim/white_pixels.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quorastel;

namespace {

constexpr Colour kGrey = Rgb(184, 184, 184);
constexpr Colour kNearWhite = Rgb(254, 254, 254);

// A 100 x 100 picture of `ground` with `white` exactly white pixels and
// `nearWhite` pixels of `light` after them.
FieldPicture Mixed(Colour ground, int white, int nearWhite, Colour light = kNearWhite)
{
    std::vector<Colour> pixels(100 * 100, ground);
    std::fill_n(pixels.begin(), white, kWhite);
    std::fill_n(pixels.begin() + white, nearWhite, light);
    return FieldPicture(100, 100, std::move(pixels));
}

// The built-in magnet with its white made near white, as a reduction to 16
// colours leaves it.
FieldPicture WithoutItsWhite(FieldPicture picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == kWhite)
                picture.setPixel(x, y, kNearWhite);
    return picture;
}

} // namespace

TEST(WhitePixels, TellsPicturesThatLackExactWhite)
{
    const struct
    {
        const char *what;
        FieldPicture picture;
        bool lacks;
    } cases[] = {
        {"the built-in magnet", BuiltinFieldPicture(), false},
        {"the built-in magnet in 16 colours", WithoutItsWhite(BuiltinFieldPicture()), true},
        {"all field, no white at all", Mixed(kGrey, 0, 0), true},
        {"one white pixel in near white", Mixed(kNearWhite, 1, 0), true},
        {"a narrow white channel through the field", Mixed(kGrey, 50, 0), false},
        {"almost no white, many near white", Mixed(kGrey, 99, 1000), true},
        {"1 % white is more than almost none", Mixed(kGrey, 100, 9900), false},
        {"few near white", Mixed(kGrey, 99, 999), false},
        {"240 is near white", Mixed(kGrey, 1, 5000, Rgb(240, 240, 240)), true},
        {"239 is not", Mixed(kGrey, 1, 5000, Rgb(239, 255, 255)), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LacksExactWhite(CountWhite(c.picture)), c.lacks) << c.what;
}

TEST(WhitePixels, CountsInWords)
{
    const WhiteCount count = CountWhite(Mixed(kGrey, 3, 20));
    EXPECT_EQ(count.pixels, 10000u);
    EXPECT_EQ(count.white, 3u);
    EXPECT_EQ(count.nearWhite, 20u);
    EXPECT_EQ(WhiteCountText(count), "3 of 10000 pixels are exactly white, 20 near white (every "
                                     "channel 240 or more); only exactly white pixels are free "
                                     "of field");
}
