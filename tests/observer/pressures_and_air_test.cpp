/*
 * Checks the pressure and air calculations against formulas worked out independently in the test.
 * CalcQFEQNH turns a barometer reading into threshold and sea-level pressures using the heights in
 * Kova2_N.ini, and SetITVZnach takes temperature, humidity or rain by index 0, 1 or 2 and derives
 * the dew point. In both, the last argument tells a value typed by hand, which is shown at once,
 * from an instrument's, which only changes the stored values. Results are read from the station's
 * current values, its panel and its freshness timers.
 */
#include "observer/processing/air_values.h"
#include "observer/processing/pressures.h"
#include "tests/support/test_platform.h"

#include <cmath>

namespace nuvra::observer {
namespace {

// The dimensionless exponent g·M / (R·L), about 5.2558.
const double StandardExponent = 9.80665 * 0.0289644 / (8.3144598 * 0.0065); // from the molar constants

/// The pressure of the standard atmosphere at `height` metres.
double standardPressure(double height) {
    // In hPa, 1013.25 at height 0. The base reaches zero near 44330 m, above which pow would give
    // NaN.
    return 1013.25 * std::pow(1 - 0.0065 * height / 288.15, StandardExponent);
}

/// The height at which the standard atmosphere has `pressure`.
double standardHeight(double pressure) {
    // The exact inverse of standardPressure, so a pressure can be moved to another height by
    // subtracting metres in between.
    return 288.15 / 0.0065 * (1 - std::pow(pressure / 1013.25, 1 / StandardExponent));
}

class PressuresAndAir : public testing::Test {
protected:
    // The barometer's height, which stands in for a threshold whose own height is missing or -1.
    PressuresAndAir() { station.settings.Heigh_Bar = 150; }

    // Must come before the calculation it is meant for. One test rewrites the file while its
    // station lives on, so new heights have to take effect between calls.
    void thresholds(const QByteArray& keys) { outside.files.write("Kova2_N.ini", "[KOVA_ALL]\n" + keys); }

