#include "common/journal_printout.h"
#include "observer/archive/cloud_chart.h"
#include "observer/archive/day_charts.h"
#include "observer/archive/journal_view.h"
#include "tests/support/observer_rig.h"

#include <QCryptographicHash>
#include <QFile>

// A day of the station as the observer looks back on it through the archive's pages: the journal and its printout,
// the minute table, the charts of the day's values and the cloud chart, and the days that cannot be shown.
namespace nuvra::observer {
namespace {

using testing::Contains;
using testing::Field;
using testing::IsEmpty;
using testing::Not;

const QString Today = "2031_03/14_03";
const QString NoData = "Нет данных за указаную дату и время!!!";

// Minutes of the world's own time, which runs only while the station's clock runs: 0 to 40 are 00:00 to 00:40, 40 to
// 50 are 11:00 to 11:10, and from 50 on the evening from 23:35. In the first half hour end 1 lies in fog below the
// instruments' limit under a cloud base below the least measurable; the middle sees farther than the greatest
// visibility all day, so its RVR is "more than". In the evening the main ceilometer of end 1 falls silent for four
// minutes.
constexpr auto Story = "seed 11\n"
                       "wind 0 1 250 4.0 1.0\nwind 0 2 255 4.2 1.0\nwind 600 1 300 9.0 5.0\nwind 600 2 305 9.5 5.0\n"
                       "cloud 0 0 900\ncloud 0 1 5\ncloud 0 2 1200\ncloud 28 1 5\ncloud 30 1 850\n"
                       "visibility 0 0 10000\nvisibility 0 1 30\nvisibility 0 2 4000\n"
                       "visibility 20 1 30\nvisibility 22 1 3000\n"
                       "air 0 2 90\npressure 0 1012\n"
                       "silence NGO1M 61 65\n";

QByteArray digest(const QString& path) {
    QFile file{path};
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)
                                          : QByteArray{};
}

/// The cells of the grid's column whose heading is `heading`, without the heading.
QStringList column(const Grid& grid, const QString& heading) {
    for (int c = 0; c < grid.columns(); ++c) {
        if (grid.cell(0, c) != heading) continue;
        QStringList cells;
        for (int r = 1; r < grid.rows(); ++r)
            cells += grid.cell(r, c);
        return cells;
    }
    ADD_FAILURE() << "no column " << heading.toStdString();
    return {};
}

TEST(ArchiveRoad, TheObserverLooksBackOnADayOfBothKitsOutagesAndCodes) {
    ObserverRig rig{"2031-03-14 00:00:00"};
    rig.setStory(Story);
    ASSERT_TRUE(rig.start());
    // The day in three stretches: the foggy night, late morning, and the evening up to the look back.
    rig.runUntil("2031-03-14 00:40:00");
    rig.jumpTo("2031-03-14 11:00:00");
    rig.runUntil("2031-03-14 11:10:00");
    rig.jumpTo("2031-03-14 23:35:00");
    rig.runUntil("2031-03-14 23:55:30");

    Panel& panel = rig.panel();
    ArchivePanel& archive = panel.archive;
    QStringList& notices = rig.person->read;
    notices.clear();
    const QString journalFile = rig.files.path("BASE/" + Today + "/GUR14_03.GUR");
    const QString dayFile = rig.files.path(ObserverRig::databaseOf(Today));

    // The ceilometer is called faulty only while it is silent, not while its readings come again after the jumps.
    const QStringList faulty = rig.journal(Today).filter("Недостаточно данных для определения ВНГО");
    ASSERT_THAT(faulty, Not(IsEmpty()));
    for (const QString& record : faulty)
        EXPECT_GE(record.left(8), "23:46:00") << record.toStdString();

    // The journal, whole and with the faults alone; a record in capitals is found all the same.
    rig.station().journal.ZapisGurnal("Оператор: ПОТЕРЯНА пломба на шкафу");
    panel.SSTab1.pick(page::Journal);
    const QStringList whole = archive.journal.TextArx.text().split("\r\n", Qt::SkipEmptyParts);
    EXPECT_THAT(whole, Contains(Holds("Начали работу с системой")));
    EXPECT_THAT(whole, Contains(Holds("Потеряна связь с измерителем")));
    EXPECT_EQ(archive.journal.LabZ_56.caption(), "Журнал работы за 14.03.2031г.");
    archive.journal.Optgurn.pick(static_cast<int>(JournalFilter::Faults));
    const QStringList faults = archive.journal.TextArx.text().split("\r\n", Qt::SkipEmptyParts);
    EXPECT_THAT(faults, Contains(Holds("ПОТЕРЯНА пломба")));
    EXPECT_THAT(faults, Contains(Holds("Восстановлена связь с измерителем")));
    EXPECT_THAT(faults, Not(Contains(Holds("Начали работу с системой"))));
    EXPECT_LT(faults.size(), whole.size());
    archive.journal.Command2.click();
    EXPECT_TRUE(QFile::exists(rig.printers.fileOf("Журнал")));
    EXPECT_THAT(notices, IsEmpty());

    // The minute table of the foggy hour, every quantity ticked.
    panel.SSTab1.pick(page::MinuteTable);
    MinuteTablePage& minutes = archive.minutes;
    minutes.Command7.click();
    EXPECT_EQ(minutes.lData.checkedIndexes().size(), 32U);
    minutes.TimePicker.setIndex(0);
    minutes.Command5.click();
    const Grid& grid = minutes.dgData;
    EXPECT_EQ(grid.rows(), 1 + 4 * 40); // up to 00:40

    EXPECT_EQ(grid.cell(1, 0), "00:00:15");
    EXPECT_THAT(column(grid, "МДВсер"), Contains(">6000"));
    EXPECT_THAT(column(grid, "МДВ25"), Contains("////M"));
    EXPECT_THAT(column(grid, "НГО25"), Contains("<10 "));
    EXPECT_THAT(column(grid, "RVRсер"),
                Contains(testing::Truly([](const QString& cell) { return cell.startsWith('>'); })));
    EXPECT_THAT(notices, IsEmpty());

    // The charts of the eight quantities over each interval, every place ticked.
    panel.SSTab1.pick(page::Charts);
    DayChartControls& charts = archive.charts;
    for (int quantity = 0; quantity < day_quantity::Count; ++quantity) {
        charts.List1.pick(quantity);
        charts.List2.setAllChecked(true);
        const int places = std::max<int>(1, static_cast<int>(charts.List2.items().size()));
        for (int interval = 0; interval < day_interval::Count; ++interval) {
            SCOPED_TRACE(testing::Message() << "quantity " << quantity << ", interval " << interval);
            charts.oInt.pick(interval);
            charts.cbBuildGraph.click();
            ASSERT_THAT(charts.chGrafiki.title(), Not(IsEmpty()));
            EXPECT_FALSE(charts.chGrafiki.title()[0].isEmpty());
            // The evening's kits in use store no RVR (below); the minute table showed the night's.
            if (quantity == day_quantity::RVR) continue;
            for (int series = 0; series < places; ++series)
                EXPECT_THAT(charts.chGrafiki.series(series).points, Not(IsEmpty())) << "series " << series;
            // Ten minutes hold 40 rows of a place whose instrument kept working.
            if (quantity == day_quantity::MDV && interval == day_interval::TenMinutes) {
                EXPECT_NEAR(charts.chGrafiki.series(0).points.size(), 40, 2);
            }
        }
    }
    EXPECT_THAT(notices, IsEmpty());
    // In the evening every place sees farther than 1500 m, so the kit in use stores no RVR, as the display shows none.
    // The reserve keeps the RVR of its own readings: more than 3200 m at night with the lights on step 4.
    EXPECT_THAT(rig.rows(Today, "select distinct IsActiveMDV, RVR from NGO_MDV_RVR where Kurs=1 and "
                                "Vremya >= '2031-03-14 23:40:00'"),
                testing::UnorderedElementsAre("1|-1000", "0|-3200"));

    // The cloud chart of end 1, with the stop of its main ceilometer.
    panel.SSTab1.pick(page::CloudChart);
    CloudChartPage& cloud = archive.cloud;
    Chart& heights = cloud.TChart1;
    EXPECT_EQ(cloud.OptViborIzm.index(), 1);
    const std::vector<ChartPoint>& bar = heights.series(1).points;
    EXPECT_THAT(bar, Contains(Field(&ChartPoint::color, QColor{Qt::red})));
    const auto& drawn = heights.series(0).points;
    const int gapIndex = static_cast<int>(std::ranges::find(drawn, CloudChart::Gap, &ChartPoint::y) - drawn.begin());
    EXPECT_LT(gapIndex, std::ssize(drawn));
    EXPECT_TRUE(heights.axis(Chart::Axis::Left).logarithmic);
    cloud.LogScaleCheck.setChecked(false);
    EXPECT_FALSE(heights.axis(Chart::Axis::Left).logarithmic);
    cloud.OgrVisCheck.setChecked(true);
    cloud.OgrVisText.setText("2000");
    cloud.OgrVisButton.click();
    EXPECT_EQ(heights.axis(Chart::Axis::Left).maximum, 2000);

    // A click on a visible marker takes its height only while the first layer's height is entered by hand.
    const auto& points = heights.series(0).points;
    const double from = heights.axis(Chart::Axis::Bottom).minimum;
    const auto visible = std::ranges::find_if(points, [&](const ChartPoint& p) {
        return Chart::daysOf(p.x) >= from && p.y > 10 && p.y < 2000 && p.color != heights.background();
    });
    ASSERT_NE(visible, points.end());
    const int index = static_cast<int>(visible - points.begin());
    const QString height = QString::number(visible->y);
    const QString taken = "Оператор ввел высоту НГО 1-го слоя равной  " + height;
    heights.click(index);
    EXPECT_THAT(rig.journal(Today), Not(Contains(Holds(taken))));
    rig.person->answers(rig.program->dialogs().frmOblN, [](FrmOblN& window) {
        window.eKod1.setText("BKN");
        window.Check1.setChecked(true);
        window.eVis1.setText("600");
        window.Command1.click();
    });
    panel.L_HNDL[by_hand::Layer1].click();
    ASSERT_TRUE(rig.station().manual.RuchNGOMode);
    heights.click(gapIndex);
    EXPECT_THAT(rig.journal(Today), Not(Contains(Holds("Оператор ввел высоту НГО 1-го слоя равной  32000"))));
    heights.click(index);
    EXPECT_THAT(rig.journal(Today), Contains(Holds(taken)));
    EXPECT_EQ(panel.Ngo_Ruch[End::First].caption().trimmed(), height);
    EXPECT_THAT(notices, IsEmpty());

    // A day without a file, a damaged day's file and no printer: each is told, and nothing is lost.
    const QString damaged = rig.files.write("BASE/2031_03/13_03/tesk2.mdb", QByteArray(4096, 'x'));
    const QByteArray damagedBefore = digest(damaged);
    const QByteArray dayBefore = digest(dayFile);
    panel.SSTab1.pick(page::MinuteTable);
    const int rowsOfToday = minutes.dgData.rows();
    for (const QDate day : {QDate{2031, 3, 10}, QDate{2031, 3, 13}}) {
        notices.clear();
        minutes.DatePicker.setDate(day);
        minutes.Command5.click();
        EXPECT_THAT(notices, testing::ElementsAre(NoData)) << day.toString().toStdString();
        EXPECT_EQ(minutes.dgData.rows(), rowsOfToday);
    }
    EXPECT_EQ(digest(damaged), damagedBefore);

    notices.clear();
    archive.journal.Optgurn.pick(static_cast<int>(JournalFilter::All));
    panel.SSTab1.pick(page::Journal);
    const QByteArray journalBefore = digest(journalFile);
    rig.printers.setAvailable(false);
    archive.journal.Command2.click();
    panel.SSTab1.pick(page::HourlyTable);
    archive.hours.Command1.click();
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices[0], JournalNotPrinted);
    EXPECT_THAT(notices[1], Holds("Таблица на принтер не выведена."));
    EXPECT_EQ(digest(journalFile), journalBefore);
    EXPECT_EQ(digest(dayFile), dayBefore);

    // The station goes on, and so does its file.
    rig.runUntil("2031-03-14 23:57:00");
    EXPECT_NE(digest(dayFile), dayBefore);
    EXPECT_EQ(rig.ending, std::nullopt);
}

} // namespace
} // namespace nuvra::observer
