/*
 * Runs the minute job on wind and visibility rows that the tests store themselves, then checks the
 * ten-minute values, the panel captions and the text files of the day. A test calls setTime()
 * first, because the row helpers count minutes back from TekVremya, then stores rows and calls
 * ObnovlTekLabel() or one of the queries directly. Tests with a list of cases give each case an
 * hour of its own, which keeps the rows of one out of the ten minutes of the next.
 */
#include "common/day_folders.h"
#include "observer/core/minute_job.h"
#include "observer/core/working_end.h"
#include "observer/processing/ten_minute_queries.h"
#include "platform/code_page.h"
#include "tests/support/observer_rig.h"

namespace nuvra::observer {
namespace {

// The folder of 14 March 2031 under BASE, named by year and month, then day and month.
constexpr auto Today = "2031_03/14_03";

/// What the RVR method gives for the lower limit of visibility; the minute job takes nothing else of it.
float limitRvr = 100;
// Ignores both arguments and returns what the test has put in limitRvr. That variable outlives a
// test, so the fixture sets it back to 100.
float byLimit(const Workstation&, float) {
    return limitRvr;
}

/// A started observer whose rows the test writes itself. Both ends have a linked main wind kit; the minute job runs
/// at moments that the test sets.
struct MinuteJobTest : testing::Test {
    MinuteJobTest() {
        // The member initialiser has started the rig by now; from here on the body overrides the
        // station's state after the start.
        EXPECT_TRUE(started);
        for (const End end : Ends) {
            station.sensors.ActiveWIND[end] = Kit::Main;
            station.sensors.DatchikWIND[end][Kit::Main].Svyaz = true;
        }
        station.RabKurs = End::First;
        // Without a deviation the sector ends come out as they were put in; one test sets its own.
        station.settings.M_Deviac = 0;
        station.settings.MaxValMDV = 6000;
        station.settings.MinMDV = 300;
        // With the lights off there is no RVR, so a test that wants one has to choose a stage
        // itself.
        station.lighting.StupenOgni = lights::Off;
        station.manual = {};
        limitRvr = 100;
    }

    void setTime(const QString& time) {
        // The station's time and the rig's clock are moved together, so that both name the same
        // moment.
        station.TekVremya = at(time);
        rig.clock.setNow(at(time));
    }
    void store(const Statement& row) { ASSERT_TRUE(rig.database().ExecSQLText({row})); }
    QString minute(int back, int second = 0) const {
        // Counts from the start of the minute: at 10:30:20, minute(1, 15) is 10:29:15.
        return sqlTime(station.TekVremya.startOf(1min) - back * Duration{1min} + second * Duration{1s});
    }
    /// The selected kit's wind of the minute `back` before TekVremya.
    void wind(int back, End end, float speed, float direction, float gust = 0, Kit kit = Kit::Main,
              bool active = true) {
        // Values go in by position, so their order has to match the table's columns. Speed and
        // direction are stored twice, the second direction without its fraction: 359.8 is followed
        // by 359.
        store(table::VeterZnacheniya.insert({minute(back), numberOf(end), numberOf(kit), speed, direction, speed,
                                             qint64(direction), gust, 0.0, 0.0, 0.0, 0.0, active ? 1 : 0}));
    }
    void visibility(int back, Place place, int mdv, int rvr = NoData, Kit kit = Kit::Main) {
        // Both selection flags are 1 whichever kit is given, so a row for the reserve kit counts
        // as selected. A row that is not selected has to be stored directly.
        store(table::NGO_MDV_RVR.insert({minute(back), numberOf(place), numberOf(kit), NoData, mdv, rvr, 1, 1}));
    }
    /// The same wind in the minutes 0 to 9.
    void steadyWind(End end, float speed, float direction) {
        // Ten rows fill the window completely; the gust is 1 m/s above the mean.
        for (int back = 0; back <= 9; ++back)
            wind(back, end, speed, direction, speed + 1);
    }
    // A file that does not exist reads as an empty text, so a comparison with expected lines fails
    // instead of the read.
    QString day(const QString& name, const QString& folder = Today) const {
        const QString path = "BASE/" + folder + "/" + name;
        return rig.files.has(path) ? decode(rig.files.read(path)) : QString{};
    }

