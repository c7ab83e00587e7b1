// apng_sample DIR: writes an animated PNG made by the animation recorder, and
// what each of its pictures must look like, for apng_read_back.py to hold an
// independent decoder's reading of the file against:
//   DIR/sample.png    the file: the default image and its frames, each frame
//                     only the rectangle that changed since the one before
//   DIR/pictures.rgb  the default image, then each frame as a whole
//                     picture, three bytes a pixel, row by row
//   DIR/frames.txt    "WIDTH HEIGHT", then a line for each frame: its
//                     rectangle (left top width height) and its delay in ms
//
// The sample is an animation of the kind the program saves: over a picture
// of distinct pixels, a path grows point by point with a dot at its head,
// and the last frame, where the dot has gone, is the still picture that is
// also the default image.

#include "files/apng_recorder.h"
#include "tests/support/png_fixtures.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace quorastel;
using fixtures::Bytes;

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;
constexpr int kPoints = 12;

void Set(Bytes &rgba, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight)
        return;
    const std::size_t at = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
    rgba[at] = r;
    rgba[at + 1] = g;
    rgba[at + 2] = b;
    rgba[at + 3] = 255;
}

// The path's points lie along a parabola, so that the frames' rectangles
// differ in place and size.
int PointX(int k)
{
    return 3 + 3 * k;
}
int PointY(int k)
{
    return 4 + k * k / 6;
}

// The path up to point `last`, with the dot on it unless `dot` is false.
Bytes Picture(int last, bool dot)
{
    Bytes rgba(std::size_t{kWidth} * kHeight * 4);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            Set(rgba, x, y, static_cast<std::uint8_t>(6 * x), static_cast<std::uint8_t>(8 * y),
                (x / 4 + y / 4) % 2 ? 180 : 255);
    for (int k = 0; k <= last; ++k)
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                Set(rgba, PointX(k) + dx, PointY(k) + dy, 0, 0, 255);
    if (dot)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                Set(rgba, PointX(last) + dx, PointY(last) + dy, 255, 0, 0);
    return rgba;
}

bool WriteBytes(const std::string &path, const Bytes &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

void AppendRgb(Bytes &out, const Bytes &rgba)
{
    for (std::size_t at = 0; at < rgba.size(); at += 4)
        out.insert(out.end(), rgba.begin() + static_cast<std::ptrdiff_t>(at),
                   rgba.begin() + static_cast<std::ptrdiff_t>(at) + 3);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: apng_sample DIR\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::vector<Bytes> pictures;
    for (int k = 0; k < kPoints; ++k)
        pictures.push_back(Picture(k, k + 1 < kPoints));
    const Bytes still = Picture(kPoints - 1, false);

    ApngRecorder recorder(kWidth, kHeight);
    std::vector<int> delays; // in milliseconds
    for (std::size_t frame = 0; frame < pictures.size(); ++frame) {
        // The last frame holds for a second, the others for 1/25 s.
        const int ticks = frame + 1 < pictures.size() ? 1 : 25;
        recorder.setCompressed(frame,
                               fixtures::StoredZlib(recorder.addFrame(pictures[frame], ticks)));
        delays.push_back(40 * ticks);
    }
    const Bytes stillRows = fixtures::StoredZlib(PngRowsOfRgba(still, kWidth, kHeight));
    const Bytes png = recorder.file(stillRows);

    Bytes expected;
    AppendRgb(expected, still);
    for (const Bytes &picture : pictures)
        AppendRgb(expected, picture);
    std::ofstream list(folder + "/frames.txt");
    list << kWidth << ' ' << kHeight << '\n';
    for (std::size_t frame = 0; frame < recorder.frameCount(); ++frame) {
        const PictureRegion region = recorder.regionOf(frame);
        list << region.left << ' ' << region.top << ' ' << region.width << ' ' << region.height
             << ' ' << delays[frame] << '\n';
    }
    list.close();
    const bool written = WriteBytes(folder + "/sample.png", png) &&
                         WriteBytes(folder + "/pictures.rgb", expected) && list;
    if (!written)
        std::fprintf(stderr, "apng_sample: cannot write into %s\n", folder.c_str());
    return written ? 0 : 1;
}
