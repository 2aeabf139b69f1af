/*
 * Tests how cloud-base readings are corrected and stored, reduced to a two-minute value, and used
 * to raise a fault message or an alarm. Readings enter through ObrNGO, which fills the lists, and
 * a periodic pass then works out the two-minute value and its consequences. Both depend on a clock
 * the tests move by hand, so the order of advancing time, adding a reading and running a pass
 * decides each result. The time at which the kit was chosen and the time of the observer's last
 * answer hold back the fault message and the alarm.
 */
#include "common/scrambled_journal.h"
#include "observer/processing/cloud_base.h"
#include "tests/support/test_platform.h"

namespace nuvra::observer {
namespace {

using namespace std::chrono_literals;

/// The first end works; its main kit is in use and asks every 15 seconds.
class CloudBase : public testing::Test {
protected:
    CloudBase() {
        station.settings.MinValNGO = 10;
        // With this offset a height of 347 becomes 357 and is stored as 350; later tests therefore
        // expect values 10 m above their readings.
        station.settings.DH_IVO[Place::FirstEnd] = 10;
        for (const Place place : Places) {
            station.sensors.ActiveNGO[place] = Kit::Main;
            for (const Kit kit : Kits) {
                station.sensors.DatchikNGO[place][kit].Period_Oprosa = 15;
                station.sensors.DatchikNGO[place][kit].NameIzm = "ДВО-2";
            }
        }
        // The kit's time to fill its lists counts from here. A fault message is due only once that
        // time has passed.
        station.processing.VremyaVyboraNGO = station.now();
    }

    /// Readings of the first end's main kit, one each `period`.
    void readings(std::initializer_list<float> heights, Duration period = 15s) {
        for (const float height : heights) {
            // Time moves before the reading is given, so each one gets its own moment and the last
            // is as old as the clock when the helper returns.
            outside.clock.advance(period);
            ObrNGO(station, Place::FirstEnd, Kit::Main, height);
        }
    }
    void everyFifteenSeconds() {
        // The current time must be taken before the pass; the fault message on the panel carries
        // it.
        station.TekVremya = station.now();
        NGO2MinMain(station);
    }
    int twoMinutes(End end = End::First, Kit kit = Kit::Main) { return station.TekZnach.NGOMin2m[end][kit]; }

