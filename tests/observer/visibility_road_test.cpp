/*
 * Runs a whole observer on simulated time and compares what goes in at the instruments with what
 * comes out on the panel, in the poll round's faces, in the journal and in the database. Two tests
 * let the simulator answer from a story that is set before start(); the third takes one device out
 * of the simulator and answers for it on the wire. Time moves only through runUntil or the clock,
 * so each check holds for the moment last run to.
 */
#include "common/leading_number.h"
#include "tests/support/observer_rig.h"

// The whole road of a visibility: the sample's ВВ-1, ПЕЛЕНГ and ФИ-1 instruments in the simulated world, their
// lines, the decoders and the ПЕЛЕНГ driver, processing, the main window and the day's database.
namespace nuvra::observer {
namespace {

// Names the day's journal and database, so it has to agree with the date in the runUntil calls,
// 2031-03-14.
const QString Today = "2031_03/14_03";
// The three visibilities lie far enough apart that values swapped between places fail: with 10 %
// allowed, the bands are 2700 to 3300, 1800 to 2200 and 1350 to 1650 m. The closing line break
// lets a test append further lines.
constexpr auto Story = "seed 1\nwind 0 1 250 4.0 0.4\nwind 0 2 250 4.0 0.4\n"
                       "visibility 0 0 3000\nvisibility 0 1 2000\nvisibility 0 2 1500\n";

TEST(VisibilityRoad, EachPlacesInstrumentsVisibilityReachesTheWindowAndTheDatabase) {
    ObserverRig rig;
    rig.setStory(Story);
    ASSERT_TRUE(rig.start());
    rig.runUntil("2031-03-14 10:17:30");

    const std::pair<Place, double> expected[] = {
        {Place::Middle, 3000}, {Place::FirstEnd, 2000}, {Place::SecondEnd, 1500}};
    for (const auto& [place, metres] : expected) {
        SCOPED_TRACE(numberOf(place));
        EXPECT_NEAR(leadingNumber(rig.panel().L_MDV[place].caption()), metres, metres * 0.1);
        const QStringList rows = rig.rows(Today, QString{"SELECT MDV FROM NGO_MDV_RVR WHERE Kurs = %1 AND MainRes = 1 "
                                                         "ORDER BY Vremya DESC LIMIT 1"}
                                                     .arg(numberOf(place)));
        // An empty result has to stop the test here, before rows[0] is read.
        ASSERT_EQ(rows.size(), 1);
        EXPECT_NEAR(rows[0].toDouble(), metres, metres * 0.1);
    }
    const auto& kits = rig.station().sensors.DatchikMDV;
    EXPECT_EQ(std::tuple(kits[Place::Middle][Kit::Main].Tip, kits[Place::Middle][Kit::Reserve].Tip,
                         kits[Place::FirstEnd][Kit::Main].Tip, kits[Place::FirstEnd][Kit::Reserve].Tip,
                         kits[Place::SecondEnd][Kit::Main].Tip, kits[Place::SecondEnd][Kit::Reserve].Tip),
              std::tuple(IzmTip::VV1, IzmTip::Peleng, IzmTip::Peleng, IzmTip::FI1, IzmTip::FI1, IzmTip::FI1));
    PollRound& round = rig.program->cycle().poll();
    // The reserve transmissometer of the first end works on the path that the start's switch chose.
    EXPECT_EQ(round.visibilityFace(Place::FirstEnd, Kit::Reserve).base, "ОБ");
    EXPECT_EQ(round.visibilityFace(Place::SecondEnd, Kit::Main).base, "ОД");
    EXPECT_NEAR(leadingNumber(round.visibilityFace(Place::FirstEnd, Kit::Reserve).visibility), 2000, 200);
    EXPECT_NEAR(leadingNumber(round.visibilityFace(Place::Middle, Kit::Reserve).farBase), 3000, 300);
    EXPECT_THAT(rig.journal(Today), testing::Not(testing::Contains(Holds("связь с измерителем"))));
}

TEST(VisibilityRoad, ASilentMeterIsLostAndComesBackAndGarbledLinesPassHarmlessly) {
    ObserverRig rig;
    // The silence covers 10:17:00 and is over by 10:19:00, the two moments checked below. The
    // garbled devices must not disturb the final values of their places.
    rig.setStory(QString{Story} + "silence VIS1M 0.5 3\ngarble VIS0M 0 2\ngarble FI1UNIT 0 2\ngarble VIS0R 0 2\n");
    ASSERT_TRUE(rig.start());
    rig.runUntil("2031-03-14 10:17:00");
    EXPECT_FALSE(rig.station().sensors.DatchikMDV[Place::FirstEnd][Kit::Main].Svyaz);
    // A lost meter leaves an empty caption, not its last figure.
    EXPECT_EQ(rig.panel().L_MDV[Place::FirstEnd].caption(), "");

    rig.runUntil("2031-03-14 10:19:00");
    EXPECT_TRUE(rig.station().sensors.DatchikMDV[Place::FirstEnd][Kit::Main].Svyaz);
    EXPECT_NEAR(leadingNumber(rig.panel().L_MDV[Place::FirstEnd].caption()), 2000, 200);
    EXPECT_NEAR(leadingNumber(rig.panel().L_MDV[Place::Middle].caption()), 3000, 300);
    EXPECT_NEAR(leadingNumber(rig.panel().L_MDV[Place::SecondEnd].caption()), 1500, 150);
    const QStringList journal = rig.journal(Today);
    EXPECT_THAT(journal, testing::Contains(Holds(" Нарушение связи с измерителем: МДВ начало Основной.")));
    EXPECT_THAT(journal, testing::Contains(Holds(" Восстановлена связь с измерителем: МДВ начало Основной.")));
}

/// Stands for the ФИ-1 unit on the test's wire: answers every command that has come whole, and keeps the switch's.
struct UnitOnWire {
    // Advances the clock in steps of 10 ms, 200 of them for 2 s, and empties the wire after each,
    // so the program gets its answers while its time goes on. A command without its closing '\r'
    // stays in the wire for a later step.
    void serve(ObserverRig& rig, Duration span) {
        MemoryPorts::Wire& wire = rig.ports.wires[15];
        for (Duration passed{}; passed < span; passed += 10ms) {
            rig.clock.advance(10ms);
            for (qsizetype end; (end = wire.sent.indexOf('\r')) >= 0;) {
                const QByteArray command = wire.sent.left(end);
                wire.sent.remove(0, end + 1);
                if (command.startsWith('S') || command.startsWith('R')) {
                    switches += QString::fromLatin1(command);
                    // A switch command is echoed with '#' in place of its letter, so "S1" is
                    // answered "#1".
                    wire.answer('#' + command.mid(1) + '\r');
                } else {
                    wire.answer(command.startsWith('T') ? "T0.5\r" : "B2\r");
                }
            }
        }
    }
    QStringList switches;
};

TEST(VisibilityRoad, TheUnitHearsAtStartWhichPlacesWorkOnTheirReserveTransmissometerAndAtExitThatNoneDoes) {
    ObserverRig rig;
    rig.setStory(Story);
    QByteArray lines = rig.files.read("simulator/simulator.ini");
    // Without this check a changed ini file would make the replacement below do nothing, and the
    // simulator would answer beside the test's unit.
    ASSERT_TRUE(lines.contains("Devices=FI1UNIT\n"));
    rig.files.write("simulator/simulator.ini", lines.replace("Devices=FI1UNIT\n", ""));
    rig.ports.wires[15] = {};
    ASSERT_TRUE(rig.start());

    UnitOnWire unit;
    unit.serve(rig, 2s);
    // Only the first end's reserve kit is a ФИ-1 whose main kit is not: mask 2.
    EXPECT_EQ(unit.switches, (QStringList{"R0", "S1", "R2"}));

    // Forgets the commands of the start, so that those of the exit are compared alone: the first
    // end now gets R1 where it had S1.
    unit.switches.clear();
    rig.person->saysYes = true;
    rig.panel().CommandExit.click();
    unit.serve(rig, 3s);
    EXPECT_EQ(unit.switches, (QStringList{"R0", "R1", "R2"}));
    EXPECT_EQ(rig.ending, Observer::Ending::InOrder);
}

} // namespace
} // namespace nuvra::observer
