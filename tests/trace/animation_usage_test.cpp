// The help lines of --animation keep the layout of the tracer's help: the
// option two blanks in, every description line from the 21st column, none
// beyond the 80th, and the animation's figures as the frames are chosen.

#include "trace/animation_usage.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quorastel {
namespace {

TEST(AnimationUsage, LinesUpWithTheTracersOtherOptions)
{
    const std::string usage = AnimationOptionUsage();
    ASSERT_TRUE(usage.ends_with('\n'));
    std::istringstream lines(usage);
    std::string line;
    std::getline(lines, line);
    EXPECT_TRUE(line.starts_with("  --animation FILE  also ")) << line;
    EXPECT_LE(line.size(), 80u) << line;
    while (std::getline(lines, line)) {
        EXPECT_LE(line.size(), 80u) << line;
        EXPECT_EQ(line.find_first_not_of(' '), 20u) << line;
    }
    EXPECT_NE(usage.find("9 s at 25 frames a second"), std::string::npos) << usage;
    EXPECT_NE(usage.find("holds for 1 s"), std::string::npos) << usage;
}

} // namespace
} // namespace quorastel
