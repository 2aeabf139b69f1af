/*
 * Writes 15-second rows into the day file of a started test observer, asks for an hour through the
 * controls of the minute page and compares the text of the resulting grid. A test first changes
 * settings with rig.set, then calls start(), write() and show(), in that order, because the rows
 * need the open database and the grid is read when the button is clicked. The grid's row 0 holds
 * the headings and the moments follow from row 1, which row() and column() rely on.
 */
#include "observer/archive/minute_grid.h"
#include "observer/archive/ui/minute_page.h"
#include "tests/support/observer_rig.h"

#include <QHeaderView>
#include <QTableWidget>

namespace nuvra::observer {
namespace {

using Columns = std::map<QString, SqlValue>;

/// A row of `table` whose columns have the values of `usual`, changed by `changes`.
Statement rowOf(const Table& table, const Columns& usual, const Columns& changes) {
    SqlRow row;
    // The cells follow the table's own column order. A name in the changes that the table lacks is
    // passed over without a word, so a misspelt column leaves the usual value in place.
    for (const Table::Column& column : table.columns) {
        const auto changed = changes.find(column.name);
        // A column found in neither map makes at() throw, so a column added to a table has to get
        // a usual value here before these tests run again.
        row.push_back(changed != changes.end() ? changed->second : usual.at(column.name));
    }
    return table.insert(std::move(row));
}

// Vremya is missing here, and Vremya, Kurs and MainRes are missing from the two maps below;
// write() supplies them for each row.
const Columns UsualMain{
    {"NGO_Ruch", 0},        {"MDV_Ruch", -1015},   {"RVR_Ruch", -1000},   {"Tv", 10.0},           {"Vv", 70},
    {"PAtm", 1000.0},       {"QFE1", 1001.0},      {"QFE2", 1002.0},      {"QNH", 1010.0},        {"DPC", 5.0},
    {"KodObl", "SKC"},      {"yavl", ""},          {"Obl2", ""},          {"Obl3", ""},           {"NGO2", 0.0},
    {"NGO3", 0.0},          {"Vsr_Ruch", -1000.0}, {"Fsr_Ruch", -1000.0}, {"Vmax_Ruch", -1000.0}, {"Vp_Ruch", -1000.0},
    {"Vprod_Ruch", -1000.0}};
const Columns UsualWind{{"Vsr1m", 4.0}, {"Fsr1m", 250.0}, {"Vsr2m", 4.0},   {"Fsr2m", 250},      {"Vmax2m", 6.0},
                        {"Vp2m", 1.0},  {"vpmax2m", 2.0}, {"Vprod2m", 3.0}, {"vprodmax2m", 5.0}, {"IsActive", 1}};
const Columns UsualPlace{{"NGO", 600}, {"MDV", 1500}, {"RVR", 1200}, {"IsActiveNGO", 1}, {"IsActiveMDV", 1}};

/// What the reserve kits hold: never shown while the main kits are selected.
const Columns ReserveWind{{"Fsr2m", 90}, {"Vsr2m", 9.0}, {"IsActive", 0}};
// No test expects 33 in a cell, so a value taken from a reserve row by mistake would show up as a
// failure.
const Columns ReservePlace{{"NGO", 33}, {"MDV", 33}, {"RVR", 33}, {"IsActiveNGO", 0}, {"IsActiveMDV", 0}};

/// A started observer whose day's file holds the rows that a test writes, on the page of the minute table.
struct MinuteTable : testing::Test {
    // The trailing space lets a time be appended directly: 2031-03-14 08:00:00.
    static constexpr auto Day = "2031-03-14 ";

    MinuteTable() {
        // A course of 125° gives the 13 in the headings (12.5 rounded up), and the opposite 305°
        // gives the 31.
        rig.set("Kurs1", "125");
        rig.set("Kurs_Synop", ""); // the sample's belongs to its own runway
    }

    // Has to run after the settings are changed and before rows are written; grid is null until it
    // has succeeded.
    void start() {
        ASSERT_TRUE(rig.start());
        grid = &rig.program->archive().minutes();
    }

