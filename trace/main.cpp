// quorastel-trace: the bending-magnet simulation without its window, for
// scripts and worksheets. See --help.

#include "bmp_codec.h"
#include "builtin_field.h"
#include "png_export.h"
#include "trace_options.h"
#include "trace_report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

using namespace quorastel;

namespace {

// A particle in a picture of the user's own may circle forever.
constexpr std::size_t kUserPictureStepLimit = 1'000'000;
constexpr int kBadInput = 2;

std::vector<std::uint8_t> ReadFile(const std::string &path)
{
    const auto fail = [&path] {
        return UsageError("cannot read " + path + ": " + std::strerror(errno));
    };
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(path.c_str(), "rb"),
                                                          std::fclose);
    if (!file)
        throw fail();
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get()))
        bytes.insert(bytes.end(), chunk, chunk + got);
    if (std::ferror(file.get()))
        throw fail();
    return bytes;
}

FieldPicture ReadPicture(const std::string &path)
{
    const std::vector<std::uint8_t> bytes = ReadFile(path);
    try {
        return DecodeBmp(bytes);
    } catch (const PictureError &error) {
        throw UsageError(path + ": " + error.what());
    }
}

} // namespace

int main(int argc, char **argv)
{
    try {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        const TraceOptions options = ParseTraceArguments(arguments);
        if (options.showHelp) {
            std::cout << TraceUsage();
            return 0;
        }

        std::optional<FieldPicture> userPicture;
        if (options.picturePath)
            userPicture = ReadPicture(*options.picturePath);
        const FieldPicture &picture = userPicture ? *userPicture : BuiltinFieldPicture();
        const BeamRun run =
            RunBeam(options.settings, picture, userPicture ? kUserPictureStepLimit : kNoStepLimit);

        // Assembled first, so that a failure leaves nothing half-printed.
        std::ostringstream report;
        if (options.printPoints)
            WritePoints(report, run);
        else
            WriteSummary(report, run);
        // Before the report, so that a picture that cannot be written leaves
        // nothing on the standard output.
        if (options.pngPath)
            ExportScenePng(*options.pngPath, picture, options.settings, run);
        std::cout << report.str() << std::flush;
        return std::cout ? 0 : 1;
    } catch (const UsageError &error) {
        std::cerr << "quorastel-trace: " << error.what() << '\n';
        return kBadInput;
    } catch (const std::exception &error) {
        std::cerr << "quorastel-trace: " << error.what() << '\n';
        return 1;
    }
}
