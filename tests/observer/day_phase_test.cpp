/*
 * Checks how the phase of the day, the runway lights, the special tables and the journal follow
 * one another. Phases come from the time-of-day table through followTimeOfDay(), straight from
 * SetVremyaSutok(), or from the observer's lists and boxes; the outcome is read from the station,
 * the panel and the journal. Most tests use a bare workstation, where automatic() switches to the
 * table and its absence leaves the phase to the hand. The last ones start a whole observer and let
 * the main cycle do the work.
 */
#include "observer/processing/day_phase.h"
#include "observer/processing/manual_entries.h"
#include "observer/processing/runway_lights.h"
#include "tests/support/observer_rig.h"

#include <QRegularExpression>

namespace nuvra::observer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A workstation without instruments whose journal is read back, with the lights and day-phase controls at work.
class PhaseAndLights : public testing::Test {
protected:
    PhaseAndLights() {
        // The folder and the date decide where the journal lies, and records() reads it back from
        // that same day's path.
        station.journal.SetGurnalPath(outside.files.folder(), QDate{2031, 3, 14});
        connectDayPhaseControls(station);
        connectLightsLists(station);
    }

    /// With a time-of-day table, and RVR from tables of the lights' stages.
    void automatic() {
        auto table = Daylum::CreateTimeOfDayCalc(SAMPLE_STATION "/observer/daylum.txt");
        // std::get throws if the table could not be made, so the test fails here and does not go
        // on without a table.
        station.settings.TimeOfDayCalc = std::get<Daylum>(table);
        station.settings.DaylumNamed = true;
        // With this set, step 1 is recorded as "ОВИ ступень 4" and the list is ComboOgni; without
        // it the same step is "10%". Tests that need the bright-day box clear it again after
        // automatic().
        station.settings.NetOgni = true;
        // The step that nightfall switches on when the lights are off.
        station.settings.DefaultOgni = 1;
    }

    /// The records written since the last call, without their times.
    QStringList records() {
        // A journal that cannot be read counts as empty, so a test that expects records fails on
        // the comparison.
        const auto text = readScrambledJournal(outside.files.path("2031_03/14_03/GUR14_03.GUR")).value_or("");
        QStringList all;
        for (const QString& record : text.split('=', Qt::SkipEmptyParts))
            all += record.mid(9);
        // Remembers how many records there are and returns those past the previous count: with 2
        // seen and 3 in the file, just the third. Tests also call it for this effect alone, to
        // drop the records of their preparation.
        return all.mid(std::exchange(m_read, all.size()));
    }

    Panel& panel() { return station.panel; }
    DayPhase phase() const { return station.lighting.VremyaSutok; }

    // Has to stay above the station, which is built on its platform.
    TestPlatform outside;
    Workstation station{outside.platform()};

private:
    qsizetype m_read = 0;
};

TEST_F(PhaseAndLights, EachNewPhaseIsShownRecordedAndChoosesItsSpecialTables) {
    automatic();
    struct Case {
        DayPhase phase;
        QString word;
        bool dayTables;
    };
    for (const auto& [next, word, dayTables] :
         {Case{DayPhase::Night, "НОЧЬ", false}, Case{DayPhase::BrightDay, "ЯРКИЙ ДЕНЬ", true},
          Case{DayPhase::Twilight, "СУМЕРКИ", false}, Case{DayPhase::Day, "ДЕНЬ", true}}) {
        SCOPED_TRACE(word.toStdString());
        // Set to the opposite of what is expected, so the check below passes only if the new phase
        // really writes it.
        station.reports.DenSPECIAL = !dayTables;
        SetVremyaSutok(station, next);
        EXPECT_EQ(phase(), next);
        EXPECT_EQ(panel().lTOD.caption(), "Время суток определено автоматически: " + word);
        EXPECT_THAT(records(), ElementsAre("Автоматически установлено время суток - " + word));
        EXPECT_EQ(station.reports.DenSPECIAL, dayTables);

        // A marker: if the same phase set again wrote the caption, this word would be gone.
        panel().lTOD.setCaption("unchanged");
        SetVremyaSutok(station, next);
        EXPECT_THAT(records(), IsEmpty());
        EXPECT_EQ(panel().lTOD.caption(), "unchanged");
    }
}

