#include "view/motion_raster.h"

#include "view/motion_dot.h"

#include <algorithm>

namespace quorastel {

MotionRaster::MotionRaster(RasterSize size)
    : m_size(size)
{}

void MotionRaster::follow(const BeamRun &run)
{
    ToPolylines(run, m_polylines);
    for (std::size_t i = 0; i < run.size(); ++i) {
        const std::vector<PixelPoint> &points = run[i].points;
        std::vector<std::size_t> &indices = m_pointIndices[i];
        indices.clear();
        // The points that ToPolylines keeps: the first, and each one where
        // the path moves on to another pixel.
        for (std::size_t k = 0; k < points.size(); ++k)
            if (k == 0 || points[k] != points[k - 1])
                indices.push_back(k);
    }
}

void MotionRaster::draw(const MotionFrame &frame)
{
    m_pixels.clear();
    std::array<std::span<const PixelPoint>, kParticleCount> flown;
    for (std::size_t i = 0; i < kParticleCount; ++i) {
        const std::span<const PixelPoint> shown = frame.particles[i].shown;
        const std::vector<std::size_t> &indices = m_pointIndices[i];
        // The polyline's points among those shown.
        const auto count =
            shown.empty() ? 0
                          : static_cast<std::size_t>(
                                std::upper_bound(indices.begin(), indices.end(), shown.size() - 1) -
                                indices.begin());
        flown[i] = std::span(m_polylines[i]).first(count);
        // A path equal so far to an earlier one sets the same pixels.
        const bool earlier = std::any_of(flown.begin(), flown.begin() + i, [&](const auto &path) {
            return std::equal(path.begin(), path.end(), flown[i].begin(), flown[i].end());
        });
        if (!earlier) {
            if (flown[i].size() == 1) {
                const PixelPoint point = flown[i].front();
                if (point.x >= 0 && point.x < m_size.width && point.y >= 0 &&
                    point.y < m_size.height)
                    m_pixels.push_back(point);
            } else {
                RasterisePolyline(flown[i], m_size, m_pixels);
            }
        }
        m_groups[i] = {m_pixels.size(), i};
    }
    for (std::size_t i = 0; i < kParticleCount; ++i) {
        if (const std::optional<PixelPoint> dot = frame.particles[i].dot) {
            for (const design::Fill &fill : DotFills(*dot, design::kPathColour, m_size))
                for (int y = fill.box.top; y < fill.box.top + fill.box.height; ++y)
                    for (int x = fill.box.left; x < fill.box.left + fill.box.width; ++x)
                        m_pixels.push_back({x, y});
        }
        m_groups[kParticleCount + i] = {m_pixels.size(), i};
    }
}

} // namespace quorastel
