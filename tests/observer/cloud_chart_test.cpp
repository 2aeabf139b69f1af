/*
 * Drives the cloud-height chart on a station whose clock the tests move by hand, then reads back
 * the two series, the axes, the title, the stop marks and the journal. CloudBench builds the
 * station, one working kit and the chart. A test changes the kit or stores samples, then advances
 * the clock, uses a page control or calls the chart directly. Samples and marks are pairs of
 * parallel lists in the station, one value to one time, and the drawing code rewrites some of the
 * values. Tests that depend on ticks must call cloud.start() first; the others draw without it.
 */
#include "common/colors.h"
#include "common/no_value.h"
#include "observer/archive/cloud_chart.h"
#include "tests/observer/acquisition_station.h"

#include <gmock/gmock.h>

namespace nuvra::observer {
namespace {

// Indexes into the chart's series: the line of heights and the bar that shows the stops.
constexpr int Heights = 0;
constexpr int StopBar = 1;
constexpr auto Parameter = "Высота НГО КРАМС-4 курс 075";

/// The chart on a bare station from 10:00:00, where runway end 1 has a linked main kit and the other places none.
struct CloudBench {
    // The member initialisers have run before this body, so the CloudChart already exists when the
    // clock and the kit are set up. The course 75 matches the "курс 075" in Parameter.
    CloudBench() {
        a.outside.clock.setNow(at("2031-03-14 10:00:00"));
        kit.Name_Param = Parameter;
        kit.Svyaz = true;
        s.sensors.ActiveNGO[Place::FirstEnd] = Kit::Main;
        s.processing.LogScaleNGO = true;
        s.settings.Kurs1 = 75;
        // The lambda keeps this bench's address, so a bench must stay where it was built and must
        // not be copied.
        QObject::connect(&page.LogScaleCheck, &Check::focusWanted, [this] { ++focusMoves; });
    }

    static DateTime today(const QString& time) { return at("2031-03-14 " + time); }
    void runUntil(const QString& time) { a.outside.clock.advanceTo(today(time)); }

    /// Heights of runway end 1, each at its time of today.
    void store(const std::vector<std::pair<QString, qint32>>& samples) {
        // Samples are appended and nothing is cleared, so a test that stores twice has to empty
        // the list in between.
        StatList& list = s.processing.NGOList10Min[Place::FirstEnd];
        for (const auto& [time, value] : samples) {
            list.Values += value;
            list.Times += today(time);
        }
    }

    /// Runway end 1's state marks as "hh:mm:ss mark".
    QStringList marks() const {
        const StatList& list = s.processing.NGOStateList[Place::FirstEnd];
        QStringList all;
        for (qsizetype n = 0; n < list.Values.size(); ++n)
            all += list.Times[n].toString("hh:mm:ss") + " " + QString::number(list.Values[n]);
        return all;
    }

    /// The stop bar as "hh:mm:ss red" or "hh:mm:ss ground", the chart's background colour.
    QStringList bar() const {
        // A point's colour belongs to the stretch of bar that ends at it: "ground" is an invisible
        // stretch, "red" a stop. Each point has to lie at 11, and an unexpected colour comes out
        // as "other", so it cannot pass for either.
        QStringList points;
        for (const ChartPoint& point : chart.series(StopBar).points) {
            EXPECT_EQ(point.y, 11);
            const QString look = point.color == color::Red           ? "red"
                                 : point.color == chart.background() ? "ground"
                                                                     : "other";
            points += point.x.toString("hh:mm:ss") + " " + look;
        }
        return points;
    }

    std::vector<double> heights() const {
        std::vector<double> values;
        for (const ChartPoint& point : chart.series(Heights).points)
            values.push_back(point.y);
        return values;
    }

    std::vector<QColor> colours() const {
        std::vector<QColor> all;
        for (const ChartPoint& point : chart.series(Heights).points)
            all.push_back(point.color);
        return all;
    }

    // section(' ', 1) drops everything before the first space of a record, which leaves the text
    // without its leading word.
    QStringList takenHeights() const {
        QStringList records;
        for (const QString& record : a.journal().filter("Оператор ввел высоту НГО"))
            records += record.section(' ', 1);
        return records;
    }

