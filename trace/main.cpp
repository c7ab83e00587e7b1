// quorastel-trace: the bending-magnet simulation without its window, for
// scripts and worksheets. See --help.

#include "files/file_error.h"
#include "files/file_writer.h"
#include "files/picture_error.h"
#include "files/picture_file.h"
#include "files/printable_text.h"
#include "files/standard_descriptors.h"
#include "sim/builtin_field.h"
#include "sim/hit_curve_threads.h"
#include "sim/linac_quantities.h"
#include "sim/path_length.h"
#include "sim/white_pixels.h"
#include "trace/png_module_loader.h"
#include "trace/trace_options.h"
#include "trace/trace_report.h"
#include "view/controls.h"
#include "view/motion_player.h"
#include "view/scan_csv.h"

#include <signal.h>
#include <sys/stat.h>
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

// Which standard descriptors were closed when the tracer started; they hold
// /dev/null since, so that no file that Qt opens takes their place.
ClosedStandardDescriptors g_closed;

// Prints on the standard output, or on the standard error where the report
// goes there (see ReportDescriptor).
void Print(const std::string &text, const std::string &what, int descriptor = STDOUT_FILENO)
{
    if (descriptor == STDOUT_FILENO && g_closed.output)
        throw OutputError("cannot write " + what + ": standard output is closed");
    if (descriptor == STDERR_FILENO && g_closed.error)
        throw OutputError("cannot write " + what + ": standard error is closed");
    if (const int error = WriteAll(descriptor, BytesOf(text)))
        throw OutputError("cannot write " + what + ": " + SystemErrorText(error));
}

void Complain(const std::string &message)
{
    // Nowhere left to say it if even this fails.
    (void)WriteAll(STDERR_FILENO, BytesOf("quorastel-trace: " + message + "\n"));
}

std::optional<struct stat> StatusOf(int descriptor)
{
    struct stat status
    {};
    if (::fstat(descriptor, &status) != 0)
        return std::nullopt;
    return status;
}

bool IsSameFile(const std::optional<struct stat> &a, const std::optional<struct stat> &b)
{
    return a && b && a->st_dev == b->st_dev && a->st_ino == b->st_ino;
}

// Where the report goes when a picture goes to `picturePath`: the standard
// output, unless the picture goes there too (/dev/stdout, /dev/fd/1, or
// the file that `> out.png` opened), which would mix the report into the
// picture; then the standard error, unless that leads there as well.
// `option` names the picture's option in a message.
int ReportDescriptor(const std::string &picturePath, const std::string &option)
{
    const std::optional<int> named = DescriptorNamed(picturePath);
    if ((named == STDOUT_FILENO && g_closed.output) || (named == STDERR_FILENO && g_closed.error))
        throw FileError(FileError::Action::Write, picturePath, EBADF,
                        named == STDOUT_FILENO ? "standard output is closed"
                                               : "standard error is closed");
    std::optional<struct stat> picture;
    if (named) {
        picture = StatusOf(*named);
    } else if (struct stat status{}; ::stat(picturePath.c_str(), &status) == 0) {
        picture = status;
    }
    const std::optional<struct stat> output = StatusOf(STDOUT_FILENO);
    if (!IsSameFile(picture, output))
        return STDOUT_FILENO;
    if (IsSameFile(output, StatusOf(STDERR_FILENO)))
        throw UsageError(option + " " + Quoted(picturePath) +
                         " is where both the standard output and the standard error go; the "
                         "report would be mixed into the picture");
    return STDERR_FILENO;
}

// The pictures that the options write, each with its option's name.
std::vector<std::pair<std::string, std::string>> PicturesWritten(const TraceOptions &options)
{
    std::vector<std::pair<std::string, std::string>> pictures;
    if (options.pngPath)
        pictures.emplace_back("--png", *options.pngPath);
    if (options.animationPath)
        pictures.emplace_back("--animation", *options.animationPath);
    return pictures;
}