TEST_F(PhaseAndLights, EveryNewPhaseAndEverySwitchOffReachTheBrackets) {
    int bracketsDue = 0;
    int switchedOff = 0;
    QObject::connect(&station.reportEvents, &ReportEvents::specialBracketsDue, [&] { ++bracketsDue; });
    QObject::connect(&station.reportEvents, &ReportEvents::lightsSwitchedOff, [&] { ++switchedOff; });
    automatic();
    SetVremyaSutok(station, DayPhase::Night);
    EXPECT_EQ(bracketsDue, 1);
    SetVremyaSutok(station, DayPhase::Night);
    EXPECT_EQ(bracketsDue, 1);
    panel().ComboOgni.pick(lights::Off); // refused at night
    EXPECT_EQ(switchedOff, 0);
    SetVremyaSutok(station, DayPhase::Day);
    EXPECT_EQ(bracketsDue, 2);
    // Puts the lights on first, so that the switch-off after it is a real change and gives its one
    // signal.
    panel().ComboOgni.pick(2);
    panel().ComboOgni.pick(lights::Off);
    EXPECT_EQ(switchedOff, 1);

    // By hand, every option chosen determines them again, bright day included.
    station.settings.TimeOfDayCalc = {};
    station.settings.NetOgni = false;
    for (const int option : {2, 3, 0}) {
        bracketsDue = 0;
        panel().OptionDay_Nightnew.pick(option);
        EXPECT_EQ(bracketsDue, 1) << option;
    }
}

TEST_F(PhaseAndLights, ForcingOnePhaseCancelsTheOtherFirst) {
    automatic();
    // The box for the bright day is offered only without the stages' tables.
    station.settings.NetOgni = false;
    followTimeOfDay(station, TimeOfDay::Day);
    EXPECT_TRUE(panel().cbSumerki.isVisible());
    EXPECT_TRUE(panel().cbYarkiyDen.isVisible());
    records();

    // The box sets the phase first and records the observer's decision second, which explains the
    // two records and their order.
    panel().cbSumerki.setChecked(true);
    EXPECT_THAT(records(), ElementsAre("Автоматически установлено время суток - СУМЕРКИ",
                                       "Оператор принудительно установил время суток - СУМЕРКИ"));
    // Ticking the second box clears the first before the new phase is set, so the cancellation
    // heads the records and the two phases are not forced together.
    panel().cbYarkiyDen.setChecked(true);
    EXPECT_FALSE(panel().cbSumerki.isChecked());
    EXPECT_THAT(records(), ElementsAre("Оператор отменил принудительную установку времени суток - СУМЕРКИ",
                                       "Автоматически установлено время суток - ЯРКИЙ ДЕНЬ",
                                       "Оператор принудительно установил время суток - ЯРКИЙ ДЕНЬ"));

    // The forced phase holds through the day's seconds until the box is cleared.
    followTimeOfDay(station, TimeOfDay::Day);
    EXPECT_EQ(phase(), DayPhase::BrightDay);
    // Clearing the box alone leaves the phase as it is. The next call with the time of day brings
    // the ordinary day back.
    panel().cbYarkiyDen.setChecked(false);
    EXPECT_THAT(records(), ElementsAre("Оператор отменил принудительную установку времени суток - ЯРКИЙ ДЕНЬ"));
    EXPECT_EQ(phase(), DayPhase::BrightDay);
    followTimeOfDay(station, TimeOfDay::Day);
    EXPECT_THAT(records(), ElementsAre("Автоматически установлено время суток - ДЕНЬ"));
}

TEST_F(PhaseAndLights, TwilightEndsAForcedTwilightWithoutAnotherRecord) {
    automatic();
    followTimeOfDay(station, TimeOfDay::Day);
    EXPECT_FALSE(panel().cbYarkiyDen.isVisible()); // bright day belongs to RVR by intensities
    panel().cbSumerki.setChecked(true);
    records();

    // The forced phase is twilight already, so the table has nothing to change and only the
    // cancellation is recorded.
    followTimeOfDay(station, TimeOfDay::EveningTwilight);
    EXPECT_THAT(records(), ElementsAre("Оператор отменил принудительную установку времени суток - СУМЕРКИ"));
    EXPECT_FALSE(panel().cbSumerki.isChecked());
    EXPECT_FALSE(panel().cbSumerki.isVisible());
    EXPECT_EQ(panel().lTOD.caption(), "Время суток определено автоматически: СУМЕРКИ");
}

