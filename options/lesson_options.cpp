#include "options/lesson_options.h"

#include "files/printable_text.h"
#include "sim/magnet_design.h"

namespace quorastel {

namespace {

// "band, single-sector, ... and loops".
std::string ExperimentNames()
{
    std::string names;
    for (std::size_t i = 0; i < kExperiments.size(); ++i) {
        if (i > 0)
            names += i + 1 == kExperiments.size() ? " and " : ", ";
        names += kExperiments[i].name;
    }
    return names;
}

} // namespace

const Experiment &ExperimentNamed(std::string_view name)
{
    if (const Experiment *experiment = FindExperiment(name))
        return *experiment;
    throw BeamOptionError("--experiment " + Quoted(name) +
                          " is not one of the experiments: " + ExperimentNames());
}

bool IsScreenOption(std::string_view name)
{
    return name == "--screen-row" || name == "--screen-column";
}

Screen ScreenFromOption(std::string_view name, std::string_view value)
{
    if (name == "--screen-row")
        return {ScreenOrientation::Horizontal,
                ParseInteger(name, value, 0, design::kPictureHeight - 1)};
    if (name == "--screen-column")
        return {ScreenOrientation::Vertical,
                ParseInteger(name, value, 0, design::kPictureWidth - 1)};
    throw std::logic_error("not a screen option: " + std::string(name));
}

std::string LessonOptionsUsage(int indent, int nameWidth)
{
    const auto last = [](int size) { return std::to_string(size - 1); };
    return OptionsUsage(
        {
            {"--experiment NAME",
             {"start from a prepared experiment: its magnet, its",
              "settings and its screen; the other options apply on",
              "top, wherever they stand. NAME is one of", ExperimentNames()}},
            {"--screen-row Y",
             {"lay the measuring screen along picture row Y, 0 to " + last(design::kPictureHeight) +
                  ",",
              "and report the column where each path last crosses it"}},
            {"--screen-column X",
             {"the same down picture column X, 0 to " + last(design::kPictureWidth) +
              ", reporting rows"}},
        },
        indent, nameWidth);
}

} // namespace quorastel
