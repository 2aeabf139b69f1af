/*
 * Starts the observer program on a Kova2_N.ini written for each case and checks what comes of it:
 * the values held in the station's settings, the notices the operator reads, and the folders and
 * files made. ObserverRig supplies a setup that starts as it is, so most tests change single keys
 * with set() before start(). Some faults are only announced and replaced by a default, while
 * others end the start. A rig can be started again, and the operator's list then holds the notices
 * of the latest start alone.
 */
#include "observer/core/settings_reader.h"
#include "tests/support/observer_rig.h"

namespace nuvra::observer {
namespace {

/// Without it the program does not start.
const QByteArray PlaceTwoVisibility = "[DATCHIK_MDV2]\nKolizmerit=1\nIstochnik_dannih1=Imit\n";

// Tells the operator that day, twilight and night will be switched by hand; it ends each notice
// about an unusable time-of-day table. It is a plain character pointer, so the text before it has
// to be a QString for + to join them.
constexpr auto ByHand = "\rПереключение День-Сумерки-Ночь будет осуществлятся в ручном режиме!!!";

// The wording must match to the letter, including \r as the line break. The PathArh notice is
// written out in full below because it spells the file's ending in small letters.
QString missing(const QString& fault, const QString& setting, const QString& consequence) {
    return fault + "\r\rУкажите параметр " + setting + " в секции KOVA_ALL в файле kova2_n.INI\r" + consequence;
}

} // namespace

// The section and a key are in small letters on purpose, since names are found whatever their
// case. Values that cannot be used count as missing: -1 for M_Deviac, a word for Heigh1 and 70000
// for MaxValMDV each bring the same notice as an absent key.
TEST(Settings, WithOnlyTheRequiredKeysEveryDefaultIsAnnouncedInOrder) {
    ObserverRig rig;
    rig.files.write("Kova2_N.ini", "[kova_all]\nnameap=UKNN\nKurs1=30\nNameMeteo=\"  \"\nM_Deviac=-1\nHeigh1=high\n"
                                   "MaxValMDV=70000\n" +
                                       PlaceTwoVisibility);
    ASSERT_TRUE(rig.start());

    const QString zero = "По умолчанию эта величина равна 0";
    const QString barometer = "По умолчанию эта величина равна высоте установки барометра";
    const QString sensor = " Не определено превышение места установки ИВНГО-1 над ОПН !!!";
    const QStringList expected{
        missing(" Не задана официальная высота аэродрома над уровнем моря !!!", "Heigh_Offic=NNN",
                "По умолчанию эта величина равна 200м"),
        missing(" Не задана высота установки барометра над уровнем моря !!!", "Heigh_BAR=NNN",
                "По умолчанию эта величина равна официальной высоте аэродрома"),
        missing(" Не определена высота 1-го раб.старта над уровнем моря !!!", "Heigh1=NNN", barometer),
        missing(" Не определена высота 2-го раб.старта над уровнем моря !!!", "Heigh2=NNN", barometer),
        missing(sensor, "DH_IVO1=NNN", zero),
        missing(sensor, "DH_IVO2=NNN", zero),
        missing(" Не определена девиация (в угл.град) магнитного компаса (-)=поправка к западу", "M_Deviac=NNN", zero),
        missing(" Не определена минимальная измеряемая скорость ветра !!!", "MinValWind=N.N",
                "По умолчанию минимальная измеряемая скорость ветра =1м/с"),
        missing(" Не определена максмальная измеряемая величина МДВ", "MaxValMDV",
                "По умолчанию эта величина равна 6000 м"),
        missing(" Не определена минимальная измеряемая величина высоты НГО", "MinValNGO=NNN",
                "По умолчанию эта величина равна 10м"),
        missing(" Не определен рабочий каталог или нет файла kova2_n.INI !!!", "PathWork=путь",
                "Без этого рабочим каталогом будет текущая директория"),
        " Не определен каталог для архивов или нет файла kova2_n.ini !!!\r\r"
        "Укажите параметр PathArh=путь в секции KOVA_ALL в файле kova2_n.ini\r"
        "Без этого архивным каталогом будет ..\\BASE в текущей директории",
        QString{"Не определен параметр \"NameDaylum\"=Имя файла  в секции KOVA_ALL в файле kova2_n.INI"} + ByHand};
    // Compares the whole list, so an extra notice or a changed order of the checks fails as well.
    EXPECT_EQ(rig.person->read, expected);

    const Settings& s = rig.station().settings;
    EXPECT_EQ(s.NameMeteo, "33000");
    EXPECT_EQ(std::tuple(s.Heigh_Bar, s.M_Deviac, s.DefaultOgni), std::tuple(200, 0, 0));
    EXPECT_EQ(std::tuple(s.MinValWind, s.MaxValMDV, s.MinMDV, s.MinValMDV_R, s.MinValNGO),
              std::tuple(1, 6000, 250, 50, 10));
    // Both start heights fall back to the barometer's height, which itself falls back to the
    // official 200 m, so there is no difference left to correct.
    EXPECT_THAT(s.PopravkaQFE.items, ElementsAre(0, 0));
    EXPECT_TRUE(rig.panel().frTOD.isVisible());
    EXPECT_TRUE(rig.files.read("BASE/2031_03/14_03/tesk2.mdb").startsWith("SQLite format 3"));
}

TEST(Settings, GivenValuesAreTaken) {
    ObserverRig rig;
    rig.files.write("Kova2_N.ini", "[KOVA_ALL]\nNameAp=" + QByteArray{200, 'A'} +
                                       "\nKurs1=250\nHeigh_Offic=150\nHeigh1=140\nHeigh2=155\nDH_IVO1=4\nDH_IVO2=-3\n"
                                       "MinValWind=0,5\nMaxValMDV=9000\nMinValMDV_R=25\nMinValNGO=15\nType_ITV=2\n"
                                       "Write_DAT_Files=-2\nPlayBeep=1\nPathArh=C:\\Метео\\Архив\n"
                                       "[Ogni]\nKurs1Bok=10000\nKurs1OS=5000\nKurs2OS=7\n"
                                       "[TESK_Svyaz]\nVidPosilkiSvodki=5\n" +
                                       PlaceTwoVisibility);
    ASSERT_TRUE(rig.start());

    const Settings& s = rig.station().settings;
    // The code of 200 letters is cut to 125.
    EXPECT_EQ(s.NameAp.size(), 125);
    // With no Heigh_BAR the barometer stands at the official 150 m. The first start is 10 m lower
    // and gets 10 × 0.034164 = 0.34164; the second is 5 m higher and gets -0.17082.
    EXPECT_THAT(s.PopravkaQFE.items, ElementsAre(0.34164F, -0.17082F));
    // Place 0 has no key and stays 0; DH_IVO1 and DH_IVO2 fill places 1 and 2.
    EXPECT_THAT(s.DH_IVO.items, ElementsAre(0, 4, -3));
    EXPECT_EQ(std::tuple(s.MinValWind, s.MaxValMDV, s.MinValMDV_R, s.MinValNGO), std::tuple(0, 9000, 25, 15));
    // Kurs2OS=7 comes without a Kurs2Bok and is held as 0. NetOgni is true although the first end
    // has both its intensities.
    EXPECT_EQ(std::tuple(s.Ogni[End::First].Bok, s.Ogni[End::First].OS, s.Ogni[End::Second].OS, s.NetOgni),
              std::tuple(10000, 5000, 0, true));
    EXPECT_EQ(std::tuple(s.Type_ITV, s.VidPosilkiSvodki, s.Write_DAT_Files),
              std::tuple(ItvProtocol::Old, HandOver::TelegraphPC, true));
    // The rig keeps drive C: in its drive_c folder, and the Cyrillic folder names must survive the
    // reading of the file.
    EXPECT_TRUE(rig.files.has("drive_c/Метео/Архив/2031_03/14_03/GUR14_03.GUR"));

    // PlayBeep=1 replaces the named sound with a beep.
    rig.station().sounds.PlayWav("trend.wav");
    EXPECT_THAT(rig.speaker.heard, ElementsAre("beep"));
}

TEST(Settings, TheArchiveIsMadeWhetherItIsGivenOrNot) {
    // An empty PathArh counts as not given and leads to BASE; a closing backslash makes no
    // difference to the folder.
    for (const auto& [given, made] : {std::pair{"", "BASE"}, {"C:\\Метео\\Архив\\", "drive_c/Метео/Архив"}}) {
        TestPlatform platform;
        platform.files.write("Kova2_N.ini",
                             QString{"[KOVA_ALL]\nNameAp=UKNN\nKurs1=30\nPathArh=%1\n"}.arg(given).toUtf8());
        WindowStack windows;
        Notices notices{platform.clock, windows};
        const Operator person{notices};

        // Called without the rest of the program, which shows that reading the settings itself
        // makes the archive folder. The file has no DATCHIK_MDV2 section, so the demand for it
        // does not come from this function.
        ASSERT_TRUE(ReadNastroyki(SettingsFile{platform.paths.file("Kova2_N.ini")}, platform.paths, notices));
        EXPECT_TRUE(Folder{platform.files.path(made)}.exists()) << made;
    }
}

TEST(Settings, AFatalFaultEndsTheStartBeforeAnythingIsWritten) {
    const QString impossible = "Без этого работа системы НЕВОЗМОЖНА!";
    const std::vector<std::array<QString, 4>> cases{
        {"KOVA_ALL", "NameAp", "",
         missing(" Не определен код аэродрома или нет файла kova2_n.INI !!!", "NameAp=UKNN", impossible)},
        {"KOVA_ALL", "Kurs1", "-1",
         missing(" Не определен курс ВПП или нет файла kova2_n.INI !!!", "Kurs1=NNN", impossible)},
        {"KOVA_ALL", "Kurs_Synop", "69",
         " Неверно введен СИНОПТИЧЕСКИЙ курс ВПП!!!\rРабота пограммы с неверным СИНОПТИЧЕСКИМ курсом НЕВОЗМОЖНА!"},
        {"TESK_Svyaz", "VidPosilkiSvodki", "2",
         QString{36, ' '} + "Не определен  каталог ГАЛЕН\r\r" +
             "Укажите параметр GALEN_Path=путь в секции TESK_Svyaz в файле kova2_n.INI\r" + QString{20, ' '} +
             "Дальнейшие выполнение программы невозможно!!!"}};
    // Each case spoils one key of a working setup. ElementsAre with a single text also proves that
    // the start stops at the first fatal fault without further notices.
    for (const auto& [section, key, value, text] : cases) {
        ObserverRig rig;
        rig.set(key, value, section);
        EXPECT_FALSE(rig.start()) << key;
        // Faults in KOVA_ALL reach the operator as notices, the missing GALEN_Path as a message
        // box.
        EXPECT_THAT(section == "KOVA_ALL" ? rig.person->read : rig.person->messageBoxes, ElementsAre(text));
        EXPECT_FALSE(rig.files.has("BASE")) << key;
    }

    ObserverRig rig;
    rig.files.remove("Kova2_N.ini");
    EXPECT_FALSE(rig.start());
    // A missing file reads like a file without keys, and NameAp is the first one asked for, hence
    // the text of the first case.
    EXPECT_THAT(rig.person->read, ElementsAre(cases.front()[3]));
}

TEST(Settings, TheSynopticCourseIsComparedAroundTheCircle) {
    // An empty course means the first end. 250 and 70 are 180 degrees apart, which is the second
    // end, and so are 180 and 360; 360 and 0 are one direction, though they differ by 360 as
    // numbers.
    for (const auto& [first, synoptic, end] : {std::tuple{"250", "", End::First},
                                               {"250", "70", End::Second},
                                               {"30", "210", End::Second},
                                               {"360", "180", End::Second},
                                               {"180", "360", End::Second},
                                               {"360", "0", End::First}}) {
        ObserverRig rig;
        rig.set("Kurs1", first);
        rig.set("Kurs_Synop", synoptic);
        ASSERT_TRUE(rig.start()) << first << ' ' << synoptic;
        EXPECT_EQ(rig.station().settings.Kurs_Synop, end) << first << ' ' << synoptic;
    }
}

TEST(Settings, AnUnusableTimeOfDayTableLeavesThePhaseToTheObserver) {
    ObserverRig rig;
    rig.set("DefaultOgni", "");
    rig.files.remove("daylum.txt");
    ASSERT_TRUE(rig.start());
    EXPECT_THAT(
        rig.person->read,
        ElementsAre(
            "Не определен параметр \"DefaultOgni\"=  в секции KOVA_ALL в файле kova2_n.INI\r"
            "По умолчанию установлены огни \"ОВИ 4-я ступень\"",
            QString{"Не найден файл указанный параметром \"NameDaylum\"  в секции KOVA_ALL в файле kova2_n.INI"} +
                ByHand));
    // Step 1 is the fourth stage of the high-intensity lights that the notice names.
    EXPECT_EQ(rig.station().settings.DefaultOgni, 1);

    rig.set("Kurs1Bok", "100", "Ogni"); // with the lights' intensities no default step is asked for
    rig.set("Kurs2Bok", "100", "Ogni");
    // The date can be read but the times cannot, so the notice can name month 3 and day 7.
    rig.files.write("daylum.txt", "07.03 late\n");
    ASSERT_TRUE(rig.start());
    EXPECT_THAT(rig.person->read,
                ElementsAre(QString{"Ошибка в таблице определения День-Сумерки-Ночь: Месяц 3 День7."} + ByHand));
    // The phase by hand takes the options that offer bright day.
    EXPECT_FALSE(rig.panel().frTOD.isVisible());
    EXPECT_TRUE(rig.panel().frTODNew.isVisible());
}

TEST(Settings, ALineThatFailsIsAnnouncedAndStaysClosed) {
    ObserverRig rig;
    rig.set("PortPDSinopt", "13");
    rig.set("PortTlgrf", "12");
    // Neither line has a wire in the rig, so opening fails; the start still succeeds, because
    // these links are optional.
    ASSERT_TRUE(rig.start());
    const QString absent = "\rОн или не существует, или занят другой задачей";
    EXPECT_THAT(rig.person->read,
                ElementsAre("Невозможно открыть порт COM13 для связи с ПД и АРМ синоптика." + absent,
                            "Невозможно открыть порт COM12 для связи с ПЭВМ телеграфной связи" + absent));

    rig.program.reset(); // its ports go with it
    for (const int line : {13, 12})
        rig.ports.wires[line] = {.refusesSettings = true};
    // Now both ports open but refuse their settings, which brings a different notice and leaves
    // the port closed again.
    ASSERT_TRUE(rig.start());
    EXPECT_THAT(rig.person->read,
                ElementsAre("Невозможно установить параметры порта COM13 для связи с ПД и АРМ синоптика.\r"
                            "Связь с ПД и АРМ синоптика установлена не будет",
                            "Невозможно установить параметры порта COM12 для связи с ПЭВМ телеграфной связи.\r"
                            "Связь с ПЭВМ телеграфной связи установлена не будет"));
    EXPECT_FALSE(rig.station().links.PortPDSinopt.isOpen());

    rig.program.reset();
    for (const int line : {13, 12})
        rig.ports.wires[line] = {};
    ASSERT_TRUE(rig.start());
    EXPECT_THAT(rig.person->read, IsEmpty());
    // The line settings are checked on the wire itself, so they must have been applied and not
    // just stored.
    EXPECT_EQ(rig.ports.wires[13].settings, (LineSettings{1200, Parity::None, 8, StopBits::One}));
    rig.station().links.PortTlgrf.skWriteComm("telegram");
    EXPECT_EQ(rig.ports.wires[12].sent, "telegram");
}

} // namespace nuvra::observer
