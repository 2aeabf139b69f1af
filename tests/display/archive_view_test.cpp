/*
 * Tests the archive window, in which the operator leafs through hourly weather data and daily work
 * journals. The fixture builds the view over a test folder and plays the operator: a handler
 * answers the calendar from `choice`, and notices are collected in `person.read`. A test sets the
 * present time with startAt(), writes journals, clicks the panel's buttons and compares dates,
 * captions and notices. The grid's hour and the journal's day are separate states with the same
 * limits, from the first day of the previous month up to now.
 */
#include "common/connection_journal.h"
#include "common/day_folders.h"
#include "display/archive_view.h"
#include "platform/code_page.h"
#include "tests/support/operator.h"
#include "tests/support/test_platform.h"

#include <QDir>

namespace nuvra::display {
namespace {

const QString OutsideArchive = "Архив хранит данные только текущего и прошедшего месяца";
// Notices are compared letter by letter. The two about the future differ in a comma and in ё
// against е, as one comes from the step buttons and the other from the calendar.
const QString NotYetByStep = "Вы хотите вывести данные за срок который ещё не наступил";
const QString NotYetByCalendar = "Вы хотите вывести данные за срок, который еще не наступил";

class ArchiveViewTest : public testing::Test {
protected:
    ArchiveViewTest() {
        settings.PathArh = platform.files.folder();
        QObject::connect(&view, &ArchiveView::shownChanged, &view, [this](bool shown) { shownChanges += shown; });
        // Plays the operator in the calendar. It notes the date the calendar opened with, then
        // presses Cancel if `choice` is invalid, or else enters it and presses OK. Hiding the
        // calendar raises the same signal and is passed over.
        QObject::connect(&kalendar, &Kalendar::shownChanged, &kalendar, [this](bool shown) {
            if (!shown) return;
            kalendar.GetVals(preset.day, preset.month, preset.year);
            if (!choice.isValid()) return kalendar.CancBut.click();
            kalendar.SetVals(choice.day(), choice.month(), choice.year());
            kalendar.OkBut.click();
        });
    }

    /// The program runs at `now`, the archive and the journal of today started.
    void startAt(const QString& now) {
        // The view was handed TekVremya when it was built, before it had a value, so the present
        // time has to be set here before a step or a calendar choice is tried.
        TekVremya = at(now);
        archive.InitArhivIAM(TekVremya);
        view.DataChasIAM = TekVremya.startOf(1h);
        view.DataGurnal = TekVremya.date();
        writeJournal(TekVremya.date(), TekVremya.toString("hh:mm:ss") + " Начали работу с системой.");
    }

    void writeJournal(QDate day, const QString& records) {
        ConnectionJournal journal{settings.PathArh};
        // The day's folders are made before the record is written. A second call for the same day
        // adds its text behind the first, with no separator between them.
        MakeArhFolders(settings.PathArh, day);
        journal.setDay(day);
        journal.ZapisGurnalNET(records);
    }

    /// The operator picks a day in the calendar, or cancels it with an invalid date.
    void choose(QDate day, int tab) {
        choice = day;
        view.open();
        panel.KalendarTab[tab].click();
    }

    // The fixed words before the hour take 37 characters, and the next five are the hour itself,
    // such as 09час.
    QString hourShown() const { return panel.Label1.caption().mid(37, 5); }

    // The archive and the view are built from members above them, so the order of these
    // declarations matters.
    TestPlatform platform;
    WindowStack windows;
    Notices notices{platform.clock, windows};
    Operator person{notices};
    Kalendar kalendar{windows};
    ViewPanel panel;
    Settings settings;
    HourArchive archive{settings.PathArh};
    DateTime TekVremya;
    ArchiveView view{panel,    archive,        kalendar, notices, windows, platform.printers,
                     settings, platform.paths, TekVremya};