    ObserverRig rig;
    // Has to stand between rig and the members below: this initialiser starts the observer, and
    // the references and the job are taken from it afterwards.
    bool started = rig.start();
    Workstation& station = rig.station();
    Panel& panel = station.panel;
    TenMinuteValues& ten = station.Znach10Min;
    MinuteJob job{station, rig.database(), byLimit};
};

TEST_F(MinuteJobTest, TheWindPeriodEndsBeforeABreakInSpeedOrInTheDirectionOfAStrongWind) {
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> minutes; // speed and direction, from the present minute back
        int period;
    };
    // Five minutes of the newer wind followed by five of the older, which puts the break after
    // minute 4 and makes the period 5.
    const auto halves = [](std::pair<float, float> newer, std::pair<float, float> older) {
        std::vector<std::pair<float, float>> minutes(5, newer);
        minutes.insert(minutes.end(), 5, older);
        return minutes;
    };
    // A direction counts only in a strong wind: a turn of 90° between 4 and 4.9 m/s keeps all ten
    // minutes, one of 40° at 6 m/s does not. A difference of 5 m/s breaks the period either way
    // round. The first minute without a row is still counted, so one row gives 2 and three rows
    // give 4.
    const std::vector<Case> cases{
        {"light wind turning 40°", halves({3, 300}, {3, 260}), 10},
        {"strong wind turning 40°", halves({6, 300}, {6, 260}), 5},
        {"4 and 4.9 m/s turning 90°", halves({4, 90}, {4.9f, 180}), 10},
        {"4 and 9 m/s", halves({4, 90}, {9, 90}), 5},
        {"9 and 4 m/s, by the speed alone", halves({9, 90}, {4, 90}), 5},
        {"a 340° and 10° wind differ by 30°", halves({6, 10}, {6, 340}), 5},
        {"no previous minute", {{5, 90}}, 2},
        {"three minutes", {{5, 90}, {5, 90}, {5, 90}}, 4},
    };
    int hour = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        setTime(QString{"2031-03-14 %1:00:00"}.arg(++hour, 2, 10, QChar{'0'}));
        for (int back = 0; back < std::ssize(test.minutes); ++back)
            wind(back, End::First, test.minutes[back].first, test.minutes[back].second);
        // Clears the period of the case before, so that it cannot bear on this one.
        ten.PeriodVeter10[End::First] = 0;
        job.ObnovlTekLabel();
        EXPECT_EQ(ten.PeriodVeter10[End::First], test.period);
        EXPECT_EQ(panel.LabelToscWind.caption(), QString::number(test.period) + " мин");
    }
}

TEST_F(MinuteJobTest, AfterABreakThePeriodGrowsByOneMinuteAMinute) {
    setTime("2031-03-14 10:30:00");
    // The newest three minutes blow at 8 m/s and the seven before at 3 m/s, so the period drops
    // from 10 to 3.
    for (int back = 0; back <= 9; ++back)
        wind(back, End::First, back <= 2 ? 8 : 3, 200);
    ten.PeriodVeter10[End::First] = 10;
    job.ObnovlTekLabel();
    EXPECT_EQ(ten.PeriodVeter10[End::First], 3);
    // The shortened period leaves a request in the statistics of this end; the loop below shows
    // that a growing one does not.
    EXPECT_TRUE(station.processing.VeterStat[End::First].CompactRequest);

    for (const int period : {4, 5, 6}) {
        setTime(sqlTime(station.TekVremya + 1min));
        // One more row at 8 m/s lengthens the run behind the break: four rows, then five, then
        // six.
        wind(0, End::First, 8, 200);
        // Lowered by hand, so that a request raised again by this run would be seen.
        station.processing.VeterStat[End::First].CompactRequest = false;
        job.ObnovlTekLabel();
        EXPECT_EQ(ten.PeriodVeter10[End::First], period);
        EXPECT_FALSE(station.processing.VeterStat[End::First].CompactRequest);
    }
}

