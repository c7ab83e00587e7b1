// quorastel-trace: the bending-magnet simulation without its window, for
// scripts and worksheets. See --help.

#include "beam_controls.h"
#include "builtin_field.h"
#include "file_error.h"
#include "file_writer.h"
#include "hit_scan_threads.h"
#include "picture_error.h"
#include "picture_file.h"
#include "png_module_loader.h"
#include "printable_text.h"
#include "trace_options.h"
#include "trace_report.h"

#include <signal.h>
#include <unistd.h>

#include <new>
#include <optional>
#include <sstream>
#include <vector>

using namespace quorastel;

namespace {

// Exit statuses, as --help lists them.
constexpr int kFailed = 1;   // output that cannot be written, a broken installation
constexpr int kBadInput = 2; // arguments, pictures, the --png file, memory

std::span<const std::uint8_t> BytesOf(const std::string &text)
{
    return {reinterpret_cast<const std::uint8_t *>(text.data()), text.size()};
}

// The standard output could not take what was printed.
class OutputError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

void Print(const std::string &text, const std::string &what)
{
    if (const int error = WriteAll(STDOUT_FILENO, BytesOf(text)))
        throw OutputError("cannot write " + what + ": " + SystemErrorText(error));
}

void Complain(const std::string &message)
{
    // Nowhere left to say it if even this fails.
    (void)WriteAll(STDERR_FILENO, BytesOf("quorastel-trace: " + message + "\n"));
}

int Trace(std::span<const std::string_view> arguments)
{
    const TraceOptions options = ParseTraceArguments(arguments);
    if (options.showHelp) {
        Print(TraceUsage(), "the help text");
        return 0;
    }
    if (options.picturePath && options.pngPath && SameFile(*options.picturePath, *options.pngPath))
        throw UsageError("--png " + Quoted(*options.pngPath) +
                         " is the picture that --picture reads; it would be overwritten");

    std::optional<FieldPicture> userPicture;
    if (options.picturePath) {
        PixelImage image = LoadPicture(*options.picturePath, std::nullopt, DecodePngWithModule);
        userPicture.emplace(image.width, image.height, std::move(image.pixels));
    }
    const FieldPicture &picture = userPicture ? *userPicture : BuiltinFieldPicture();
    const std::size_t stepLimit = StepLimitFor(userPicture.has_value());
    if (options.scan) {
        std::vector<HitMask> hits(kFieldPositionMax + 1);
        ScanOnAllCores(HitScan(options.settings, picture, stepLimit), 0, hits);
        std::ostringstream scan;
        WriteScan(scan, 0, hits);
        Print(scan.str(), "the scan");
        return 0;
    }
    const BeamRun run = RunBeam(options.settings, picture, stepLimit);

    // Assembled first, so that a failure leaves nothing half-printed.
    std::ostringstream report;
    if (options.printPoints)
        WritePoints(report, run);
    else
        WriteSummary(report, run);
    // Before the report, so that a picture that cannot be written leaves
    // nothing on the standard output.
    if (options.pngPath)
        WriteFileSafely(*options.pngPath, RenderScenePng(picture, options.settings, run));
    Print(report.str(), options.printPoints ? "the points" : "the report");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // A file that outgrows the size limit (ulimit -f) then fails its write
    // with EFBIG, reported like a full disk, instead of ending the tracer.
    ::signal(SIGXFSZ, SIG_IGN);
    try {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        return Trace(arguments);
    } catch (const UsageError &error) {
        Complain(error.what());
        return kBadInput;
    } catch (const PictureError &error) {
        Complain(error.what());
        return kBadInput;
    } catch (const FileError &error) {
        Complain(error.what());
        return kBadInput;
    } catch (const std::bad_alloc &) {
        Complain("out of memory");
        return kBadInput;
    } catch (const std::exception &error) {
        Complain(error.what());
        return kFailed;
    }
}
