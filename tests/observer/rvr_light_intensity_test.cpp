#include "common/no_value.h"
#include "observer/processing/light_intensity.h"
#include "observer/processing/rvr.h"
#include "tests/observer/rvr_reference.h"
#include "tests/support/test_platform.h"

#include <cmath>

namespace nuvra::observer {
namespace {

/// The first runway end working with edge lights of 10000 cd and centre-line lights of 5000 cd, by day at 10 %.
class RvrLightIntensity : public testing::Test {
protected:
    RvrLightIntensity() {
        station.settings.NetOgni = false;
        setLights(10000, 5000);
        set(DayPhase::Day, 1);
    }

    void setLights(float edge, float centreLine, End end = End::First) {
        station.settings.Ogni[end] = {edge, centreLine};
        station.lighting.intensity = makeLightIntensityTables(station.settings);
    }
    void set(DayPhase phase, int step) {
        station.lighting.VremyaSutok = phase;
        station.lighting.StupenOgni = step;
    }
    float rvr(float visibility) const { return CalcRVR(station, visibility); }
    qint16 m200(DayPhase phase, int step, End end = End::First) const {
        return station.lighting.intensity.MDV200[end][indexOf(phase)][step];
    }
    qint16 m550(DayPhase phase, int step, End end = End::First) const {
        return station.lighting.intensity.MDV550[end][indexOf(phase)][step];
    }