TEST_F(MinuteJobTest, TheMeanWindGustAndSectorGoToTheFrameAndTheDaysFile) {
    setTime("2031-03-14 10:30:00");
    for (int back = 0; back <= 9; ++back)
        wind(back, End::First, 4.5, 270, back == 3 ? 9 : 6);
    wind(9, End::First, 4.5, 270, 15);                      // older than the gust's minutes
    wind(0, End::First, 4.5, 270, 20, Kit::Reserve, false); // not the selected kit
    // Fifteen seconds past the minute: only rows at second zero enter the means, so 30 m/s and a
    // gust of 40 leave no trace.
    store(table::VeterZnacheniya.insert({minute(1, 15), 1, 1, 30.0, 90.0, 30.0, 90, 40.0, 0.0, 0.0, 0.0, 0.0, 1}));
    WindStatistics& statistics = station.processing.VeterStat[End::First];
    // The sector is the distance between the two ends, 290 - 250 = 40.
    statistics.FMax = 290;
    statistics.FMin = 250;
    statistics.lastSample = at("2031-03-14 10:29:58");
    job.ObnovlTekLabel();
    EXPECT_EQ(ten.VeterSr10, 4.5f);
    EXPECT_EQ(ten.Napr10, 270);
    EXPECT_EQ(ten.VeterMax10, 9.0f);
    EXPECT_EQ(ten.IzmNapr10, 40);

    // Sector ends below north after the deviation are brought round.
    setTime("2031-03-14 10:31:00");
    wind(0, End::First, 4.5, 270, 6);
    // With -7° the upper end 5 becomes -2 and is brought round to 358, the lower end 300 becomes
    // 293, and the sector is 358 - 293 = 65.
    station.settings.M_Deviac = -7;
    statistics.FMax = 5;
    statistics.FMin = 300;
    statistics.lastSample = at("2031-03-14 10:30:58");
    job.ObnovlTekLabel();
    EXPECT_EQ(ten.IzmNapr10, 65);

    // Statistics whose last sample is more than ten minutes old (the clock moved on) give no sector, as at start:
    // both ends are north brought round by the deviation.
    setTime("2031-03-14 10:42:00");
    // These rows reach back to 10:33, so the gust of 9 m/s stored for 10:27 has left the window
    // and 6.0 is logged.
    for (int back = 0; back <= 9; ++back)
        wind(back, End::First, 4.5, 270, 6);
    job.ObnovlTekLabel();
    EXPECT_EQ(ten.VeterSr10, 4.5f);
    EXPECT_EQ(ten.IzmNapr10, 0);

    // A minute without a row leaves no wind, and the period as it was.
    setTime("2031-03-14 10:45:00");
    job.ObnovlTekLabel();
    EXPECT_EQ(ten.VeterSr10, NoData);
    EXPECT_EQ(ten.Napr10, NoData);
    EXPECT_EQ(ten.IzmNapr10, NoData);

    // Each run adds a line, even the one without wind, which keeps the period and leaves its other
    // fields empty. The last two numbers are the upper and the lower end of the sector.
    EXPECT_EQ(day("Veter10Min.DAT"), "10:30:00; 10 мин; 270°; 4.5м/с; 9.0м/с; 40°;290;250;\r\n"
                                     "10:31:00; 10 мин; 270°; 4.5м/с; 9.0м/с; 65°;358;293;\r\n"
                                     "10:42:00; 10 мин; 270°; 4.5м/с; 6.0м/с; 0°;353;353;\r\n"
                                     "10:45:00; 10 мин; ; ; ; ;;;\r\n");
    // The three lines with a wind have two degree signs each, after the direction and after the
    // sector.
    EXPECT_EQ(rig.files.read("BASE/" + QString{Today} + "/Veter10Min.DAT").count('\xb0'), 6) << "one byte for °";
}

TEST_F(MinuteJobTest, CalmIsNoDirectionAndNorthIs360) {
    // A speed of 0.004 already counts as calm, whatever its direction. With wind, 359.8 and 0.3
    // both round to north and are given as 360, so 0 is left to mean calm.
    const std::vector<std::tuple<float, float, QString, int>> cases{
        {0, 0, "000°", 0}, {0.004f, 90, "000°", 0}, {3, 359.8f, "360°", 360}, {3, 0.3f, "360°", 360}};
    int hour = 0;
    for (const auto& [speed, direction, shown, napr] : cases) {
        setTime(QString{"2031-03-14 %1:00:00"}.arg(++hour, 2, 10, QChar{'0'}));
        steadyWind(End::First, speed, direction);
        job.ObnovlTekLabel();
        EXPECT_EQ(panel.L_Fsr10m.caption(), shown) << speed << ' ' << direction;
        EXPECT_EQ(ten.Napr10, napr);
    }
    EXPECT_EQ(panel.L_Vsr10m.caption(), "3.0м/с");
}

