/*
 * Drives the journal page through its controls and compares the text box, the caption and the
 * notices with journal files written beforehand. The fixture joins the view to a test platform and
 * answers the calendar by itself: a test sets the day to choose and clicks, and a handler confirms
 * or cancels. The notices read by the operator add up during a test, so later checks count the
 * earlier ones too. The view keeps the chosen day between calls, and the message and connection
 * journals are both looked up by it.
 */
#include "common/connection_journal.h"
#include "common/day_folders.h"
#include "forecaster/journal_view.h"
#include "platform/code_page.h"
#include "tests/support/operator.h"
#include "tests/support/test_platform.h"

namespace nuvra::forecaster {
namespace {

const QString NoMessageJournal = "Нет журнала работы за указанную дату";
const QString NoConnectionJournal =
    "Нет журнала отображения связи за указанную дату\rБудет выводиться журнал за текущие сутки";

// Holds the cases that reading must tell apart: a report, two TREND entries, a report broken over
// two lines, and a last entry without its "=", which is not shown.
const QString Day = "10:00:00 METAR UUWW 141000Z 24005MPS 9999=\r\n"
                    "10:00:05 Отправлен TREND для METAR: NOSIG=\r\n"
                    "10:00:05 Отправлен TREND для MET REPORT: NOSIG=\r\n"
                    "10:07:00 SPECIAL UUWW 141007Z\r\nWIND 240/12MPS=\r\n"
                    "10:08:00 METAR UUWW 141008Z";

class JournalPage : public testing::Test {
protected:
    JournalPage() {
        journal.setDay(platform.clock.now().date());
        // The handler runs within the click that opens the calendar, so a test can check the page
        // right after choosing. It uses members declared further down, which is fine because they
        // are built before the constructor's body runs.
        QObject::connect(&kalendar, &Kalendar::shownChanged, &kalendar, [this](bool shown) {
            if (!shown) return;
            // The offered date has to be read before SetVals replaces it.
            kalendar.GetVals(preset.day, preset.month, preset.year);
            // A default QDate is invalid and stands for an operator who cancels.
            if (!choice.isValid()) return kalendar.CancBut.click();
            kalendar.SetVals(choice.day(), choice.month(), choice.year());
            kalendar.OkBut.click();
        });
    }

    // The day, as in "14_03", names both the folder and the file. The month's folder is fixed, so
    // only days of March 2031 can be written.
    void writeMessages(const QString& day, const QString& text) const {
        platform.files.write("2031_03/" + day + "/GUR" + day + ".GUR", encode(text));
    }
    void writeConnections(QDate day, const QString& records) const {
        // The folders must exist before the journal writes into them.
        MakeArhFolders(archive, day);
        ConnectionJournal file{archive};
        file.setDay(day);
        file.ZapisGurnalNET(records);
    }
    void choose(QDate day) {
        // Must be set before the click, since the calendar is answered during it.
        choice = day;
        panel.Command3.click();
    }

    TestPlatform platform{"2031-03-14 10:15:00"};
    Folder archive = platform.files.folder();
    WindowStack windows;
    Notices notices{platform.clock, windows};
    Operator person{notices};
    Kalendar kalendar{windows};
    Panel panel;
    MessageJournal journal{archive, [this] { return platform.clock.now(); }};
    // Declared after everything it is given, so it is built last of these and destroyed before
    // them.
    JournalView view{
        panel, archive, journal, kalendar, notices, platform.printers, [this] { return platform.clock.now(); }};