    QList<bool> shownChanges;
    QDate choice;
    struct {
        int day = 0, month = 0, year = 0;
    } preset;
};

TEST_F(ArchiveViewTest, OpensOnTheGridAndStepsUpToThePresentHour) {
    startAt("2031-03-14 10:20:00");
    view.DataChasIAM = at("2031-03-14 09:00:00");
    panel.Tab.setIndex(ViewPanel::JournalTab);

    view.open();
    EXPECT_TRUE(windows.isActive("fView"));
    EXPECT_EQ(panel.Tab.index(), ViewPanel::HourTab);
    EXPECT_EQ(panel.Label1.caption(), "Значение метеорологических велечин с 09час по 10час 14.03.2031");
    EXPECT_EQ(panel.Grid.cell(0, 2), "ddd\r 25");
    EXPECT_EQ(panel.Grid.cell(1, 0), "09:00:00");

    // At 10:20 the hour that has begun, 10 to 11, can be shown. The second click asks for 11
    // o'clock, is refused with a notice and leaves the grid at 10.
    panel.ComChasPlus[ViewPanel::HourTab].click();
    EXPECT_EQ(hourShown(), "10час");
    panel.ComChasPlus[ViewPanel::HourTab].click();
    EXPECT_EQ(hourShown(), "10час");
    EXPECT_EQ(view.DataChasIAM, at("2031-03-14 10:00:00"));
    EXPECT_THAT(person.read, ElementsAre(NotYetByStep));
    panel.ComChasMin[ViewPanel::HourTab].click();
    EXPECT_EQ(hourShown(), "09час");

    view.closed();
    EXPECT_FALSE(windows.isActive("fView"));
    EXPECT_THAT(shownChanges, ElementsAre(true, false));
    EXPECT_FALSE(panel.SecondTabPrint.isVisible());
    EXPECT_FALSE(panel.GurPrint.isVisible());
}

TEST_F(ArchiveViewTest, StepsBackReachTheFirstDayOfThePreviousMonthAndNoFurther) {
    // Each row begins one step inside the limit, so the first click must succeed and the second
    // must be refused. In January the limit is 1 December of the year before.
    const struct {
        const char* now;
        int tab;
        const char* from;    // the hour or the day shown
        const char* allowed; // one step back from it
    } cases[] = {
        {"2031-01-10 08:00:00", ViewPanel::HourTab, "2030-12-01 01:00:00", "2030-12-01 00:00:00"},
        {"2031-03-03 08:00:00", ViewPanel::HourTab, "2031-02-01 01:00:00", "2031-02-01 00:00:00"},
        {"2031-03-03 08:00:00", ViewPanel::JournalTab, "2031-02-02 00:00:00", "2031-02-01 00:00:00"},
        {"2031-01-31 23:59:59", ViewPanel::JournalTab, "2030-12-02 00:00:00", "2030-12-01 00:00:00"},
    };
    for (const auto& c : cases) {
        startAt(c.now);
        // A day without a journal would send the view back to today with another notice, so the
        // day stepped to needs one.
        writeJournal(at(c.allowed).date(), "08:00:00 Начали работу с системой.");
        view.DataChasIAM = at(c.from);
        view.DataGurnal = at(c.from).date();
        person.read.clear();

        panel.ComChasMin[c.tab].click();
        panel.ComChasMin[c.tab].click();
        EXPECT_THAT(person.read, ElementsAre(OutsideArchive)) << c.now << " " << c.from;
        if (c.tab == ViewPanel::HourTab)
            EXPECT_EQ(view.DataChasIAM, at(c.allowed)) << c.now;
        else
            EXPECT_EQ(view.DataGurnal, at(c.allowed).date()) << c.now;
    }
    EXPECT_EQ(panel.Label2.caption(), "Журнал работы за 01.12.2030г.");
}

TEST_F(ArchiveViewTest, TheCalendarStartsAtTodayAndJumpsToADayWithinTheArchive) {
    startAt("2031-03-03 10:20:00");
    view.DataChasIAM = at("2031-03-02 15:00:00");

    // The grid shows 2 March, yet the calendar must open at the present day, 3 March. Picking a
    // day shows its first hour, from 00 to 01.
    choose(QDate{2031, 3, 3}, ViewPanel::HourTab);
    EXPECT_EQ(preset.day, 3);
    EXPECT_EQ(preset.month, 3);
    EXPECT_EQ(preset.year, 2031);
    EXPECT_EQ(view.DataChasIAM, at("2031-03-03 00:00:00"));
    EXPECT_EQ(panel.Label1.caption(), "Значение метеорологических велечин с 00час по 01час 03.03.2031");

    // 31 January lies a day before the limit of 1 February, 4 March is tomorrow, and the invalid
    // date makes the handler cancel, which gives no notice. The hour shown stays as it was each
    // time.
    const struct {
        QDate day;
        const char* notice;
    } refused[] = {{{2031, 1, 31}, "Архив хранит данные только текущего и прошедшего месяца"},
                   {{2031, 3, 4}, "Вы хотите вывести данные за срок, который еще не наступил"},
                   {{}, nullptr}}; // cancelled
    for (const auto& c : refused) {
        person.read.clear();
        choose(c.day, ViewPanel::HourTab);
        EXPECT_EQ(view.DataChasIAM, at("2031-03-03 00:00:00"));
        if (c.notice)
            EXPECT_THAT(person.read, ElementsAre(c.notice));
        else
            EXPECT_THAT(person.read, IsEmpty());
    }

    writeJournal(QDate{2031, 2, 1}, "09:00:00 Начали работу с системой.");
    panel.Tab.setIndex(ViewPanel::JournalTab);
    choose(QDate{2031, 2, 1}, ViewPanel::JournalTab);
    EXPECT_EQ(view.DataGurnal, QDate(2031, 2, 1));
    EXPECT_EQ(panel.Label2.caption(), "Журнал работы за 01.02.2031г.");
    EXPECT_EQ(panel.TextArx.text(), "09:00:00 Начали работу с системой.\r\n");
}

TEST_F(ArchiveViewTest, TheJournalShowsARecordToALineThroughItsCopy) {
    startAt("2031-03-14 10:20:00");
    // These records follow each other with nothing between them, and the expected text is cut
    // after each full stop. The midnight record has no stop at its end, so its last sentence runs
    // on into the 10:06:00 record, and the closing record, without a stop, does not appear.
    writeJournal(QDate{2031, 3, 14}, "10:05:00 Потеряна cвязь c АРМ наблюдателя, отображаются последние данные."
                                     "00:00:00 Начат новый суточный журнал. Система продолжает работать"
                                     "10:06:00 Установлена cвязь c АРМ наблюдателя, отображаются текущие данные."
                                     "10:07:00 Закончили работу");
    view.open();
    panel.Tab.setIndex(ViewPanel::JournalTab);

    const QString expected = "10:20:00 Начали работу с системой.\r\n"
                             "10:05:00 Потеряна cвязь c АРМ наблюдателя, отображаются последние данные.\r\n"
                             "00:00:00 Начат новый суточный журнал.\r\n"
                             " Система продолжает работать10:06:00 Установлена cвязь c АРМ наблюдателя, "
                             "отображаются текущие данные.\r\n";
    EXPECT_EQ(panel.Label2.caption(), "Журнал работы за 14.03.2031г.");
    EXPECT_EQ(panel.TextArx.text(), expected);
    EXPECT_EQ(view.journalCopy(), platform.files.path("111"));
    // The copy is a file in the archive folder that holds the text as shown, in the program's code
    // page.
    EXPECT_EQ(platform.files.read("111"), encode(expected));
    EXPECT_TRUE(person.read.isEmpty());

    QDir{}.mkpath(platform.files.path("printouts"));
    panel.GurPrint.click();
    EXPECT_THAT(QDir{platform.files.path("printouts")}.entryList(QDir::Files), SizeIs(1));
}

TEST_F(ArchiveViewTest, ADayWithoutJournalGivesTodaysWithItsNotice) {
    startAt("2031-03-14 10:20:00");
    view.open();
    panel.ComChasMin[ViewPanel::HourTab].click(); // the grid keeps its own hour
    // No journal was written for 10 March; switching to the journal tab is what loads the day set
    // here.
    view.DataGurnal = QDate{2031, 3, 10};
    panel.Tab.setIndex(ViewPanel::JournalTab);

    EXPECT_THAT(person.read, ElementsAre("Нет журнала работы системы за указанную дату\rБудет выводиться журнал за "
                                         "текущие сутки"));
    EXPECT_EQ(view.DataGurnal, QDate(2031, 3, 14));
    EXPECT_EQ(panel.Label2.caption(), "Журнал работы за 14.03.2031г.");
    EXPECT_EQ(panel.TextArx.text(), "10:20:00 Начали работу с системой.\r\n");
    EXPECT_EQ(view.DataChasIAM, at("2031-03-14 09:00:00"));

    panel.ComChasPlus[ViewPanel::JournalTab].click();
    EXPECT_EQ(person.read.last(), NotYetByStep);
    EXPECT_EQ(view.DataGurnal, QDate(2031, 3, 14));
}

} // namespace
} // namespace nuvra::display
