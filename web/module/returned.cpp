#include "web/module/returned.h"

#include <utility>

namespace quorastel::module {

const char *Returned(std::string text)
{
    static std::string kept;
    kept = std::move(text);
    return kept.c_str();
}

const boundary::PageBytes *ReturnedBytes(std::vector<std::uint8_t> bytes)
{
    static std::vector<std::uint8_t> kept;
    static boundary::PageBytes made;
    kept = std::move(bytes);
    made = {kept.data(), kept.size()};
    return &made;
}

const boundary::PageFills *ReturnedFills(std::vector<design::Fill> fills)
{
    static std::vector<design::Fill> kept;
    static boundary::PageFills made;
    kept = std::move(fills);
    made = {kept.data(), static_cast<int>(kept.size())};
    return &made;
}

} // namespace quorastel::module