TEST_F(MinuteJobTest, AMinuteFirstSeenAfterItsSecondZeroIsSkipped) {
    // One second late is enough: the caption set below survives and no line is written, although
    // ten rows are there.
    setTime("2031-03-14 10:30:01");
    steadyWind(End::First, 5, 90);
    panel.L_Vsr10m.setCaption("x");
    job.ObnovlTekLabel();
    EXPECT_EQ(panel.L_Vsr10m.caption(), "x");
    EXPECT_EQ(ten.VeterSr10, NoData) << "the ten-minute values start without a value";
    EXPECT_FALSE(rig.files.has("BASE/" + QString{Today} + "/Veter10Min.DAT"));
}

TEST_F(MinuteJobTest, AWindEnteredByHandIsShownAsTyped) {
    setTime("2031-03-14 10:30:00");
    // Measured rows are present, so the typed wind is seen to take precedence over 5 m/s from 90°.
    steadyWind(End::First, 5, 90);
    station.manual.RuchVeterMode = true;
    // The first three texts are speed, direction and gust; the captions add the units and keep the
    // digits as typed.
    station.manual.VeterRuch = {"7", "250", "12", "1", "-3"};
    job.ObnovlTekLabel();
    EXPECT_EQ(panel.L_Fsr10m.caption(), "250°");
    EXPECT_EQ(panel.L_Vsr10m.caption(), "7м/с");
    EXPECT_EQ(panel.L_VMax10m.caption(), "12м/с");
    EXPECT_EQ(ten.VeterSr10, 7.0f);
    EXPECT_EQ(ten.Napr10, 250);
    // A typed wind brings no sector, so the value is NoData.
    EXPECT_EQ(ten.IzmNapr10, NoData);
}

TEST_F(MinuteJobTest, TheWindSeriesHasTheSelectedKitsMinutes) {
    setTime("2031-03-14 10:30:00");
    wind(0, End::First, 4, 100);
    wind(1, End::First, 6, NoData); // a speed without a direction counts as no wind
    wind(3, End::First, 5, 120);
    wind(10, End::First, 9, 90); // before the window
    wind(2, End::First, 7, 200, 0, Kit::Reserve, false);
    wind(2, End::Second, 8, 300);
    // Lies at second 45 of its minute, so slot 4 stays empty.
    store(table::VeterZnacheniya.insert({minute(4, 45), 1, 1, 3.0, 80.0, 3.0, 80, 4.0, 0.0, 0.0, 0.0, 0.0, 1}));
    MinuteSeries<float> V, F;
    // The slots are filled beforehand, so a minute that the query does not write reads as NoData
    // and not as calm.
    V.fill(NoData);
    F.fill(NoData);
    QryVeter10Min(station, rig.database(), V, F, End::First);
    // The index is the number of minutes back. The series has eleven slots, but the row of minute
    // 10 is not taken.
    EXPECT_THAT(V, ElementsAre(4, NoData, NoData, 5, NoData, NoData, NoData, NoData, NoData, NoData, NoData));
    EXPECT_THAT(F, ElementsAre(100, NoData, NoData, 120, NoData, NoData, NoData, NoData, NoData, NoData, NoData));

    // The vector mean of the 1-minute means: 4 m/s from the east and 4 m/s from the north make 5.66 m/s from 45°.
    setTime("2031-03-14 11:30:00");
    wind(0, End::First, 8, 90);
    wind(1, End::First, 8, 0);
    wind(2, End::First, 8, 90, 0, Kit::Reserve, false);
    const MeanWind mean = QryVeterAvg(station, rig.database(), 1, -1, 0, station.TekVremya);
    EXPECT_NEAR(mean.V, std::hypot(4.0, 4.0), 0.01);
    EXPECT_NEAR(mean.F, 45, 0.01);
    // Without rows the mean is 0 for speed and direction, not NoData, so a caller cannot tell it
    // from calm by the result.
    const MeanWind none = QryVeterAvg(station, rig.database(), 1, -9, 0, at("2031-03-14 12:30:00"));
    EXPECT_EQ(none.V, 0);
    EXPECT_EQ(none.F, 0);
}