TEST_F(PhaseAndLights, NightEndsAPhaseForcedByDay) {
    automatic();
    station.settings.NetOgni = false;
    followTimeOfDay(station, TimeOfDay::Day);
    panel().cbYarkiyDen.setChecked(true);
    records();

    // As after a clock that jumps from day to night and on to day again, with no twilight between.
    followTimeOfDay(station, TimeOfDay::Night);
    EXPECT_FALSE(panel().cbYarkiyDen.isChecked());
    // The forced phase is cancelled last here, after the night has been set and the lights
    // switched on. Step 1 reads 10% because the stages' tables are off.
    EXPECT_THAT(records(),
                ElementsAre("Автоматически установлено время суток - НОЧЬ", "Огни на ВПП установлены в режим 10%",
                            "Оператор отменил принудительную установку времени суток - ЯРКИЙ ДЕНЬ"));
    // The box was cleared by the night, so the new day is an ordinary one and the bright day can
    // be chosen anew.
    followTimeOfDay(station, TimeOfDay::Day);
    EXPECT_EQ(phase(), DayPhase::Day);
    EXPECT_TRUE(panel().cbYarkiyDen.isVisible());
}

TEST_F(PhaseAndLights, NightSetsThePhaseBeforeItSwitchesTheLightsOn) {
    automatic();
    followTimeOfDay(station, TimeOfDay::Day);
    records();

    followTimeOfDay(station, TimeOfDay::Night);
    EXPECT_THAT(records(), ElementsAre("Автоматически установлено время суток - НОЧЬ",
                                       "Огни на ВПП установлены в режим ОВИ ступень 4"));
    EXPECT_EQ(station.lighting.StupenOgni, 1);
    EXPECT_FALSE(panel().cbSumerki.isVisible());

    // Lights already on stay as they are.
    panel().ComboOgni.pick(3);
    records();
    // Leaves the night, so that the next call meets a new phase; for a phase already in force
    // nothing would be recorded.
    SetVremyaSutok(station, DayPhase::Twilight);
    records();
    followTimeOfDay(station, TimeOfDay::Night);
    EXPECT_THAT(records(), ElementsAre("Автоматически установлено время суток - НОЧЬ"));
    EXPECT_EQ(panel().ComboOgni.index(), 3);
}

TEST_F(PhaseAndLights, DawnSwitchesTheLowIntensityLightsOffOnceItIsDay) {
    automatic();
    followTimeOfDay(station, TimeOfDay::Night);
    // Accepted because it is night; by day, under the table, the same choice is refused.
    panel().ComboOgni.pick(lights::OMI);
    EXPECT_THAT(records(),
                ElementsAre("Автоматически установлено время суток - НОЧЬ",
                            "Огни на ВПП установлены в режим ОВИ ступень 4", "Огни на ВПП установлены в режим ОМИ"));
    EXPECT_EQ(station.reports.DenSPECIAL, false);

    // The day has to be set before the lights go off, since switching them off is refused while it
    // is night. The order of the two records shows it.
    followTimeOfDay(station, TimeOfDay::Day);
    // The options of the phase by hand belong to the observer's phase and play no part here.
    EXPECT_THAT(records(), ElementsAre("Автоматически установлено время суток - ДЕНЬ",
                                       "Огни на ВПП установлены в режим Выключены"));
    EXPECT_EQ(station.lighting.StupenOgni, lights::Off);
    EXPECT_EQ(phase(), DayPhase::Day);
    EXPECT_EQ(panel().lTOD.caption(), "Время суток определено автоматически: ДЕНЬ");
    EXPECT_EQ(station.reports.DenSPECIAL, true);
    // By hand the low-intensity lights would have moved this option to the night. Under the table
    // it keeps its first place.
    EXPECT_EQ(panel().OptionDay_Night.index(), 0);
}

TEST_F(PhaseAndLights, UnderTheTablesPhaseSomeStepsAreRefused) {
    automatic();
    followTimeOfDay(station, TimeOfDay::Day);
    panel().ComboOgni.pick(2);
    records();

    panel().ComboOgni.pick(lights::OMI); // by day
    // A refused choice puts the list back to the step in use, so the list and the station agree.
    EXPECT_EQ(panel().ComboOgni.index(), 2);
    EXPECT_EQ(station.lighting.StupenOgni, 2);

    followTimeOfDay(station, TimeOfDay::Night);
    records();
    // Gives the ten minutes' RVR values that an accepted switch-off would empty, to show that a
    // refused one stops before that.
    panel().L_RVRS.setCaption("550");
    panel().L_DRVR.setCaption(" - нет");
    station.Znach10Min.RVR10 = 550;
    panel().ComboOgni.pick(lights::Off); // at night
    EXPECT_EQ(panel().ComboOgni.index(), 2);
    EXPECT_EQ(station.lighting.StupenOgni, 2);
    EXPECT_THAT(records(), IsEmpty());
    // A refused switch-off leaves the ten minutes' RVR as it was.
    EXPECT_EQ(panel().L_RVRS.caption(), "550");
    EXPECT_EQ(panel().L_DRVR.caption(), " - нет");
    EXPECT_EQ(station.Znach10Min.RVR10, 550);

    panel().ComboOgni.pick(lights::OMI);
    EXPECT_THAT(records(), ElementsAre("Огни на ВПП установлены в режим ОМИ"));
}