// Where the report goes (ReportDescriptor) with every picture written;
// refuses pictures that would overwrite the --picture file or one another.
int ReportDescriptorBeside(const TraceOptions &options)
{
    const auto pictures = PicturesWritten(options);
    int descriptor = STDOUT_FILENO;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto &[option, path] = pictures[i];
        if (options.picturePath && SameFile(*options.picturePath, path))
            throw UsageError(option + " " + Quoted(path) +
                             " is the picture that --picture reads; it would be overwritten");
        // The same name, or two names of a file that exists.
        for (std::size_t j = 0; j < i; ++j)
            if (pictures[j].second == path || SameFile(pictures[j].second, path))
                throw UsageError(option + " " + Quoted(path) + " is the file that " +
                                 pictures[j].first + " writes; give each its own");
        if (ReportDescriptor(path, option) == STDERR_FILENO)
            descriptor = STDERR_FILENO;
    }
    return descriptor;
}

int Trace(std::span<const std::string_view> arguments)
{
    const TraceOptions options = ParseTraceArguments(arguments);
    if (options.showHelp) {
        Print(TraceUsage(), "the help text");
        return 0;
    }
    const int reportDescriptor = ReportDescriptorBeside(options);

    std::optional<FieldPicture> userPicture;
    if (options.picturePath) {
        PixelImage image = LoadPicture(*options.picturePath, std::nullopt, DecodePngWithModule);
        userPicture.emplace(image.width, image.height, std::move(image.pixels));
        // The run is made all the same: the picture may be meant so.
        if (const WhiteCount white = CountWhite(*userPicture); LacksExactWhite(white))
            Complain("warning: " + Printable(*options.picturePath) + ": " + WhiteCountText(white));
    }
    const FieldPicture &picture = userPicture ? *userPicture : BuiltinFieldPicture(options.magnet);
    const std::size_t stepLimit = StepLimitFor(userPicture.has_value());
    if (options.scan) {
        std::vector<HitMask> hits(kFieldPositionMax + 1);
        std::vector<HitMask> loops(hits.size());
        ScanOnAllCores(HitCurveScan(options.settings, picture, stepLimit), 0, hits, loops);
        std::ostringstream scan;
        WriteScan(scan, 0, hits, loops);
        Print(scan.str(), "the scan");
        return 0;
    }
    BeamRun run;
    PathLengths lengths; // the steps' own lengths, watched only for --energy
    if (options.energy)
        RunBeam(options.settings, picture, run, stepLimit, lengths);
    else
        RunBeam(options.settings, picture, run, stepLimit);

    // Assembled first, so that a failure leaves nothing half-printed.
    std::ostringstream report;
    if (options.printPoints)
        WritePoints(report, run);
    else
        WriteSummary(report, run);
    std::optional<LinacQuantities> quantities;
    if (options.energy) {
        quantities = LinacQuantitiesOf(*options.energy, options.settings, run, lengths);
        WriteLinacQuantities(report, *quantities);
    }
    if (options.screen)
        WriteScreenCrossings(report, *options.screen, run);
    // Before the report, so that a picture that cannot be written leaves
    // nothing on the standard output.
    if (options.pngPath || options.animationPath) {
        ScenePictures wanted;
        wanted.still = options.pngPath.has_value();
        wanted.animation = options.animationPath.has_value();
        // With --energy the electrons fly at their own speeds, as in the
        // window's linac view.
        if (quantities)
            wanted.paces = RealMotionUnits(run, *quantities).paces;
        const ScenePictures pictures =
            RenderScenePictures(picture, options.settings, run, options.coloursBySpeed, wanted);
        if (options.pngPath)
            WriteFileSafely(*options.pngPath, pictures.png);
        if (options.animationPath)
            WriteFileSafely(*options.animationPath, pictures.animationPng);
    }
    Print(report.str(), options.printPoints ? "the points" : "the report", reportDescriptor);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Before anything opens a file, the Qt module above all.
    g_closed = OccupyClosedStandardDescriptors();
    // A tracer stopped by Ctrl+C or kill leaves no hidden file behind.
    RemoveUnfinishedFileOnTermination();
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
