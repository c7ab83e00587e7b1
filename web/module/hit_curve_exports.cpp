// The hit curve along the field slider: whether the plot's curve is stale
// (the one place the page asks), the scan that the plot's worker runs in a
// module of its own, and the plot "Treffer über B" that the page paints.

#include "sim/hit_curve.h"
#include "sim/hit_curve_scan.h"
#include "texts/control_texts.h"
#include "texts/lesson_texts.h"
#include "view/controls.h"
#include "view/hit_curve_plot.h"
#include "view/scan_csv.h"
#include "web/module/boundary.h"
#include "web/module/magnet_on_show.h"
#include "web/module/page_language.h"
#include "web/module/returned.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace quorastel;
using namespace quorastel::module;

namespace {

HitCurveKey KeyFor(int dispersion, int divergence, int targetTop)
{
    const Magnet *magnet = MagnetOnShow();
    return HitCurveKeyOf(SettingsFromControls(0, dispersion, divergence, targetTop),
                         magnet ? magnet->number : 0, MagnetStepLimit());
}

// The scan for these positions of the other sliders over the magnet on
// show, made anew when its key changes.
const HitCurveScan *ScanFor(int dispersion, int divergence, int targetTop)
{
    static std::optional<HitCurveScan> scan;
    static HitCurveKey scanKey;
    const Magnet *magnet = MagnetOnShow();
    if (!magnet)
        return nullptr;
    const HitCurveKey key = KeyFor(dispersion, divergence, targetTop);
    if (!scan || scanKey != key) {
        scan.reset();
        scan.emplace(SettingsFromControls(0, dispersion, divergence, targetTop), magnet->picture,
                     MagnetStepLimit());
        scanKey = key;
    }
    return &*scan;
}

// The curve that the page's plot shows: the hits at every field slider
// position, which the page writes here.
std::vector<HitMask> &PlotCurve()
{
    static std::vector<HitMask> curve(kFieldPositions);
    return curve;
}

// ... and which of them came after a loop.
std::vector<HitMask> &PlotLoops()
{
    static std::vector<HitMask> loops(kFieldPositions);
    return loops;
}

std::vector<HitMask> &ScannedLoops()
{
    static std::vector<HitMask> loops;
    return loops;
}

} // namespace

extern "C" {

// 1 when the plot needs the curve of these positions of the other sliders
// (the target's top in window coordinates) over the magnet on show, which
// is then the curve asked for; 0 when it was the last one asked for.
EMSCRIPTEN_KEEPALIVE int qs_hit_curve_wanted(int dispersion, int divergence, int targetTop)
{
    static std::optional<HitCurveKey> asked;
    const HitCurveKey key = KeyFor(dispersion, divergence, targetTop);
    if (asked == key)
        return 0;
    asked = key;
    return 1;
}

// The hits of a run at `count` field slider positions from `first`,
// `stride` apart, for the other sliders at these positions: for each, a byte
// with bit i set when particle i + 1 ends in the target, exactly as qs_run's
// run at that position. Null without a magnet or for positions beyond the
// field slider.
EMSCRIPTEN_KEEPALIVE const HitMask *qs_scan_hits(int dispersion, int divergence, int targetTop,
                                                 int first, int stride, int count)
{
    static std::vector<HitMask> hits;
    const long long last = first + static_cast<long long>(count - 1) * stride;
    if (first < 0 || stride < 1 || count < 1 || last > kFieldPositionMax)
        return nullptr;
    const HitCurveScan *scan = ScanFor(dispersion, divergence, targetTop);
    if (!scan)
        return nullptr;
    hits.resize(static_cast<std::size_t>(count));
    ScannedLoops().resize(hits.size());
    scan->scan(first, stride, hits, ScannedLoops());
    return hits.data();
}

// Of the hits that the last qs_scan_hits gave, a byte for each with bit i
// set when particle i + 1's hit came after a loop (beam_loops.h).
EMSCRIPTEN_KEEPALIVE const HitMask *qs_scan_loops()
{
    return ScannedLoops().data();
}

// Where the page writes the curve of the plot: a byte for every field
// slider position, as qs_scan_hits gives them.
EMSCRIPTEN_KEEPALIVE HitMask *qs_plot_curve()
{
    return PlotCurve().data();
}

// ... and its loops, as qs_scan_loops gives them.
EMSCRIPTEN_KEEPALIVE HitMask *qs_plot_loops()
{
    return PlotLoops().data();
}

// The plot's widest band of clean hits in numbers, "1,641 – 2,809"; empty
// without one.
EMSCRIPTEN_KEEPALIVE const char *qs_plot_band_edges()
{
    const std::optional<FieldBand> band = WidestBand(PlotCurve(), PlotLoops());
    return Returned(band ? BandEdgesLabel(*band, PageLanguage()) : std::string());
}

// What the plot shows under the pointer at field slider position
// `position`: "B = 2,345: 5 von 5 im Target".
EMSCRIPTEN_KEEPALIVE const char *qs_plot_pointer(int position)
{
    const auto at = static_cast<std::size_t>(std::clamp(position, 0, kFieldPositionMax));
    return Returned(
        PlotPointerText(static_cast<int>(at), PlotCurve()[at], PlotLoops()[at], PageLanguage()));
}

// The plot's curve as CSV, as the tracer's --scan prints it.
EMSCRIPTEN_KEEPALIVE const char *qs_plot_csv()
{
    return Returned(ScanCsv(0, PlotCurve(), PlotLoops()));
}

// The plot of that curve without its marker, its bars grey when `pending`
// (the curve is of settings that have since changed).
EMSCRIPTEN_KEEPALIVE const boundary::PageFills *qs_plot_fills(int pending)
{
    return ReturnedFills(hitcurveplot::PlotFills(PlotCurve(),
                                                 pending ? hitcurveplot::CurveState::Pending
                                                         : hitcurveplot::CurveState::Current,
                                                 PlotLoops()));
}

// The marker at field slider position `position`.
EMSCRIPTEN_KEEPALIVE const boundary::PageFills *qs_plot_marker(int position)
{
    return ReturnedFills(hitcurveplot::MarkerFills(position));
}

// The field slider position that a press `x` pixels from the plot's left
// edge chooses.
EMSCRIPTEN_KEEPALIVE int qs_plot_position_at(int x)
{
    return hitcurveplot::PositionAt(x);
}

// The words of the plot's label `label` (a hitcurveplot::Label, as the
// design's JSON numbers the labels).
EMSCRIPTEN_KEEPALIVE const char *qs_plot_label(int label)
{
    const int last = static_cast<int>(hitcurveplot::Label::FieldAxis);
    return Returned(HitCurvePlotLabel(
        static_cast<hitcurveplot::Label>(label >= 0 && label <= last ? label : 0), PageLanguage()));
}

// The plot's curve in words; while it is pending, that it is being computed.
EMSCRIPTEN_KEEPALIVE const char *qs_plot_description(int pending)
{
    if (pending)
        return Returned(HitCurvePending(PageLanguage()));
    return Returned(HitCurveDescription(PlotCurve(), PlotLoops(), PageLanguage()));
}

} // extern "C"