    /// The rows of one 15-s moment: the main row, and both kits of every runway end and place, the main kits selected
    /// and with the usual values except where `changes` say. `wind` changes the first end's, `place` that of `where`.
    void write(const QString& time, const Columns& main = {}, const Columns& wind = {}, const Columns& place = {},
               Place where = Place::FirstEnd) {
        const QString vremya = Day + time;
        // with() keeps the entries of its first argument, so a test may even give a Vremya of its
        // own in main.
        std::vector<Statement> rows{rowOf(table::OsnZnacheniya, UsualMain, with(main, {{"Vremya", vremya}}))};
        for (const End end : Ends) {
            const Columns ends{{"Vremya", vremya}, {"Kurs", numberOf(end)}};
            // The changes in wind reach the main kit of the first end alone; the second end keeps
            // the usual wind, which lets a test see that the ends are not mixed up.
            rows.push_back(rowOf(table::VeterZnacheniya, UsualWind,
                                 with(end == End::First ? wind : Columns{}, with(ends, {{"MainRes", 1}}))));
            rows.push_back(rowOf(table::VeterZnacheniya, UsualWind, with(ReserveWind, with(ends, {{"MainRes", 2}}))));
        }
        for (const Place at : Places) {
            const Columns places{{"Vremya", vremya}, {"Kurs", numberOf(at)}};
            // where names the one place that gets the changes, by default the first end; the other
            // places stay usual.
            rows.push_back(rowOf(table::NGO_MDV_RVR, UsualPlace,
                                 with(at == where ? place : Columns{}, with(places, {{"MainRes", 1}}))));
            rows.push_back(rowOf(table::NGO_MDV_RVR, UsualPlace, with(ReservePlace, with(places, {{"MainRes", 2}}))));
        }
        ASSERT_TRUE(rig.database().ExecSQLText(rows));
    }

    // insert() leaves a key that is already present untouched, so on a clash the first argument
    // wins. That is why the more specific map is passed first throughout write().
    static Columns with(Columns changes, const Columns& more) {
        changes.insert(more.begin(), more.end());
        return changes;
    }

    /// Asks for an hour of a day with the items ticked, in the order given.
    void show(const QString& day, int hour, std::initializer_list<int> items) {
        MinuteTablePage& minutes = page();
        // Ticks left by an earlier call are cleared first, so the columns depend on items alone.
        minutes.lData.setAllChecked(false);
        for (const int item : items)
            minutes.lData.setChecked(item, true);
        minutes.DatePicker.setDate(QDate::fromString(day, "yyyy-MM-dd"));
        minutes.TimePicker.setIndex(hour);
        // Ticks, date and hour change nothing in the grid by themselves; this click reads the
        // rows.
        minutes.Command5.click();
    }

    MinuteTablePage& page() { return rig.panel().archive.minutes; }
    const Grid& dgData() { return page().dgData; }

    // Gives the cells of a grid row from left to right, with index 0 for the headings.
    QStringList row(int index) {
        QStringList cells;
        for (int column = 0; column < dgData().columns(); ++column)
            cells += dgData().cell(index, column);
        return cells;
    }

    QStringList column(const QString& heading) {
        // An unknown heading gives index -1, the loop below then does not run, and the caller gets
        // an empty list.
        const int index = static_cast<int>(row(0).indexOf(heading));
        QStringList cells;
        for (int r = 1; index >= 0 && r < dgData().rows(); ++r)
            cells += dgData().cell(r, index);
        return cells;
    }

