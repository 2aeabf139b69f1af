/*
 * Checks the page of additional information: entries go with their time into a file of the day,
 * and a day picked in the calendar is shown from that file. The page gets two sources of time, the
 * clock for the stamp in front of an entry and TekVremya for the day whose file takes it. The
 * fixture answers the calendar itself and the notices are collected by person, so a test chooses a
 * day with one call and reads the panel straight afterwards.
 */
#include "common/day_folders.h"
#include "forecaster/additional_info.h"
#include "platform/code_page.h"
#include "tests/support/operator.h"
#include "tests/support/test_platform.h"

namespace nuvra::forecaster {
namespace {

const QString NotYet = "Вы хотите вывести данные за срок, который еще не наступил";

class AdditionalInfoPage : public testing::Test {
protected:
    AdditionalInfoPage() {
        MakeArhFolders(archive, TekVremya.date());
        // Plays the person at the calendar. When it shows, the date in choice is entered and OK
        // pressed, and an invalid date presses Cancel instead. The signal for hiding needs no
        // answer.
        QObject::connect(&kalendar, &Kalendar::shownChanged, &kalendar, [this](bool shown) {
            if (!shown) return;
            if (!choice.isValid()) return kalendar.CancBut.click();
            kalendar.SetVals(choice.day(), choice.month(), choice.year());
            kalendar.OkBut.click();
        });
    }

    QString file(const QString& day) const { return decode(platform.files.read("2031_03/" + day + "/DopInf.Dat")); }
    void choose(QDate day) {
        choice = day;
        panel.Command4.click();
    }

    TestPlatform platform{"2031-03-14 10:15:07"};
    Folder archive = platform.files.folder();
    // Taken once from the clock and moved by a test alone, so the clock can run ahead of it as it
    // does around midnight.
    DateTime TekVremya = platform.clock.now();
    WindowStack windows;
    Notices notices{platform.clock, windows};
    Operator person{notices};
    Kalendar kalendar{windows};
    Panel panel;
    AdditionalInfo info{
        panel, archive, kalendar, notices, [this] { return platform.clock.now(); }, [this] { return TekVremya; }};
    QDate choice;
};

TEST_F(AdditionalInfoPage, RecordsEveryChangeWithItsTimeAndADeletionInWords) {
    info.ZapisDopInf("Гроза на подходе\r\nс запада");
    info.ZapisDopInf("Гроза прошла");
    platform.clock.advance(2s);
    info.ZapisDopInf("");
    // The words of a deletion given as an entry are recorded just like the empty text before them,
    // so the file ends with two equal lines.
    info.ZapisDopInf("Дополнительная информация удалена");

    // Line breaks inside an entry are kept and get no time of their own. The first two entries
    // share 10:15:07 because the clock stands still until it is advanced.
    EXPECT_EQ(platform.files.read("2031_03/14_03/DopInf.Dat"),
              encode(QString{"10:15:07 Гроза на подходе\r\nс запада\r\n"
                             "10:15:07 Гроза прошла\r\n"
                             "10:15:09 Дополнительная информация удалена\r\n"
                             "10:15:09 Дополнительная информация удалена\r\n"}));
}

TEST_F(AdditionalInfoPage, GoesToTheDayOfTheTimersTickAndWaitsWhileTheFileRefuses) {
    // Past midnight by the clock, but the timer has not yet begun the new day.
    platform.clock.advanceTo(at("2031-03-15 00:00:00"));
    platform.files.obstruct("2031_03/14_03/DopInf.Dat");
    // Stamped 00:00:00 by the clock but meant for 14_03, the day of TekVremya. The entry has to
    // keep that day while it waits, or it would land in the file of 15_03 with the next one.
    info.ZapisDopInf("Туман");
    platform.files.remove("2031_03/14_03/DopInf.Dat");

    TekVremya = platform.clock.now();
    MakeArhFolders(archive, TekVremya.date());
    info.ZapisDopInf("Туман рассеялся");
    EXPECT_EQ(file("14_03"), "00:00:00 Туман\r\n");
    EXPECT_EQ(file("15_03"), "00:00:00 Туман рассеялся\r\n");
}

TEST_F(AdditionalInfoPage, ShowsTheDayChosenOrSaysThatNothingCame) {
    info.ZapisDopInf("Гроза на подходе\r\nс запада");
    info.OtobrDopInf(TekVremya.date());
    EXPECT_EQ(panel.Label_DopInf.caption(), "Дополнительная информация от наблюдателя за  14.03.2031");
    EXPECT_EQ(panel.DopInf_Viewer.text(), "10:15:07 Гроза на подходе\r\nс запада\r\n");

    choose({2031, 3, 2});
    EXPECT_EQ(panel.Label_DopInf.caption(), "Дополнительная информация от наблюдателя за  02.03.2031");
    EXPECT_EQ(panel.DopInf_Viewer.text(), "Дополнительная информация от наблюдателя за  02.03.2031 не поступала");

    choose({2031, 3, 14});
    EXPECT_EQ(panel.DopInf_Viewer.text(), "10:15:07 Гроза на подходе\r\nс запада\r\n");
    // A day without entries is answered on the page itself and brings up no notice.
    EXPECT_THAT(person.read, IsEmpty());

    // Tomorrow is refused, and a cancelled choice changes nothing.
    choose({2031, 3, 15});
    // A default QDate is invalid, which makes the calendar's handler press Cancel. The list of
    // notices still has one element after it, the refusal of the 15th.
    choice = {};
    panel.Command4.click();
    EXPECT_THAT(person.read, ElementsAre(NotYet));
    EXPECT_EQ(panel.Label_DopInf.caption(), "Дополнительная информация от наблюдателя за  14.03.2031");
}

} // namespace
} // namespace nuvra::forecaster
