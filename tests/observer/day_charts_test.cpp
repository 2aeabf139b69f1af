/*
 * Writes rows of measured values into the day's database, builds charts from them and compares the
 * points, titles, axes and captions that come out. A test stores rows at given ages before noon,
 * then build() picks a quantity, ticks places and clicks the button, and the chart behind those
 * controls is read back. The main window's page and the archive window share one station and one
 * database, so both can draw a stored row, while their controls and charts are separate. The clock
 * has to stand at noon before a chart is built, since the interval is counted back from it.
 */
#include "common/no_value.h"
#include "observer/archive/archive_window.h"
#include "observer/archive/day_charts.h"
#include "observer/archive/ui/archive_window_widget.h"
#include "tests/support/observer_rig.h"

#include <QLayout>

namespace nuvra::observer {
namespace {

using day_quantity::Index;
using testing::DoubleEq;
using testing::ElementsAreArray;
using testing::Pointwise;

// Row times are counted back from this moment and the charts end at it, so changing it moves both
// together. The literal times further down, such as 11:50:00, would have to follow.
constexpr auto Now = "2031-03-14 12:00:00";

/// A started observer whose day's file holds only the rows that the test writes, and the clock standing at noon.
/// The main window's page and the archive window draw on controls of their own.
struct DayChartsTest : testing::Test {
    // The observer is already running when this body begins, because the initialiser of `started`
    // calls start(). A failed start is reported here but does not stop the construction.
    DayChartsTest() {
        EXPECT_TRUE(started);
        // These are the three tables that store() writes to. Rows that are already in them would
        // be drawn beside those of the test and upset the exact lists of values.
        for (const char* table : {"NGO_MDV_RVR", "VeterZnacheniya", "OsnZnacheniya"})
            EXPECT_TRUE(rig.database().ExecSQLText({{QString{"DELETE FROM "} + table}}));
        rig.clock.setNow(at(Now));
        page.open();
    }

    /// `back` seconds before noon.
    static QString time(int back) { return sqlTime(at(Now) - std::chrono::seconds{back}); }

    /// A row that holds `value` for the quantity at place `kurs` of the day's file, of the kit in use unless not
    /// `selected`.
    void store(Index quantity, double value, int back = 60, int kurs = 1, bool selected = true) {
        // Only the tables with a course have such a flag. For pressure, temperature and humidity
        // both `kurs` and `selected` are ignored.
        const qint64 flag = selected ? 1 : 0;
        // The cut towards zero loses nothing for the quantities that use it, as their test values
        // and codes are whole numbers. Pressure and temperature are written from `value` itself.
        const auto whole = static_cast<qint64>(value);
        // One row carries cloud base, visibility and RVR together. The two that are not under test
        // get NoData, so storing an NGO of 300 adds no point to a chart of MDV or RVR.
        const auto as = [&](Index which) { return quantity == which ? whole : qint64{NoData}; };
        Statement row;
        switch (quantity) {
        case day_quantity::MDV:
        case day_quantity::RVR:
        case day_quantity::NGO:
            // The values go in by position: after the three leading columns come NGO, MDV and RVR,
            // then the flags of NGO and MDV. RVR has no flag of its own in this table.
            row = table::NGO_MDV_RVR.insert({time(back), qint64{kurs}, qint64{1}, as(day_quantity::NGO),
                                             as(day_quantity::MDV), as(day_quantity::RVR), flag, flag});
            break;
        case day_quantity::Wind:
        case day_quantity::Gust: {
            // The quantity that is not under test gets a plausible number instead of NoData, so a
            // chart that read the wrong column would show 3 or 9 where the test expects `value`.
            const double speed = quantity == day_quantity::Wind ? value : 3.0;
            const double gust = quantity == day_quantity::Gust ? value : 9.0;
            // The mean speed goes into both the one-minute and the two-minute column, so these
            // tests do not tell which of them the chart draws. The gust goes into the two-minute
            // maximum alone.
            row = table::VeterZnacheniya.insert({time(back), qint64{kurs}, qint64{1}, speed, 250.0, speed, qint64{250},
                                                 gust, 0.0, 0.0, 0.0, 0.0, flag});
            break;
        }
        default: {
            // The same precaution as for the wind: a row made for one quantity still holds
            // ordinary values of the others, here 5 degrees, 70 percent and a pressure of 1000.
            const auto air = [&](Index which, double other) { return quantity == which ? value : other; };
            row = table::OsnZnacheniya.insert({time(back),
                                               qint64{NoData},
                                               qint64{NoData},
                                               qint64{NoData},
                                               air(day_quantity::Temperature, 5.0),
                                               quantity == day_quantity::Humidity ? whole : qint64{70},
                                               air(day_quantity::Pressure, 1000.0),
                                               0.0,
                                               0.0,
                                               0.0,
                                               0.0,
                                               "SKC   ",
                                               QString(18, ' '),
                                               "      ",
                                               "      ",
                                               0.0,
                                               0.0,
                                               -1000.0,
                                               -1000.0,
                                               -1000.0,
                                               -1000.0,
                                               -1000.0});
        }
        }
        // A failed assertion leaves this helper only. The test is marked as failed but goes on
        // without the row, so later mismatches may come from here.
        ASSERT_TRUE(rig.database().ExecSQLText({row}));
    }

