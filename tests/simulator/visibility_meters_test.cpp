#include "simulator/world/instrument_bus.h"
#include "simulator/world/visibility_meters.h"
#include "tests/simulator/simulator_rig.h"

#include <cmath>

namespace nuvra::simulator {
namespace {

using namespace std::chrono_literals;

Story storyOf(const QString& text) {
    auto story = Story::parse(text);
    EXPECT_TRUE(std::holds_alternative<Story>(story)) << std::get<QString>(story).toStdString();
    return std::holds_alternative<Story>(story) ? std::get<Story>(std::move(story)) : Story{};
}

/// Instruments on COM20, measuring 1000 m at place 0, 2000 m at place 1 and 4000 m at place 2, each wandering by a
/// few per cent.
struct VisibilityRig : BusRig {
    explicit VisibilityRig(const QString& more = {})
        : BusRig{storyOf(
                     "wind 0 1 0 0 0\nwind 0 2 0 0 0\nvisibility 0 0 1000\nvisibility 0 1 2000\nvisibility 0 2 4000\n" +
                     more),
                 20, 9600} {}
};

/// The visibility that the observer works out from a transparency on a path of `base` metres.
double visibilityOf(double transparency, double base) {
    return -599.1464547 / std::log(transparency) * base / FI1Unit::LongBase;
}

TEST(FI1Unit, AnswersEachPlacesTransparencyAndBaseOnThePathThatItsMaskChose) {
    VisibilityRig rig;
    FI1Unit& unit = rig.add<FI1Unit>("FI1UNIT");
    const QByteArray first = rig.ask("T1\r");
    ASSERT_TRUE(first.startsWith('T') && first.endsWith('\r'));
    EXPECT_NEAR(visibilityOf(first.mid(1).toDouble(), 200), 2000, 130);
    EXPECT_EQ(rig.ask("B1\r"), "B2\r");

    EXPECT_EQ(rig.ask("S1\r"), "#1\r");
    EXPECT_EQ(rig.ask("R0\rS2\r"), "#0\r#2\r");
    EXPECT_EQ(unit.mask(), 6);
    EXPECT_EQ(rig.ask("B1\r"), "B4\r");
    // On the short path the transparency is higher, and the observer divides by five.
    EXPECT_NEAR(visibilityOf(rig.ask("T2\r").mid(1).toDouble(), 40), 4000, 260);
    EXPECT_EQ(rig.ask("R1\r"), "#1\r");
    EXPECT_EQ(unit.mask(), 4);
    EXPECT_EQ(rig.ask("T3\rX1\rT\r"), "") << "no such place or command";
}

TEST(VV1Meter, AnswersItsAddressWithALineWhoseSumHolds) {
    VisibilityRig rig;
    rig.add<VV1Meter>("VIS0M", 0, 1);
    rig.add<VV1Meter>("VIS2M", 2, 2);
    // "001000" "01500" "01400" "01600": the digits' codes sum to 21·48 + 19 = 1027, whose low byte is 0x03.
    EXPECT_EQ(VV1Meter::line(1, 1500, 1400, 1600), "*001000015000140001600"
                                                   "03&");
    const QByteArray answer = rig.ask("?002\r");
    ASSERT_EQ(answer.size(), 25);
    EXPECT_NEAR(answer.mid(7, 5).toInt(), 4000, 400);
    EXPECT_EQ(rig.ask("?003\r"), "");
}

TEST(PelengMeter, SendsUnaskedOnItsChannelAtItsPeriodAndNothingWhileSilenced) {
    VisibilityRig rig{"silence VIS1M 1 2\n"};
    rig.add<PelengMeter>("VIS0R", 0, 1, true, true);
    rig.add<PelengMeter>("VIS1M", 1, 2, false, false);
    // " 000" "12345" "02500": the digits sum to 13·48 + 22 = 646, folded 134 + 2 = 136, "HH".
    EXPECT_EQ(PelengMeter::packet(2, 0, 12345, 2500), " 0001234502500HH\r2");
    rig.clock.advance(15500ms);
    const QByteArray heard = rig.program.received.all();
    EXPECT_EQ(heard.count("\r2"), 3) << "every 5 s";
    EXPECT_EQ(heard.count("\r1"), 1) << "every 15 s";
    const qsizetype far = heard.indexOf(" 003");
    ASSERT_GE(far, 0);
    EXPECT_NEAR(heard.mid(far + 4, 5).toInt(), 1000, 70);

    rig.program.received.pieces.clear();
    rig.clock.advance(60s);
    EXPECT_EQ(rig.program.received.all().count("\r2"), 8) << "at 20 to 55 s; silent from minute 1";
}

} // namespace
} // namespace nuvra::simulator
