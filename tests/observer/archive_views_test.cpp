/*
 * Runs a whole observer on a simulated clock and checks the archive at its limits: how far its
 * dates may move, when a page is redrawn, and what the hourly table and the journal show for
 * missing, unfinished or unreadable data. Each test begins with startAt, which builds the rig,
 * arranges the operator's answer to the calendar and empties the notices. A test then moves the
 * dates through the buttons or writes them straight into the station, and reads back grids,
 * captions, the text box and the journal copy on disk. Notices pile up in one list until it is
 * cleared, so an exact match also proves that the accepted steps in between told the operator
 * nothing.
 */
#include "observer/archive/archive_dates.h"
#include "observer/archive/hourly_view.h"
#include "observer/archive/journal_copy.h"
#include "platform/code_page.h"
#include "tests/support/observer_rig.h"

#include <QFile>

namespace nuvra::observer {
namespace {

const QString OutsideArchive = "Архив хранит данные только текущего и прошедшего месяца";
const QString NotYet = "Вы хотите вывести данные за срок, который еще не наступил";
// The \r breaks the message into two lines, but it is still one notice in the list.
const QString NoJournal = "Нет журнала работы системы за указанную дату\rБудет выводиться журнал за текущие сутки";

// One index selects a step button, a calendar button and the date that they move: Hours goes with
// DataTablChas, Records with DataGurnal and Periods with Data3Chas.
constexpr auto Hours = archive_view::HourlyTable;
constexpr auto Records = archive_view::Journal;
constexpr auto Periods = archive_view::ThreeHourTable;

/// The archive's pages of a running observer, with an operator who picks `pick` in the date picker, or cancels it
/// while `pick` is not a date.
class ArchiveViews : public testing::Test {
protected:
    // Must run before any other helper, because the pointers below are null until the rig has
    // started. It leaves the clock one second past `now`.
    void startAt(const QString& now) {
        rig = std::make_unique<ObserverRig>(now);
        rig->set("Kurs_Synop", "70");
        ASSERT_TRUE(rig->start());
        rig->clock.advance(1s);
        kalendar = &rig->program->archive().kalendar();
        // The answer is given from inside the signal, as soon as the calendar appears, so a test
        // must set `pick` before it clicks a calendar button. `pick` is read afresh at each
        // showing, and hiding the calendar is ignored.
        QObject::connect(kalendar, &Kalendar::shownChanged, kalendar, [this](bool shown) {
            if (!shown) return;
            if (!pick.isValid()) return kalendar->CancBut.click();
            kalendar->SetVals(pick.day(), pick.month(), pick.year());
            kalendar->OkBut.click();
        });
        journal = &rig->program->archive().journal();
        steps = &rig->program->archive().steps();
        // Drops whatever was told during start-up, so that the tests count from an empty list.
        notices().clear();
    }

    Workstation& station() { return rig->station(); }
    // Writing one of these dates redraws nothing by itself. The page keeps its old contents until
    // it is turned to, stepped or drawn by a direct call.
    ArchiveDates& dates() { return station().archive; }
    ArchivePanel& archive() { return station().panel.archive; }
    QStringList& notices() { return rig->person->read; }

    /// A journal file of `day` holding exactly `text`, scrambled as the workstation writes it.
    void writeJournal(QDate day, const QString& text) {
        // The file is first created empty, so that the appended text is its whole content. For 13
        // March 2031 the path is BASE/2031_03/13_03/GUR13_03.GUR.
        const QString path = rig->files.write("BASE/" + day.toString("yyyy_MM/dd_MM/GURdd_MM") + ".GUR", {});
        ScrambledJournal writer;
        writer.setPath(path);
        ASSERT_TRUE(writer.append(text));
    }

    // The journal copy made for printing. "(none)" tells a copy that cannot be opened from one
    // that exists but is empty, which a test below relies on.
    QString copy() {
        QFile file{journalCopyPath(station().settings)};
        return file.open(QIODevice::ReadOnly) ? decode(file.readAll()) : "(none)";
    }

    // All cells of one row of the hourly grid. Row 0 is the heading, and row n holds the hour that
    // ends at n o'clock, with its label in cell 0.
    QStringList row(int number) {
        QStringList cells;
        for (int column = 0; column < archive().hours.Grid1.columns(); ++column)
            cells += archive().hours.Grid1.cell(number, column);
        return cells;
    }

