/*
 * Checks what the start of the program makes of the lighting settings. Each case writes its values
 * into a rig's settings before start(), which reads them, and then looks at the resulting
 * settings, the panel's lists and the notices the operator has read.
 */
#include "observer/core/settings_reader.h"
#include "tests/support/observer_rig.h"

namespace nuvra::observer {
namespace {

constexpr auto NoDefaultStep = "Не определен параметр \"DefaultOgni\"=  в секции KOVA_ALL в файле kova2_n.INI\r"
                               "По умолчанию установлены огни \"ОВИ 4-я ступень\"";

// Both ends need a positive edge light intensity; a zero or negative value at either one sets
// NetOgni, and the panel then shows ComboOgni in place of ComboOgniNew.
TEST(LightsSettings, EdgeLightsWithoutIntensityLeaveRvrToTheTables) {
    struct Case {
        QString first, second;
        bool tables;
    };
    for (const auto& [first, second, tables] :
         {Case{"10000", "8000", false}, Case{"0", "8000", true}, Case{"10000", "-5", true}, Case{"-1", "8000", true}}) {
        SCOPED_TRACE((first + " " + second).toStdString());
        ObserverRig rig;
        rig.set("Kurs1Bok", first, "Ogni");
        rig.set("Kurs2Bok", second, "Ogni");
        ASSERT_TRUE(rig.start());
        EXPECT_EQ(rig.station().settings.NetOgni, tables);
        EXPECT_EQ(rig.panel().ComboOgni.isVisible(), tables);
        EXPECT_EQ(rig.panel().ComboOgniNew.isVisible(), !tables);
    }
}

// Steps run from 1 to 7. Values just outside, 0 and 8, and a negative one give step 1 together
// with a notice; 7, the upper bound, is accepted silently.
TEST(LightsSettings, ADefaultStepOutsideTheStageListIsAsGoodAsNone) {
    struct Case {
        QString given;
        int step;
        bool told;
    };
    for (const auto& [given, step, told] :
         {Case{"7", 7, false}, Case{"3", 3, false}, Case{"0", 1, true}, Case{"8", 1, true}, Case{"-2", 1, true}}) {
        SCOPED_TRACE(given.toStdString());
        ObserverRig rig;
        rig.set("DefaultOgni", given);
        ASSERT_TRUE(rig.start());
        EXPECT_EQ(rig.station().settings.DefaultOgni, step);
        EXPECT_EQ(rig.person->read.contains(NoDefaultStep), told);
    }
}

TEST(LightsSettings, ATableNamedButUnusableIsToldApartFromNoneNamed) {
    ObserverRig rig;
    // The setting still names the table while its file is gone, so the calculation is off but the
    // name counts as given.
    rig.files.remove("daylum.txt");
    ASSERT_TRUE(rig.start());
    EXPECT_FALSE(rig.station().settings.TimeOfDayCalc);
    EXPECT_TRUE(rig.station().settings.DaylumNamed);

    rig.set("NameDaylum", "");
    // Starting again reads the changed setting.
    ASSERT_TRUE(rig.start());
    EXPECT_FALSE(rig.station().settings.DaylumNamed);
}

} // namespace
} // namespace nuvra::observer