    // The order of these members matters: the references below bind into this station, and the
    // chart is built on it, so it has to come first and be destroyed last.
    AcquisitionStation a;
    Workstation& s = a.station;
    IzmeritSlot& kit = s.sensors.DatchikNGO[Place::FirstEnd][Kit::Main];
    CloudChartPage& page = s.panel.archive.cloud;
    Chart& chart = page.TChart1;
    CloudChart cloud{s};
    int focusMoves = 0;
};

class CloudChartTest : public testing::Test, protected CloudBench {};

// At 10:12:00 the window reaches back to 10:02:00. A lone stop mark of 10:00:10 outlives the
// window, because the stop still lasts. A restart at 10:12:00 drops that mark, and the red then
// begins at the window's edge, 10:02:00. A restart at 10:08:00 lies inside the window, so both
// marks stay and the bar is red from 10:00:10 to 10:08:00.
TEST(CloudChart, StopsAndRestartsMakeTheRedBar) {
    struct Case {
        const char* what;
        QString restart;   ///< when the link comes back; empty: not before 10:12:00
        QStringList marks; ///< at 10:12:00
        QStringList bar;
    };
    const Case cases[] = {
        {"restarted within the window", "10:08:00", {"10:00:10 -1", "10:08:00 1"}, {"10:00:10 ground", "10:08:00 red"}},
        {"the restart drops the stop mark", "10:12:00", {"10:12:00 1"}, {"10:02:00 red", "10:12:00 red"}},
        {"stopped for longer than the window", "", {"10:00:10 -1"}, {"10:00:10 ground", "10:12:00 red"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CloudBench b;
        b.kit.Svyaz = false;
        b.cloud.start();

        // Found stopped at the first tick: the stop mark, and a sample that breaks the line there.
        b.runUntil("10:00:10");
        EXPECT_TRUE(b.cloud.isStopped(Place::FirstEnd));
        EXPECT_EQ(b.s.processing.NGOList10Min[Place::FirstEnd].Values, QList<qint32>{CloudChart::Gap});
        EXPECT_EQ(b.s.processing.NGOList10Min[Place::FirstEnd].Times.first(), b.today("10:00:10"));
        if (!c.restart.isEmpty()) {
            // The link returns one second before the tick, so the tick at exactly the restart time
            // is the first to see it and gives the mark that time.
            b.a.outside.clock.advanceTo(b.today(c.restart) - 1s);
            b.kit.Svyaz = true;
        }
        b.runUntil("10:12:00");

        EXPECT_EQ(b.marks(), c.marks);
        EXPECT_EQ(b.cloud.isStopped(Place::FirstEnd), c.restart.isEmpty());
        EXPECT_EQ(b.bar(), c.bar);
        EXPECT_EQ(b.chart.title(), QStringList{c.restart.isEmpty() ? "Измеритель не работает" : Parameter});
    }
}

TEST_F(CloudChartTest, EveryPlaceIsCheckedOnEveryTick) {
    cloud.start();
    runUntil("10:00:10");
    // The two places without a kit stop at once; runway end 1 works and is shown, its title in blue.
    EXPECT_TRUE(cloud.isStopped(Place::Middle));
    EXPECT_FALSE(cloud.isStopped(Place::FirstEnd));
    EXPECT_TRUE(cloud.isStopped(Place::SecondEnd));
    EXPECT_EQ(s.processing.NGOStateList[Place::SecondEnd].Values, QList<qint32>{-1});
    EXPECT_TRUE(s.processing.NGOStateList[Place::FirstEnd].Values.isEmpty());
    EXPECT_EQ(chart.title(), QStringList{Parameter});
    EXPECT_EQ(chart.titleColor(), color::Blue);
    // The time axis spans the ten minutes that end at the last tick, here 10:00:10.
    EXPECT_EQ(Chart::timeOf(chart.axis(Chart::Axis::Bottom).minimum), today("09:50:10"));
    EXPECT_EQ(Chart::timeOf(chart.axis(Chart::Axis::Bottom).maximum), today("10:00:10"));

    // Under service the instrument counts as stopped, but its title follows the link alone.
    s.sensors.DatchikNGO[Place::FirstEnd][Kit::Main].Servis = true;
    runUntil("10:00:20");
    EXPECT_TRUE(cloud.isStopped(Place::FirstEnd));
    EXPECT_EQ(chart.title(), QStringList{Parameter});
    EXPECT_EQ(chart.titleColor(), color::Blue);

    // Another place chosen is drawn at once.
    page.OptViborIzm.pick(0);
    // The clock has not moved since the last check, so this title comes from the choice itself and
    // not from a tick.
    EXPECT_EQ(chart.title(), QStringList{"Измеритель не работает"});
    EXPECT_EQ(chart.titleColor(), color::Red);
}

// Gap codes are drawn at 32000. A point hides the line leading to it by taking the background
// colour, so the gap hides the way in and the next real point hides the way out. In 850, gap, gap,
// 900, 950 the line is visible again only at 950. NGOBelowMin is no gap: it becomes 0 and keeps
// its blue line.
TEST_F(CloudChartTest, GapsHideTheLineIntoAndOutOfThem) {
    const QColor blue = color::Blue;
    const QColor ground = chart.background();
    struct Case {
        const char* what;
        std::vector<qint32> stored;
        std::vector<double> drawn;
        std::vector<QColor> colours;
    };
    const Case cases[] = {
        {"one gap", {850, NGOAbove7500, 900}, {850, 32000, 900}, {blue, ground, ground}},
        {"two gaps in a row",
         {850, NGOAbove2000, NGOAbove1000, 900, 950},
         {850, 32000, 32000, 900, 950},
         {blue, ground, ground, ground, blue}},
        {"a gap at the end", {700, CloudChart::Gap}, {700, 32000}, {blue, ground}},
        {"below the least height", {NGOBelowMin, 600}, {0, 600}, {blue, blue}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // store() appends and the last drawing rewrote the codes, so each case starts from an
        // empty list.
        s.processing.NGOList10Min[Place::FirstEnd] = {};
        std::vector<std::pair<QString, qint32>> samples;
        for (std::size_t n = 0; n < c.stored.size(); ++n)
            samples.emplace_back(QTime{9, 55}.addSecs(10 * static_cast<int>(n)).toString("hh:mm:ss"), c.stored[n]);
        store(samples);
        cloud.OtobrGrafNGO(Place::FirstEnd);
        EXPECT_EQ(heights(), c.drawn);
        EXPECT_EQ(colours(), c.colours);
        // The codes stay rewritten in the list.
        const QList<qint32>& list = s.processing.NGOList10Min[Place::FirstEnd].Values;
        EXPECT_EQ(std::vector<double>(list.begin(), list.end()), c.drawn);
    }
}

// The entry is rounded before it is checked, so 99.6 becomes 100 and passes. Less than 100, or no
// number, brings the notice and puts the cap back to 10000: after 350, typing 50 does not leave
// 350 standing. Too high an entry such as 20000 is cut to 10000 without a notice.
TEST_F(CloudChartTest, CapOfTheHeightAxis) {
    struct Case {
        const char* typed;
        double top;
        bool notice;
    };
    // Each entry replaces the cap before it.
    const Case cases[] = {
        {"350", 350, false},     {"50", 10000, true},  {"99.6", 100, false},
        {"20000", 10000, false}, {"abc", 10000, true}, {"-500", 10000, true},
    };
    const auto top = [this] { return chart.axis(Chart::Axis::Left).maximum; };
    EXPECT_FALSE(page.OgrVisButton.isEnabled());

    page.OgrVisCheck.setChecked(true);
    EXPECT_TRUE(page.OgrVisText.isEnabled());
    EXPECT_TRUE(page.OgrVisButton.isEnabled());
    EXPECT_EQ(top(), 10000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Notices read in the previous case would otherwise count for this one.
        a.person.read.clear();
        page.OgrVisText.setText(c.typed);
        page.OgrVisButton.click();
        EXPECT_EQ(top(), c.top);
        EXPECT_EQ(a.person.read,
                  c.notice ? QStringList{"Необходимо ввести высоту облаков 100 метров или выше"} : QStringList{});
    }

    // Unticking takes the cap away at once; ticking again changes nothing until "Ввод".
    page.OgrVisText.setText("350");
    page.OgrVisButton.click();
    page.OgrVisCheck.setChecked(false);
    EXPECT_EQ(top(), 10000);
    EXPECT_FALSE(page.OgrVisText.isEnabled());
    EXPECT_FALSE(page.OgrVisButton.isEnabled());
    page.OgrVisCheck.setChecked(true);
    EXPECT_EQ(top(), 10000);
}

// Options 1, 2 and 3 label each point, each second and each fourth one; option 0 hides the labels.
TEST_F(CloudChartTest, ScaleAndValueLabels) {
    page.LogScaleCheck.setChecked(false);
    EXPECT_FALSE(s.processing.LogScaleNGO);
    EXPECT_FALSE(chart.axis(Chart::Axis::Left).logarithmic);
    page.LogScaleCheck.setChecked(true);
    EXPECT_TRUE(chart.axis(Chart::Axis::Left).logarithmic);

    const ChartSeries& line = chart.series(Heights);
    page.OcifrovkaOpt.pick(2); // "Каждое второе"
    EXPECT_TRUE(line.labelsVisible);
    EXPECT_EQ(line.labelEvery, 2);
    page.OcifrovkaOpt.pick(0); // "Не оцифровывать" keeps the spacing
    EXPECT_FALSE(line.labelsVisible);
    EXPECT_EQ(line.labelEvery, 2);
    page.OcifrovkaOpt.pick(3);
    EXPECT_TRUE(line.labelsVisible);
    EXPECT_EQ(line.labelEvery, 4);
    page.OcifrovkaOpt.pick(1);
    EXPECT_EQ(line.labelEvery, 1);
}

// The second course is the first plus 180 degrees: 75 gives 255. Courses are padded to three
// digits. The chart is not started here, so the title shows that this call also draws the chosen
// place.
TEST_F(CloudChartTest, OpeningThePageCaptionsThePlacesByCourse) {
    cloud.SetOptViborIzm();
    const std::vector<Choice::Item>& items = page.OptViborIzm.items();
    EXPECT_EQ(items[0].text, "Высота НГО ОПН");
    EXPECT_EQ(items[1].text, "Высота НГО курс 075");
    EXPECT_EQ(items[2].text, "Высота НГО курс 255");
    EXPECT_EQ(chart.title(), QStringList{Parameter});
}

// The clicked index counts points of the height series. The axis runs from 10:02:00 to 10:12:00
// and up to the cap of 1000, which leaves 850, index 1, as the one visible marker.
TEST_F(CloudChartTest, AClickOnAVisibleMarkerTakesItsHeight) {
    runUntil("10:12:00");
    store({{"10:01:00", 300}, // older than the window: off the time axis
           {"10:05:00", 850},
           {"10:06:00", NGOAbove7500},
           {"10:07:00", 900}, // hidden with the gap before it
           {"10:08:00", 5},   // under the axis
           {"10:09:00", 2000}});
    page.OgrVisCheck.setChecked(true);
    page.OgrVisText.setText("1000");
    page.OgrVisButton.click(); // 2000 is above the cap
    s.RabKurs = End::Second;

    // Manual entry not allowed: nothing is taken.
    page.TChart1.click(1);
    EXPECT_THAT(takenHeights(), IsEmpty());
    EXPECT_EQ(focusMoves, 1);

    s.manual.RuchNGOMode = true;
    // -1 is a click on no point and 6 lies past the last one; the rest are the hidden points
    // stored above. These seven clicks and the refused one make eight focus moves, since a click
    // moves the focus even when it takes nothing.
    for (const int hidden : {-1, 0, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(hidden);
        page.TChart1.click(hidden);
    }
    EXPECT_THAT(takenHeights(), IsEmpty());
    EXPECT_EQ(s.TekZnach.NGO_Ruch[End::Second], 0);
    EXPECT_EQ(focusMoves, 8);

    page.TChart1.click(1);
    EXPECT_EQ(takenHeights(), QStringList{"Оператор ввел высоту НГО 1-го слоя равной  850"});
    // The height is entered for the working course, End::Second, although the chart shows runway
    // end 1.
    EXPECT_EQ(s.TekZnach.NGO_Ruch[End::Second], 850);
    EXPECT_EQ(s.TekZnach.NGO_Ruch[End::First], 0);
    EXPECT_EQ(s.panel.Ngo_Ruch[End::Second].caption().trimmed(), "850");
    EXPECT_EQ(focusMoves, 9);
}

} // namespace
} // namespace nuvra::observer
