// Which pixels a span in twips covers: those whose centres lie in it.
#include <gtest/gtest.h>

#include <limits>

#include "platform/units.h"

namespace pomuru::platform {
namespace {

TEST(CoveredPixels, CentresInsideTheHalfOpenSpan) {
    const double odd = 1440.0 / 110;  // a scale whose multiples are not exact in binary
    struct Case {
        double from, to, tpp;
        int first, end;
    } cases[] = {
        {0, 15, 15, 0, 1},                  // one pixel exactly
        {7.5, 22.5, 15, 0, 1},              // centre on the first edge is in, on the second out
        {7.6, 22.6, 15, 1, 2},              // just past a centre: that pixel is out
        {30, 0, 15, 0, 2},                  // corners in either order
        {0, 7.5, 15, 0, 0},                 // narrower than half a pixel around no centre: nothing
        {-15, 15, 15, -1, 1},               // left of the origin
        {3.5 * odd, 5.5 * odd, odd, 3, 5},  // edges computed as the rule computes centres
        {6, 18, 12, 0, 1},
    };
    for (const Case& c : cases) {
        const PixelSpan span = coveredPixels(c.from, c.to, c.tpp);
        EXPECT_EQ(span.first, c.first) << c.from << ".." << c.to << " at " << c.tpp;
        EXPECT_EQ(span.end, c.end) << c.from << ".." << c.to << " at " << c.tpp;
    }
}

TEST(CoveredPixels, NonFiniteEdgesStayBounded) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const PixelSpan span = coveredPixels(-inf, inf, 15);
    EXPECT_LT(span.first, 0);
    EXPECT_GT(span.end, 100000);
    EXPECT_EQ(coveredPixels(std::numeric_limits<double>::quiet_NaN(), 30, 15).count(), 2);
}

}  // namespace
}  // namespace pomuru::platform
