#include "png_export.h"

#include "scene_export.h"
#include "trace_options.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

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
        return {kSceneExportModule};
    const std::filesystem::path folder = tracer.parent_path();
    return {folder / kSceneExportModule, folder / QUORASTEL_TRACE_TO_MODULE / kSceneExportModule};
}

// It stays loaded: Qt does not expect to be unloaded.
ExportScenePngFunction LoadExport()
{
    std::string reasons;
    for (const std::filesystem::path &candidate : ModuleCandidates()) {
        if (void *module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            if (void *entry = dlsym(module, kExportScenePngSymbol))
                return reinterpret_cast<ExportScenePngFunction>(entry);
        }
        reasons += reasons.empty() ? "" : "; ";
        reasons += dlerror();
    }
    throw std::runtime_error("cannot draw pictures: " + reasons);
}

} // namespace

void ExportScenePng(const std::string &path, const FieldPicture &picture,
                    const BeamSettings &settings, const BeamRun &run)
{
    static const ExportScenePngFunction exportPng = LoadExport();
    std::string error;
    if (!exportPng(path, picture, settings, run, error))
        throw UsageError(error);
}

} // namespace quorastel
