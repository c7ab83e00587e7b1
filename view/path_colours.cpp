#include "view/path_colours.h"

namespace quorastel {

namespace {

constexpr Colour kLegendFrame = Rgb(128, 128, 128);
constexpr int kLegendHeight = 20;
constexpr int kPadding = 5;   // from the frame's outer edge to the words
constexpr int kWordGap = 6;   // between a word and the colours
constexpr int kSwatchGap = 2; // between two colours
constexpr design::Size kSwatch{14, 10};
constexpr int kWordHeight = 16;

} // namespace

SpeedLegend SpeedLegendFor(int slowWidth, int fastWidth)
{
    SpeedLegend legend;
    const int wordTop = (kLegendHeight - kWordHeight) / 2;
    int x = kPadding;
    legend.words[0] = {x, wordTop, slowWidth, kWordHeight};
    x += slowWidth + kWordGap;
    std::vector<design::Fill> swatches;
    for (const Colour colour : kSpeedColours) {
        swatches.push_back(
            {{x, (kLegendHeight - kSwatch.height) / 2, kSwatch.width, kSwatch.height}, colour});
        x += kSwatch.width + kSwatchGap;
    }
    x += kWordGap - kSwatchGap;
    legend.words[1] = {x, wordTop, fastWidth, kWordHeight};
    legend.size = {x + fastWidth + kPadding, kLegendHeight};

    legend.fills.push_back({{0, 0, legend.size.width, legend.size.height}, kLegendFrame});
    legend.fills.push_back({{1, 1, legend.size.width - 2, legend.size.height - 2}, kWhite});
    legend.fills.insert(legend.fills.end(), swatches.begin(), swatches.end());
    return legend;
}

} // namespace quorastel
