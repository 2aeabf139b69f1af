/*
 * Checks how the wind and visibility sections of the settings file turn into sensor slots,
 * selected kits, panel labels and notices. Each test writes the settings and, where a kit needs
 * one, its description file, then calls ReadDatchikWIND or ReadDatchikMDV once and inspects the
 * tables. The reader needs both sources: a kit with a known type but no description file is left
 * out with a notice. ReadDatchikMDV also returns whether the program may go on.
 */
#include "common/colors.h"
#include "observer/acquisition/sensor_sections.h"
#include "tests/observer/acquisition_station.h"

namespace nuvra::observer {
namespace {

// Shared ending of the notices about a kit that is left out; it brings its own leading '\r'.
const QString Lost = "\rДо исправления ошибки датчик исключается";

// Members are built in the order they are declared, so faces has to stay above peleng, which is
// given it.
struct Sections : AcquisitionStation, testing::Test {
    SensorTables& t = station.sensors;
    Panel& panel = station.panel;
    ByPlace<ByKit<VisibilityFace>> faces;
    PelengLines peleng{station, faces, {}};
};

TEST_F(Sections, WindKitsAreConfiguredByTypeWithTheirNamesCoefficientsAndRings) {
    descriptionFiles({"WIND1M.KOM", "WIND1R.KOM", "wind2r.kom"});
    // End 1 tries the reading of values: quotes and outer blanks go from the name, case does not
    // matter in the type, GerKonR is hexadecimal so 0C is 12, and a decimal comma ends the number
    // so "0,98" gives 0. K_T_B1M belongs to a type that takes no coefficients and is ignored.
    settings("[DATCHIK_WIND1]\nKolizmerit=2\nPeriod_Oprosa=5\nName_Param=\"  ВПП 12 \"\nIstochnik_dannih1=марк-60\n"
             "Istochnik_dannih2=М63\nK_T_B1R=0.98\nK_T_C1R=0,98\nK_T_A2R=x\nGerKonR=0C\nK_T_B1M=7\n"
             "[DATCHIK_WIND2]\nKolizmerit=2\nPeriod_Oprosa=2\nIstochnik_dannih1=Imit\nIstochnik_dannih2=M63\n");
    ReadDatchikWIND(station, exchange, registry);

    const auto& end1 = t.DatchikWIND[End::First];
    EXPECT_EQ(std::tuple(end1[Kit::Main].Tip, end1[Kit::Main].hDevice, end1[Kit::Main].Svyaz),
              std::tuple(IzmTip::Mark60, 1, true));
    EXPECT_EQ(end1[Kit::Main].K_T1.B, 1) << "a МАРК-60 has no coefficients";
    EXPECT_EQ(std::tuple(end1[Kit::Reserve].Tip, end1[Kit::Reserve].hDevice), std::tuple(IzmTip::M63, 2));
    EXPECT_EQ(std::tuple(end1[Kit::Reserve].K_T1.A, end1[Kit::Reserve].K_T1.B, end1[Kit::Reserve].K_T1.C),
              std::tuple(0.0F, 0.98F, 0.0F));
    EXPECT_EQ(end1[Kit::Reserve].K_T2.A, 0) << "a text without a number gives 0";
    EXPECT_EQ(end1[Kit::Reserve].GerKon, 12);
    EXPECT_EQ(std::tuple(end1[Kit::Main].Name_Param, end1[Kit::Main].NameIzm, end1[Kit::Reserve].NameIzm),
              std::tuple(QString{"ВПП 12"}, QString{"ВПП 12 Основной."}, QString{"ВПП 12 Резервный."}));
    EXPECT_EQ(std::tuple(end1[Kit::Main].Period_Oprosa, end1[Kit::Reserve].Period_Oprosa), std::tuple(5, 5));
    EXPECT_EQ(t.ActiveWIND[End::First], Kit::Main);
    EXPECT_EQ(panel.L_Vsr2m[End::First].toolTip(), "ВПП 12");

    // A simulated kit puts its end in use; the Latin "M63" is no type, and the 2 s period gives 60 samples.
    const auto& end2 = t.DatchikWIND[End::Second];
    EXPECT_EQ(std::tuple(end2[Kit::Main].Tip, end2[Kit::Main].hDevice, end2[Kit::Reserve].Tip),
              std::tuple(IzmTip::Imit, 0, IzmTip::None));
    EXPECT_EQ(t.ActiveWIND[End::Second], Kit::Main);
    // End 2 has no Name_Param, so each kit gets a default name with the number of the end, and
    // NameIzm stays empty.
    EXPECT_EQ(end2[Kit::Main].Name_Param, "Основной Ветер. Измерит.N  2");
    EXPECT_EQ(end2[Kit::Reserve].Name_Param, "Резервный Ветер. Измерит.N  2");
    EXPECT_EQ(end2[Kit::Main].NameIzm, "");
    EXPECT_EQ(panel.L_Vsr2m[End::Second].toolTip(), "Основной Ветер. Измерит.N  2");
    EXPECT_THAT(person.read,
                ElementsAre("Неизвестный тип датчика, описанный в секции DATCHIK_WIND2 файла  kova2_n.INI" + Lost));
    // The ring holds 120 s of samples: 120 / 5 = 24 here and 120 / 2 = 60 at the other end.
    EXPECT_EQ(station.processing.VeterRingLen[End::First].items, (std::array{24, 24}));
    EXPECT_EQ(station.processing.VeterRingLen[End::Second].items, (std::array{60, 60}));
    EXPECT_FALSE(panel.L_Fsr2m[End::First].isOpaque() && panel.L_Fsr2m[End::First].backColor() == color::LightCyan);
}

TEST_F(Sections, WindPeriodsAndCountsOutsideTheirRangesFallBack) {
    struct Case {
        QByteArray section;
        int period;
        int ring;
        bool roseShown;
        QStringList notices;
    };
    const QString tooMany = "Количество измерителей не может быть больше 2-х (осн. и резерв.)\rПроверьте секцию "
                            "DATCHIK_WIND1 в файле kova2_n.INI\rДо исправления параметра <Kolizmerit> измерители "
                            "будут ОТКЛЮЧЕНЫ";
    const QString noFile = "Нет файла описания протокола связи с датчиком " +
                           outside.files.folder().subfolder("IZMERIT").file("WIND1M.KOM") +
                           "\rПроверьте наличие этого файла в директории " +
                           outside.files.folder().subfolder("IZMERIT").path() + "/\r" + Lost;
    // Periods of 1 and 20 fall back to 3, while 19 is still accepted. The ring length is the whole
    // part of 120 / period, so 19 gives 6 and 4 gives 30. A kit lost for want of its description
    // file still leaves the rose shown, unlike a wrong count or a missing type.
    const Case cases[] = {
        {"Kolizmerit=1\nPeriod_Oprosa=1\nIstochnik_dannih1=imit", 3, 40, true, {}},
        {"Kolizmerit=1\nPeriod_Oprosa=20\nIstochnik_dannih1=imit", 3, 40, true, {}},
        {"Kolizmerit=1\nPeriod_Oprosa=19\nIstochnik_dannih1=imit", 19, 6, true, {}},
        {"Kolizmerit=1\nPeriod_Oprosa=10\nIstochnik_dannih1=imit", 10, 12, true, {}},
        {"Kolizmerit=-1", 3, 40, false, {tooMany}},
        {"Kolizmerit=3", 3, 40, false, {tooMany}},
        {"Kolizmerit=1\nPeriod_Oprosa=4",
         4,
         30,
         false,
         {"Количество и перечень датчиков не соответствуют друг другу для секции kova2_n.INI файла DATCHIK_WIND1" +
          Lost}},
        {"Kolizmerit=1\nIstochnik_dannih1=МАРК-60", 3, 40, true, {noFile}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section.toStdString());
        // Each case gets a station of its own, because slots, panel and notices of one reading
        // would otherwise show up in the next.
        AcquisitionStation fresh;
        fresh.outside.files.write("Kova2_N.ini", "[DATCHIK_WIND1]\n" + c.section);
        ReadDatchikWIND(fresh.station, fresh.exchange, fresh.registry);
        const IzmeritSlot& kit = fresh.station.sensors.DatchikWIND[End::First][Kit::Main];
        EXPECT_EQ(kit.Period_Oprosa, c.period);
        EXPECT_EQ(fresh.station.processing.VeterRingLen[End::First][Kit::Main], c.ring);
        EXPECT_EQ(fresh.station.panel.Winder1[End::First].isVisible(), c.roseShown);
        QStringList expected = c.notices;
        // The expected text was built with the folder of the fixture's station, but the notice
        // names the folder of the fresh one, so the path is exchanged before comparing.
        if (c.section.contains("МАРК"))
            expected[0].replace(outside.files.folder().path(), fresh.outside.files.folder().path());
        EXPECT_EQ(fresh.person.read, expected);
        EXPECT_FALSE(fresh.station.panel.Winder1[End::Second].isVisible()) << "end 2 has no section";
    }
}

// The single kit has no description file and drops out, so no wind kit is left. The mark goes to
// the working end, set to the second here, and not to the end whose section was read.
TEST_F(Sections, WithoutAnyWindKitTheWorkingEndsLabelsAreMarkedAsEnteredByHand) {
    settings("[DATCHIK_WIND1]\nKolizmerit=1\nIstochnik_dannih1=МАРК-60\n");
    station.RabKurs = End::Second;
    ReadDatchikWIND(station, exchange, registry);
    for (const Label* label : {&panel.L_Fsr2m[End::Second], &panel.L_Vsr2m[End::Second]}) {
        EXPECT_TRUE(label->isOpaque());
        EXPECT_EQ(label->backColor(), color::LightCyan);
        EXPECT_EQ(label->foreColor(), color::Black);
    }
    EXPECT_NE(panel.L_Fsr2m[End::First].backColor(), color::LightCyan);
    EXPECT_EQ(t.ActiveWIND[End::First], std::nullopt);
}

TEST_F(Sections, VisibilityKitsLimitsAndTheKitSwitchRequest) {
    descriptionFiles({"MDV0M.KOM", "MDV1M.KOM", "MDV1R.KOM", "MDV2M.KOM"});
    // Place 0 goes just past the limits: a period of 61 falls back to 30 and a MinVal of 0 to 250.
    // Place 1 stays inside them with 60, 40 and 1, which are kept.
    settings("[DATCHIK_MDV0]\nKolizmerit=2\nPeriod_Oprosa=61\nMinVal1=0\nIstochnik_dannih1=ФИ-1\nK_T_B1M=0.98\n"
             "K_T_C1M=0,98\nK_T_A2M=\"  \"\nK_T_C2M=-2.5e1\n"
             "[DATCHIK_MDV1]\nKolizmerit=2\nPeriod_Oprosa=60\nName_Param=Середина\nMinVal1=40\nMinVal2=1\n"
             "Istochnik_dannih1=ВВ-1\nIstochnik_dannih2=фи-1\n"
             "[DATCHIK_MDV2]\nKolizmerit=1\nIstochnik_dannih1=imit\n");
    EXPECT_EQ(ReadDatchikMDV(station, exchange, registry, peleng), SectionsOutcome::GoOn);

    const auto& p0 = t.DatchikMDV[Place::Middle];
    EXPECT_EQ(std::tuple(p0[Kit::Main].Tip, p0[Kit::Main].Period_Oprosa, p0[Kit::Main].MinVal),
              std::tuple(IzmTip::FI1, 30, 250));
    EXPECT_EQ(std::tuple(p0[Kit::Main].K_T1.A, p0[Kit::Main].K_T1.B, p0[Kit::Main].K_T1.C),
              std::tuple(0.0F, 0.98F, 0.0F));
    // A text of blanks gives 0, an exponent is understood, and B, which is not in the section,
    // keeps its default of 1.
    EXPECT_EQ(std::tuple(p0[Kit::Main].K_T2.A, p0[Kit::Main].K_T2.B, p0[Kit::Main].K_T2.C),
              std::tuple(0.0F, 1.0F, -25.0F));
    EXPECT_EQ(p0[Kit::Reserve].Tip, IzmTip::None);
    EXPECT_EQ(t.ActiveMDV[Place::Middle], Kit::Main);
    // Kolizmerit says 2 but just one source is given. Main works and is selected, yet the label
    // stays hidden and one notice is raised.
    EXPECT_FALSE(panel.L_MDV[Place::Middle].isVisible()) << "kit 2 has no type";
    EXPECT_EQ(panel.L_MDV[Place::Middle].toolTip(), "МДВ измеритель N  0");

    const auto& p1 = t.DatchikMDV[Place::FirstEnd];
    EXPECT_EQ(std::tuple(p1[Kit::Main].Tip, p1[Kit::Reserve].Tip), std::tuple(IzmTip::VV1, IzmTip::FI1));
    EXPECT_EQ(std::tuple(p1[Kit::Main].MinVal, p1[Kit::Reserve].MinVal), std::tuple(40, 1));
    EXPECT_EQ(std::tuple(p1[Kit::Main].NameIzm, p1[Kit::Reserve].NameIzm),
              std::tuple(QString{"Середина Основной."}, QString{"Середина Резервный."}));
    EXPECT_EQ(p1[Kit::Main].Period_Oprosa, 60);
    EXPECT_TRUE(panel.L_MDV[Place::FirstEnd].isVisible());

    // A simulated visibility kit does not put its place in use.
    EXPECT_EQ(t.DatchikMDV[Place::SecondEnd][Kit::Main].Tip, IzmTip::Imit);
    // This differs from the wind sections, where a simulated kit is selected straight away.
    EXPECT_EQ(t.ActiveMDV[Place::SecondEnd], std::nullopt);
    EXPECT_EQ(t.DatchikMDV[Place::SecondEnd][Kit::Main].NameIzm, "");

    EXPECT_THAT(person.read, ElementsAre(Holds("DATCHIK_MDV0")));
    // The second end's reserve kit is no ФИ-1: there is no unit to tell of its bases.
    EXPECT_THAT(exchange.callsOf("kdAddRequest"), testing::IsEmpty());
    EXPECT_NE(panel.L_MDV[Place::FirstEnd].backColor(), color::PaleCyan);
}

// The last argument, 5, is 1 + 4: the bits of places 0 and 2, whose Reserve is FI1 while Main is
// of another type. Place 1 has FI1 in both kits and adds nothing; its bit would have made 7. The
// one request goes to the reserve unit of the second end.
TEST_F(Sections, TheKitSwitchMaskHasABitForEachPlaceOnItsReserveTransmissometer) {
    descriptionFiles({"MDV0R.KOM", "MDV1M.KOM", "MDV1R.KOM", "MDV2M.KOM", "MDV2R.KOM"});
    settings("[DATCHIK_MDV0]\nKolizmerit=2\nIstochnik_dannih1=imit\nIstochnik_dannih2=ФИ-1\n"
             "[DATCHIK_MDV1]\nKolizmerit=2\nIstochnik_dannih1=ФИ-1\nIstochnik_dannih2=ФИ-1\n"
             "[DATCHIK_MDV2]\nKolizmerit=2\nIstochnik_dannih1=ВВ-1\nIstochnik_dannih2=ФИ-1\n");
    ReadDatchikMDV(station, exchange, registry, peleng);
    // The device number depends on how many kits were opened before, so it is read from the table.
    // The check that it is not 0 makes sure a real device was asked.
    const int reserveOfPlace2 = t.DatchikMDV[Place::SecondEnd][Kit::Reserve].hDevice;
    EXPECT_EQ(exchange.callsOf("kdAddRequest"), QStringList{QString{"kdAddRequest(%1,1,5)"}.arg(reserveOfPlace2)});
    EXPECT_NE(reserveOfPlace2, 0);
}

// No kit survives: the first has no description file, the second section asks for none and the
// third for too many. The labels of the working place are then shown and coloured as a sign of
// this.
TEST_F(Sections, WithoutVisibilityKitsTheWorkingPlaceIsShownMarked) {
    settings("[DATCHIK_MDV0]\nKolizmerit=1\nIstochnik_dannih1=ПЕЛЕНГ\n[DATCHIK_MDV1]\nKolizmerit=0\n"
             "[DATCHIK_MDV2]\nKolizmerit=3\n");
    // A count of 3 at the second end raises a notice but lets the program go on; a count of 0
    // there does not, as the next test shows.
    EXPECT_EQ(ReadDatchikMDV(station, exchange, registry, peleng), SectionsOutcome::GoOn);
    EXPECT_TRUE(panel.L_MDV[Place::FirstEnd].isVisible());
    EXPECT_TRUE(panel.L_RVR[Place::FirstEnd].isVisible());
    EXPECT_EQ(panel.L_MDV[Place::FirstEnd].backColor(), color::PaleCyan);
    EXPECT_EQ(panel.L_MDV[Place::FirstEnd].foreColor(), color::Black);
    EXPECT_FALSE(panel.L_MDV[Place::SecondEnd].isVisible());
    EXPECT_THAT(person.read, ElementsAre(Holds("Нет файла описания протокола"), Holds("больше 2-х")));
    EXPECT_THAT(exchange.callsOf("kdAddRequest"), testing::IsEmpty());
}

// The sections for places 1 and 2 are absent, which counts as zero kits. Zero is accepted at place
// 1 and ends the program at place 2, but only after place 0 has been set up.
TEST_F(Sections, WithoutKitsAtTheSecondEndTheProgramEndsAfterTheOtherPlaces) {
    descriptionFiles({"MDV0M.KOM"});
    settings("[DATCHIK_MDV0]\nKolizmerit=1\nIstochnik_dannih1=ФИ-1\n");
    EXPECT_EQ(ReadDatchikMDV(station, exchange, registry, peleng), SectionsOutcome::EndProgram);
    EXPECT_EQ(t.DatchikMDV[Place::Middle][Kit::Main].Tip, IzmTip::FI1);
    // This text comes as a message box, not among the notices in person.read that the other tests
    // look at.
    EXPECT_EQ(person.messageBoxes,
              QStringList{"Количество измерителей не может быть равным нулю\rПроверьте секцию DATCHIK_MDV2 в файле "
                          "kova2_n.INI\rДо исправления параметра <Kolizmerit> программа не выполняется"});
    EXPECT_THAT(journal(),
                ElementsAre(Holds("Закончили работу до исправления параметра Kolizmerit в секцииDATCHIK_MDV2")));
    // The kit switch request is not sent once the program is to end.
    EXPECT_THAT(exchange.callsOf("kdAddRequest"), IsEmpty());
}

} // namespace
} // namespace nuvra::observer