TEST_F(PhaseAndLights, SwitchingOffEmptiesTheTenMinutesRvr) {
    panel().ComboOgni.pick(3);
    panel().L_RVRS.setCaption("550");
    station.Znach10Min.RVR10 = 550;
    records();
    panel().ComboOgni.pick(lights::Off);
    EXPECT_THAT(records(), ElementsAre("Огни на ВПП установлены в режим Выключены"));
    EXPECT_EQ(panel().L_RVRS.caption(), "");
    // The two captions are emptied differently: the tendency becomes a single space and the RVR an
    // empty text.
    EXPECT_EQ(panel().L_DRVR.caption(), " ");
    EXPECT_EQ(station.Znach10Min.RVR10, NoData);
}

TEST_F(PhaseAndLights, ByHandTheLowIntensityLightsMakeItNight) {
    struct Case {
        bool tableNamed;
        QStringList omiRecords;
    };
    const QString night = "Установлено время суток - НОЧЬ";
    const QString omi = "Огни на ВПП установлены в режим ОМИ";
    station.settings.NetOgni = true;
    Choice& options = panel().OptionDay_Night;
    // Without any table named, ОМИ writes the night's record once more.
    for (const auto& [tableNamed, omiRecords] : {Case{false, {night, night, omi}}, Case{true, {night, omi}}}) {
        SCOPED_TRACE(tableNamed);
        // Only the name is set. No table is loaded in either case, so the phase stays in the
        // observer's hands.
        station.settings.DaylumNamed = tableNamed;

        panel().ComboOgni.pick(lights::OMI);
        // The night is recorded before the lights, here as under the table.
        EXPECT_EQ(records(), omiRecords);
        EXPECT_EQ(phase(), DayPhase::Night);
        EXPECT_EQ(options.index(), 2);
        // While the low-intensity lights are on, neither of the first two options can be chosen.
        EXPECT_FALSE(options.items()[0].enabled);
        EXPECT_FALSE(options.items()[1].enabled);
        EXPECT_FALSE(station.reports.DenSPECIAL);

        // Switched off at night, the lights make it day.
        panel().ComboOgni.pick(lights::Off);
        EXPECT_THAT(records(),
                    ElementsAre("Установлено время суток - ДЕНЬ", "Огни на ВПП установлены в режим Выключены"));
        EXPECT_EQ(phase(), DayPhase::Day);
        EXPECT_EQ(options.index(), 0);
        EXPECT_TRUE(options.items()[0].enabled);
        EXPECT_TRUE(options.items()[1].enabled);
        // The night is offered only with lights on, so switching them off closes this option and
        // opens the other two.
        EXPECT_FALSE(options.items()[2].enabled);
        EXPECT_TRUE(station.reports.DenSPECIAL);
    }
}

TEST_F(PhaseAndLights, ByHandNightNeedsTheLights) {
    station.settings.NetOgni = true;
    Choice& options = panel().OptionDay_Night;
    // Any choice of the night by hand needs this first: with the lights on, the third option
    // becomes available.
    panel().ComboOgni.pick(1);
    EXPECT_TRUE(options.items()[2].enabled);
    // Setting the option acts like the observer's choice and records the night at once. The
    // switch-off that follows then has to bring the day back before the lights' own record.
    options.setIndex(2);
    panel().ComboOgni.pick(lights::Off);
    EXPECT_THAT(records(),
                ElementsAre("Огни на ВПП установлены в режим ОВИ ступень 4", "Установлено время суток - НОЧЬ",
                            "Установлено время суток - ДЕНЬ", "Огни на ВПП установлены в режим Выключены"));
    EXPECT_FALSE(options.items()[2].enabled);
    EXPECT_EQ(phase(), DayPhase::Day);
}