    TestPlatform outside;
    Workstation station{outside.platform()};
};

/// The straight line from 200 m at 125 m of visibility to 550 m at 471 m.
float line(float visibility) {
    return static_cast<float>(200 + 350 * (visibility - 125) / 346.0);
}

TEST_F(RvrLightIntensity, ThreeRegimesWithCentreLineLights) {
    EXPECT_EQ(m200(DayPhase::Day, 1), 125);
    EXPECT_EQ(m550(DayPhase::Day, 1), 471);
    struct Case {
        float visibility;
        float rvr;
    };
    for (const Case c : {Case{100, 171.5F}, {30, 69.5F}, {124.5F, 200.5F}, {471, 550.0F}}) {
        SCOPED_TRACE(c.visibility);
        EXPECT_NEAR(rvr(c.visibility), c.rvr, 0.05);
    }
    EXPECT_NEAR(rvr(100), allardDistance(100, 0.0001, 500), 0.01);
    EXPECT_NEAR(rvr(471), allardDistance(471, 0.0001, 1000), 0.05);
    EXPECT_EQ(rvr(125), 200);
    for (const float visibility : {126.0F, 300.0F, 470.0F}) {
        SCOPED_TRACE(visibility);
        EXPECT_NEAR(rvr(visibility), line(visibility), 0.001);
    }
    EXPECT_NEAR(rvr(300), 377.0, 0.05);
    EXPECT_NEAR(rvr(470), 549.0, 0.05);
    EXPECT_EQ(rvr(10), 10); // Allard's law gives the visibility below 20 m
    // Far off the edge lights are seen nearer than the visibility, which then stands.
    EXPECT_EQ(rvr(800), 800);
    EXPECT_EQ(rvr(2000), 2000);
}

TEST_F(RvrLightIntensity, EdgeLightsAloneBelow200) {
    setLights(10000, 0);
    EXPECT_EQ(m200(DayPhase::Day, 1), 125); // half of 10 % of the edge lights is the same 500 cd
    EXPECT_EQ(rvr(124), RVRBelow200);
    EXPECT_EQ(rvr(10), RVRBelow200);
    EXPECT_EQ(rvr(125), 200);
    EXPECT_NEAR(rvr(150), 225.3, 0.05);
    EXPECT_NEAR(rvr(150), line(150), 0.001);
}

TEST_F(RvrLightIntensity, WorkingEndChoosesItsLights) {
    setLights(100000, 0, End::Second);
    station.RabKurs = End::Second;
    const float expected = static_cast<float>(allardDistance(300, 0.0001, 10000)); // 10 % of 100000 cd
    ASSERT_GT(expected, 300);
    EXPECT_LT(m550(DayPhase::Day, 1, End::Second), 300);
    EXPECT_NEAR(rvr(300), expected, 1e-4 * expected);
}

TEST_F(RvrLightIntensity, BrightDayEqualsTheVisibilityBetween200And550) {
    set(DayPhase::BrightDay, 1);
    EXPECT_EQ(m200(DayPhase::BrightDay, 1), 200);
    EXPECT_EQ(m550(DayPhase::BrightDay, 1), 550);
    for (const float visibility : {200.0F, 333.0F, 549.0F})
        EXPECT_NEAR(rvr(visibility), visibility, 0.001);
}

// Every end, phase and step against the law solved for the visibility, and the lights off as 1.
TEST_F(RvrLightIntensity, VisibilitiesOfTheTables) {
    setLights(20000, 0, End::Second);
    const double thresholds[] = {0.0001, 1e-05, 8e-07, 0.001};
    EXPECT_EQ(station.lighting.intensity.PorogOsveshchNew[0], 0.0001);
    EXPECT_EQ(station.lighting.intensity.PorogOsveshchNew[3], 0.001);
    for (const End end : Ends)
        for (int phase = 0; phase < 4; ++phase)
            for (int step = 0; step < 4; ++step) {
                SCOPED_TRACE(testing::Message() << numberOf(end) << "/" << phase << "/" << step);
                const auto dayPhase = static_cast<DayPhase>(phase);
                if (step == 0) {
                    EXPECT_EQ(m200(dayPhase, step, end), 1);
                    EXPECT_EQ(m550(dayPhase, step, end), 1);
                    continue;
                }
                const double share = step == 1 ? 0.1 : step == 2 ? 0.3 : 1;
                const RunwayLights lights = station.settings.Ogni[end];
                const double near = lights.OS > 0 ? lights.OS * share : lights.Bok * share / 2;
                // The visibility M at which the lights are just seen at R: e^(-ln 20 R / M) = E R² / I.
                const auto visibility = [&](double R, double I) {
                    const double M = std::log(20.0) * R / -std::log(thresholds[phase] * R * R / I);
                    return M >= 0 && M <= R ? std::floor(M) + 1 : R;
                };
                EXPECT_EQ(m200(dayPhase, step, end), visibility(200, near));
                EXPECT_EQ(m550(dayPhase, step, end), visibility(550, lights.Bok * share));
                EXPECT_LE(m200(dayPhase, step, end), 201);
            }
}

TEST_F(RvrLightIntensity, AboveTwoKilometresMoreThanTheRvrAt2000) {
    // Night at 100 %: edge lights of 80 cd reach about 2090 m through 2000 m, of 248140 cd about 6040 m.
    set(DayPhase::Night, 3);
    setLights(80, 0);
    const double at2000 = allardDistance(2000, 8e-07, 80);
    ASSERT_GT(at2000, 2050);
    ASSERT_LT(at2000, 2099);
    EXPECT_NEAR(rvr(2000), at2000, 1e-4 * at2000);
    EXPECT_EQ(rvr(2000.5F), -2000);
    EXPECT_EQ(rvr(6000), -2000);

    setLights(248140, 0);
    const double far = allardDistance(2000, 8e-07, 248140);
    ASSERT_GT(far, 6000);
    EXPECT_NEAR(rvr(2000.5F), -far, 1e-4 * far);

    // Where Allard's law falls short of 2000 m the RVR at 2000 m is 2000 m itself.
    set(DayPhase::Day, 1);
    setLights(10000, 5000);
    EXPECT_EQ(rvr(2500), -2000);
}

TEST_F(RvrLightIntensity, LightsOffAndStepsWithoutTables) {
    for (const DayPhase phase : {DayPhase::Day, DayPhase::Twilight, DayPhase::Night, DayPhase::BrightDay}) {
        set(phase, 0);
        EXPECT_EQ(rvr(150), NoData);
        EXPECT_EQ(rvr(3000), NoData);
    }
    set(DayPhase::Night, 4);
    EXPECT_EQ(rvr(150), 0);
    EXPECT_EQ(rvr(3000), 0);
    set(DayPhase::Undecided, 1);
    EXPECT_EQ(rvr(150), 0);
}

TEST(RvrLightIntensityFactor, ShareOfTheStep) {
    EXPECT_FLOAT_EQ(GetOgniFactor(10000, 1), 1000);
    EXPECT_FLOAT_EQ(GetOgniFactor(10000, 2), 3000);
    EXPECT_FLOAT_EQ(GetOgniFactor(10000, 3), 10000);
    EXPECT_EQ(GetOgniFactor(10000, 0), 0);
    EXPECT_EQ(GetOgniFactor(10000, 4), 0);
}

TEST(RvrSingleLightVisibility, DistanceOfOneLight) {
    EXPECT_NEAR(CalcMDVOneLight(100, 1e-05), 43.4, 0.05);
    EXPECT_NEAR(CalcMDVOneLight(300, 1e-05), 190.8, 0.05);
    EXPECT_EQ(CalcMDVOneLight(1000, 1e-05), 1000);
    EXPECT_NEAR(CalcMDVOneLight(300, 8e-07), 124.2, 0.05);
    // The visibility found makes 100 cd give the threshold at the distance.
    const double M = CalcMDVOneLight(300, 8e-07);
    EXPECT_NEAR(100 * std::exp(-std::log(20.0) * 300 / M) / (300.0 * 300.0), 8e-07, 1e-12);
}

} // namespace
} // namespace nuvra::observer
