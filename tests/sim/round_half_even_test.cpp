#include "sim/round_half_even.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using quorastel::RoundHalfEven;

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour)
{
    // 0.49999999999999994 is the largest double below 0.5: adding 0.5 and truncating would give 1.
    const struct
    {
        double value;
        int rounded;
    } cases[] = {
        {0.5, 0},     {1.5, 2},
        {2.5, 2},     {-0.5, 0},
        {-1.5, -2},   {-2.5, -2},
        {0.6, 1},     {0.4, 0},
        {-0.6, -1},   {0.0, 0},
        {-0.0, 0},    {719.5, 720},
        {720.5, 720}, {0.49999999999999994, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(RoundHalfEven, AgreesWithTheLibraryOverThePictureRange)
{
    std::mt19937_64 random(2011);
    std::uniform_real_distribution<double> value(-2000.0, 2000.0);
    for (int i = 0; i < 1'000'000; ++i) {
        const double v = value(random);
        ASSERT_EQ(RoundHalfEven(v), static_cast<int>(std::nearbyint(v))) << v;
    }
}
