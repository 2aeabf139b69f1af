/*
 * Checks how the barometer and ITV sections of the settings become configured kits, and what the
 * observer is told when a section is faulty. Each test writes description files and section text,
 * runs one of the two readers on the station, then compares the sensor tables, the labels and the
 * notices shown. Files and settings must be in place before the reader runs, as it opens the
 * devices while reading. A label's look tells whether the reader marked the channel as faulty or
 * left it alone.
 */
#include "common/colors.h"
#include "observer/acquisition/air_sections.h"
#include "tests/observer/acquisition_station.h"

namespace nuvra::observer {
namespace {

using testing::ElementsAre;

// Ending shared by the notices that exclude a kit; the \r starts a new line within the same
// notice.
const QString Lost = "\rДо исправления ошибки датчик исключается";

// The readers write into the station, so both references show their results without copying.
// Precipitation has no label, which is why only three labels are handled here.
struct AirSections : AcquisitionStation, testing::Test {
    /// A look that the readers never give, to show that they leave a label alone.
    void plain() {
        for (Label* label : {&panel.L_BAR, &panel.L_ITV[itv::Temperature], &panel.L_ITV[itv::Humidity]}) {
            label->setOpaque(false);
            label->setColors(color::White, color::Red);
        }
    }
    // All four properties have to match. Visibility counts because a test may hide the label
    // first, and the reader then has to bring it back.
    bool faultLook(const Label& label) const {
        return label.isVisible() && label.isOpaque() && label.backColor() == color::LightCyan &&
               label.foreColor() == color::Black;
    }
    SensorTables& t = station.sensors;
    Panel& panel = station.panel;
};

TEST_F(AirSections, TheBarometerPairWithItsPeriodAndName) {
    descriptionFiles({"BAR_M.KOM", "BAR_R.KOM"});
    // The types are written in lower case and the name has blanks at both ends, so this section
    // also shows that case does not matter and that the name is trimmed.
    settings("[DATCHIK_BAR]\nKolizmerit=2\nPeriod_Oprosa=10\nName_Param=\" Давление ОПН \"\n"
             "Istochnik_dannih1=imit\nIstochnik_dannih2=бар1\n");
    plain();
    ReadDatchikBAR(station, exchange, registry);
    const AirGroup& bar = t.DatchikBAR;
    EXPECT_EQ(bar.kits[Kit::Main].Tip, IzmTip::Imit);
    EXPECT_EQ(bar.kits[Kit::Main].hDevice, 0);
    // The reserve kit gets device 1 although it is read second: a simulated kit opens no device
    // and keeps 0.
    EXPECT_EQ(std::tuple(bar.kits[Kit::Reserve].Tip, bar.kits[Kit::Reserve].hDevice), std::tuple(IzmTip::BAR1, 1));
    EXPECT_EQ(bar.Active, Kit::Main) << "the simulated main kit stays selected";
    EXPECT_TRUE(bar.Svyaz);
    EXPECT_EQ(bar.Period_Oprosa, 10);
    EXPECT_EQ(bar.Name_Param, "Давление ОПН");
    EXPECT_EQ(panel.L_BAR.toolTip(), "Давление ОПН");
    EXPECT_TRUE(person.read.isEmpty());
    EXPECT_FALSE(faultLook(panel.L_BAR));
}

TEST_F(AirSections, ABarometerSectionWithoutKitsOrWithFaultsShowsTheFaultLook) {
    // A barometer period from 10 to 60 is kept, and a missing one or one outside that range
    // becomes 30: 61 and 9 both give 30, while 60 stays. The period is judged apart from the kits,
    // so the last case keeps its 60 though its only kit fails.
    const struct {
        QByteArray section;
        QStringList notices;
        int period;
    } cases[] = {
        {"[DATCHIK_BAR]\n", {}, 30},
        {"[DATCHIK_BAR]\nKolizmerit=3\nIstochnik_dannih1=Imit\n",
         {"Количество измерителей не может быть больше 2-х (осн. и резерв.)\rПроверьте секцию DATCHIK_BAR в файле "
          "kova2_n.INI\rДо исправления параметра <Kolizmerit> измерители будут ОТКЛЮЧЕНЫ"},
         30},
        {"[DATCHIK_BAR]\nKolizmerit=2\nPeriod_Oprosa=61\nIstochnik_dannih1=Imit\n",
         {"Количество и перечень датчиков не соответствуют друг другу для секции kova2_n.INI файла DATCHIK_BAR" + Lost},
         30},
        {"[DATCHIK_BAR]\nKolizmerit=1\nPeriod_Oprosa=9\nIstochnik_dannih1=БАР2\n",
         {"Неизвестный тип датчика, описанный в секции DATCHIK_BAR файла  kova2_n.INI" + Lost},
         30},
        {"[DATCHIK_BAR]\nKolizmerit=1\nPeriod_Oprosa=60\nIstochnik_dannih1=БАР1\n", {"missing file"}, 60},
    };
    for (const auto& c : cases) {
        // The station is shared by the cases, so the notices are cleared and the label hidden each
        // time; otherwise a case could pass on what the previous one left behind.
        person.read.clear();
        panel.L_BAR.setVisible(false);
        settings(c.section);
        ReadDatchikBAR(station, exchange, registry);
        EXPECT_TRUE(faultLook(panel.L_BAR)) << c.section.constData();
        EXPECT_EQ(t.DatchikBAR.Period_Oprosa, c.period) << c.section.constData();
        EXPECT_EQ(t.DatchikBAR.Name_Param, "Атм.давление на ОПН");
        // A marker, not a notice: the real text names the file in a longer message, so only its
        // beginning and the file name are compared. No description files are written in this test,
        // which makes the known type БАР1 fail.
        if (c.notices == QStringList{"missing file"}) {
            ASSERT_EQ(person.read.size(), 1);
            EXPECT_TRUE(person.read[0].startsWith("Нет файла описания протокола связи с датчиком "));
            EXPECT_TRUE(person.read[0].contains("BAR_M.KOM")) << person.read[0].toStdString();
            EXPECT_FALSE(t.DatchikBAR.Active);
        } else {
            EXPECT_EQ(person.read, c.notices) << c.section.constData();
        }
    }
}

TEST_F(AirSections, ItvChannelsTakeTheirKitsCoefficientsAndFiles) {
    descriptionFiles({"TEMP_M.KOM", "HUM_M.KOM", "RAIN_M.KOM"});
    // The last letter of a coefficient's key picks the kit, M for main and R for reserve. K_T_B1X
    // belongs to neither and must leave no trace: the reserve kit's B is 2, not 5.
    settings("[DATCHIK_ITV0]\nKolizmerit=2\nPeriod_Oprosa=10\nIstochnik_dannih1=ИТВ_Тв\nIstochnik_dannih2=Imit\n"
             "K_T_A1M=3.9083e-3\nK_T_B1M=-5.775e-7\nK_T_C1M=-4.183E-12\nK_T_R0M=100\nK_T_B1R=2\nK_T_B1X=5\n"
             "[DATCHIK_ITV1]\nKolizmerit=1\nPeriod_Oprosa=11\nName_Param=Влажность\nIstochnik_dannih1=ИТВ_Вл\n"
             "Istochnik_dannih2=ИТВ_Вл\nK_T_B1R=3\n"
             "[DATCHIK_ITV2]\nKolizmerit=1\nPeriod_Oprosa=61\nIstochnik_dannih1=ИТВ_Ос\nK_T_B1M=0.2\n");
    plain();
    ReadDatchikITV(station, exchange, registry);

    const AirGroup& air = t.DatchikITV[0];
    EXPECT_EQ(std::tuple(air.kits[Kit::Main].Tip, air.kits[Kit::Main].hDevice), std::tuple(IzmTip::ITV, 1));
    EXPECT_EQ(air.kits[Kit::Main].K_T1.A, 3.9083e-3f);
    EXPECT_EQ(air.kits[Kit::Main].K_T1.B, -5.775e-7f);
    EXPECT_EQ(air.kits[Kit::Main].K_T1.C, -4.183e-12f);
    EXPECT_EQ(air.kits[Kit::Main].K_T_R0, 100);
    EXPECT_EQ(air.kits[Kit::Reserve].Tip, IzmTip::Imit);
    // Coefficients without a key in a counted kit are 0 here; only B was given for the reserve.
    EXPECT_EQ(std::tuple(air.kits[Kit::Reserve].K_T1.A, air.kits[Kit::Reserve].K_T1.B, air.kits[Kit::Reserve].K_T_R0),
              std::tuple(0.0f, 2.0f, 0.0f));
    // The ITV range starts one higher than the barometer's: 10 is refused and 11 is kept in the
    // next section. The replacement is 60, which the 61 of the precipitation section gets as well.
    EXPECT_EQ(air.Period_Oprosa, 60) << "10 s is too short for the ИТВ";
    EXPECT_EQ(air.Name_Param, "Температура воздуха");
    EXPECT_EQ(panel.L_ITV[itv::Temperature].toolTip(), "Температура воздуха");

    const AirGroup& humidity = t.DatchikITV[1];
    EXPECT_EQ(humidity.Period_Oprosa, 11);
    EXPECT_EQ(panel.L_ITV[itv::Humidity].toolTip(), "Влажность");
    EXPECT_EQ(humidity.kits[Kit::Reserve].Tip, IzmTip::None) << "only one kit is counted";
    // The section gives K_T_B1R=3, but a kit beyond Kolizmerit is not read at all, neither its
    // type nor its coefficients, so B stays at 1.
    EXPECT_EQ(humidity.kits[Kit::Reserve].K_T1.B, 1);
    EXPECT_EQ(humidity.Active, Kit::Main);

    const AirGroup& rain = t.DatchikITV[2];
    // Devices are numbered in the order they are opened across the sections: temperature 1,
    // humidity 2, precipitation 3. The simulated reserve between them takes no number.
    EXPECT_EQ(std::tuple(rain.kits[Kit::Main].hDevice, rain.kits[Kit::Main].K_T1.B), std::tuple(3, 0.2f));
    EXPECT_EQ(rain.Period_Oprosa, 60);
    EXPECT_EQ(rain.Name_Param, "Количество осадков");
    EXPECT_TRUE(person.read.isEmpty());
    EXPECT_FALSE(faultLook(panel.L_ITV[itv::Temperature]));
}

TEST_F(AirSections, TheFileFollowsTheTypeAndAChannelWithoutKitsShowsTheFaultLook) {
    // Only the humidity file exists. ИТВ_Вл therefore works even in the temperature section, while
    // ИТВ_Тв in the humidity section asks for TEMP_M.KOM and fails.
    descriptionFiles({"HUM_M.KOM"});
    settings("[DATCHIK_ITV0]\nKolizmerit=1\nIstochnik_dannih1=ИТВ_Вл\nK_T_B1M=4\n"
             "[DATCHIK_ITV1]\nKolizmerit=1\nIstochnik_dannih1=ИТВ_Тв\nK_T_B1M=5\n"
             "[DATCHIK_ITV2]\nKolizmerit=2\nIstochnik_dannih1=ИТВ\n");
    plain();
    ReadDatchikITV(station, exchange, registry);
    EXPECT_EQ(t.DatchikITV[0].kits[Kit::Main].Tip, IzmTip::ITV) << "a humidity kit in the temperature section";
    EXPECT_FALSE(faultLook(panel.L_ITV[itv::Temperature]));
    EXPECT_EQ(t.DatchikITV[1].kits[Kit::Main].Tip, IzmTip::None);
    EXPECT_EQ(t.DatchikITV[1].kits[Kit::Main].K_T1.B, 5) << "coefficients are read whatever the type gave";
    EXPECT_FALSE(t.DatchikITV[1].Active);
    EXPECT_TRUE(faultLook(panel.L_ITV[itv::Humidity]));
    // The notices follow the order of the sections. The precipitation section gives two: its type
    // ИТВ lacks a channel ending and is unknown, and its second kit has no source.
    ASSERT_EQ(person.read.size(), 3);
    EXPECT_TRUE(person.read[0].startsWith("Нет файла описания протокола связи с датчиком "));
    EXPECT_TRUE(person.read[0].contains("TEMP_M.KOM"));
    EXPECT_EQ(person.read[1], "Неизвестный тип датчика, описанный в секции DATCHIK_ITV2 файла  kova2_n.INI" + Lost);
    EXPECT_EQ(person.read[2],
              "Количество и перечень датчиков не соответствуют друг другу для секции kova2_n.INI файла DATCHIK_ITV2" +
                  Lost);
}

TEST_F(AirSections, AFaultyDescriptionFileTellsOnlyItsOwnFault) {
    descriptionFiles({"BAR_M.KOM"});
    // The description file is present here, so the failure comes later than in the missing file
    // case, when the device is created.
    exchange.refused = {"kdCreateComplex"}; // the port does not open
    settings("[DATCHIK_BAR]\nKolizmerit=1\nIstochnik_dannih1=БАР1\n");
    plain();
    ReadDatchikBAR(station, exchange, registry);
    EXPECT_FALSE(t.DatchikBAR.Active);
    EXPECT_EQ(t.DatchikBAR.kits[Kit::Main].Tip, IzmTip::None);
    // The notice may arrive by either way, so the two lists are counted together; a second,
    // general notice about the section would make it 2.
    ASSERT_EQ(person.read.size() + person.messageBoxes.size(), 1);
    // Unlike a missing file, a device that cannot be created does not give the label the fault
    // look.
    EXPECT_FALSE(faultLook(panel.L_BAR));
}

} // namespace
} // namespace nuvra::observer
