#pragma once

// How wide a beam is where it is measured, from the places of its paths
// there: the last place minus the first, plus one, so 1 when all lie in
// one pixel. The spot in the target is measured so, and the beam on a
// screen.

#include <algorithm>
#include <optional>

namespace quorastel {

class PixelExtent
{
public:
    void add(int place)
    {
        m_first = m_count == 0 ? place : std::min(m_first, place);
        m_last = m_count == 0 ? place : std::max(m_last, place);
        ++m_count;
    }

    int count() const { return m_count; }

    // None without a place.
    std::optional<int> width() const
    {
        if (m_count == 0)
            return std::nullopt;
        return m_last - m_first + 1;
    }

private:
    int m_count = 0;
    int m_first = 0;
    int m_last = 0;
};

} // namespace quorastel