    TestPlatform outside;
    Workstation station{outside.platform()};
    // References into the station, which is why it is declared above them.
    CurrentValues& values = station.TekZnach;
    Panel& panel = station.panel;
};

TEST_F(PressuresAndAir, QnhIsThePressureOfTheStandardAtmosphereAtTheWorkingThreshold) {
    struct Case {
        double qfeAltitude; // where the standard atmosphere has the threshold's pressure
        QByteArray keys;
        End working;
        double threshold;
    };
    for (const auto& [altitude, keys, working, threshold] : {
             Case{100, "Heigh1=100\nHeigh2=300\n", End::First, 100},
             Case{500, "Heigh1=100\nHeigh2=300\n", End::Second, 300},
             Case{-250, "Heigh1=20\n", End::First, 20},
             Case{1200, "Heigh1=200\n", End::Second, 150}, // the second end's height is missing: the barometer's
             Case{40, "Heigh1=-1\n", End::First, 150},
         }) {
        SCOPED_TRACE(testing::Message() << keys.constData() << "end " << numberOf(working));
        thresholds(keys);
        station.RabKurs = working;
        CalcQFEQNH(station, static_cast<float>(standardPressure(altitude)), false);
        // QNH depends on the difference of the heights alone: 500 m over a threshold of 300 m
        // gives the standard pressure at 200 m, about 989.45 hPa.
        EXPECT_NEAR(values.QNH, standardPressure(altitude - threshold), 0.01);
    }
}

TEST_F(PressuresAndAir, QfeIsReducedByTheAirTemperatureOr20Degrees) {
    thresholds("Heigh1=140\nHeigh2=160\n");
    station.settings.PopravkaQFE[End::First] = 0.34164F;
    station.settings.PopravkaQFE[End::Second] = -0.34164F;
    values.Tv = 15;
    CalcQFEQNH(station, 1000, false);
    EXPECT_NEAR(values.PAtm, 1000, 1e-4);
    // The correction is divided by the absolute temperature: at 15 °C QFE1 is about 1001.186, at
    // the substitute 20 °C about 1001.165. The tolerance of 0.001 keeps the two apart.
    EXPECT_NEAR(values.QFE1, 1000 * (1 + 0.34164 / 288.15), 1e-3);
    EXPECT_NEAR(values.QFE2, 1000 * (1 - 0.34164 / 288.15), 1e-3);
    values.Tv = NoData;
    CalcQFEQNH(station, 1000, false);
    EXPECT_NEAR(values.QFE1, 1000 * (1 + 0.34164 / 293.15), 1e-3);
    EXPECT_EQ(panel.L_BAR.caption(), "") << "the barometer's value waits for the display";
}

TEST_F(PressuresAndAir, ATypedPressureIsShownAtOnceAndStandsAsTyped) {
    thresholds("Heigh1=150\nHeigh2=150\n");
    CalcQFEQNH(station, 1000.14F, true);
    EXPECT_EQ(panel.L_BAR.caption(), "1000.1");
    // 0.75006 × 1000.1 = 750.135, where the unrounded 1000.14 would give 750.165.
    EXPECT_EQ(panel.L_QFE[End::First].caption(), "1000.1 гПа (750.1мм)");
    // 1000.14 hPa stands at about 110 m, and 150 m less is about -40 m. The unrounded reading is
    // used here, although the panel shows 1000.1.
    const double qnh = standardPressure(standardHeight(1000.14) - 150); // about 1018.10
    EXPECT_EQ(panel.L_QNH.caption(),
              QString::number(qnh, 'f', 1) + " гПа (" + QString::number(qnh * 0.75006, 'f', 1) + "мм)");
    EXPECT_EQ(station.freshness.RedLabelTimer[5], 30);
    EXPECT_TRUE(station.freshness.enteredByHand[5]);
    // An instrument's reading takes over from the typed one and clears its mark.
    CalcQFEQNH(station, 1001, false);
    EXPECT_FALSE(station.freshness.enteredByHand[5]);
}

TEST_F(PressuresAndAir, HumidityIsHeldWithinItsRangeAndRoundedHalfToEven) {
    struct Case {
        float given;
        int whole;
        float tenths;
    };
    // Values are held to 5 to 100, and the whole percent comes from the tenths already rounded:
    // 56.54 becomes 56.5 and then 56, where direct rounding would give 57.
    for (const auto& [given, whole, tenths] :
         {Case{104, 100, 100}, Case{3.2F, 5, 5}, Case{0, 5, 5}, Case{57.5F, 58, 57.5F}, Case{56.5F, 56, 56.5F},
          Case{56.54F, 56, 56.5F}, Case{56.56F, 57, 56.6F}}) {
        SetITVZnach(station, 1, given, false);
        EXPECT_EQ(values.Vv, whole) << given;
        EXPECT_NEAR(values.VvTochno, tenths, 1e-4) << given;
    }
}

TEST_F(PressuresAndAir, TheDewPointAgreesWithMagnusOverWholePercents) {
    for (int t = -40; t <= 50; t += 5) {
        for (int rh = 5; rh <= 100; ++rh) {
            SetITVZnach(station, 0, static_cast<float>(t), false);
            // Humidity is set last, so the dew point is compared only when both values belong to
            // the same pair; after the temperature alone it still rests on the previous humidity.
            SetITVZnach(station, 1, static_cast<float>(rh), false);
            const double gamma = std::log(rh / 100.0) + 17.62 * t / (243.12 + t);
            const double magnus = 243.12 * gamma / (17.62 - gamma);
            // The reference uses slightly different Magnus constants from those in the next test,
            // hence the wide tolerance.
            ASSERT_NEAR(values.DPC, magnus, 0.15) << t << " °C, " << rh << " %";
        }
    }
}

TEST_F(PressuresAndAir, TheDewPointWaitsForHumidityAndItsTooltipsTellTheVapour) {
    SetITVZnach(station, 0, 20, true);
    EXPECT_EQ(panel.L_ITV[itv::Temperature].caption(), "20.0");
    EXPECT_EQ(values.DPC, NoData);
    EXPECT_EQ(panel.L_TROSY.toolTip(), "");

    SetITVZnach(station, 1, 50, false);
    EXPECT_EQ(panel.L_ITV[itv::Humidity].caption(), "") << "the instrument's value waits for the display";
    // l = ln 0.5 / 17.5043 + 20 / 261.2 = 0.036971; 0.036971 × 241.2 / 0.963029 = 9.2598
    const double dewPoint = 9.2598;
    EXPECT_NEAR(values.DPC, dewPoint, 0.001);
    EXPECT_EQ(panel.L_TROSY.caption(), "9.3");
    // Vapour pressure over water at the dew point, and the water in a cubic metre from the gas law.
    const double e = 6.1121 * std::exp(17.5043 * dewPoint / (dewPoint + 241.2));
    // The factor 100 turns hPa into Pa and 1000 turns kilograms into grams; here e is about 11.67
    // hPa and a about 8.97 g.
    const double a = e * 100 / (461.5 * (dewPoint + 272.881)) * 1000;
    EXPECT_EQ(panel.L_TROSY.toolTip(),
              "E=" + QString::number(e, 'f', 2) + "  A=" + QString::number(a, 'f', 2) + " ПР.Е=нет");
    EXPECT_EQ(panel.LabZ_20.toolTip(), panel.L_TROSY.toolTip());
}

TEST_F(PressuresAndAir, RainAddsUpAndKeepsNothingFresh) {
    SetITVZnach(station, 2, 0.2F, false);
    SetITVZnach(station, 2, 0.2F, false);
    SetITVZnach(station, 2, -99999, false);
    EXPECT_NEAR(station.processing.OsadkiHour, 0.4 - 99999, 1e-2);
    // Neither timer starts for rain, while the typed humidity below sets timer 4 to 30.
    EXPECT_EQ(station.freshness.RedLabelTimer[4], 0);
    EXPECT_EQ(station.freshness.RedLabelTimer[3], 0);

    // Painted red first, so the cyan expected below can only come from the typed value.
    panel.L_ITV[itv::Humidity].setBackColor(color::Red);
    SetITVZnach(station, 1, 70, true);
    EXPECT_EQ(station.freshness.RedLabelTimer[4], 30);
    EXPECT_TRUE(station.freshness.enteredByHand[4]);
    EXPECT_EQ(panel.L_ITV[itv::Humidity].backColor(), QColor(0, 255, 255));
    EXPECT_EQ(panel.L_ITV[itv::Humidity].caption(), "70");
}

} // namespace
} // namespace nuvra::observer