TEST_F(PhaseAndLights, ABrightDayByHandWorksWithTheDayTables) {
    Choice& options = panel().OptionDay_Nightnew;
    panel().ComboOgniNew.pick(2);
    EXPECT_THAT(records(), ElementsAre("Огни на ВПП установлены в режим 30%"));
    options.setIndex(1);
    EXPECT_FALSE(station.reports.DenSPECIAL);
    // The day's tables return with the bright day, but no record is written for it: the list below
    // holds the twilight alone.
    options.setIndex(3);
    EXPECT_EQ(phase(), DayPhase::BrightDay);
    EXPECT_TRUE(station.reports.DenSPECIAL);
    EXPECT_THAT(records(), ElementsAre("Установлено время суток - СУМЕРКИ"));
}

TEST_F(PhaseAndLights, TheStepInUseChosenAgainOnlyAppliesTheManualVisibilityAgain) {
    station.settings.NetOgni = true;
    panel().ComboOgni.pick(4);
    records();
    panel().ComboOgni.pick(4);
    EXPECT_THAT(records(), IsEmpty());

    float entered = 2000;
    SetMDVRuch(station, entered);
    // Both captions are emptied by hand, so the 2000 found later must come from applying the entry
    // again, although the step has not changed.
    panel().L_MDV[Place::FirstEnd].setCaption("");
    panel().L_MDVS.setCaption("");
    // Any value other than a fresh one would do. It has to survive both the repeated step and the
    // new phase, because neither is a new entry by the observer.
    station.freshness.RedLabelTimer[static_cast<int>(FreshnessGroup::Visibility)] = 3;
    panel().ComboOgni.pick(4);
    EXPECT_THAT(records(), IsEmpty());
    EXPECT_EQ(panel().L_MDV[Place::FirstEnd].caption(), "2000");
    EXPECT_EQ(panel().L_MDVS.caption(), "2000");
    SetVremyaSutok(station, DayPhase::Twilight);
    EXPECT_EQ(station.freshness.RedLabelTimer[static_cast<int>(FreshnessGroup::Visibility)], 3)
        << "applied again, the entry grows no fresher";
}

TEST_F(PhaseAndLights, NothingEnteredByHandIsNothingToApplyAgain) {
    // The manual mode is on but no value has been entered. Applying NoData would put a code on the
    // panel, so the captions have to stay empty.
    station.manual.RuchMDVMode = true;
    panel().ComboOgni.pick(2);
    SetVremyaSutok(station, DayPhase::Night);
    EXPECT_EQ(panel().L_MDV[Place::FirstEnd].caption(), "");
    EXPECT_EQ(panel().L_RVR[Place::FirstEnd].caption(), "");
    EXPECT_EQ(station.TekZnach.MDV_Ruch, NoData);
}

TEST_F(PhaseAndLights, APhaseRecomputesEverySelectedKitAndTheLightsOnlyThoseThatAnswer) {
    // A mark for values that were not computed: a kit that still shows it was passed over.
    constexpr int Untouched = 12345;
    struct Kit {
        Place place;
        // Qualified because the local struct hides the type of the same name.
        nuvra::Kit kit;
        bool linked;
        bool lastMissing;
        float last;
    };
    // One kit answers and has a last value, one has a value but no link, and one answers but lacks
    // its last value.
    const std::array kits{Kit{Place::Middle, nuvra::Kit::Main, true, false, 8000},
                          Kit{Place::FirstEnd, nuvra::Kit::Reserve, false, false, 500},
                          Kit{Place::SecondEnd, nuvra::Kit::Main, true, true, 700}};
    // Writes the mark again for each of the two passes, so the second does not see results of the
    // first.
    const auto prepare = [&] {
        for (const Kit& k : kits) {
            station.sensors.ActiveMDV[k.place] = k.kit;
            station.sensors.DatchikMDV[k.place][k.kit].Svyaz = k.linked;
            station.processing.MDVLastMissing[k.place][k.kit] = k.lastMissing;
            station.processing.MDVLast[k.place][k.kit] = k.last;
            station.TekZnach.MDVZnach[k.place][k.kit] = Untouched;
        }
    };
    const auto shown = [&] {
        std::vector<int> mdv;
        for (const Kit& k : kits)
            mdv.push_back(station.TekZnach.MDVZnach[k.place][k.kit]);
        return mdv;
    };
    station.settings.NetOgni = true;
    // Set directly, so that the pick of step 2 below is a change and leads to a new computation.
    station.lighting.StupenOgni = 1;

    prepare();
    SetVremyaSutok(station, DayPhase::Twilight);
    // The phase also takes the kit without a link and gets 500 from its last value, while 8000
    // comes out as the code for above the maximum. The kit whose last value is missing keeps the
    // mark.
    EXPECT_THAT(shown(), ElementsAre(MDVAboveMax, 500, Untouched));

    prepare();
    panel().ComboOgni.pick(2);
    // With new lights the kit without a link keeps the mark too, which leaves one computed value.
    EXPECT_THAT(shown(), ElementsAre(MDVAboveMax, Untouched, Untouched));
}