    ObserverRig rig;
    // Belongs to the program inside rig and is not deleted here.
    MinuteGrid* grid = nullptr;
};

TEST_F(MinuteTable, ColumnsFollowTheListWhateverTheOrderOfTicking) {
    start();
    write("08:00:00");
    // Item 10 stands for two columns, the visibility and the RVR entered by hand, so from there on
    // an item's number and its column number drift apart. The items 20 and 0 are ticked backwards
    // to show that the list's order decides.
    const struct {
        std::initializer_list<int> ticked;
        QStringList headings;
    } cases[] = {
        {{}, {"Время"}},
        {{10}, {"Время", "МДВр", "RVRр"}},
        {{20, 0}, {"Время", "ddd13", "НГО13"}},
        {{31, 12, 5}, {"Время", "ddd31", "МДВсер", "QFE31"}},
    };
    for (const auto& [ticked, headings] : cases) {
        show("2031-03-14", 8, ticked);
        EXPECT_EQ(row(0), headings);
        // One moment is one grid row under the headings, although it is stored as rows in three
        // tables and for both kits.
        EXPECT_EQ(dgData().rows(), 2);
    }

    // Command7 ticks the whole list, and the grid changes only with the click on Command5 that
    // follows.
    page().Command7.click();
    page().Command5.click();
    EXPECT_EQ(row(0).join('|'), "Время|ddd13|ff13|ffm13|cvm13|lvm13|ddd31|ff31|ffm31|cvm31|lvm31|МДВр|RVRр|МДВ13|"
                                "МДВсер|МДВ31|RVR13|RVRсер|RVR31|Явления|Обл|НГО_Руч|НГО13|НГО31|Обл2|НГО2|Обл3|НГО3|"
                                "Т_Воз|Т_Рос|Влажность|QNH|QFE13|QFE31");
    EXPECT_EQ(dgData().columnWidth(0), 900);
    EXPECT_EQ(dgData().columnWidth(1), 750);
    // The last column: items 0 to 31 give 33 columns, as item 10 counts twice, and the time makes
    // 34.
    EXPECT_EQ(dgData().columnWidth(33), 750);

    page().Command8.click();
    EXPECT_TRUE(page().lData.checkedIndexes().empty());
    EXPECT_EQ(dgData().columns(), 34) << "unticking alone does not read again";
}

TEST_F(MinuteTable, ANorthernFirstEndIsNamed36) {
    // Course 0 would be runway 00, which is written 36; the opposite 180° gives 18. No moment is
    // written, since the headings do not need one.
    rig.set("Kurs1", "0");
    start();
    show("2031-03-14", 8, {0, 5});
    EXPECT_EQ(row(0), (QStringList{"Время", "ddd36", "ddd18"}));
}

TEST_F(MinuteTable, CodesReadAsInTheReports) {
    // These limits have the numbers that come back in the expected texts: >6000, M50 and <10.
    rig.set("MaxValMDV", "6000");
    rig.set("MinValMDV_R", "50");
    rig.set("MinValNGO", "10");
    start();
    struct Case {
        QString heading;
        Columns main, wind, place;
        QString shown;
        // Stands last so that a case about the first end can leave it out.
        Place where = Place::FirstEnd;
    };
    // The codes do not stand alone. A visibility of -1006 puts an M before a measured RVR (300
    // reads M300) but leaves BLW200 as it is, and a visibility of -1000 empties the RVR cell even
    // if 800 is stored. In the same way a wind speed of -1000 empties the direction and the
    // crosswind. A missing RVR reads as one space, while a missing visibility is an empty text.
    // The final case switches off the first end's wind and still finds 4.0 at the other end.
    const Case cases[] = {
        {"МДВр", {{"MDV_Ruch", 0}}, {}, {}, "0"},
        {"МДВр", {{"MDV_Ruch", -1000}}, {}, {}, ""},
        {"МДВр", {{"MDV_Ruch", -1006}}, {}, {}, "M50"},
        {"МДВр", {{"MDV_Ruch", -1015}}, {}, {}, "////"},
        {"МДВр", {{"MDV_Ruch", 700}}, {}, {}, "700"},
        {"RVRр", {{"RVR_Ruch", -1015}, {"MDV_Ruch", -1006}}, {}, {}, "////"},
        {"RVRр", {{"RVR_Ruch", 0}, {"MDV_Ruch", 700}}, {}, {}, "BLW50"},
        {"RVRр", {{"RVR_Ruch", -1000}, {"MDV_Ruch", -1006}}, {}, {}, ""},
        {"RVRр", {{"RVR_Ruch", -1009}, {"MDV_Ruch", -1006}}, {}, {}, "BLW200"},
        {"RVRр", {{"RVR_Ruch", 300}, {"MDV_Ruch", -1006}}, {}, {}, "M300"},
        {"RVRр", {{"RVR_Ruch", 550}, {"MDV_Ruch", 700}}, {}, {}, "550"},
        {"МДВ13", {}, {}, {{"MDV", -1004}}, ">6000"},
        {"МДВ13", {}, {}, {{"MDV", -1005}}, "////M"},
        {"МДВ13", {}, {}, {{"MDV", -1011}}, "0"},
        {"МДВ13", {}, {}, {{"MDV", -1006}}, "M50"},
        {"МДВ13", {}, {}, {{"MDV", 2800}}, "2800"},
        {"МДВсер", {}, {}, {{"MDV", 900}}, "900", Place::Middle},
        {"МДВ13", {}, {}, {{"MDV", -1000}}, ""},
        {"МДВ13", {}, {}, {{"IsActiveMDV", 0}}, ""},
        {"RVR13", {}, {}, {{"RVR", -1000}}, " "},
        {"RVR13", {}, {}, {{"RVR", -2200}}, ">2200"},
        {"RVR13", {}, {}, {{"RVR", -1009}, {"MDV", -1006}}, "BLW200"},
        {"RVR13", {}, {}, {{"RVR", -1012}}, "////M"},
        {"RVR13", {}, {}, {{"RVR", -1010}}, "BLW50"},
        {"RVR13", {}, {}, {{"RVR", 400}, {"MDV", -1006}}, "M400"},
        {"RVR13", {}, {}, {{"RVR", 800}}, "800"},
        {"RVR13", {}, {}, {{"RVR", 800}, {"MDV", -1000}}, ""},
        {"RVR31", {}, {}, {{"RVR", 650}}, "650", Place::SecondEnd},
        {"НГО_Руч", {{"NGO_Ruch", 0}}, {}, {}, ""},
        {"НГО_Руч", {{"NGO_Ruch", -1000}}, {}, {}, ""},
        {"НГО_Руч", {{"NGO_Ruch", -1003}}, {}, {}, "<10 "},
        {"НГО_Руч", {{"NGO_Ruch", 120}}, {}, {}, "120"},
        {"НГО13", {}, {}, {{"NGO", -1001}}, ">7500"},
        {"НГО13", {}, {}, {{"NGO", -1002}}, ">2000"},
        {"НГО13", {}, {}, {{"NGO", -1008}}, ">1000"},
        {"НГО13", {}, {}, {{"NGO", -1003}}, "<10 "},
        {"НГО13", {}, {}, {{"NGO", 240}}, "240"},
        {"НГО13", {}, {}, {{"NGO", -1000}}, ""},
        {"НГО13", {}, {}, {{"IsActiveNGO", 0}}, ""},
        {"НГО2", {{"NGO2", 0.0}}, {}, {}, ""},
        {"НГО3", {{"NGO3", 450.0}}, {}, {}, "450"},
        {"Обл2", {{"Obl2", "BKN"}}, {}, {}, "BKN"},
        {"Явления", {{"yavl", "+SHRA"}}, {}, {}, "+SHRA"},
        {"Т_Воз", {{"Tv", -1000.0}}, {}, {}, ""},
        {"Т_Воз", {{"Tv", -0.4}}, {}, {}, "-0.4"},
        {"Т_Рос", {{"DPC", 12.0}}, {}, {}, "12.0"},
        {"Влажность", {{"Vv", -1000}}, {}, {}, ""},
        {"Влажность", {{"Vv", 85}}, {}, {}, "85"},
        {"QNH", {{"QNH", -1000.0}}, {}, {}, ""},
        {"QNH", {{"QNH", 998.0}}, {}, {}, "998.0"},
        {"QFE31", {{"QFE2", 1013.2}}, {}, {}, "1013.2"},
        {"ddd13", {}, {{"Fsr2m", 5}}, {}, "005"},
        {"ff13", {}, {{"Vsr2m", 0.0}}, {}, "0.0"},
        {"ffm13", {}, {{"Vmax2m", 12.3}}, {}, "12.3"},
        {"lvm13", {}, {{"vprodmax2m", -3.5}}, {}, "-3.5"},
        {"ddd13", {}, {{"Vsr2m", -1000.0}}, {}, ""},
        {"cvm13", {}, {{"Vsr2m", -1000.0}}, {}, ""},
        {"ff13", {}, {{"IsActive", 0}}, {}, ""},
        {"ff31", {}, {{"IsActive", 0}}, {}, "4.0"},
    };
    for (int i = 0; i < std::ssize(cases); ++i) {
        const Case& c = cases[i];
        // Case i gets the moment 08:00:00 + 15·i seconds, so case 4 is at 08:01:00. An hour has
        // room for 240 cases; more would run into nine o'clock and drop out of the grid.
        write(QTime{8, 0}.addSecs(15 * i).toString("hh:mm:ss"), c.main, c.wind, c.place, c.where);
    }
    // Without items this sets the day and the hour; the next two clicks tick the whole list and
    // read again.
    show("2031-03-14", 8, {});
    page().Command7.click();
    page().Command5.click();

    // Has to hold before the comparison, because cases and rows are matched by position alone.
    ASSERT_EQ(dgData().rows(), std::ssize(cases) + 1);
    for (int i = 0; i < std::ssize(cases); ++i)
        EXPECT_EQ(column(cases[i].heading).value(i, "no such column"), cases[i].shown)
            << cases[i].heading.toStdString() << " of row " << i;
}

TEST_F(MinuteTable, TheLastHourEndsBeforeMidnightAndOpensAtItsEnd) {
    start();
    // Written out of order, with one moment just before the hour, so both the sorting and the
    // lower bound are tested.
    for (const QString time : {"23:59:45", "23:00:15", "22:59:45", "23:00:00"})
        write(time);
    // Midnight of the next day goes into the same database and must still stay out of hour 23.
    ASSERT_TRUE(
        rig.database().ExecSQLText({rowOf(table::OsnZnacheniya, UsualMain, {{"Vremya", "2031-03-15 00:00:00"}})}));

    show("2031-03-14", 23, {});
    EXPECT_EQ(column("Время"), (QStringList{"23:00:00", "23:00:15", "23:59:45"}));
    // Three moments stand under the headings, so row 3 is the latest.
    EXPECT_EQ(dgData().currentRow(), 3);
}

TEST_F(MinuteTable, AnHourWithoutRowsShowsTheHeadingsAlone) {
    start();
    write("08:00:00");
    show("2031-03-14", 5, {1});
    EXPECT_EQ(row(0), (QStringList{"Время", "ff13"}));
    EXPECT_EQ(dgData().rows(), 1);
    // An empty hour is no cause for a message, unlike a day without a file.
    EXPECT_TRUE(rig.person->read.isEmpty());
}

TEST_F(MinuteTable, ADayWithoutAFileIsToldAndTheGridKeepsItsRows) {
    start();
    write("08:00:00");
    write("08:00:15");
    show("2031-03-14", 8, {28});
    // Taken before the failing request, to compare headings, times and values afterwards.
    const QStringList shown = row(0) + column("Время") + column("Влажность");

    // Another item is ticked as well, so headings changed ahead of the check for the file would be
    // noticed.
    show("2031-03-10", 8, {0});
    EXPECT_EQ(rig.person->read, QStringList{"Нет данных за указаную дату и время!!!"});
    EXPECT_EQ(row(0) + column("Время") + column("Влажность"), shown);
}

TEST_F(MinuteTable, OpeningThePageShowsTheCurrentHourOfToday) {
    start();
    write("10:00:00", {{"Vv", 64}});
    write("10:00:15", {{"Vv", 65}});
    page().lData.setChecked(28, true);
    // A different day and hour are chosen first, so open() has to replace both; the tick on item
    // 28 stays and decides the column.
    page().DatePicker.setDate({2031, 3, 1});
    page().TimePicker.setIndex(3);

    grid->open();
    EXPECT_EQ(page().DatePicker.date(), QDate(2031, 3, 14));
    EXPECT_EQ(page().TimePicker.index(), 10);
    ASSERT_GE(dgData().rows(), 3) << "the program's own rows of 10:15 may follow";
    // Compares the first two rows alone, because rows written by the program itself may come after
    // them.
    EXPECT_EQ(column("Влажность").mid(0, 2), (QStringList{"64", "65"}));
    EXPECT_EQ(dgData().currentRow(), dgData().rows() - 1);
}

TEST_F(MinuteTable, ThePageShowsTheEndOfTheHourWithItsTimeWider) {
    start();
    for (const QString time : {"08:00:00", "08:00:15", "08:00:30"})
        write(time);
    // Hides the fixture's page() inside this test; show() further down still uses the fixture's.
    QWidget page;
    // Puts real widgets on the page for the panel's controls; from here on show() is expected to
    // reach the QTableWidget too.
    fillMinutePage(&page, rig.panel());
    page.resize(1280, 700);
    page.show();

    show("2031-03-14", 8, {0, 1});
    const auto* table = page.findChild<QTableWidget*>("dgData");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "ddd13");
    // The widget keeps the headings in its header, not in a row, so the third moment is row 2 here
    // and would be row 3 in dgData().
    EXPECT_EQ(table->currentRow(), 2);
    EXPECT_EQ(table->item(2, 0)->text(), "08:00:30");
    EXPECT_EQ(table->item(2, 1)->textAlignment(), Qt::AlignCenter);
    EXPECT_GT(table->columnWidth(0), table->columnWidth(1));
}

} // namespace
} // namespace nuvra::observer
