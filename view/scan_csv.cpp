#include "view/scan_csv.h"

#include <ostream>
#include <sstream>
#include <stdexcept>

namespace quorastel {

std::string ThousandthsText(int position)
{
    const std::string digits = std::to_string(position % 1000 + 1000);
    return std::to_string(position / 1000) + '.' + digits.substr(1);
}

void WriteScan(std::ostream &out, int firstPosition, std::span<const HitMask> hits,
               std::span<const HitMask> loops)
{
    if (loops.size() != hits.size())
        throw std::invalid_argument("a scan's loops take one mask for each of its hits");
    out << "field,hits";
    for (int i = 1; i <= kParticleCount; ++i)
        out << ",p" << i;
    out << ",loops\n";
    for (std::size_t slot = 0; slot < hits.size(); ++slot) {
        out << ThousandthsText(firstPosition + static_cast<int>(slot)) << ','
            << HitCount(hits[slot]);
        for (int i = 0; i < kParticleCount; ++i)
            out << ',' << ((hits[slot] & ParticleBit(i)) ? 1 : 0);
        out << ',' << HitCount(loops[slot]) << '\n';
    }
}

std::string ScanCsv(int firstPosition, std::span<const HitMask> hits,
                    std::span<const HitMask> loops)
{
    std::ostringstream csv;
    WriteScan(csv, firstPosition, hits, loops);
    return csv.str();
}

} // namespace quorastel
