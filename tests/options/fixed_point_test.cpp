// The options' number reader against std::from_chars, which the desktop's
// C++ library has and Emscripten's lacks: the same double for every number
// the options may be given, in every locale.

#include "options/fixed_point.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace quorastel;

namespace {

// from_chars's reading of a fixed-point number: its size, correctly
// rounded (infinite beyond a double), and whether it is below zero.
FixedPoint FromChars(const std::string &text)
{
    const bool minus = text.starts_with('-');
    const char *first = text.data() + (minus ? 1 : 0);
    const char *last = text.data() + text.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    EXPECT_EQ(stop, last) << text;
    if (error == std::errc::result_out_of_range) {
        // Beyond a double, or closer to zero than its smallest step.
        const std::string whole(first, std::find(first, last, '.'));
        value = whole.find_first_not_of('0') == std::string::npos ? 0.0 : INFINITY;
    }
    return {value, minus && text.find_first_of("123456789") != std::string::npos};
}

void ExpectSameAsFromChars(const std::string &text)
{
    const std::optional<FixedPoint> read = ReadFixedPoint(text);
    ASSERT_TRUE(read) << text;
    const FixedPoint expected = FromChars(text);
    EXPECT_EQ(read->magnitude, expected.magnitude) << text;
    EXPECT_EQ(read->negative, expected.negative) << text;
}

// Numbers whose nearest double is hard to find: halfway between two doubles
// to the last digit, just beside halfway, and longer than any double.
const std::vector<std::string> kHardNumbers = {
    "0",
    "-0",
    "-0.000",
    "0.",
    ".5",
    "-.5",
    "2.011",
    "0.040",
    "0.050",
    "2.0115",
    "3.6",
    "3.6004",
    "3.6000000000000005",
    "3.6000000000000001",
    "3.60000000000000008881784197001",
    "3.6000000000000000888178419700125232338905334472656250",
    "3.6000000000000000888178419700125232338905334472656251",
    "3.6000000000000000888178419700125232338905334472656249",
    "0.24000000000000002",
    "0.2404",
    "0.2004",
    "9007199254740993",
    "9007199254740993.0000001",
    "9007199254740992.9999999",
    "0.1",
    "0.30000000000000004",
    "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558"
    "632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245"
    "490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168"
    "738177180919299881250404026184124858368",
    "0." + std::string(323, '0') + "4940656458412465441765687928682213723651",
    "0." + std::string(323, '0') + "2470328229206232720882778",
    "0." + std::string(323, '0') + "2470328229206232720882779",
    "0." + std::string(400, '0') + "1",
    "-0." + std::string(400, '0') + "1",
    "1" + std::string(400, '0'),
    "2." + std::string(800, '0') + "1",
    "0.0114999999999999999999999999999999999999999999999999999999999999999999999999999999",
};

} // namespace

TEST(FixedPoint, EveryHardNumberAsFromCharsReadsIt)
{
    for (const std::string &text : kHardNumbers)
        ExpectSameAsFromChars(text);
}

TEST(FixedPoint, SeededRandomNumbersAsFromCharsReadsThem)
{
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> length(1, 40);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int i = 0; i < 20000; ++i) {
        std::string text = std::to_string(digit(random) % 4); // 0 to 3, as the ranges are
        text += '.';
        for (int n = length(random); n > 0; --n)
            text += static_cast<char>('0' + digit(random));
        ExpectSameAsFromChars(text);
        // Halfway between two doubles: the exact decimal of a midpoint,
        // which x86's long double holds and glibc prints exactly.
        const double value = std::stod(text);
        const long double half =
            (static_cast<long double>(value) + std::nextafter(value, 10.0)) / 2;
        char midpoint[900];
        const int size = std::snprintf(midpoint, sizeof midpoint, "%.800Lf", half);
        ExpectSameAsFromChars(std::string(midpoint, static_cast<std::size_t>(size)));
    }
}

TEST(FixedPoint, TheLocaleChangesNothing)
{
    const char *previous = std::setlocale(LC_ALL, "de_DE.UTF-8");
    const std::optional<FixedPoint> read = ReadFixedPoint("2.5");
    const bool comma = ReadFixedPoint("2,5").has_value();
    if (previous)
        std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->magnitude, 2.5);
    EXPECT_FALSE(comma);
}

TEST(FixedPoint, AnythingElseIsNoNumber)
{
    for (const std::string_view text :
         {"", "-", ".", "-.", "+2", " 2", "2 ", "2..0", "1.2.3", "1e5", "1E-2", "inf", "nan",
          "0x10", "2,5", "--2", "2-", "\xd9\xa2", "2\t"}) {
        EXPECT_FALSE(ReadFixedPoint(text)) << text;
    }
    EXPECT_FALSE(ReadFixedPoint(std::string_view("2\0junk", 6)));
    EXPECT_FALSE(ReadFixedPoint(std::string_view("2\0", 2)));
}
