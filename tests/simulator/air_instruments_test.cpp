/*
 * Lets simulated barometers and ИТВ channels answer on one bus and reads the answers with the
 * observer's own parsers, so a frame counts as right when the reading side gets the story's value
 * out of it. A story sets the weather and the faults, the rig's clock decides which part of it
 * holds, and a request picks the instrument by its address. Tests about time therefore move the
 * clock first and ask afterwards. The checks of number formats call the static functions of Itv
 * directly, without the bus.
 */
#include "observer/acquisition/air_answers.h"
#include "simulator/world/air_instruments.h"
#include "simulator/world/instrument_bus.h"
#include "tests/simulator/simulator_rig.h"

namespace nuvra::simulator {
namespace {

using namespace std::chrono_literals;
using observer::AirKit;
using observer::ItvLine;
using observer::PrecipitationCounter;

/// The barometers and the ИТВ's channels of both protocols, each answering on one shared line.
struct AirRig : BusRig {
    // `more` goes after the fixed lines, the last of which ends with a newline, so a test can add
    // its faults to the same story.
    explicit AirRig(const QString& more = {})
        : BusRig{storyOf("wind 0 1 270 3 0\nwind 0 2 270 3 0\npressure 0 1003.4\nair 0 -12.5 80\nrain 0 6\n" + more),
                 19, 2400} {
        bus.add(std::make_unique<Bar1>(clock, weather, "BAR_M", 1));
        bus.add(std::make_unique<Bar1>(clock, weather, "BAR_R", 2));
        // After quantity, protocol and address comes the resistance at 0 °C. With 100 this channel
        // answers in ohms; TEMP_R below, with 0, answers in degrees.
        bus.add(std::make_unique<Itv>(clock, weather, "TEMP_M",
                                      Itv::Setup{Itv::Quantity::Temperature, Itv::Protocol::New, 1, 100}));
        bus.add(std::make_unique<Itv>(clock, weather, "TEMP_R",
                                      Itv::Setup{Itv::Quantity::Temperature, Itv::Protocol::Old, 11, 0}));
        bus.add(
            std::make_unique<Itv>(clock, weather, "HUM_M", Itv::Setup{Itv::Quantity::Humidity, Itv::Protocol::New, 2}));
        bus.add(std::make_unique<Itv>(clock, weather, "HUM_R",
                                      Itv::Setup{Itv::Quantity::Humidity, Itv::Protocol::Old, 12}));
        // The last number is the rain of one count in millimetres, 0.2 here and 0.5 for RAIN_R.
        bus.add(std::make_unique<Itv>(clock, weather, "RAIN_M",
                                      Itv::Setup{Itv::Quantity::Rain, Itv::Protocol::New, 3, 0, 0.2}));
        bus.add(std::make_unique<Itv>(clock, weather, "RAIN_R",
                                      Itv::Setup{Itv::Quantity::Rain, Itv::Protocol::Old, 13, 0, 0.5}));
    }
};

TEST(AirInstruments, EachAnswersItsOwnAddressInItsProtocolWithTheStorysValue) {
    AirRig rig;
    const observer::BarLine bar = observer::ReadKadrBAR1(rig.ask("P2\r"));
    ASSERT_TRUE(bar.taken);
    EXPECT_NEAR(*bar.pressure, 1003.4, 0.06);
    EXPECT_EQ(rig.ask("P3\r"), "") << "no barometer of address 3";

    PrecipitationCounter counter;
    AirKit platinum;
    // Coefficients of platinum, with which the parser turns ohms back into degrees. At −12.5 °C a
    // sensor of 100 Ω has about 95.1 Ω, hence the bound of 90 for the raw value below.
    platinum.K_T1 = {3.9083e-3f, -5.775e-7f, -4.183e-12f};
    platinum.K_T_R0 = 100;
    const AirKit plain;
    const ItvLine thermometer = observer::ReadKadrITVNew(0, rig.ask("#01M\r"), platinum, counter, {});
    ASSERT_EQ(thermometer.verdict, ItvLine::Verdict::Value);
    EXPECT_NEAR(thermometer.value, -12.5, 0.11);
    EXPECT_GT(*thermometer.raw, 90) << "a resistance, Ω";
    const ItvLine degrees = observer::ReadKadrITV(0, rig.ask("#11M\r"), plain, counter, {});
    ASSERT_EQ(degrees.verdict, ItvLine::Verdict::Value);
    EXPECT_NEAR(degrees.value, -12.5, 0.11);
    for (const QByteArray address : {"02", "12"}) {
        const QByteArray answer = rig.ask("#" + address + "M\r");
        // The new and the old protocol need different parsers, so the address also chooses the
        // reader.
        const ItvLine humidity = address == "02" ? observer::ReadKadrITVNew(1, answer, plain, counter, {})
                                                 : observer::ReadKadrITV(1, answer, plain, counter, {});
        ASSERT_EQ(humidity.verdict, ItvLine::Verdict::Value) << answer.constData();
        EXPECT_NEAR(humidity.value, 80, 0.81);
    }
}

TEST(AirInstruments, TheRainGaugesCountTheStorysRainAtTheirSteps) {
    AirRig rig;
    rig.clock.advanceTo(at("2031-03-14 10:30:00")); // 6 mm an hour: 3 mm
    const auto fine = observer::readRainCount(rig.ask("#03M\r"), observer::ItvProtocol::New);
    ASSERT_TRUE(fine);
    // 3 mm are 15 counts of 0.2 mm, and 6 of 0.5 mm for the coarse gauge. One count either way is
    // allowed.
    EXPECT_NEAR(fine->count, 15, 1);
    EXPECT_EQ(fine->state, 0);
    const auto coarse = observer::readRainCount(rig.ask("#13M\r"), observer::ItvProtocol::Old);
    ASSERT_TRUE(coarse);
    EXPECT_NEAR(coarse->count, 6, 1);
}

TEST(AirInstruments, ValuesOfTheOldFormatAndCountsWrapInSixteenBits) {
    for (const float value : {1.0f, -1.0f, 2.5f, 0.0f, 119.397f, -45.125f, 1e-3f, 65535.0f}) {
        PrecipitationCounter counter;
        const ItvLine line =
            observer::ReadKadrITV(0, Itv::valueAnswer(value, Itv::Protocol::Old), AirKit{}, counter, {});
        ASSERT_TRUE(line.raw) << value;
        // The tolerance is relative, a millionth of the value: about 0.066 for 65535, and none for
        // 0, which has to come back exactly.
        EXPECT_NEAR(*line.raw, value, std::fabs(value) * 1e-6f) << value;
    }
    const auto wrapped =
        observer::readRainCount(Itv::countAnswer(0xFFFF, 0, Itv::Protocol::New), observer::ItvProtocol::New);
    ASSERT_TRUE(wrapped);
    // The sixteen bits are read as a signed number, so 0xFFFF is −1 and not 65535.
    EXPECT_EQ(wrapped->count, -1);
    // Below 0 °C the cubic term counts: without it −50 °C would give 80.3141, outside the
    // tolerance.
    EXPECT_NEAR(Itv::resistance(-50, 100), 80.3063, 1e-4);
    EXPECT_NEAR(Itv::resistance(100, 100), 138.5055, 1e-4);
}

TEST(AirInstruments, SilenceAndGarbleHoldOverTheirSpans) {
    // The numbers are minutes from the start of the story, so both faults hold from 10:01 and are
    // over at 10:02.
    AirRig rig{"silence BAR_M 1 2\ngarble TEMP_M 1 2\n"};
    rig.clock.advanceTo(at("2031-03-14 10:01:00"));
    int spoilt = 0;
    for (int second = 0; second < 30; ++second) {
        EXPECT_EQ(rig.ask("P1\r"), "");
        PrecipitationCounter counter;
        if (observer::ReadKadrITVNew(1, rig.ask("#01M\r"), AirKit{}, counter, {}).verdict != ItvLine::Verdict::Value)
            ++spoilt;
    }
    // Silence must hold for every request, but garbling may let some answers through, so more than
    // half of the 30 is enough.
    EXPECT_GT(spoilt, 15);
    rig.clock.advanceTo(at("2031-03-14 10:02:00"));
    EXPECT_TRUE(observer::ReadKadrBAR1(rig.ask("P1\r")).taken);
}

} // namespace
} // namespace nuvra::simulator