TEST(StartAtNight, AsksForTheLightsOnceItIsNight) {
    struct Case {
        int item;
        int step;
        QString record;
    };
    // The window's items count from 0 and the steps from 1, so item 0 gives step 1 and item 6
    // gives step 7.
    for (const auto& [item, step, record] : {Case{0, 1, "Огни на ВПП установлены в режим ОВИ ступень 4"},
                                             Case{6, 7, "Огни на ВПП установлены в режим ОМИ"}}) {
        SCOPED_TRACE(item);
        ObserverRig rig{"2031-03-14 22:00:00"};
        // Has to be set before the start, because the window for the lights is answered during it.
        rig.lightsItem = item;
        ASSERT_TRUE(rig.start());
        EXPECT_EQ(rig.station().lighting.VremyaSutok, DayPhase::Night);
        EXPECT_EQ(rig.panel().ComboOgni.index(), step);
        EXPECT_FALSE(rig.program->frmChooseOgni().isShown());
        const QStringList journal = rig.journal("2031_03/14_03");
        // The pattern has to match a whole record, hence the leading part for its time. A missing
        // record gives -1, which the assertion below catches before the list is read.
        const auto night = journal.indexOf(QRegularExpression{".* Автоматически установлено время суток - НОЧЬ$"});
        ASSERT_GE(night, 0) << journal.join('\n').toStdString();
        ASSERT_LT(night + 1, journal.size());
        // The very next record must be that of the lights: they are asked for only after the night
        // has been set.
        EXPECT_EQ(journal[night + 1].mid(9), record);
    }
}

TEST(StartAtNight, TheWindowOffersTheStepsOfTheMethodInUse) {
    ObserverRig rig{"2031-03-14 22:00:00"};
    // Both settings are given before the start and bring the second method into use, whose steps
    // have a list of their own in the window and on the panel.
    rig.set("Kurs1Bok", "10000", "Ogni");
    rig.set("Kurs2Bok", "10000", "Ogni");
    rig.lightsItem = 2;
    ASSERT_TRUE(rig.start());
    const LightsChoice& window = rig.program->frmChooseOgni();
    EXPECT_FALSE(window.ComboOgni.isVisible());
    EXPECT_TRUE(window.ComboOgniNew.isVisible());
    EXPECT_EQ(rig.panel().ComboOgniNew.index(), 3);
    EXPECT_EQ(rig.station().lighting.StupenOgni, 3);
    EXPECT_FALSE(rig.panel().ComboOgni.isVisible());
    EXPECT_TRUE(rig.panel().ComboOgniNew.isVisible());
}

TEST(StartByDay, TheMainCycleFollowsTheTable) {
    ObserverRig rig; // 10:15, day
    ASSERT_TRUE(rig.start());
    EXPECT_EQ(rig.station().lighting.VremyaSutok, DayPhase::Day);
    EXPECT_TRUE(rig.panel().cbSumerki.isVisible());
    EXPECT_EQ(rig.panel().lTOD.caption(), "Время суток определено автоматически: ДЕНЬ");

    rig.jumpTo("2031-03-14 16:10:05"); // the sun has set
    EXPECT_EQ(rig.station().lighting.VremyaSutok, DayPhase::Twilight);
    rig.jumpTo("2031-03-14 16:40:10");
    EXPECT_EQ(rig.station().lighting.VremyaSutok, DayPhase::Night);
    // At nightfall during work the step comes from the settings, not from the window that asks at
    // the start.
    EXPECT_EQ(rig.panel().ComboOgni.index(), 1); // DefaultOgni of the sample
    // Picks out the records of the phase; those of the lights lack these words. Three records in
    // all show that the cycles between the jumps did not write a phase again.
    QStringList phases = rig.journal("2031_03/14_03").filter("время суток");
    for (QString& record : phases)
        record = record.mid(9);
    EXPECT_THAT(phases, ElementsAre("Автоматически установлено время суток - ДЕНЬ",
                                    "Автоматически установлено время суток - СУМЕРКИ",
                                    "Автоматически установлено время суток - НОЧЬ"));
}

} // namespace
} // namespace nuvra::observer