TEST_F(MinuteJobTest, NoWindWithoutALinkToTheSelectedKit) {
    setTime("2031-03-14 10:30:00");
    steadyWind(End::First, 5, 90);
    // The rows are stored and flagged as selected; the missing link alone is enough to leave the
    // wind out.
    station.sensors.DatchikWIND[End::First][Kit::Main].Svyaz = false;
    panel.LabelToscWind.setCaption("7 мин");
    job.ObnovlTekLabel();
    EXPECT_EQ(ten.VeterSr10, NoData);
    EXPECT_EQ(panel.L_Vsr10m.caption(), "");
    // The period's label is left as it was, while the speed is emptied.
    EXPECT_EQ(panel.LabelToscWind.caption(), "7 мин");
    EXPECT_EQ(ten.PeriodVeter10[End::First], 0);
}

TEST_F(MinuteJobTest, TheVisibilityIsTheLeastOfThePlacesSteadyRuns) {
    // Neighbouring thresholds bound the bands, for example 800 to 1500; leaving the band ends a
    // place's run.
    station.thresholds.PorogSPECIMDV = {99999, 3000, 1500, 800, -1};
    struct Case {
        const char* what;
        // The outer index is numberOf(place): the middle, then the first and the second end. The
        // lines in the file go by first end, middle, second end instead.
        std::vector<std::vector<std::pair<int, Kit>>> minutes; // by place: visibility and kit, newest first
        int result;
        QString line;
    };
    const auto same = [](int count, int value, Kit kit = Kit::Main) {
        return std::vector<std::pair<int, Kit>>(count, {value, kit});
    };
    using Minutes = std::vector<std::pair<int, Kit>>;
    const auto places = [](Minutes middle, Minutes first = {}, Minutes second = {}) {
        return std::vector<Minutes>{std::move(middle), std::move(first), std::move(second)};
    };
    // Three minutes of the main kit and seven older ones of the reserve: the run stops at the
    // change, so the mean is 1000 over 3 minutes although 1100 is in the same band.
    auto kitChange = same(3, 1000);
    std::ranges::move(same(7, 1100, Kit::Reserve), std::back_inserter(kitChange));
    // In the band case minute 1 sets the band, 800 to 1500. The present 2000 is still counted, 700
    // ends the run, and (2000 + 1200 + 1300) / 3 = 1500. With three places the least, 2650, wins
    // and is cut to 2600, while the file keeps 2650. A code for too small a visibility goes before
    // the measured 1200, and the code for more than the maximum is written as >6000 with a period
    // of 1 minute.
    const std::vector<Case> cases{
        {"ten minutes in one band", places(same(10, 1200)), 1200, "0 мин;нет;10 мин;1200;0 мин;нет;"},
        {"a change of kit", places({}, kitChange), 1000, "3 мин;1000;0 мин;нет;0 мин;нет;"},
        {"leaving the band of the previous minute",
         places({{2000, Kit::Main}, {1200, Kit::Main}, {1300, Kit::Main}, {700, Kit::Main}, {1200, Kit::Main}}), 1500,
         "0 мин;нет;3 мин;1500;0 мин;нет;"},
        {"below the instrument's limit", places(same(10, 1200), same(1, MDVBelowLimit)), MDVBelowLimit,
         "1 мин;0;10 мин;1200;0 мин;нет;"},
        {"three places", places(same(1, 3400), same(1, 2650), same(1, 5200)), 2600,
         "1 мин;2650;1 мин;3400;1 мин;5200;"},
        {"above the largest measurable", places(same(3, MDVAboveMax)), MDVAboveMax, "0 мин;нет;1 мин;>6000;0 мин;нет;"},
        {"no place has a kit", places({}), NoData, "0 мин;нет;0 мин;нет;0 мин;нет;"},
        {"a measured zero", places(same(2, 0)), MDVZero, "0 мин;нет;1 мин;0;0 мин;нет;"},
    };
    QString expected;
    int hour = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const QString time = QString{"2031-03-14 %1:00:00"}.arg(++hour, 2, 10, QChar{'0'});
        setTime(time);
        // A place with an empty list gets no row, which the file reports as 0 minutes and нет.
        for (const Place place : Places)
            for (int back = 0; const auto& [mdv, kit] : test.minutes[numberOf(place)])
                visibility(back++, place, mdv, NoData, kit);
        EXPECT_EQ(QryMDV10Min(station, rig.database()), static_cast<float>(test.result));
        // Drops the date, 11 characters, and leaves the time. The file grows by a line with each
        // query, so the expected text is gathered over the cases.
        expected += time.mid(11) + ';' + test.line + "\r\n";
    }
    EXPECT_EQ(day("mdvSr10min.DAT"), expected);
}

