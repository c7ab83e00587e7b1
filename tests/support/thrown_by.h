#pragma once

#include <gtest/gtest.h>

#include <optional>

namespace quorastel::fixtures {

// The exception of type Error that `action` throws, or nothing, with a test
// failure, if it throws none.
template<typename Error, typename Action>
std::optional<Error> ThrownBy(Action action)
{
    try {
        action();
    } catch (const Error &error) {
        return error;
    }
    ADD_FAILURE() << "nothing was thrown";
    return std::nullopt;
}

} // namespace quorastel::fixtures
