/*
 * Checks how the MR, MP, MPR and SN items of a frame reach the panel, the sounds and the day's
 * text logs. Most tests give a frame's text to the fixture's handle, then compare what was heard,
 * what the panel shows and what Tele.DAT holds. The fixture keeps its state from frame to frame
 * within a test, so the order of the calls matters: a report that comes again unchanged makes no
 * sound.
 */
#include "common/day_folders.h"
#include "display/report_items.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "tests/support/test_platform.h"

namespace nuvra::display {
namespace {

const QString LostLink = "Связь потеряна в 10:14:30 Отображаются последние полученные данные";

class ReportItemsTest : public testing::Test, protected TestPlatform {
protected:
    ReportItemsTest() {
        for (const char* name : {"GetSpecial.wav", "GetMetRep.wav", "GetDopInfo.wav", "KillDopInfo.wav",
                                 "prUmenshRVR.wav", "prUmenshNGO.wav", "prUvelichOblakov.wav", "prUmenshMDV.wav",
                                 "prUvelichVeter.wav", "prUvelichBokVeter.wav", "prUvelichRVR.wav", "prUvelichNGO.wav",
                                 "prUmenshOblakov.wav", "prUvelichMDV.wav", "prUmenshVeter.wav", "prUmenshBokVeter.wav",
                                 "prPoTrebNabl.wav", "prIzmNaprVetra.wav"})
            files.write(QString{"Wav/"} + name, wavFile(1s));
        MakeArhFolders(archive, TekVremya.date());
    }

    /// The items of one frame. Returns what was heard once the queue had time to play.
    QStringList handle(const QString& text) {
        Fields fields{text};
        items.handle(fields);
        // The longest run expected here is three sounds of one second, so a minute lets the queue
        // finish.
        clock.advance(1min);
        // Emptying the list makes each call return the sounds of its own frame alone.
        return std::exchange(speaker.heard, {});
    }

    /// The texts of Tele.DAT's lines, without their times.
    QStringList tele() const {
        const auto bytes = readFile(dayFolder(archive, TekVremya.date()).file("Tele.DAT"));
        if (!bytes) return {};
        QStringList lines = decode(*bytes).split("\r\n");
        // The last line also ends in CR LF, so split leaves an empty piece behind it. The 9
        // characters removed below are the time and a blank.
        EXPECT_EQ(lines.takeLast(), "");
        for (QString& line : lines)
            line.remove(0, 9);
        return lines;
    }

