/*
 * Puts four simulated cloud meters on one bus and checks their answers both as bytes of a fixed
 * layout and through the observer's parsers. The expected height comes from the same weather and
 * clock that the meters use, so it is taken next to the request it belongs to. Heights at the edge
 * of a meter's reach are checked on the static functions that build the frames, without a bus.
 */
#include "observer/acquisition/dvo.h"
#include "observer/acquisition/lvvh.h"
#include "observer/acquisition/promin.h"
#include "simulator/world/cloud_meters.h"
#include "simulator/world/instrument_bus.h"
#include "tests/simulator/simulator_rig.h"

#include <cmath>

namespace nuvra::simulator {
namespace {

using namespace std::chrono_literals;

/// Two ДВО, a ЛВВХ and a ПРОМИНЬ on one line at 9600 baud, over places with cloud at 450 m, 800 m and 1800 m.
struct CloudRig : BusRig {
    explicit CloudRig(const QString& more = {})
        : BusRig{storyOf("wind 0 1 270 3 0\nwind 0 2 270 3 0\ncloud 0 0 450\ncloud 0 1 800\ncloud 0 2 1800\n" + more),
                 10, 9600} {
        // The last two numbers are the place and the address. Address 1 serves three meters
        // without a clash because their requests differ: "$1", "CL1" and "PR1".
        bus.add(std::make_unique<DvoMeter>(clock, weather, "NGO1M", 0, 1));
        bus.add(std::make_unique<DvoMeter>(clock, weather, "NGO1R", 2, 2));
        bus.add(std::make_unique<LvvhMeter>(clock, weather, "NGO0M", 1, 1));
        bus.add(std::make_unique<ProminMeter>(clock, weather, "NGO0R", 2, 1));
    }

    // The story's height at this moment in whole metres. It depends on the uptime, so a value kept
    // from before the clock moved may no longer match.
    int told(int place) const { return static_cast<int>(std::lround(weather.cloudBase(place, clock.uptime()))); }
};

TEST(CloudMeters, EachAnswersItsOwnAddressWithTheStorysHeightInItsLayout) {
    CloudRig rig;
    EXPECT_EQ(rig.ask("$10\r"), "$1\r");
    EXPECT_EQ(rig.ask("$23\r"), "$+0.012\r") << "1800 m is beyond a ДВО's reach";
    EXPECT_EQ(rig.ask("$13\r"), "$-0.512\r");
    const int at0 = rig.told(0);
    const QByteArray height = rig.ask("$14\r");
    // A ДВО tells kilometres with three decimals: 450 m is "$0.450".
    EXPECT_EQ(height, "$" + QByteArray::number(at0 / 1000.0, 'f', 3) + "\r");
    EXPECT_EQ(rig.ask("$15\r$3\r$31\r"), "") << "frames and addresses that no meter has";

    const int at1 = rig.told(1);
    const QByteArray line = rig.ask("CL1\r");
    ASSERT_EQ(line.size(), 33);
    const auto lvvh = observer::ReadKadrLVVH(line, "ЛВВХ");
    EXPECT_EQ(lvvh.height, static_cast<float>(at1));
    // From character 9 come a 1 for cloud and five digits of height, so 800 m is "100800".
    EXPECT_EQ(line.mid(9, 6), "1" + QByteArray::number(at1).rightJustified(5, '0'));

    const int at2 = rig.told(2);
    const QByteArray frame = rig.ask("PR1\r");
    const auto promin = observer::ReadKadrPromin(frame, "ПРОМИНЬ");
    EXPECT_EQ(promin.height, static_cast<float>(at2));
    EXPECT_EQ(promin.heater, 3);

    // The parser fetches the height through a function; this one hands it the answer received
    // above instead of asking the line again.
    const auto dvo = observer::ReadKadrDVO("$-0.512", [&height] { return height; }, {0, 1000, 0});
    EXPECT_EQ(dvo.height, static_cast<float>(at0));
}

TEST(CloudMeters, ASkyWithoutCloudOrBeyondReachIsNoCloudInEachLayout) {
    // A height of 0 stands for a sky without cloud.
    EXPECT_EQ(DvoMeter::reading(3, 1, 0), "$+0.012\r");
    EXPECT_EQ(DvoMeter::reading(3, 1, 1001), "$+0.012\r");
    EXPECT_EQ(LvvhMeter::line(1, 0).mid(9, 6), "000000");
    EXPECT_EQ(LvvhMeter::line(1, 7600).mid(9, 6), "000000");
    EXPECT_EQ(LvvhMeter::line(1, 7500).mid(9, 6), "107500");
    // Beyond reach, this parser gives −1002 and not 0.
    EXPECT_EQ(observer::ReadKadrPromin(ProminMeter::frame(1, 5, 2001), "x").height, -1002.0F);
    // "<PRM01 000000000005" and "0_1_87_3": the sum of the 26 characters before the separator.
    const QByteArray frame = ProminMeter::frame(1, 5, 1);
    EXPECT_EQ(frame.left(27), "<PRM01 0000000000050_1_87_3");
    // The sum leaves out the "<" and keeps its low eight bits: here 1493 is 0x5D5, so the frame
    // ends in "_D5>".
    unsigned sum = 0;
    for (const char c : frame.mid(1, 26))
        sum += quint8(c);
    EXPECT_EQ(frame.mid(27), "_" + QByteArray::number(sum & 0xFF, 16).toUpper().rightJustified(2, '0') + ">");
}

TEST(CloudMeters, AreSilentAndGarbledWhenTheStorySaysSo) {
    CloudRig rig{"silence NGO0M 0 1\ngarble NGO0R 0 60\n"};
    EXPECT_EQ(rig.ask("CL1\r"), "");
    int refused = 0;
    for (int n = 0; n < 20; ++n)
        refused += observer::ReadKadrPromin(rig.ask("PR1\r"), "x").height ? 0 : 1;
    // Garbling need not spoil every frame, so half of the 20 is enough.
    EXPECT_GE(refused, 10);
    rig.clock.advance(60s);
    EXPECT_EQ(rig.ask("CL1\r").size(), 33);
}

} // namespace
} // namespace nuvra::simulator