    /// Builds the chart of the quantity with the places ticked.
    static void build(DayChartControls& controls, Index quantity, const std::vector<int>& ticked = {0}) {
        // The quantity has to be picked before the places are ticked, because picking one fills
        // the list anew and ticks its first place. Ticks set earlier would be lost.
        controls.List1.pick(quantity);
        // Clears the tick that the pick has set, so that an empty `ticked` really builds a chart
        // with no place chosen.
        controls.List2.setAllChecked(false);
        for (const int place : ticked)
            controls.List2.setChecked(place, true);
        controls.cbBuildGraph.click();
    }
    // Gives the heights of one series in the order of its points. Their times are left out, so a
    // test that cares about time has to store values that reveal it.
    static std::vector<double> values(const DayChartControls& controls, int series = 0) {
        std::vector<double> y;
        for (const ChartPoint& point : controls.chGrafiki.series(series).points)
            y.push_back(point.y);
        return y;
    }
    // Takes in the series without points too, which lets a test check the legend apart from what
    // is drawn.
    static QStringList titles(const Chart& chart) {
        QStringList texts;
        for (int series = 0; series < chart.seriesCount(); ++series)
            texts += chart.series(series).title;
        return texts;
    }

    ObserverRig rig;
    // Members are initialised in the order of their declaration, so the start must stay above the
    // station, the page and the window that are built on the running rig. They are destroyed in
    // reverse, which lets the page and the window go before the rig.
    bool started = rig.start();
    Workstation& station = rig.station();
    DayChartControls controls;
    DayCharts page{station, rig.database(), controls, DayCharts::MainPage};
    FormArxiv window{station, rig.database()};
    // A reference to the page's own chart, so it shows the result of the latest build. The archive
    // window's chart has to be read through window.controls.
    const Chart& chart = controls.chGrafiki;
};

TEST_F(DayChartsTest, EachQuantityOffersItsPlacesWithTheFirstTicked) {
    EXPECT_EQ(controls.List1.index(), day_quantity::MDV);
    EXPECT_EQ(controls.oInt.index(), day_interval::ThreeHours);
    // The number of places depends on the quantity: three for visibility and RVR, two for cloud
    // base, wind and gust, and one for the values of the whole station.
    const std::vector<std::pair<Index, QStringList>> cases{
        {day_quantity::MDV, {"МК 250", "Середина ВПП", "МК 070"}},
        {day_quantity::RVR, {"МК 250", "Середина ВПП", "МК 070"}},
        {day_quantity::NGO, {"МК 250", "МК 070"}},
        {day_quantity::Wind, {"МК 250", "МК 070"}},
        {day_quantity::Gust, {"МК 250", "МК 070"}},
        {day_quantity::Pressure, {"Атмосферное давление"}},
        {day_quantity::Temperature, {"Температура воздуха"}},
        {day_quantity::Humidity, {"Влажность воздуха"}},
    };
    for (const auto& [quantity, places] : cases) {
        controls.List1.pick(quantity);
        QStringList offered;
        for (const CheckList::Item& item : controls.List2.items())
            offered += item.text;
        EXPECT_EQ(offered, places) << quantity;
        EXPECT_THAT(controls.List2.checkedIndexes(), ElementsAre(0)) << quantity;
    }

    // Opened again on the first quantity, the page forgets the observer's ticks.
    controls.List1.pick(day_quantity::MDV);
    // Ticks all three places first, so that the single tick found after open() can only come from
    // the page's own reset.
    controls.List2.setAllChecked(true);
    page.open();
    EXPECT_THAT(controls.List2.checkedIndexes(), ElementsAre(0));
}

TEST_F(DayChartsTest, EveryPlaceHasItsSeriesAndTheLegendListsThemAll) {
    EXPECT_THAT(chart.title(), ElementsAre("Выберите график"));
    // The last argument is the course place in the file: 1 is the end МК 250, 2 is МК 070 and 0 is
    // the middle. It is not the position in the list of places.
    store(day_quantity::NGO, 300, 60, 1);
    store(day_quantity::NGO, 450, 60, 2);
    store(day_quantity::NGO, 600, 60, 0); // the middle has no cloud-base instrument
    // List position 1 means МК 070 here, since cloud base offers two places. For visibility the
    // same position is the middle of the runway, stored as place 0.
    build(controls, day_quantity::NGO, {0, 1});
    EXPECT_THAT(chart.title(), ElementsAre("НГО"));
    EXPECT_TRUE(chart.isLegendVisible());
    EXPECT_THAT(titles(chart), ElementsAre("МК 250", "МК 070", "Не используется"));
    EXPECT_THAT(values(controls, 0), ElementsAre(300));
    EXPECT_THAT(values(controls, 1), ElementsAre(450));
    EXPECT_THAT(values(controls, 2), IsEmpty());

    // A place that is not ticked keeps its line in the legend, with nothing drawn.
    store(day_quantity::MDV, 900, 60, 0);
    build(controls, day_quantity::MDV, {1});
    EXPECT_THAT(titles(chart), ElementsAre("МК 250", "Середина ВПП", "МК 070"));
    EXPECT_THAT(values(controls, 0), IsEmpty());
    // The cloud-base rows stored above lie in the same table, one of them at the same place and
    // time with NoData for visibility. A single 900 shows that such a row leaves no point.
    EXPECT_THAT(values(controls, 1), ElementsAre(900));
    // With nothing ticked the chart still gets its title and legend, and the 900 drawn by the
    // build before must be gone.
    build(controls, day_quantity::MDV, {});
    EXPECT_THAT(chart.title(), ElementsAre("МДВ"));
    EXPECT_TRUE(chart.isLegendVisible());
    EXPECT_THAT(values(controls, 1), IsEmpty());

    // The station's values have one series and no legend; the series keep their titles.
    store(day_quantity::Pressure, 1003.4);
    // The ticks play no part for a value of the whole station: the list is left empty and the
    // pressure is drawn all the same, in the first series.
    build(controls, day_quantity::Pressure, {});
    EXPECT_THAT(chart.title(), ElementsAre("Атмосферное давление"));
    EXPECT_FALSE(chart.isLegendVisible());
    EXPECT_THAT(titles(chart), ElementsAre("МК 250", "Середина ВПП", "МК 070"));
    EXPECT_THAT(values(controls), ElementsAre(1003.4));
}

TEST_F(DayChartsTest, CodesAreDrawnAtTheValuesTheyStandFor) {
    struct Case {
        Index quantity;
        double stored;
        std::vector<double> drawn;
    };
    // The same code can stand for different values in different quantities, and a code of one may
    // turn up in the other: RVRBelow200 is drawn at 0 under both. A negative RVR is drawn without
    // its sign, -2200 at 2200. An empty list means that the row gives no point, which differs from
    // a point at 0.
    const std::vector<Case> cases{
        {day_quantity::MDV, 1500, {1500}},
        {day_quantity::MDV, MDVAboveMax, {6000}},
        {day_quantity::MDV, MDVBelowLimit, {0}},
        {day_quantity::MDV, MDVBelowRuchMin, {0}},
        {day_quantity::MDV, MDVZero, {0}},
        {day_quantity::MDV, RVRBelow200, {0}},
        {day_quantity::MDV, RVRBelowLimit, {0}},
        {day_quantity::MDV, NoData, {}},
        {day_quantity::RVR, 550, {550}},
        {day_quantity::RVR, -2200, {2200}},
        {day_quantity::RVR, RVRMoreThan, {2000}},
        {day_quantity::RVR, RVRAbove2000, {2000}},
        {day_quantity::RVR, RVRBelow200, {0}},
        {day_quantity::RVR, RVRBelow50, {0}},
        {day_quantity::RVR, MDVZero, {0}},
        {day_quantity::RVR, RVRBelowLimit, {0}},
        {day_quantity::RVR, NoData, {}},
        {day_quantity::NGO, 240, {240}},
        {day_quantity::NGO, NGOAbove7500, {7500}},
        {day_quantity::NGO, NGOAbove2000, {2000}},
        {day_quantity::NGO, NGOAbove1000, {1000}},
        {day_quantity::NGO, NGOBelowMin, {0}},
        {day_quantity::NGO, NoData, {}},
        {day_quantity::Wind, 4.5, {4.5}},
        {day_quantity::Wind, NoData, {}},
        {day_quantity::Gust, 12.25, {12.25}},
        {day_quantity::Pressure, 1003.4, {1003.4}},
        {day_quantity::Temperature, -12.5, {-12.5}},
        {day_quantity::Temperature, NoData, {}},
        {day_quantity::Humidity, 87, {87}},
    };
    window.Load();
    for (const auto& [quantity, stored, drawn] : cases) {
        // Without this the rows of earlier cases would be drawn along with the new one, and a
        // NoData case could not show an empty chart.
        ASSERT_TRUE(rig.database().ExecSQLText(
            {{"DELETE FROM NGO_MDV_RVR"}, {"DELETE FROM VeterZnacheniya"}, {"DELETE FROM OsnZnacheniya"}}));
        store(quantity, stored);
        build(controls, quantity);
        // Pointwise also compares the lengths, so a missing or extra point fails as well as a
        // wrong value.
        EXPECT_THAT(values(controls), Pointwise(DoubleEq(), drawn)) << quantity << ' ' << stored;
        build(window.controls, quantity);
        EXPECT_THAT(values(window.controls), Pointwise(DoubleEq(), drawn))
            << "archive window " << quantity << ' ' << stored;
    }

    // The top of the visibility is the setting's, and only the kit in use is drawn.
    station.settings.MaxValMDV = 4000;
    // The changed setting counts from the next build on: the code now lands at 4000 instead of
    // 6000. The row of 800 is inside the interval and is left out for its flag alone.
    store(day_quantity::MDV, MDVAboveMax, 30);
    store(day_quantity::MDV, 800, 45, 1, false);
    build(controls, day_quantity::MDV);
    EXPECT_THAT(values(controls), ElementsAre(4000));
}

TEST_F(DayChartsTest, TheWindowRunsUpToNowWithBothEndsIncluded) {
    // A row's speed equals its age in seconds, so a point tells which row it came from. The ages
    // lie on and just beyond the edges: 10801 is a second too old for three hours, and -1 lies a
    // second after noon.
    for (const int back : {3 * 3600 + 1, 3 * 3600, 3600 + 1, 3600, 601, 600, 300, 0, -1})
        store(day_quantity::Wind, back, back);
    const std::vector<std::pair<int, std::vector<double>>> cases{
        {day_interval::ThreeHours, {3 * 3600, 3600 + 1, 3600, 601, 600, 300, 0}},
        {day_interval::Hour, {3600, 601, 600, 300, 0}},
        {day_interval::TenMinutes, {600, 300, 0}},
    };
    for (const auto& [interval, speeds] : cases) {
        // The page reads its option buttons when it builds.
        controls.oInt.pick(interval);
        build(controls, day_quantity::Wind);
        EXPECT_EQ(page.Interval(), interval);
        EXPECT_THAT(values(controls), ElementsAreArray(speeds)) << interval;
        const ChartAxis& bottom = chart.axis(Chart::Axis::Bottom);
        EXPECT_EQ(Chart::timeOf(bottom.maximum), at(Now));
        // The oldest speed expected is also the length of the interval in seconds, so 600 puts the
        // left end of the axis at 11:50:00 and 10800 at 09:00:00.
        EXPECT_EQ(Chart::timeOf(bottom.minimum), at(time(static_cast<int>(speeds.front()))));
    }
}

TEST_F(DayChartsTest, TemperatureAndHumidityHaveFixedAxes) {
    // Lies above the top of the temperature axis, which must stay at 50 and not stretch to the
    // value.
    store(day_quantity::Temperature, 63.5);
    store(day_quantity::Humidity, 100, 30);
    // The automatic axes come after the fixed ones on purpose: building the pressure after the
    // humidity must release the limits 5 and 105. The zeros of the automatic cases are not
    // compared.
    const std::vector<std::tuple<Index, bool, double, double>> cases{
        {day_quantity::Temperature, false, -45, 50},
        {day_quantity::Humidity, false, 5, 105},
        {day_quantity::Pressure, true, 0, 0},
        {day_quantity::MDV, true, 0, 0},
    };
    for (DayChartControls* drawn : {&controls, &window.controls}) {
        for (const auto& [quantity, automatic, minimum, maximum] : cases) {
            build(*drawn, quantity);
            const ChartAxis& left = drawn->chGrafiki.axis(Chart::Axis::Left);
            EXPECT_EQ(left.automatic, automatic) << quantity;
            if (automatic) continue;
            EXPECT_EQ(left.minimum, minimum) << quantity;
            EXPECT_EQ(left.maximum, maximum) << quantity;
        }
    }
}

TEST_F(DayChartsTest, TheExtremesShowOverValuesAndNeverOverAnEmptyChart) {
    struct Case {
        const char* what;
        Index quantity;
        std::vector<double> stored;
        std::vector<int> ticked;
        std::optional<std::pair<QString, QString>> shown; // max, min
    };
    // A value of 0 counts as a value, so a calm shows "0.0" while an empty chart hides the frame.
    // In frost the maximum is -3.6; a search that began at 0 would give 0.0. Gusts show their
    // extremes with exactly one end ticked, and the mean wind shows none.
    const std::vector<Case> cases{
        {"no temperature", day_quantity::Temperature, {}, {0}, std::nullopt},
        {"a temperature of 0", day_quantity::Temperature, {0, 0}, {0}, std::pair{"0.0", "0.0"}},
        {"frost", day_quantity::Temperature, {-3.6, -7.2}, {0}, std::pair{"-3.6", "-7.2"}},
        {"pressure", day_quantity::Pressure, {1003.4, 998.7}, {0}, std::pair{"1003.4", "998.7"}},
        {"humidity", day_quantity::Humidity, {87, 91}, {0}, std::pair{"91.0", "87.0"}},
        {"no gust", day_quantity::Gust, {}, {0}, std::nullopt},
        {"a calm", day_quantity::Gust, {0}, {0}, std::pair{"0.0", "0.0"}},
        {"gusts", day_quantity::Gust, {7.3, 11.8}, {0}, std::pair{"11.8", "7.3"}},
        {"gusts of both ends", day_quantity::Gust, {7.3, 11.8}, {0, 1}, std::nullopt},
        {"gusts of no end", day_quantity::Gust, {7.3}, {}, std::nullopt},
        {"mean wind", day_quantity::Wind, {4.1}, {0}, std::nullopt},
    };
    for (const Case& test : cases) {
        ASSERT_TRUE(rig.database().ExecSQLText({{"DELETE FROM VeterZnacheniya"}, {"DELETE FROM OsnZnacheniya"}}));
        int back = 15;
        for (const double value : test.stored) {
            // Both ends get the same values, so the case with two ends ticked has points on both,
            // and the one with no end ticked hides its extremes although the file has gusts. For
            // the station's values the place is ignored and the row is simply stored twice.
            store(test.quantity, value, back, 1);
            store(test.quantity, value, back, 2);
            back += 15;
        }
        build(controls, test.quantity, test.ticked);
        // Stops the test on a mismatch, as the captions mean something only while the frame is
        // shown.
        ASSERT_EQ(controls.frMinMax.isVisible(), test.shown.has_value()) << test.what;
        if (test.shown) {
            EXPECT_EQ(controls.lMax.caption(), test.shown->first) << test.what;
            EXPECT_EQ(controls.lMin.caption(), test.shown->second) << test.what;
        }
        build(window.controls, test.quantity, test.ticked);
        EXPECT_FALSE(window.controls.frMinMax.isVisible()) << test.what;
    }
}

TEST_F(DayChartsTest, AFileThatCannotBeReadGivesANoticeAndAnEmptyChart) {
    store(day_quantity::MDV, 1500);
    store(day_quantity::Temperature, 4.5);
    // All three places are ticked here and in the later builds, so points left behind in any of
    // the series would come to light.
    build(controls, day_quantity::MDV, {0, 1, 2});
    ASSERT_THAT(values(controls), ElementsAre(1500));

    // Locked by another program, the file is told about at once, and read again once it is free.
    {
        Database intruder{rig.files.path(ObserverRig::databaseOf("2031_03/14_03")), ObserverRig::Password};
        intruder.query({"PRAGMA locking_mode = EXCLUSIVE"});
        intruder.execute(std::vector{Statement{"DELETE FROM Kurs"}});
        build(controls, day_quantity::MDV, {0, 1, 2});
        EXPECT_EQ(rig.person->read.count(DayChartUnreadable), 1);
        EXPECT_THAT(values(controls), IsEmpty());
    }
    build(controls, day_quantity::MDV, {0, 1, 2});
    EXPECT_THAT(values(controls), ElementsAre(1500));

    // From here on the reads fail because the observer's own connection is closed. The two builds
    // that follow add one notice each, which brings the count from 1 to 3.
    rig.database().close();
    build(controls, day_quantity::MDV, {0, 1, 2});
    EXPECT_EQ(rig.person->read.count(DayChartUnreadable), 2);
    for (int series = 0; series < chart.seriesCount(); ++series)
        EXPECT_THAT(values(controls, series), IsEmpty()) << series;
    build(controls, day_quantity::Temperature);
    EXPECT_THAT(values(controls), IsEmpty());
    EXPECT_FALSE(controls.frMinMax.isVisible());
    EXPECT_EQ(rig.person->read.count(DayChartUnreadable), 3);
}

TEST_F(DayChartsTest, TheArchiveWindowTakesTheIntervalLastClicked) {
    EXPECT_THAT(window.controls.chGrafiki.title(), IsEmpty());
    EXPECT_EQ(window.Caption.caption(), "Архив");
    EXPECT_FALSE(window.isShown());

    window.open();
    const DayChartControls& own = window.controls;
    EXPECT_TRUE(window.isActive());
    EXPECT_EQ(own.List1.index(), day_quantity::MDV);
    EXPECT_EQ(own.List2.items().size(), 3U);
    EXPECT_EQ(own.List2.items()[2].text, "МК 070");
    EXPECT_THAT(own.List2.checkedIndexes(), ElementsAre(0));
    EXPECT_EQ(own.oInt.index(), day_interval::ThreeHours);
    EXPECT_EQ(window.charts.Interval(), day_interval::ThreeHours);

    // Exactly three hours old, so it still belongs to the longest interval and falls out of the
    // ten minutes chosen below. The row 600 seconds old sits on the edge of those and stays.
    store(day_quantity::RVR, RVRAbove2000, 3 * 3600);
    store(day_quantity::RVR, 700, 600);
    build(window.controls, day_quantity::RVR);
    EXPECT_THAT(values(own), ElementsAre(2000, 700));
    EXPECT_THAT(own.chGrafiki.title(), ElementsAre("RVR"));

    window.controls.oInt.pick(day_interval::TenMinutes);
    // In this window the click itself changes the interval, before anything is built.
    EXPECT_EQ(window.charts.Interval(), day_interval::TenMinutes);
    build(window.controls, day_quantity::RVR);
    EXPECT_THAT(values(own), ElementsAre(700));
    EXPECT_EQ(Chart::timeOf(own.chGrafiki.axis(Chart::Axis::Bottom).minimum), at("2031-03-14 11:50:00"));

    window.unload();
    EXPECT_FALSE(window.isShown());
}

TEST_F(DayChartsTest, TheArchiveWindowHasAFixedBorderAndNoExtremes) {
    // Made while the window is still closed; the test then expects open() on the model to bring
    // this widget up.
    FormArxivWindow screen{window};
    window.open();
    ASSERT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.windowTitle(), "Архив");
    EXPECT_FALSE(screen.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(screen.layout()->sizeConstraint(), QLayout::SetFixedSize);
    EXPECT_TRUE(screen.findChild<QWidget*>("chGrafiki"));
    EXPECT_TRUE(screen.findChild<QWidget*>("Frame3"));
    // The extremes have no widget in this window at all, whereas the frame and the chart are found
    // by their object names.
    EXPECT_FALSE(screen.findChild<QWidget*>("frMinMax"));
    // Closing by the title bar has to reach the model, or it would go on counting as shown.
    screen.close();
    EXPECT_FALSE(window.isShown());
}

} // namespace
} // namespace nuvra::observer