    QDate choice;
    struct {
        int day = 0, month = 0, year = 0;
    } preset;
};

TEST_F(JournalPage, ShowsTheDayWithOrWithoutTheTrendsHandedBack) {
    writeMessages("14_03", Day);
    view.OtobrGurnalTelegr();
    EXPECT_EQ(panel.Label_Arx.caption(), "Метеосообщения  за 14.03.31г");
    EXPECT_EQ(panel.TextArx.text(), "10:00:00 METAR UUWW 141000Z 24005MPS 9999=\r\n"
                                    "10:00:05 Отправлен TREND для METAR: NOSIG=\r\n"
                                    "10:00:05 Отправлен TREND для MET REPORT: NOSIG=\r\n"
                                    "10:07:00 SPECIAL UUWW 141007Z WIND 240/12MPS=\r\n");

    // Picking the option redraws the box at once, without another call to the view.
    panel.Option1.pick(0); // "Принятые телеграммы"
    EXPECT_EQ(panel.TextArx.text(), "10:00:00 METAR UUWW 141000Z 24005MPS 9999=\r\n"
                                    "10:07:00 SPECIAL UUWW 141007Z WIND 240/12MPS=\r\n");
    EXPECT_THAT(person.read, IsEmpty());
    EXPECT_TRUE(view.GurnalPokazPath.endsWith("2031_03/14_03/GUR14_03.GUR"));
}

// A received report ends with its own "=", which stays: the page shows it as it was sent, then the entry's end.
TEST_F(JournalPage, AReceivedReportEndsAsItWasSentFollowedByTheEntrysEnd) {
    MakeArhFolders(archive, platform.clock.now().date());
    // The journal puts the time in front and adds its own "=" and line break, so a report that
    // already ends with "=" is shown with two.
    journal.ZapisGurnalTelegr("METAR UKXX 140930Z 14007MPS 0900 BKN006 M06/M08 Q1008=");
    // The line break inside the report is shown as a blank, which keeps the entry on one line.
    journal.ZapisGurnalTelegr("MET REPORT UKXX 141020Z\r\nWIND RWY 13 TDZ 140/7MPS=");
    journal.ZapisGurnalTelegr("SPECIAL UKXX 141021Z VIS 700M=");
    view.OtobrGurnalTelegr();
    EXPECT_EQ(panel.TextArx.text(), "10:15:00 METAR UKXX 140930Z 14007MPS 0900 BKN006 M06/M08 Q1008==\r\n"
                                    "10:15:00 MET REPORT UKXX 141020Z WIND RWY 13 TDZ 140/7MPS==\r\n"
                                    "10:15:00 SPECIAL UKXX 141021Z VIS 700M==\r\n");
}

TEST_F(JournalPage, ShowsTheDayChosenInTheCalendarAndTodayForADayWithoutJournal) {
    writeMessages("14_03", "09:00:00 METAR today=\r\n");
    writeMessages("02_03", "23:59:00 METAR earlier=\r\n");

    choose({2031, 3, 2});
    EXPECT_EQ(preset.day, 14);
    EXPECT_EQ(preset.month, 3);
    EXPECT_EQ(preset.year, 2031);
    // A day chosen in the calendar is kept as its noon, while the return to today below gives
    // 10:00:00 with the clock at 10:15.
    EXPECT_EQ(view.DataGurnal, at("2031-03-02 12:00:00"));
    EXPECT_EQ(panel.Label_Arx.caption(), "Метеосообщения  за 02.03.31г");
    EXPECT_EQ(panel.TextArx.text(), "23:59:00 METAR earlier=\r\n");

    // A day to come is not refused; it has no journal.
    choose({2031, 3, 20});
    EXPECT_THAT(person.read, ElementsAre(NoMessageJournal));
    EXPECT_EQ(view.DataGurnal, at("2031-03-14 10:00:00"));
    EXPECT_EQ(panel.Label_Arx.caption(), "Метеосообщения  за 14.03.31г");
    EXPECT_EQ(panel.TextArx.text(), "09:00:00 METAR today=\r\n");

    // Cancelled: nothing changes.
    choice = {};
    panel.Command3.click();
    EXPECT_EQ(view.DataGurnal, at("2031-03-14 10:00:00"));

    // Today without a journal yet: the box stays empty under today's date.
    platform.files.remove("2031_03/14_03/GUR14_03.GUR");
    // Neither the chosen day nor today has a journal now, yet only one more notice appears, the
    // second of this test.
    choose({2031, 3, 3});
    EXPECT_THAT(person.read, SizeIs(2));
    EXPECT_EQ(panel.Label_Arx.caption(), "Метеосообщения  за 14.03.31г");
    EXPECT_EQ(panel.TextArx.text(), "");
}

TEST_F(JournalPage, SevenShowsTheConnectionJournalOfTheSameDay) {
    writeMessages("02_03", "23:59:00 METAR earlier=\r\n");
    // The last record stops in the middle of its time and has no line break.
    writeConnections({2031, 3, 2}, "08:00:00 Начали работу с системой.\r\n"
                                   "08:00:15 Установлена cвязь c АРМ наблюдателя.\r\n"
                                   "08:01:");
    writeConnections({2031, 3, 14}, "10:00:00 Начали работу с системой.\r\n");
    choose({2031, 3, 2});

    view.OtobrGurnalNET();
    // The record still being written is not shown.
    EXPECT_EQ(panel.TextArx.text(), "08:00:00 Начали работу с системой.\r\n"
                                    "08:00:15 Установлена cвязь c АРМ наблюдателя.\r\n");
    EXPECT_EQ(panel.Label_Arx.caption(), "Метеосообщения  за 02.03.31г");

    // A day with messages but no connection journal: the notice, then today's, under the day chosen.
    writeMessages("05_03", "12:00:00 METAR fifth=\r\n");
    choose({2031, 3, 5});
    view.OtobrGurnalNET();
    EXPECT_THAT(person.read, ElementsAre(NoConnectionJournal));
    EXPECT_EQ(panel.TextArx.text(), "10:00:00 Начали работу с системой.\r\n");
    EXPECT_EQ(panel.Label_Arx.caption(), "Метеосообщения  за 05.03.31г");
    // Only the text comes from today; the view still stands on the 5th.
    EXPECT_EQ(view.DataGurnal, at("2031-03-05 12:00:00"));

    // A journal that cannot be read leaves the box empty after a few tries.
    platform.files.remove("2031_03/14_03/NET14_03.NET");
    platform.files.obstruct("2031_03/14_03/NET14_03.NET");
    // The view is still on the 5th, which has no connection journal, so this call turns to today's
    // file, the obstructed one.
    view.OtobrGurnalNET();
    EXPECT_EQ(panel.TextArx.text(), "");
}

TEST_F(JournalPage, TheHiddenChoiceOfOwnMessagesOnlyShowsItsFilterBoxForItsThirdOption) {
    writeMessages("14_03", "09:00:00 METAR today=\r\n");
    // Options count from zero, so 2 is the third. The pick also loads the day's entries, although
    // the view was not asked to show them before.
    panel.OptionVib.pick(2);
    EXPECT_TRUE(panel.TextFiltr.isVisible());
    EXPECT_TRUE(panel.Comm2_PereschTlg.isVisible());
    EXPECT_EQ(panel.TextArx.text(), "09:00:00 METAR today=\r\n");

    writeMessages("14_03", "09:00:00 METAR today=\r\n09:01:00 METAR again=\r\n");
    // The file was rewritten while the page was open; the button reads it again.
    panel.Comm2_PereschTlg.click();
    EXPECT_EQ(panel.TextArx.text(), "09:00:00 METAR today=\r\n09:01:00 METAR again=\r\n");

    panel.OptionVib.pick(1);
    EXPECT_FALSE(panel.TextFiltr.isVisible());
    EXPECT_FALSE(panel.Comm2_PereschTlg.isVisible());
    EXPECT_FALSE(panel.Frame4.isVisible());
}

} // namespace
} // namespace nuvra::forecaster