    TestPlatform outside;
    Workstation station{outside.platform()};
};

TEST_F(CloudBase, AReadingIsBroughtToTheThresholdAndRoundedDownToTens) {
    struct Case {
        int offset;
        float height;
        int expected;
    };
    // The offset is added first, then the sum is rounded down to tens and compared with the
    // minimum of 10. So 39 - 20 = 19 gives 10, and 0 + 5 goes down to 0, which is below the
    // minimum. Exactly 10 is kept.
    for (const auto& [offset, height, expected] : {
             Case{10, 347, 350},
             Case{0, 5, NGOBelowMin},
             Case{0, 10, 10},
             Case{-20, 15, NGOBelowMin}, // -5 goes down to -10
             Case{-20, 39, 10},
             Case{10, NGOAbove2000, NGOAbove2000}, // codes take no offset
             Case{10, NGOAbove1000, NGOAbove1000},
             Case{10, NGOAbove7500, NGOAbove7500},
             Case{10, NGOBelowMin, NGOBelowMin},
             Case{10, NoData, NoData},
         }) {
        SCOPED_TRACE(testing::Message() << offset << " + " << height);
        station.settings.DH_IVO[Place::FirstEnd] = offset;
        ObrNGO(station, Place::FirstEnd, Kit::Main, height);
        EXPECT_EQ(station.TekZnach.NGOZnach[Place::FirstEnd][Kit::Main], expected);
    }
}

TEST_F(CloudBase, OnlyTheSelectedKitFeedsTheChartAndTheWorkingEnd) {
    // The reserve kit is not the selected one: its reading goes into its own two-minute list but
    // not into the ten-minute list.
    ObrNGO(station, Place::FirstEnd, Kit::Reserve, 500);
    ObrNGO(station, Place::FirstEnd, Kit::Main, NoData);
    ObrNGO(station, Place::Middle, Kit::Main, 700);
    ObrNGO(station, Place::SecondEnd, Kit::Main, 800);
    EXPECT_EQ(station.processing.NGOTekKurs, NoData) << "the second end does not work";
    EXPECT_TRUE(station.processing.NGOList10Min[Place::FirstEnd].Values.isEmpty());
    EXPECT_EQ(station.processing.NGOList10Min[Place::Middle].Values, QList<qint32>{700});
    EXPECT_EQ(station.processing.NGOList2Min[End::First][Kit::Reserve].Values, QList<qint32>{510}); // 10 m offset
    // A missing reading is kept in the two-minute list, where it takes a place among the readings,
    // but it is left out of the ten-minute list.
    EXPECT_EQ(station.processing.NGOList2Min[End::First][Kit::Main].Values, QList<qint32>{NoData});

    ObrNGO(station, Place::FirstEnd, Kit::Main, 347);
    EXPECT_EQ(station.processing.NGOTekKurs, 350);
    EXPECT_EQ(station.processing.NGOList10Min[Place::FirstEnd].Values, QList<qint32>{350});
}

TEST_F(CloudBase, TheTwoMinuteCloudBaseIsTheSecondLowestReading) {
    constexpr int M = NoData, B = NGOBelowMin, A1 = NGOAbove1000, A2 = NGOAbove2000, A7 = NGOAbove7500;
    struct Case {
        std::vector<float> window;
        int expected;
    };
    // Fifteen seconds between readings: six are needed.
    for (const auto& [window, expected] : {
             Case{{400, 380, 380, 500, 600, 700}, 380},
             Case{{400, 380, 420, 500, 600, 700}, 400},
             Case{{400, 380, 420, 500, 600}, NoData},
             Case{{M, 400, 380, 420, 500, 600}, 380},
             Case{{B, 400, 380, 420, 500, 600}, 380},
             Case{{B, B, 400, 380, 420, 500}, NGOBelowMin},
             Case{{M, M, B, 400, 420, 500}, NoData},
             Case{{A1, A1, A1, A1, A1, A1}, NGOAbove1000},
             Case{{A7, A2, A1, A7, A2, A7}, NGOAbove2000},
             Case{{A1, 900, A7, A2, A7, A7}, NGOAbove1000},
         }) {
        station.processing.NGOList2Min[End::First][Kit::Main] = {};
        // No offset, so the table's heights reach the list unchanged.
        station.settings.DH_IVO[Place::FirstEnd] = 0;
        for (const float height : window) {
            outside.clock.advance(15s);
            ObrNGO(station, Place::FirstEnd, Kit::Main, height);
        }
        CalcNGO2Min(station, End::First, Kit::Main);
        EXPECT_EQ(twoMinutes(), expected) << testing::PrintToString(window);
    }
}

TEST_F(CloudBase, TheReadingsNeededFollowTheKitsPeriod) {
    // Seven tenths of two minutes' readings, halves to even, and at least two.
    for (const auto& [period, needed] : {std::pair{10, 8}, {15, 6}, {20, 4}, {24, 4}, {30, 3}, {34, 2}, {60, 2}}) {
        station.sensors.DatchikNGO[Place::SecondEnd][Kit::Reserve].Period_Oprosa = period;
        StatList& list = station.processing.NGOList2Min[End::Second][Kit::Reserve];
        // One reading short must give no value, and exactly enough must give the second lowest,
        // 610. These readings are added straight to the list, so no offset applies.
        for (const int held : {needed - 1, needed}) {
            list = {};
            for (int i = 0; i < held; ++i)
                AddNGO2Min(station, End::Second, Kit::Reserve, 600 + i * 10);
            CalcNGO2Min(station, End::Second, Kit::Reserve);
            EXPECT_EQ(twoMinutes(End::Second, Kit::Reserve), held < needed ? NoData : 610)
                << "period " << period << ", " << held << " readings";
        }
    }
}

TEST_F(CloudBase, ASilentKitLosesItsCloudBase) {
    EXPECT_EQ(twoMinutes(), NoData) << "at start";
    readings({500, 510, 520, 530, 540, 550});
    everyFifteenSeconds();
    EXPECT_EQ(twoMinutes(), 520); // 10 m above 510

    // The six readings are now 110 to 185 s old. At most two are still within the limit, fewer
    // than the six needed.
    outside.clock.advance(110s); // the oldest readings are more than 125 s old now
    everyFifteenSeconds();
    EXPECT_EQ(twoMinutes(), NoData);
}

TEST_F(CloudBase, TooLittleDataIsToldOnlyAfterTheKitHadTimeToFill) {
    station.journal.SetGurnalPath(outside.files.folder(), station.now().date());
    readings({500, 510});
    everyFifteenSeconds();
    EXPECT_EQ(station.panel.LabelMSG.caption(), "") << "30 s after the choice of the kit";

    // Together with the 30 s of the two readings this makes 125 s since the kit was chosen, the
    // point at which the message appears.
    outside.clock.advance(95s);
    everyFifteenSeconds();
    EXPECT_EQ(station.panel.LabelMSG.caption(),
              station.TekVremya.toString("hh:mm:ss") +
                  " ДВО-2 Измеритель не исправен. Недостаточно данных для определения ВНГО");
    EXPECT_EQ(station.panel.LabelMSG.backColor(), QColor(0, 255, 0));
    const QString told = "10:17:05 Измеритель ДВО-2 не исправен. Недостаточно данных для определения ВНГО.=";
    EXPECT_EQ(readScrambledJournal(outside.files.path("2031_03/14_03/GUR14_03.GUR")), told);

    outside.clock.advance(15s);
    everyFifteenSeconds();
    EXPECT_EQ(readScrambledJournal(outside.files.path("2031_03/14_03/GUR14_03.GUR")),
              told + "10:17:20 Измеритель ДВО-2 не исправен. Недостаточно данных для определения ВНГО.=")
        << "at every pass while it lasts";
}

TEST_F(CloudBase, AMovedClockGivesTheKitTimeToFillItsListsAgain) {
    station.journal.SetGurnalPath(outside.files.folder(), station.now().date());
    const QString journal = outside.files.path("2031_03/14_03/GUR14_03.GUR");
    readings({500, 510, 520, 530, 540, 550});
    everyFifteenSeconds();
    ASSERT_EQ(twoMinutes(), 520);

    // Forwards by hours, then back by hours: the readings held are either too old or ahead of the clock.
    for (const Duration move : {Duration{12h}, Duration{-12h}}) {
        SCOPED_TRACE(move.count());
        // The clock jumps without any readings in between. The first pass below runs before the
        // first new reading and so meets just the old ones.
        outside.clock.setNow(station.now() + move);
        for (int pass = 0; pass < 8; ++pass) { // two minutes of passes while the kit goes on giving readings
            everyFifteenSeconds();
            readings({600});
        }
        // The journal may not exist if nothing was written, so a missing file counts as empty.
        EXPECT_EQ(readScrambledJournal(journal).value_or(""), "") << "the kit was never faulty";
        everyFifteenSeconds();
        EXPECT_EQ(twoMinutes(), 610); // 10 m above the sensor
    }

    // A kit that really stays silent is told once its time to fill has passed.
    outside.clock.setNow(station.now() + 1h);
    // This pass finds the clock moved and starts the time to fill again; the nine silent passes
    // after it exceed 125 s.
    everyFifteenSeconds();
    for (int pass = 0; pass < 9; ++pass) { // 135 s
        outside.clock.advance(15s);
        everyFifteenSeconds();
    }
    EXPECT_THAT(readScrambledJournal(journal).value_or(""), Holds("Недостаточно данных для определения ВНГО"));
}

TEST_F(CloudBase, ACloudBaseUnderAClearSkyRaisesTheAlarmAgainOnlyAfter125Seconds) {
    const auto pass = [this] {
        readings({300});
        everyFifteenSeconds();
    };
    // Six readings at 15 s are the fewest that give a two-minute value, so the alarm can first be
    // raised on the sixth pass.
    for (int i = 0; i < 6; ++i)
        pass();
    Label& layer1 = station.panel.L_HNDL[by_hand::Layer1];
    EXPECT_EQ(layer1.backColor(), QColor(255, 0, 0));
    EXPECT_TRUE(station.manual.FlagTrevogaNGO);

    // The observer confirms a clear sky again, 10 s after this pass.
    station.manual.FlagTrevogaNGO = false;
    // Nine passes take 135 s, which is 125 s after this answer and still holds the alarm back. One
    // more second is enough to raise it.
    station.manual.VremyaTrevogaNGO = station.now() + 10s;
    layer1.setBackColor(color::LightCyan);
    for (int i = 0; i < 9; ++i)
        pass();
    EXPECT_FALSE(station.manual.FlagTrevogaNGO) << "125 s after the answer";
    outside.clock.advance(1s);
    everyFifteenSeconds();
    EXPECT_TRUE(station.manual.FlagTrevogaNGO);
    EXPECT_EQ(layer1.backColor(), QColor(255, 0, 0));

    station.manual.FlagTrevogaNGO = false;
    station.manual.FlagSKC = false;
    layer1.setBackColor(color::LightCyan);
    // The low cloud base is still there and the waiting time has run out, so the cleared FlagSKC
    // is what keeps the alarm away.
    pass();
    EXPECT_FALSE(station.manual.FlagTrevogaNGO) << "clouds were entered";
    EXPECT_EQ(layer1.backColor(), QColor(0, 255, 255));
}

TEST_F(CloudBase, AnAnswerToTheAlarmHoldsItBackOnlyFor125SecondsAfterTheClockIsSetBack) {
    const auto pass = [this] {
        readings({300});
        everyFifteenSeconds();
    };
    for (int i = 0; i < 6; ++i)
        pass();
    station.manual.FlagTrevogaNGO = false;
    station.manual.VremyaTrevogaNGO = station.now();
    // The answer now lies an hour ahead of the clock. Unless the pass that notices the move
    // restarts the wait, the alarm would be held back for that hour as well.
    outside.clock.setNow(station.now() - 1h);
    for (int i = 0; i < 9; ++i) // the first finds the clock moved; the last is 120 s after it
        pass();
    EXPECT_FALSE(station.manual.FlagTrevogaNGO);
    pass();
    EXPECT_TRUE(station.manual.FlagTrevogaNGO) << "135 s after the move was found, not an hour";
}

TEST_F(CloudBase, OnlyARealReadingKeepsTheCloudBaseFresh) {
    // Red stands for a label that has gone stale. Missing data must leave it red with its timer at
    // 0, while a real height sets the timer to 30 and restores the green.
    station.panel.L_NGO[Place::Middle].setBackColor(color::Red);
    ObrNGO(station, Place::Middle, Kit::Main, NoData);
    EXPECT_EQ(station.freshness.RedLabelTimer[2], 0);
    EXPECT_EQ(station.panel.L_NGO[Place::Middle].backColor(), QColor(255, 0, 0));
    ObrNGO(station, Place::Middle, Kit::Main, 600);
    EXPECT_EQ(station.freshness.RedLabelTimer[2], 30);
    EXPECT_EQ(station.panel.L_NGO[Place::Middle].backColor(), color::DarkGreen);
}

} // namespace
} // namespace nuvra::observer
