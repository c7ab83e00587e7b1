#include "trace/png_module_loader.h"

#include "trace/png_module_api.h"

#include <dlfcn.h>

#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorastel {

namespace {

// The module lies beside the tracer in the build tree, and in the program's
// library folder once installed, at QUORASTEL_TRACE_TO_MODULE from the
// tracer's folder. Both are named in full, so no search path is consulted.
std::vector<std::filesystem::path> ModuleCandidates()
{
    std::error_code error;
    const std::filesystem::path tracer = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {kPngModule};
    const std::filesystem::path folder = tracer.parent_path();
    return {folder / kPngModule, folder / QUORASTEL_TRACE_TO_MODULE / kPngModule};
}

// Whether the loader's `reason` is that the address space is full (ulimit
// -v): the module and Qt's libraries are there, only memory is not.
bool IsOutOfMemory(std::string_view reason)
{
    return reason.find("failed to map segment") != std::string_view::npos ||
           reason.find("Cannot allocate memory") != std::string_view::npos;
}

// It stays loaded: Qt does not expect to be unloaded.
void *LoadModule()
{
    std::string reasons;
    bool outOfMemory = false;
    for (const std::filesystem::path &candidate : ModuleCandidates()) {
        if (void *module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL))
            return module;
        const std::string reason = dlerror();
        outOfMemory = outOfMemory || IsOutOfMemory(reason);
        reasons += reasons.empty() ? "" : "; ";
        reasons += reason;
    }
    if (outOfMemory)
        throw std::bad_alloc();
    throw std::runtime_error("cannot load the picture module: " + reasons);
}

void *Module()
{
    static void *const module = LoadModule();
    return module;
}

template<typename Function>
Function EntryPoint(const char *symbol)
{
    if (void *entry = dlsym(Module(), symbol))
        return reinterpret_cast<Function>(entry);
    throw std::runtime_error(std::string("the picture module has no ") + symbol);
}

} // namespace

ScenePictures RenderScenePictures(const FieldPicture &picture, const BeamSettings &settings,
                                  const BeamRun &run, bool coloursBySpeed, ScenePictures wanted)
{
    static const auto render = EntryPoint<RenderScenePicturesFunction>(kRenderScenePicturesSymbol);
    if (!render(picture, settings, run, coloursBySpeed, wanted))
        throw std::bad_alloc();
    return wanted;
}

PixelImage DecodePngWithModule(std::span<const std::uint8_t> png)
{
    static const auto decode = EntryPoint<DecodePngPictureFunction>(kDecodePngPictureSymbol);
    DecodedPng outcome;
    decode(png, outcome);
    if (outcome.outOfMemory)
        throw std::bad_alloc();
    if (!outcome.picture)
        throw PictureError(outcome.problem, outcome.reason);
    return std::move(*outcome.picture);
}

} // namespace quorastel