TEST_F(MinuteJobTest, TheRvrSeriesStepsAsReportsDo) {
    setTime("2031-03-14 10:30:00");
    // Values are cut to steps that widen with the RVR: 390 gives 375 by 25 m, 760 gives 750 by 50
    // m and 1234 gives 1200 by 100 m. The codes for more than 2200 and more than 2000 become 2201
    // and 2001, which can be compared as numbers, NoData becomes 0, and the code for less than 200
    // stays.
    const std::vector<int> stored{-2200, 375, 390, 760, NoData, RVRBelow200, 1234, 9998, 30, RVRAbove2000};
    for (int back = 0; back < std::ssize(stored); ++back)
        visibility(back, Place::FirstEnd, 1000, stored[back]);
    // An unselected kit's row has no selection flag.
    store(table::NGO_MDV_RVR.insert({minute(0), 1, 2, NoData, 1000, 700, 0, 0}));
    MinuteSeries<int> rvr{};
    rvr[7] = 7; // 9998 m and more leave the minute as it was
    QryRVR10Min(station, rig.database(), rvr);
    EXPECT_THAT(rvr, ElementsAre(2201, 375, 375, 750, 0, RVRBelow200, 1200, 7, 25, 2001, 0));

    // The newest row chooses the kit: that of the reserve takes only the reserve's rows.
    setTime("2031-03-14 11:30:00");
    // The main kit's 800 of minute 1 is left out, because the row of minute 0 belongs to the
    // reserve.
    visibility(1, Place::FirstEnd, 1000, 800);
    visibility(0, Place::FirstEnd, 1000, 600, Kit::Reserve);
    rvr = {};
    QryRVR10Min(station, rig.database(), rvr);
    EXPECT_THAT(rvr, ElementsAre(600, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(MinuteJobTest, TheRvrOfTheMinutesWithItsPeriodAndTendency) {
    station.lighting.StupenOgni = 3;
    station.ChasIndex = 1;
    // A value on a threshold does not leave the band: 800 ends neither the run that starts with
    // 1000 nor the one that starts with 600, so both cases below last 10 minutes.
    station.thresholds.PorogSPECIRVR = {99999, 800, 550, -1};
    struct Case {
        const char* what;
        std::vector<int> minutes; // RVR from the present minute back; 0 for no row
        float limit;
        QString shown, period, tendency;
        int RVR10, least, greatest;
    };
    const auto halves = [](int newer, int older) {
        std::vector<int> minutes(5, newer);
        minutes.insert(minutes.end(), 5, older);
        return minutes;
    };
    std::vector<int> late(10, 700);
    // Zero means that no row is stored, so the period is 9 minutes and the mean still 700.
    late[0] = 0;
    // The tendency compares the newer five minutes with the older five: 1000 against 800 is a rise
    // of 200. With nine minutes of 1000 and one of 900 the means are 1000 and 980, too close for a
    // tendency, and the whole mean of 990 is shown as 900. In the last case 400 lies under the
    // limit's 460, which steps to 450: the caption is M450 and RVR10 is 0, while the least and the
    // greatest keep 400.
    const std::vector<Case> cases{
        {"a step not of 100 m", {600, 550, 500}, 100, "600", "RVR предш.минуты", " ", 600, 600, 600},
        {"more than 2200 m", {-2200, 1000}, 100, ">2200", "RVR предш.минуты", " ", -2200, 2201, 2201},
        {"below 200 m",
         {RVRBelow200, 1000},
         100,
         "M200",
         "RVR предш.минуты",
         " ",
         RVRBelow200,
         RVRBelow200,
         RVRBelow200},
        {"no RVR", {}, 100, "", "Нет данных RVR", " ", NoData, 0, 0},
        {"rising", halves(1000, 800), 100, "900", "RVR за 10 мин", "ув.200", 900, 800, 1000},
        {"falling", halves(600, 800), 100, "700", "RVR за 10 мин", "ум.200", 700, 600, 800},
        {"a little",
         {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 900},
         100,
         "900",
         "RVR за 10 мин",
         " - нет",
         900,
         900,
         1000},
        {"the present minute not yet stored", late, 100, "700", "RVR за 9 мин", " - нет", 700, 700, 700},
        {"leaving the band of the previous minute",
         {1000, 1000, 700, 700},
         100,
         "1000",
         "RVR за 2 мин",
         " - нет",
         1000,
         1000,
         1000},
        {"below what the lower limit gives", std::vector<int>(10, 400), 460, "M450", "RVR за 10 мин", " - нет", 0, 400,
         400},
    };
    int hour = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        setTime(QString{"2031-03-14 %1:00:00"}.arg(++hour, 2, 10, QChar{'0'}));
        // The middle has a visibility without an RVR, so MDV10 is 1000 even in the case that
        // stores nothing for the first end.
        visibility(0, Place::Middle, 1000);
        for (int back = 0; back < std::ssize(test.minutes); ++back)
            if (test.minutes[back] != 0) visibility(back, Place::FirstEnd, 1000, test.minutes[back]);
        // Has to be set before the job runs, which asks byLimit for it.
        limitRvr = test.limit;
        job.ObnovlTekLabel();
        EXPECT_EQ(ten.MDV10, 1000);
        EXPECT_EQ(panel.L_RVRS.caption(), test.shown);
        EXPECT_EQ(panel.LabelToscRVR.caption(), test.period);
        EXPECT_EQ(panel.L_DRVR.caption(), test.tendency);
        EXPECT_EQ(ten.RVR10, test.RVR10);
        EXPECT_EQ(ten.RVRMin10, test.least);
        EXPECT_EQ(ten.RVRMax10, test.greatest);
    }
    // Holds for the last case alone, so the one with the limit of 460 has to stay at the end: 450
    // - 1 = 449.
    EXPECT_EQ(station.ChasTablica.record(1).RVR, 449) << "the hour keeps what the lower limit gives, less 1";
}

TEST_F(MinuteJobTest, NoRvrWithTheLightsOffOrAboveItsVisibility) {
    // Either reason is enough alone: the lights off at 800 m, or stage 3 with a visibility of 1500
    // m. An RVR of 900 is stored both times.
    for (const auto& [step, mdv] : {std::pair{lights::Off, 800}, std::pair{3, 1500}}) {
        station.lighting.StupenOgni = step;
        setTime(step == lights::Off ? "2031-03-14 10:30:00" : "2031-03-14 11:30:00");
        visibility(0, Place::FirstEnd, mdv, 900);
        visibility(1, Place::FirstEnd, mdv, 900);
        // Set beforehand to show that the job empties the label and does not merely leave it
        // empty.
        panel.L_RVRS.setCaption("x");
        job.ObnovlTekLabel();
        EXPECT_EQ(ten.MDV10, mdv);
        EXPECT_EQ(panel.L_MDVS.caption(), QString::number(mdv));
        EXPECT_EQ(ten.RVR10, NoData);
        EXPECT_EQ(panel.L_RVRS.caption(), "");
        EXPECT_EQ(panel.L_DRVR.caption(), "");
    }
}

TEST_F(MinuteJobTest, AVisibilityEnteredByHandBelowItsLeast) {
    setTime("2031-03-14 10:30:00");
    station.manual.RuchMDVMode = true;
    station.settings.MinValMDV_R = 50;
    // The code reads as M and the least value of 50 in the caption, while MDV10 keeps the code
    // itself.
    station.TekZnach.MDV_Ruch = MDVBelowRuchMin;
    station.TekZnach.RVR_Ruch = 150;
    station.lighting.StupenOgni = 3;
    job.ObnovlTekLabel();
    EXPECT_EQ(panel.L_MDVS.caption(), "M50");
    // The visibility below its least marks the RVR too: 150 is shown as M150, but RVR10 stays 150.
    EXPECT_EQ(panel.L_RVRS.caption(), "M150");
    EXPECT_EQ(panel.L_DRVR.caption(), " - нет");
    EXPECT_EQ(ten.MDV10, MDVBelowRuchMin);
    EXPECT_EQ(ten.RVR10, 150);
}

TEST_F(MinuteJobTest, TheWindowReachesBackAcrossMidnight) {
    setTime("2031-03-14 23:59:00");
    for (int back = 0; back <= 4; ++back) {
        wind(back, End::First, 5, 120, 6);
        visibility(back, Place::FirstEnd, 1000, 1000);
    }
    setTime("2031-03-15 00:02:00");
    // The order matters: the new time gives the date, the date gives the folders, and these have
    // to exist before the day's database is opened in them. CopyOldTables comes last, when the new
    // database is open.
    MakeArhFolders(station.settings.PathArh, station.TekVremya.date());
    ASSERT_TRUE(rig.database().OpenDayDB());
    rig.database().CopyOldTables();
    // Three minutes of the new day and the five from 23:55 to 23:59 make eight rows without a gap.
    for (int back = 0; back <= 2; ++back) {
        wind(back, End::First, 5, 120, 6);
        visibility(back, Place::FirstEnd, 1000, 1000);
    }
    station.lighting.StupenOgni = 3;
    job.ObnovlTekLabel();
    EXPECT_EQ(panel.LabelToscWind.caption(), "9 мин") << "eight minutes of rows, the ninth without";
    EXPECT_EQ(ten.Napr10, 120);
    EXPECT_EQ(ten.MDV10, 1000);
    EXPECT_EQ(panel.LabelToscRVR.caption(), "RVR за 8 мин");
    EXPECT_EQ(day("Veter10Min.DAT", "2031_03/15_03"), "00:02:00; 9 мин; 120°; 5.0м/с; 6.0м/с; 0°;000;000;\r\n")
        << "the statistics of the start are a day old";
}

TEST_F(MinuteJobTest, ASwitchOfTheWorkingEndTakesTheNewEndsWindAndRvrAtOnce) {
    station.lighting.StupenOgni = 3;
    setTime("2031-03-14 10:30:00");
    steadyWind(End::First, 4.5, 270);
    // The other end has a shorter run, four minutes at 7 m/s, so that a switch using the wrong
    // end's period would be noticed.
    for (int back = 0; back <= 9; ++back)
        wind(back, End::Second, back <= 3 ? 7 : 1, 90);
    for (int back = 0; back <= 9; ++back) {
        visibility(back, Place::Middle, 1000);
        visibility(back, Place::FirstEnd, 1000, 800);
        visibility(back, Place::SecondEnd, 1000, 600);
    }
    job.ObnovlTekLabel();
    ASSERT_EQ(ten.Napr10, 270);
    ASSERT_EQ(ten.RVR10, 800);
    // One run works out the periods of both ends, though it shows only the working one; the copy
    // lets the test see that the switch changes neither.
    const ByEnd<int> periods = ten.PeriodVeter10;
    ASSERT_EQ(periods[End::Second], 4);
    const QString logged = day("Veter10Min.DAT");

    // Twenty seconds past the minute, when an ordinary run would be skipped; the recomputation is
    // expected to work all the same.
    setTime("2031-03-14 10:30:20");
    // Index 1 chooses the second end, and the job's recomputation is handed over to be called as
    // part of the switch.
    OptionKursClick(station, 1, [this] { job.recomputeForWorkingEnd(); });
    EXPECT_EQ(ten.Napr10, 90);
    EXPECT_EQ(ten.VeterSr10, 7.0f) << "over the period that the end had";
    EXPECT_EQ(panel.LabelToscWind.caption(), "4 мин");
    EXPECT_EQ(ten.RVR10, 600);
    EXPECT_EQ(panel.L_RVRS.caption(), "600");
    EXPECT_EQ(ten.PeriodVeter10[End::First], periods[End::First]);
    EXPECT_EQ(ten.PeriodVeter10[End::Second], periods[End::Second]);
    // The switch adds no line to either file, so each still has one line for the minute.
    EXPECT_EQ(day("Veter10Min.DAT"), logged);
    EXPECT_EQ(day("mdvSr10min.DAT").count("\r\n"), 1);
    // The recomputation must leave the station's time at the moment of the switch, not at the
    // start of its minute.
    EXPECT_EQ(station.TekVremya, at("2031-03-14 10:30:20"));
}

} // namespace
} // namespace nuvra::observer
