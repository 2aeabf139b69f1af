/*
 * Checks the distance at which a light is still seen, given the visibility, the eye's threshold
 * and the light's intensity. CalcRVRAllard is compared with an independent reference and with
 * fixed values, and SolveAllard, which finds x in ln x + x + c = 0, is tried alone on known roots
 * and extreme terms.
 */
#include "observer/processing/allard.h"
#include "tests/observer/rvr_reference.h"

#include <limits>

namespace nuvra::observer {
namespace {

TEST(RvrAllard, MeetsTheLawWithinATenThousandth) {
    for (const float V : {20.0F, 37.5F, 100.0F, 240.0F, 800.0F, 1999.5F, 6000.0F, 20000.0F})
        for (const double threshold : {0.001, 5e-05, 7.94328234724282e-07, 0.0001, 1e-05, 8e-07})
            for (const float intensity : {1.0F, 50.0F, 250.0F, 500.0F, 1750.0F, 10000.0F, 250000.0F}) {
                SCOPED_TRACE(testing::Message() << V << " m, " << threshold << " lx, " << intensity << " cd");
                const double expected = allardDistance(V, threshold, intensity);
                // The tolerance is relative, since the distances differ by orders of magnitude.
                EXPECT_NEAR(CalcRVRAllard(V, threshold, intensity), expected, 1e-4 * expected);
            }
}

TEST(RvrAllard, KnownValues) {
    // Below a visibility of 20 the input is returned as it is, the -1000 marker included; from 20
    // on the law is solved.
    EXPECT_EQ(CalcRVRAllard(19.9F, 0.001, 500), 19.9F);
    EXPECT_EQ(CalcRVRAllard(-1000, 0.001, 500), -1000);
    EXPECT_NEAR(CalcRVRAllard(20, 0.001, 500), 38.8, 0.05);
    // By the law, 500 * 0.05^(102.9 / 80) / 102.9^2 is about 0.001, the threshold given.
    EXPECT_NEAR(CalcRVRAllard(80, 0.001, 500), 102.9, 0.05);
    EXPECT_NEAR(CalcRVRAllard(1960, 7.94328234724282e-07, 1300), 3285.3, 0.05);
}

TEST(RvrAllard, BrighterLightsReachFartherAndAKeenerEyeToo) {
    const float V = 600;
    EXPECT_LT(CalcRVRAllard(V, 5e-05, 500), CalcRVRAllard(V, 5e-05, 1000));
    EXPECT_GT(CalcRVRAllard(V, 1e-05, 500), CalcRVRAllard(V, 5e-05, 500));
}

TEST(RvrAllard, SolverRootOnBothSidesOfTheFirstBracket) {
    // c = -(ln x + x) for chosen roots: below 1, near 100 on both sides, and far above.
    for (const double root : {0.5671432904, 0.003, 1.0, 99.5, 100.0, 100.5, 7321.0, 2.5e6}) {
        SCOPED_TRACE(root);
        // The term is built from the root: for 1 it is -1, for 100 about -104.6.
        EXPECT_NEAR(SolveAllard(-(std::log(root) + root)), root, 1e-4 * root);
    }
    EXPECT_NEAR(SolveAllard(0), 0.5671, 0.0001);
}

// A light of no intensity is seen nowhere, and the solver comes back rather than searching for ever.
TEST(RvrAllard, NoIntensityAndEndlessTerms) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(CalcRVRAllard(500, 0.001, 0), 0);
    EXPECT_EQ(SolveAllard(infinity), 0);
    EXPECT_EQ(SolveAllard(-infinity), infinity);
    // NaN equals nothing, itself included, so it needs isnan.
    EXPECT_TRUE(std::isnan(SolveAllard(std::numeric_limits<double>::quiet_NaN())));
    // The true root, e^(-1e300), is too small for a double, so zero is accepted too.
    EXPECT_LT(SolveAllard(1e300), 1e-300);
    EXPECT_GT(SolveAllard(-1e300), 1e299);
}

} // namespace
} // namespace nuvra::observer
