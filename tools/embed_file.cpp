// Turns a file into a C++ source that defines its bytes, so that programs
// carry their pictures inside the executable and read nothing from disk.
//
//   embed_file [--bmp-pixels] INPUT OUTPUT.cpp NAMESPACE::SYMBOL
//
// The source defines `std::span<const std::uint8_t> SYMBOL()` in NAMESPACE.
// With --bmp-pixels, INPUT is a BMP picture and the bytes are its pixels,
// decoded here at build time: red, green and blue for each pixel, row by
// row from the top. So a program can carry a picture without a decoder.

#include "files/bmp_codec.h"
#include "files/picture_error.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Red, green and blue of every pixel, row by row from the top.
std::vector<unsigned char> RgbRows(const quorastel::PixelImage &image)
{
    std::vector<unsigned char> rgb;
    rgb.reserve(image.pixels.size() * 3);
    for (const std::uint32_t colour : image.pixels) {
        rgb.push_back(static_cast<unsigned char>(colour));
        rgb.push_back(static_cast<unsigned char>(colour >> 8));
        rgb.push_back(static_cast<unsigned char>(colour >> 16));
    }
    return rgb;
}

} // namespace

int main(int argc, char **argv)
{
    const char *program = argv[0];
    const bool bmpPixels = argc == 5 && std::string(argv[1]) == "--bmp-pixels";
    if (bmpPixels) {
        ++argv;
        --argc;
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s [--bmp-pixels] INPUT OUTPUT.cpp NAMESPACE::SYMBOL\n",
                     program);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read %s\n", program, argv[1]);
        return 1;
    }
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bmpPixels) {
        try {
            bytes = RgbRows(quorastel::DecodeBmp(bytes));
        } catch (const quorastel::PictureError &error) {
            std::fprintf(stderr, "%s: %s: %s\n", program, argv[1], error.what());
            return 1;
        }
    }

    const std::string qualified = argv[3];
    const auto split = qualified.rfind("::");
    if (split == std::string::npos) {
        std::fprintf(stderr, "%s: symbol must be NAMESPACE::NAME\n", program);
        return 2;
    }
    const std::string nameSpace = qualified.substr(0, split);
    const std::string symbol = qualified.substr(split + 2);

    const std::filesystem::path output(argv[2]);
    std::error_code ignored; // a missing folder shows up as a failed write below
    std::filesystem::create_directories(output.parent_path(), ignored);
    std::ofstream out(output, std::ios::binary);
    out << "// Generated from " << argv[1] << " by embed_file; do not edit.\n"
        << "#include <cstdint>\n#include <span>\n\n"
        // Standard C++ only promises 65,536 characters in a literal; GCC and
        // clang take any length, and say so under -Wpedantic.
        << "#pragma GCC diagnostic ignored \"-Woverlength-strings\"\n\n"
        << "namespace " << nameSpace << " {\n\n"
        << "namespace {\n"
        // String literals compile far faster than a brace list of numbers.
        << "constexpr char kData[] =\n";
    constexpr std::size_t kBytesPerLine = 64;
    for (std::size_t start = 0; start < bytes.size(); start += kBytesPerLine) {
        out << "    \"";
        for (std::size_t i = start; i < bytes.size() && i < start + kBytesPerLine; ++i) {
            static const char digits[] = "01234567";
            const unsigned char byte = bytes[i];
            out << '\\' << digits[byte >> 6] << digits[(byte >> 3) & 7] << digits[byte & 7];
        }
        out << "\"\n";
    }
    if (bytes.empty())
        out << "    \"\"\n";
    out << "    ;\n} // namespace\n\n"
        << "std::span<const std::uint8_t> " << symbol << "()\n{\n"
        << "    return {reinterpret_cast<const std::uint8_t *>(kData), sizeof kData - 1};\n"
        << "}\n\n} // namespace " << nameSpace << "\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", program, argv[2]);
        return 1;
    }
    return 0;
}
