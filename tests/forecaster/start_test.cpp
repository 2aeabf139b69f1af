/*
 * Starts the program under various settings and checks whether it runs, which notices it gives,
 * and what the screen, the line and the journal then hold; the last test follows it to its exit.
 * Settings are changed before start(), which returns false when the program cannot run. The rig's
 * reader gathers the texts of the notices in the order they were given. How far a failed start got
 * can be told from the journal, which begins only after the settings are accepted.
 */
#include "tests/support/forecaster_rig.h"

#include <clocale>

// The forecaster's workstation from its start to its end: the settings, the preparation of the screen and the line.
namespace nuvra::forecaster {
namespace {

const QString Started = "10:15:00" + QString{" Начали работу с системой."} + "\r\n";

TEST(ForecasterStart, PreparesTheCoursesAndTheScreen) {
    struct Case {
        int Kurs1, M_Deviac;
        QString Dire1, Dire2;
        float strip1, strip2;
    };
    // The second course is the first turned by 180 degrees, and each strip adds the deviation: 250
    // gives 070, and with 8 the strips 258 and 78. A negative course is brought into the circle
    // first: -10 becomes 350, and with 7 the strips are 357 and 177.
    for (const auto& [Kurs1, M_Deviac, Dire1, Dire2, strip1, strip2] :
         {Case{250, 8, "250", "070", 258, 78}, Case{0, 0, "000", "180", 0, 180},
          Case{-10, 7, "350", "170", 357, 177}}) {
        ForecasterRig rig;
        rig.setting("Kurs1", QString::number(Kurs1));
        rig.setting("M_Deviac", QString::number(M_Deviac));
        ASSERT_TRUE(rig.start());
        const Panel& panel = rig.panel();
        EXPECT_EQ(panel.Dire1.caption(), Dire1) << Kurs1;
        EXPECT_EQ(panel.Dire2.caption(), Dire2) << Kurs1;
        EXPECT_EQ(panel.Winder1.rose().StripDir, strip1) << Kurs1;
        EXPECT_EQ(panel.Winder2.rose().StripDir, strip2) << Kurs1;
        // The setting as it was given, so -10 here where the caption shows 350.
        EXPECT_EQ(rig.program->RabKursPriem(), Kurs1);
        EXPECT_THAT(rig.reader->read, IsEmpty());
    }

    ForecasterRig rig;
    ASSERT_TRUE(rig.start());
    const Panel& panel = rig.panel();
    EXPECT_FALSE(panel.Winder1.isVisible());
    EXPECT_FALSE(panel.Winder2.isVisible());
    // Captions 18 to 29 are blanked by the start, while 30 is left as designed.
    for (int i = 18; i <= 29; ++i)
        EXPECT_EQ(panel.Lisva[i].caption(), "") << i;
    EXPECT_EQ(panel.Lisva[30].caption(), "9999 гПа"); // the design caption stays until a frame
    EXPECT_TRUE(panel.Dire1.isVisible());
    EXPECT_FALSE(panel.Dire2.isVisible());
    EXPECT_EQ(panel.TextFiltr.text(), "UKNN");
    EXPECT_EQ(panel.LabelMSG[1].caption(), "Связь с  АРМ наблюдателя отсутствует!");
    EXPECT_EQ(rig.journal(rig.clock.now().date()), Started);
    EXPECT_TRUE(rig.wire().openPort);
    EXPECT_EQ(rig.wire().settings, (LineSettings{.baud = 1200, .parity = Parity::None, .dataBits = 8}));
    EXPECT_FALSE(rig.program->FlagSvyazNabl());
}

TEST(ForecasterStart, ReadsAndWritesNumbersWithADecimalPoint) {
    // A locale under another name than "C", so that the check after the start shows the program's
    // own change. setlocale returns null where this locale is not installed.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C.UTF-8"), nullptr);
    ForecasterRig rig;
    ASSERT_TRUE(rig.start());
    // A null name asks for the current locale without changing it.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_THAT(rig.reader->read, IsEmpty());
}

TEST(ForecasterStart, TellsOfMissingSettingsAndEndsWithoutTheAerodromeOrTheDeviation) {
    const auto notices = [](const ForecasterRig& rig) {
        QStringList firstLines;
        // Keeps the text before the first carriage return, which is enough to tell the notices
        // apart.
        for (const QString& text : rig.reader->read)
            firstLines += text.section('\r', 0, 0);
        return firstLines;
    };
    struct Case {
        std::vector<std::pair<QString, std::optional<QString>>> settings;
        bool starts;
        QStringList told;
    };
    // A missing aerodrome code or deviation ends the start; missing directories or a missing
    // course are told of and replaced, and a missing port is replaced without a word. An empty
    // code and a course or deviation of -1 count as missing, although -10 is a valid course. The
    // lists are compared in order, so they also fix the order of the checks.
    const Case cases[] = {
        {{{"NameAp", std::nullopt}}, false, {" Не определен код аэродрома или нет файла KOVA2_S.ini !!!"}},
        {{{"NameAp", ""}}, false, {" Не определен код аэродрома или нет файла KOVA2_S.ini !!!"}},
        {{{"PathWork", std::nullopt}, {"PathArh", std::nullopt}, {"Kurs1", "-1"}, {"ComPortSv", std::nullopt}},
         true,
         {" Не определен рабочий каталог или нет файла KOVA2_S.ini !!!",
          " Не определен каталог для архивов или нет файла KOVA2_S.ini !!!",
          " Не определен курс ВПП или нет файла KOVA2_S.ini !!!"}},
        {{{"Kurs1", std::nullopt}, {"M_Deviac", "-1"}},
         false,
         {" Не определен курс ВПП или нет файла KOVA2_S.ini !!!",
          QString{"Укажите магнитную девиацию для Вашего аэродрома в ini-файле, "} + "          например M_Devic=8," +
              "         без этого параметра программа работать не будет!  "}},
    };
    for (const auto& [settings, starts, told] : cases) {
        ForecasterRig rig;
        for (const auto& [key, value] : settings)
            rig.setting(key, value);
        EXPECT_EQ(rig.start(), starts) << told.join(" / ");
        EXPECT_EQ(notices(rig), told);
        // The port is opened exactly when the start succeeds, so a refused setting never touches
        // the line.
        EXPECT_EQ(rig.wire().openPort != nullptr, starts);
        if (!starts) {
            // The rig's answer when there is no journal: these starts end before the first line is
            // written.
            EXPECT_EQ(rig.journal(rig.clock.now().date()), "(no journal)");
        }
    }

    // The defaults: the course of 45 degrees, COM2, the archive beside the program.
    ForecasterRig rig;
    rig.setting("PathArh", std::nullopt);
    rig.setting("Kurs1", std::nullopt);
    rig.setting("ComPortSv", std::nullopt);
    ASSERT_TRUE(rig.start());
    EXPECT_EQ(rig.panel().Dire1.caption(), "045");
    EXPECT_EQ(rig.panel().Dire2.caption(), "225");
    EXPECT_TRUE(rig.wire().openPort);
    // The day's directory is made by the start itself, as year_month/day_month: 14 March 2031
    // gives 2031_03/14_03.
    EXPECT_TRUE(rig.files.has("BASE/2031_03/14_03"));

    ForecasterRig noFile;
    noFile.files.remove("KOVA2_S.ini");
    EXPECT_FALSE(noFile.start());
    // The missing code ends the start at once, so the other absent settings are not told of.
    EXPECT_EQ(notices(noFile), QStringList{" Не определен код аэродрома или нет файла KOVA2_S.ini !!!"});
}

TEST(ForecasterStart, APortThatDoesNotOpenEndsTheProgramAfterTheFirstJournalLine) {
    for (const bool absent : {true, false}) {
        ForecasterRig rig;
        if (absent)
            rig.wire().absent = true;
        else
            rig.wire().refusesSettings = true;
        EXPECT_FALSE(rig.start());
        EXPECT_EQ(rig.reader->read,
                  QStringList{"Неверно определен или занят порт связи с АРМ наблюдателя. Работа програмы НЕВОЗМОЖНА"});
        // Unlike a refused setting, a refused port is met after the first line is already in the
        // journal.
        EXPECT_EQ(rig.journal(rig.clock.now().date()), Started);
    }
}

TEST(ForecasterStart, TheExitButtonWritesTheLastLineAndTheArchiveAndEnds) {
    ForecasterRig rig;
    ASSERT_TRUE(rig.start());
    bool ended = false;
    QObject::connect(rig.program.get(), &Forecaster::ended, [&] { ended = true; });
    // Frames come at 10:15:00, 10:15:45 and 10:16:30, and the last advance leaves the clock at
    // 10:17:15 for the exit.
    for (int frame = 0; frame < 3; ++frame) {
        rig.send(FrameContent{});
        rig.clock.advance(45s);
    }
    rig.panel().Command1.click();
    EXPECT_TRUE(ended);
    EXPECT_EQ(rig.journal(rig.clock.now().date()), Started + "10:15:00" + " Установлена cвязь c АРМ наблюдателя," +
                                                       " отображаются текущие данные." + "\r\n10:17:15" +
                                                       " Закончили работу с системой." + "\r\n");

    // The window's file: 10:16 (slot 60 + 16) holds the frame's QFE; from the minute of the end on, the slots read as
    // minutes without data.
    const auto ring = readFile3AM(file3AMPath(rig.archive(), at("2031-03-14 09:00:00")));
    ASSERT_TRUE(ring);
    EXPECT_FLOAT_EQ((*ring)[76].QFE[1], 1001.4F);
    // Slot 77 is 10:17, the minute of the exit, in which no frame came.
    EXPECT_FALSE((*ring)[77].hasData());
}

} // namespace
} // namespace nuvra::forecaster