    // Owns the observer that the three pointers below point into, so they are valid only as long
    // as this rig lives.
    std::unique_ptr<ObserverRig> rig;
    Kalendar* kalendar = nullptr;
    JournalView* journal = nullptr;
    DateSteps* steps = nullptr;
    // A default QDate is invalid, so a test that never sets this has an operator who cancels.
    QDate pick;
};

TEST_F(ArchiveViews, DatesStayWithinTheCurrentAndThePreviousMonthAndThePresent) {
    startAt("2031-03-15 13:30:00");

    // 1 February is the first day kept in March. The step back and the calendar both aim at 31
    // January, so each is refused with its own notice and the date stays.
    dates().DataGurnal = {2031, 2, 1};
    steps->stepBack(Records);
    pick = {2031, 1, 31};
    archive().KalendarTab[Records].click();
    EXPECT_EQ(dates().DataGurnal, QDate(2031, 2, 1));
    EXPECT_THAT(notices(), ElementsAre(OutsideArchive, OutsideArchive));

    notices().clear();
    dates().DataTablChas = {2031, 3, 15};
    archive().ComChasPlus[Hours].click(); // tomorrow's midnight lies ahead
    EXPECT_THAT(notices(), ElementsAre(NotYet));
    pick = {2031, 3, 16};
    archive().KalendarTab[Hours].click();
    EXPECT_THAT(notices(), ElementsAre(NotYet, NotYet));
    pick = {2031, 2, 1}; // the first day that the archive keeps
    archive().KalendarTab[Hours].click();
    EXPECT_EQ(dates().DataTablChas, QDate(2031, 2, 1));
    archive().ComChasMin[Hours].click();
    EXPECT_EQ(dates().DataTablChas, QDate(2031, 2, 1));
    // Only the step back from 1 February adds a notice; the accepted pick of that day adds none.
    EXPECT_THAT(notices(), ElementsAre(NotYet, NotYet, OutsideArchive));
    // Today is allowed although it is unfinished, since its midnight has already passed.
    pick = {2031, 3, 15};
    archive().KalendarTab[Hours].click();
    EXPECT_EQ(dates().DataTablChas, QDate(2031, 3, 15));
    EXPECT_EQ(archive().hours.LabZ_54.caption(), "Значения метеорологических величин за 15.03.2031г.");

    notices().clear();
    // Cancelling the calendar must leave both dates alone and tell nothing.
    pick = {};
    archive().KalendarTab[Hours].click();
    archive().KalendarTab[Records].click();
    EXPECT_EQ(dates().DataTablChas, QDate(2031, 3, 15));
    EXPECT_EQ(dates().DataGurnal, QDate(2031, 2, 1));
    EXPECT_THAT(notices(), IsEmpty());
}

TEST_F(ArchiveViews, TheThreeHourTableStepsByThreeHoursUpToThePeriodInProgress) {
    startAt("2031-03-15 13:30:00");
    // 13:30 falls in the period from 12:00 to 15:00, and the date holds that period's beginning.
    EXPECT_EQ(dates().Data3Chas, at("2031-03-15 12:00:00"));

    dates().Data3Chas = at("2031-03-15 09:00:00");
    archive().ComChasPlus[Periods].click();
    EXPECT_EQ(dates().Data3Chas, at("2031-03-15 12:00:00"));
    EXPECT_THAT(notices(), IsEmpty());
    // The next period would begin at 15:00, which is later than 13:30, so the step is refused.
    archive().ComChasPlus[Periods].click();
    EXPECT_EQ(dates().Data3Chas, at("2031-03-15 12:00:00"));
    EXPECT_THAT(notices(), ElementsAre(NotYet));

    // Eight steps back make a day, exactly.
    for (int step = 0; step < 8; ++step)
        archive().ComChasMin[Periods].click();
    EXPECT_EQ(dates().Data3Chas, at("2031-03-14 12:00:00"));

    // Three hours earlier is 21:00 on 31 January, outside the archive, so the limit holds for
    // times as well as for days.
    dates().Data3Chas = at("2031-02-01 00:00:00");
    archive().ComChasMin[Periods].click();
    EXPECT_EQ(dates().Data3Chas, at("2031-02-01 00:00:00"));
    EXPECT_THAT(notices(), ElementsAre(NotYet, OutsideArchive));

    // The day's first period; the page itself is only redrawn by its printout.
    pick = {2031, 3, 10};
    archive().KalendarTab[Periods].click();
    EXPECT_EQ(dates().Data3Chas, at("2031-03-10 00:00:00"));
    EXPECT_EQ(archive().threeHours.LabZ_57.caption(), "Значения метеорологических величин");
}

TEST_F(ArchiveViews, InJanuaryTheArchiveReachesBackToTheFirstOfDecember) {
    startAt("2031-01-10 12:00:00");
    // The previous month lies in the previous year here. 30 November is refused, 1 December is
    // accepted, and the step back from it is refused again, which makes two notices.
    pick = {2030, 11, 30};
    archive().KalendarTab[Hours].click();
    pick = {2030, 12, 1};
    archive().KalendarTab[Hours].click();
    EXPECT_EQ(dates().DataTablChas, QDate(2030, 12, 1));
    archive().ComChasMin[Hours].click();
    EXPECT_EQ(dates().DataTablChas, QDate(2030, 12, 1));
    EXPECT_THAT(notices(), ElementsAre(OutsideArchive, OutsideArchive));
}

TEST_F(ArchiveViews, TheArchivesStartGoesByTheComputersClockWhileTheCycleIsStillInTheLastMonth) {
    startAt("2031-02-28 23:59:58");
    // startAt has already moved the clock to 23:59:59, so this second brings it to midnight on 1
    // March.
    rig->clock.advance(1s);
    // The computer's clock has turned the month; the cycle has not yet run its pass.
    station().TekVremya = at("2031-02-28 23:59:59");
    // Counted from February, this day would still be in the previous month. Counted from March,
    // the archive begins on 1 February, so the refusal shows that the clock decides and not
    // TekVremya.
    pick = {2031, 1, 31};
    archive().KalendarTab[Hours].click();
    EXPECT_THAT(notices(), ElementsAre(OutsideArchive));
    EXPECT_EQ(dates().DataTablChas, QDate(2031, 2, 28));
}

TEST_F(ArchiveViews, TurningToAPageRedrawsItButChoosingItAgainDoesNot) {
    startAt("2031-03-14 10:15:00");
    writeJournal({2031, 3, 13}, "23:59:00 Вчерашняя запись=");
    Choice& tabs = station().panel.SSTab1;
    tabs.pick(page::HourlyTable);
    EXPECT_EQ(archive().hours.LabZ_54.caption(), "Значения метеорологических величин за 14.03.2031г.");

    // Both dates move while the hourly page is shown. The caption that still names the 14th after
    // the same page is picked again proves that nothing was redrawn.
    dates().DataTablChas = {2031, 3, 13};
    dates().DataGurnal = {2031, 3, 13};
    tabs.pick(page::HourlyTable);
    EXPECT_EQ(archive().hours.LabZ_54.caption(), "Значения метеорологических величин за 14.03.2031г.");
    tabs.pick(page::Journal);
    EXPECT_EQ(archive().journal.TextArx.text(), "23:59:00 Вчерашняя запись=\r\n");
    // Coming back from another page is a real turn, so the date written earlier takes effect now.
    tabs.pick(page::HourlyTable);
    EXPECT_EQ(archive().hours.LabZ_54.caption(), "Значения метеорологических величин за 13.03.2031г.");
    EXPECT_THAT(notices(), IsEmpty());
}

TEST_F(ArchiveViews, TheHourlyTableShowsEachHoursRecordUnderTheHourAtItsEnd) {
    startAt("2031-03-14 10:15:00");
    // These two limits supply the numbers in the "M" visibilities below: a stored 1 is shown as
    // M250 and a stored -1 as M50.
    station().settings.MinMDV = 250;
    station().settings.MinValMDV_R = 50;
    const QString day = "2031-03-14 ";
    // Records are keyed by the hour's beginning, while the table names its end: 00:00 is row 1,
    // "01 час", and 23:00 is row 24, "00 час".
    const auto hour = [&](const QString& time) -> ChasZapis& { return station().ChasTablica.at(at(day + time)); };

    hour("00:00:00") = {.T = 5.2f,
                        .Vlazhn = 87,
                        .MDV = 1500,
                        .Davl = 1012.34f,
                        .VeterSr = 3.46f,
                        .VeterMax = 7,
                        .Napr = 50,
                        .Oblaka = " SCT  ",
                        .Yavl = "  -RA         ",
                        .Est = -1,
                        .QFF = 1015.26f,
                        .Osadki = 0,
                        .TMin = 4.9f,
                        .TMax = 5.6f};
    hour("01:00:00") = hour("00:00:00");
    // The values are all still there, but Est = 0 marks the record as absent, so row 2 must show
    // only dashes.
    hour("01:00:00").Est = 0;
    // Every value missing in its own way.
    hour("02:00:00") = {.T = NoData,
                        .Vlazhn = NoData,
                        .MDV = NoData,
                        .Davl = NoData,
                        .VeterSr = 2,
                        .VeterMax = 4,
                        .Napr = -99,
                        .Est = -1,
                        .QFF = NoData,
                        .Osadki = -1,
                        .TMin = NoData,
                        .TMax = NoData};
    const struct {
        qint16 MDV;
        QString shown;
    } visibilities[] = {{1, "M250"}, {-1, "M50"}, {6001, ">6000"}, {950, "950"}};
    // Codes 0 to 3 go to the hours 03:00 to 06:00, which are rows 4 to 7.
    for (int code = 0; code < 4; ++code)
        station().ChasTablica.at(at(day + QString{"%1:00:00"}.arg(3 + code, 2, 10, QChar{'0'}))) = {
            .MDV = visibilities[code].MDV, .VeterSr = NoData, .VeterMax = 1, .Est = -1};
    // A complete record, put in the hour in progress to show that such an hour stays dashed even
    // when it has data.
    hour("10:00:00") = hour("00:00:00");
    // Counts the hours of the month from one: 13 full days give 312, and the hour from 10:00 is
    // the 11th of its day, so the index is 323.
    station().ChasIndex = (14 - 1) * 24 + 10 + 1; // the hour in progress
    hour("23:00:00") = hour("00:00:00");
    hour("23:00:00").T = -3.04f;
    dates().DataTablChas = {2031, 3, 14};
    OtobrTablChas(station());

    EXPECT_EQ(archive().hours.LabZ_54.caption(), "Значения метеорологических величин за 14.03.2031г.");
    // With the hour's label these make the 17 cells of a row.
    const QStringList dashes(16, "---");
    // Numbers are rounded to one decimal, 3.46 to 3.5 and 1015.26 to 1015.3, and the padding
    // around the cloud and weather codes is trimmed. Precipitation of 0 is a value and shows as
    // 0.0, whereas -1 in row 3 shows as dashes.
    EXPECT_EQ(row(1), QStringList({"01 час", "070", "50", "3.5", "7.0", "1500", "---", "-RA", "SCT", "---", "5.2",
                                   "4.9", "5.6", "87", "1012.3", "1015.3", "0.0"}));
    EXPECT_EQ(row(2), QStringList{"02 час"} + dashes);
    // The direction of -99 hides the whole wind, although speeds of 2 and 4 are stored. The course
    // is still shown, and empty weather and cloud texts stay empty instead of turning into dashes.
    EXPECT_EQ(row(3), QStringList({"03 час", "070", "---", "---", "---", "---", "---", "", "", "---", "---", "---",
                                   "---", "---", "---", "---", "---"}));
    for (int code = 0; code < 4; ++code)
        EXPECT_EQ(row(4 + code).at(5), visibilities[code].shown);
    EXPECT_EQ(row(11), QStringList{"11 час"} + dashes);
    // Nothing was stored for 11:00, and an hour without a record looks the same as one marked
    // absent.
    EXPECT_EQ(row(12), QStringList{"12 час"} + dashes);
    EXPECT_EQ(row(24).at(0), "00 час");
    EXPECT_EQ(row(24).at(10), "-3.0");
    EXPECT_EQ(row(0), QStringList(17));
}

TEST_F(ArchiveViews, TheHourlyTableOfAnotherMonthReadsItsOwnTableOrNothing) {
    startAt("2031-03-14 10:15:00");
    // Points at 10:00 on the 14th of the current month, the same day and hour number that
    // February's record has below.
    station().ChasIndex = (14 - 1) * 24 + 10 + 1;
    station().ChasTablica.at(at("2031-03-14 10:00:00")) = {.T = 9.9f, .VeterSr = NoData, .Est = -1};
    station().ChasTablicaPred.at(at("2031-02-14 10:00:00")) = {.T = 1.0f, .VeterSr = NoData, .Est = -1};
    dates().DataTablChas = {2031, 3, 14};
    // Draws March first, where row 11 is dashed as the hour in progress, so February's 1.0 must
    // replace what is already on the grid.
    OtobrTablChas(station());

    // Last month's hour of the same number is no hour in progress.
    dates().DataTablChas = {2031, 2, 14};
    OtobrTablChas(station());
    EXPECT_EQ(row(11).at(10), "1.0");
    EXPECT_EQ(archive().hours.LabZ_54.caption(), "Значения метеорологических величин за 14.02.2031г.");

    // A day that stayed on the page while the months moved on lies in neither table.
    dates().DataTablChas = {2031, 1, 14};
    OtobrTablChas(station());
    // The drawing must also wipe the 1.0 left in row 11 by the previous day.
    for (int hour = 1; hour <= 24; ++hour)
        EXPECT_EQ(row(hour).mid(1), QStringList(16, "---")) << hour;
}

TEST_F(ArchiveViews, TheJournalShowsTheRecordsThatItsOptionKeepsAndCopiesThemForPrinting) {
    startAt("2031-03-14 10:15:00");
    writeJournal({2031, 3, 13}, "08:00:00 Начали работу с системой="
                                "08:01:00 Передан metar UUWW 130800Z="
                                "08:02:00 Передан SPECIAL UUWW 130802Z="
                                "08:03:00 AAXX 13081 27612="
                                "08:04:00 Потеряна связь с ДВ-1="
                                "08:05:00 ВОССТАНОВЛЕНА связь с ДВ-1="
                                "08:06:00 Неисправность датчика="
                                "08:07:00 Сообщение a=b=="
                                "08:08:00 Недописанная запис");
    // Found by metar, SPECIAL or AAXX in the record, in small or capital letters.
    const QStringList telegrams{
        "08:01:00 Передан metar UUWW 130800Z=", "08:02:00 Передан SPECIAL UUWW 130802Z=", "08:03:00 AAXX 13081 27612="};
    // A restored connection counts among the faults, and capitals make no difference.
    const QStringList faults{
        "08:04:00 Потеряна связь с ДВ-1=", "08:05:00 ВОССТАНОВЛЕНА связь с ДВ-1=", "08:06:00 Неисправность датчика="};
    // Each "=" ends a record and stays on its line, so "a=b==" becomes three lines: "a=", "b=" and
    // "=". The record of 08:08 has no "=" yet and appears nowhere. Option 0, with which the page
    // starts, comes last, so each pick in the loop changes the option.
    const struct {
        int option;
        QString title;
        QStringList lines;
    } filters[] = {
        {1, "Метеосообщения за 13.03.2031г.", telegrams},
        {2, "Неисправности за 13.03.2031г.", faults},
        {0, "Журнал работы за 13.03.2031г.",
         QStringList{"08:00:00 Начали работу с системой="} + telegrams + faults +
             QStringList{"08:07:00 Сообщение a=", "b=", "="}},
    };
    dates().DataGurnal = {2031, 3, 14};
    archive().ComChasMin[Records].click();
    for (const auto& filter : filters) {
        archive().journal.Optgurn.pick(filter.option);
        const QString text = filter.lines.join("\r\n") + "\r\n";
        EXPECT_EQ(archive().journal.LabZ_56.caption(), filter.title);
        EXPECT_EQ(archive().journal.TextArx.text(), text) << filter.option;
        // The copy follows the filter too, so what is printed matches what the box shows.
        EXPECT_EQ(copy(), text) << filter.option;
    }
    EXPECT_EQ(dates().GurnalArhPath, journalFile(station().settings.PathArh, {2031, 3, 13}));
    EXPECT_THAT(notices(), IsEmpty());
}

TEST_F(ArchiveViews, ADayWithoutJournalGivesTodaysAndTheStepsGoOnFromToday) {
    startAt("2031-03-14 10:15:00");
    writeJournal({2031, 3, 13}, "23:59:00 Вчерашняя запись=");
    pick = {2031, 3, 2};
    archive().KalendarTab[Records].click();
    EXPECT_THAT(notices(), ElementsAre(NoJournal));
    // The date itself falls back to today and not only the text. Otherwise the step back below
    // would go to 1 March instead of the 13th.
    EXPECT_EQ(dates().DataGurnal, QDate(2031, 3, 14));
    EXPECT_EQ(archive().journal.LabZ_56.caption(), "Журнал работы за 14.03.2031г.");
    EXPECT_TRUE(archive().journal.TextArx.text().startsWith("10:15:00 Начали работу с системой=\r\n"));

    archive().ComChasMin[Records].click();
    EXPECT_EQ(archive().journal.TextArx.text(), "23:59:00 Вчерашняя запись=\r\n");
}

TEST_F(ArchiveViews, AJournalThatCannotBeReadLeavesNoOtherDaysRecordsInTheBoxOrTheCopy) {
    startAt("2031-03-14 10:15:00");
    writeJournal({2031, 3, 13}, "23:59:00 Вчерашняя запись=");
    dates().DataGurnal = {2031, 3, 13};
    // Fills the box and the copy with the 13th first, so that leftovers would be noticed.
    journal->OtobrGurnal();
    ASSERT_EQ(copy(), "23:59:00 Вчерашняя запись=\r\n");

    rig->files.obstruct("BASE/2031_03/14_03/GUR14_03.GUR");
    archive().ComChasPlus[Records].click();
    // Today's file fails twice: first as the day asked for, then as the journal shown in its
    // place.
    EXPECT_THAT(notices(), ElementsAre(NoJournal, JournalView::JournalUnreadable));
    EXPECT_EQ(archive().journal.LabZ_56.caption(), "Журнал работы за 14.03.2031г.");
    EXPECT_EQ(archive().journal.TextArx.text(), "");
    // The copy must be emptied as well, or the 13th would be printed under the title of the 14th.
    EXPECT_EQ(copy(), "");

    // Without a copy the box still shows the day, and the printout finds nothing to print under its title.
    notices().clear();
    rig->files.obstruct("111");
    archive().ComChasMin[Records].click();
    EXPECT_EQ(archive().journal.TextArx.text(), "23:59:00 Вчерашняя запись=\r\n");
    EXPECT_THAT(notices(), ElementsAre(JournalView::CopyUnwritable));
}

TEST_F(ArchiveViews, TurningToAPageDrawsItAndTheCloudChartFollowsTheClockFromTheStart) {
    startAt("2031-03-14 10:15:00");
    Panel& panel = station().panel;
    const Chart& cloud = archive().cloud.TChart1;
    // The ten-second check and refresh run from start-up, whatever page is shown.
    rig->runUntil("2031-03-14 10:15:10");
    EXPECT_EQ(Chart::timeOf(cloud.axis(Chart::Axis::Bottom).maximum), at("2031-03-14 10:15:10"));

    panel.SSTab1.setIndex(page::MinuteTable);
    // The minute table opens at the current hour, 10 for 10:15.
    EXPECT_EQ(archive().minutes.TimePicker.index(), 10);
    EXPECT_EQ(archive().minutes.dgData.cell(0, 0), "Время");

    panel.SSTab1.setIndex(page::Charts);
    QStringList places;
    for (const CheckList::Item& item : archive().charts.List2.items())
        places += item.text;
    // The places are listed along the runway, from the end with course 250 through the middle to
    // the end with course 070.
    EXPECT_EQ(places, (QStringList{"МК 250", "Середина ВПП", "МК 070"}));

    panel.SSTab1.setIndex(page::CloudChart);
    const std::vector<Choice::Item>& points = archive().cloud.OptViborIzm.items();
    EXPECT_EQ(points.at(1).text, "Высота НГО курс 250");
    EXPECT_EQ(points.at(2).text, "Высота НГО курс 070");
}

} // namespace
} // namespace nuvra::observer
