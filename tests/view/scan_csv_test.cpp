// The hit curve as CSV, as the tracer's --scan prints it and the front ends
// save it.

#include "view/scan_csv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

using namespace quorastel;

TEST(ScanCsv, IsOneRowPerFieldStrength)
{
    const HitMask hits[] = {kAllHit, 0, 0b00110};
    const HitMask loops[] = {0, 0, 0b00100};
    std::ostringstream band;
    WriteScan(band, 2809, hits, loops);
    EXPECT_EQ(band.str(), "field,hits,p1,p2,p3,p4,p5,loops\n"
                          "2.809,5,1,1,1,1,1,0\n"
                          "2.810,0,0,0,0,0,0,0\n"
                          "2.811,2,0,1,1,0,0,1\n");
    // The field strength always with three decimals, from the position.
    for (const auto &[position, text] :
         {std::pair{0, "0.000"}, std::pair{1005, "1.005"}, std::pair{2011, "2.011"},
          std::pair{3600, "3.600"}, std::pair{240, "0.240"}}) {
        EXPECT_EQ(ThousandthsText(position), text);
        std::ostringstream one;
        const HitMask none[] = {0};
        WriteScan(one, position, none, none);
        EXPECT_NE(one.str().find('\n' + std::string(text) + ','), std::string::npos) << one.str();
    }
    std::ostringstream unequal;
    EXPECT_THROW(WriteScan(unequal, 0, hits, std::span(loops).first(2)), std::invalid_argument);
}
