#pragma once

#include "sim/beam_run.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorastel {

// What a particle meets at each pixel it can reach, by the beam run's rules:
// whether it stops there (strictly inside the target, or beyond the
// picture's edge) and, if not, whether its next step is in the field. One
// look-up then does the work of a step's field test and both stop rules,
// which is what makes a scan of many runs fast.
//
// The map spans the picture with a band of one pixel round it and the
// target; any pixel beyond lies outside the picture and outside the target,
// as do the outermost cells, so a look-up clamps to the map.
class CourseMap
{
public:
    // Bits of a cell. The field bit is the top one, so that read as the top
    // byte of a 64-bit word it is the word's sign.
    static constexpr std::uint8_t kTarget = 0x02;
    static constexpr std::uint8_t kEdge = 0x04;
    static constexpr std::uint8_t kStop = kTarget | kEdge;
    static constexpr std::uint8_t kField = 0x80;

    // Cells before the first one that may be read: a vector look-up reads
    // the 8 bytes that end at a cell.
    static constexpr int kPadding = 7;

    CourseMap(const FieldPicture &picture, const TargetRect &target);

    // The cell of pixel (x, y), for any x and y.
    std::uint8_t at(int x, int y) const
    {
        const int column = x < m_left ? 0 : x > m_right ? m_right - m_left : x - m_left;
        const int row = y < m_top ? 0 : y > m_bottom ? m_bottom - m_top : y - m_top;
        return cells()[static_cast<std::size_t>(row) * columns() + column];
    }

    // The cells row by row, columns() a row, from the pixel (left(), top()).
    const std::uint8_t *cells() const { return m_cells.data() + kPadding; }
    int left() const { return m_left; }
    int top() const { return m_top; }
    int columns() const { return m_right - m_left + 1; }
    int rows() const { return m_bottom - m_top + 1; }

private:
    int m_left;
    int m_top;
    int m_right;
    int m_bottom;
    std::vector<std::uint8_t> m_cells;
};

} // namespace quorastel