    Folder archive{files.path("ARH")};
    // The logs refer to this variable itself, so it must stand above them, and a test that assigns
    // it moves them to another day's folder.
    DateTime TekVremya = clock.now();
    Panel panel;
    SoundQueue sounds{platform()};
    TextLogs logs{archive, TekVremya, clock};
    ReportItems items{panel, sounds, logs};
};

TEST_F(ReportItemsTest, TheFirstFrameCountsItsReportsAsNewEvenWhenEmpty) {
    // Nothing was received before, so even empty reports are new: one sound for both, but a log
    // line for MR and another for MP.
    EXPECT_THAT(handle("MR:;MP:;MPR:;SN:;"), ElementsAre("GetMetRep.wav"));
    EXPECT_EQ(panel.FormMetarMentar.text(), "");
    EXPECT_EQ(panel.Mentar.text(), "");
    EXPECT_THAT(tele(), ElementsAre("", ""));

    const QString frame = "MR:METAR UUEE 141030Z 24005MPS;MP:MET REPORT UUEE 141030Z;MPR:;SN:;";
    EXPECT_THAT(handle(frame), ElementsAre("GetMetRep.wav"));
    EXPECT_THAT(handle(frame), IsEmpty());
    EXPECT_THAT(tele(), ElementsAre("", "", "METAR UUEE 141030Z 24005MPS", "MET REPORT UUEE 141030Z"));
    EXPECT_EQ(panel.FormMetarMentar.text(), "METAR UUEE 141030Z 24005MPS");
    EXPECT_EQ(panel.Mentar.text(), "MET REPORT UUEE 141030Z");
}

TEST_F(ReportItemsTest, ASpecialSoundsEachReasonFoundInTheOrderOfTheTable) {
    struct Case {
        QString reason;
        QStringList after;
    };
    // Reasons are searched for with case respected, so small letters give no sound. The table sets
    // the order: RVR sounds before МДВ although it is named second.
    const Case cases[] = {
        {"Увеличение МДВ, Уменьшение RVR", {"prUmenshRVR.wav", "prUvelichMDV.wav"}},
        {"Увеличение скорости бокового ветра", {"prUvelichBokVeter.wav"}},
        {"Изменение направления ветра, Уменьшение скорости ветра", {"prUmenshVeter.wav", "prIzmNaprVetra.wav"}},
        {"По требованию наблюдателя", {"prPoTrebNabl.wav"}},
        {"уменьшение rvr", {}},
    };
    int number = 0;
    for (const auto& [reason, after] : cases) {
        SCOPED_TRACE(reason);
        // A new number makes each report differ from the last, since the same SPECIAL again would
        // be silent.
        const QString special = QString{"SPECIAL UUEE 14103%1Z"}.arg(number++);
        EXPECT_EQ(handle("MR:;MP:" + special + ";MPR:" + reason + ";SN:;"), QStringList{"GetSpecial.wav"} + after);
        EXPECT_EQ(panel.Prichina.text(), reason);
        EXPECT_EQ(tele().constLast(), special);
    }
}

TEST_F(ReportItemsTest, AReasonSoundsOnlyBehindANewSpecial) {
    EXPECT_THAT(handle("MP:SPECIAL UUEE 141040Z;MPR:Уменьшение МДВ;"),
                ElementsAre("GetSpecial.wav", "prUmenshMDV.wav"));
    EXPECT_THAT(handle("MP:SPECIAL UUEE 141040Z;MPR:Уменьшение МДВ;"), IsEmpty());
    EXPECT_THAT(handle("MP:MET REPORT UUEE 141100Z;MPR:Уменьшение МДВ;"), ElementsAre("GetMetRep.wav"));
    // A changed reason is shown even when the report is not new, but it is not heard.
    EXPECT_THAT(handle("MP:MET REPORT UUEE 141100Z;MPR:Уменьшение RVR;"), IsEmpty());
    EXPECT_EQ(panel.Prichina.text(), "Уменьшение RVR");
    EXPECT_THAT(handle("MP:MET REPORT UUEE 141130Z special;MPR:Уменьшение RVR;"), ElementsAre("GetMetRep.wav"));
}

TEST_F(ReportItemsTest, OnlyInformationThatWasReceivedIsAnnouncedAsDeleted) {
    // Puts Messa into the state of a lost link, with a text that did not come as an SN item.
    const auto lostLink = [&] {
        panel.Messa.setText(LostLink);
        panel.Messa.setBackColor(shade::LostLink);
        panel.Messa.setVisible(false);
    };
    const auto shownAsInformation = [&](const QString& text) {
        EXPECT_EQ(panel.Messa.text(), text);
        EXPECT_EQ(panel.Messa.backColor(), shade::Information);
        EXPECT_TRUE(panel.Messa.isVisible());
    };

    EXPECT_THAT(handle("SN:;"), IsEmpty()); // the start notice stood there, and nothing was received
    shownAsInformation("");
    EXPECT_THAT(handle("SN:Гроза;"), ElementsAre("GetDopInfo.wav"));
    EXPECT_THAT(handle("SN:Гроза;"), IsEmpty());
    lostLink();
    // The label no longer shows Гроза, so the same text is announced and logged again. A deletion
    // depends on what was last received instead, which is why it is still announced after the link
    // was down.
    EXPECT_THAT(handle("SN:Гроза;"), ElementsAre("GetDopInfo.wav"));
    shownAsInformation("Гроза");
    EXPECT_THAT(handle("SN:;"), ElementsAre("KillDopInfo.wav"));
    lostLink();
    EXPECT_THAT(handle("SN:;"), IsEmpty());
    shownAsInformation("");
    lostLink();
    EXPECT_THAT(handle("SN:Гроза;"), ElementsAre("GetDopInfo.wav"));
    lostLink();
    EXPECT_THAT(handle("SN:;"), ElementsAre("KillDopInfo.wav")); // deleted while the link was down

    EXPECT_THAT(tele(), ElementsAre("Доп. инф. - Гроза", "Доп. инф. - Гроза", "Дополнительная информация удалена",
                                    "Доп. инф. - Гроза", "Дополнительная информация удалена"));
}

TEST_F(ReportItemsTest, LongTextsTakeASmallerFont) {
    struct Case {
        const char* tag;
        int length;
        int size;
    };
    // The limits, 620 for MP and 90 for SN, still take the larger font. The one-character cases
    // come after the long ones and show that the size goes back up.
    for (const auto& [tag, length, size] : {Case{"MP", 620, 18}, Case{"MP", 621, 12}, Case{"SN", 90, 14},
                                            Case{"SN", 91, 12}, Case{"MP", 1, 18}, Case{"SN", 1, 14}}) {
        SCOPED_TRACE(QString{"%1 %2"}.arg(tag).arg(length).toStdString());
        handle(QString{tag} + ":" + QString{length, QChar{u'Ж'}} + ";");
        EXPECT_EQ((QString{tag} == "MP" ? panel.Mentar : panel.Messa).fontSize(), size);
    }
    // With 0 set beforehand, 18 can only come from this frame, so the size is set for an unchanged
    // text too.
    panel.Mentar.setFontSize(0);
    handle("MP:Ж;"); // the same text again
    EXPECT_EQ(panel.Mentar.fontSize(), 18);
}

TEST_F(ReportItemsTest, AnItemWithoutItsSemicolonFailsAfterTheItemsBeforeIt) {
    Fields fields{"MR:METAR UUEE 141030Z;MP:MET REPORT UUEE 141030Z"};
    // Nothing is rolled back: MR is already shown, while Mentar keeps its starting text.
    EXPECT_THROW(items.handle(fields), FrameError);
    EXPECT_EQ(panel.FormMetarMentar.text(), "METAR UUEE 141030Z");
    EXPECT_EQ(panel.Mentar.text(), "Телеграммы METREP/SPECIAL не поступали\r\n");
}

TEST_F(ReportItemsTest, LogLinesGoToTheDayFolderOfTheMainTimerInWindows1251) {
    clock.advanceTo(at("2031-03-15 00:00:05")); // the main timer has not yet seen the new day
    // The time in a line comes from the clock, already on the 15th, but the folder comes from
    // TekVremya, still on the 14th. Equal lines are both kept.
    logs.Zapis_Tele("Гроза");
    logs.Zapis_Tele("Гроза");
    logs.Zapis_Log("Ошибка: {<x>}");
    const Folder day = dayFolder(archive, TekVremya.date());
    const QByteArray line = "00:00:05 \xC3\xF0\xEE\xE7\xE0\r\n";
    EXPECT_EQ(readFile(day.file("Tele.DAT")), line + line);
    EXPECT_EQ(readFile(day.file("Log.DAT")), QByteArray{"00:00:05 \xCE\xF8\xE8\xE1\xEA\xE0: {<x>}\r\n"});

    // A file that cannot be written loses the line and nothing else; a day without its folder gets one.
    files.obstruct("ARH/2031_03/14_03/Tele.DAT");
    logs.Zapis_Tele("Гроза");
    // From here the logs write to the 15th. The line that failed is not made up for, so the new
    // file holds one line.
    TekVremya = clock.now();
    logs.Zapis_Tele("Гроза");
    EXPECT_EQ(readFile(dayFolder(archive, TekVremya.date()).file("Tele.DAT")), line);
}

} // namespace
} // namespace nuvra::display
