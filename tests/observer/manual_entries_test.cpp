/*
 * Applies hand-entered visibilities and cloud bases to a Workstation and reads back what they
 * leave in the panel captions, the current values, the entry texts and the ten-minute values. The
 * fixture builds the station on a test platform with the lights at stage 1; a test then calls
 * SetMDVRuch or SetNGORuch directly. Tests that pick from the lights list call connectLightsLists
 * first, so that a pick reaches the station.
 */
#include "common/colors.h"
#include "observer/processing/manual_entries.h"
#include "observer/processing/runway_lights.h"
#include "tests/support/test_platform.h"

namespace nuvra::observer {
namespace {

/// RVR from the lights' stages, by day; on the high-intensity lights at stage 4 the RVR of a visibility above 80 m is
/// that visibility.
class ManualEntries : public testing::Test {
protected:
    ManualEntries() {
        station.settings.NetOgni = true;
        station.lighting.StupenOgni = 1;
    }

    // Members are built in this order: station takes its platform from outside, and panel and
    // values refer into station, so outside has to come first.
    TestPlatform outside;
    Workstation station{outside.platform()};
    Panel& panel = station.panel;
    CurrentValues& values = station.TekZnach;
};

TEST_F(ManualEntries, AVisibilityIsRoundedDownToItsStepsAndGivesItsRvr) {
    struct Case {
        float entered;
        int rounded;
        QString rvr; // the RVR of one metre more than the entry, to its own steps
        int rvrValue;
    };
    // An entry of 799 is cut to 750 by a 50 m step, while the RVR is taken from 799 + 1 = 800.
    // From 1499 come 1400 by a 100 m step and an RVR of 1500; 1600 is already too far for an RVR.
    // 5500 falls to 5000, but 9998 becomes 9999.
    for (const auto& [entered, rounded, rvr, rvrValue] :
         {Case{750, 750, "750", 750}, Case{799, 750, "800", 800}, Case{300, 300, "300", 300},
          Case{1499, 1400, "1500", 1500}, Case{1600, 1600, "", NoData}, Case{4999, 4900, "", NoData},
          Case{5500, 5000, "", NoData}, Case{9998, 9999, "", NoData}}) {
        SCOPED_TRACE(entered);
        // SetMDVRuch writes the rounded figure back into its argument, hence the copy.
        float value = entered;
        SetMDVRuch(station, value);
        EXPECT_EQ(value, rounded);
        EXPECT_EQ(values.MDV_Ruch, rounded);
        EXPECT_EQ(panel.L_MDV[Place::FirstEnd].caption(), QString::number(rounded));
        EXPECT_EQ(panel.L_RVR[Place::FirstEnd].caption(), rvr);
        EXPECT_EQ(values.RVR_Ruch, rvrValue);
        EXPECT_EQ(station.manual.MDVRuchText, QString::number(rounded));
        EXPECT_EQ(station.manual.RVRRuchText, rvr);
        // The last entry is kept as typed, 799 and not 750.
        EXPECT_EQ(station.processing.MDVLastRuch[Place::SecondEnd], entered);
        EXPECT_EQ(std::tuple(station.Znach10Min.MDV10, station.Znach10Min.RVR10), std::tuple(rounded, rvrValue));
        EXPECT_EQ(panel.L_MDVS.caption(), QString::number(rounded));
    }
}

TEST_F(ManualEntries, AVisibilityTakesTheInstrumentsPlace) {
    // Measured values are planted at two places and in two kits, so the wipe to NoData is seen to
    // reach beyond one instrument.
    values.MDVZnach[Place::Middle][Kit::Main] = 900;
    values.RVRZnach[Place::SecondEnd][Kit::Reserve] = 1000;
    float value = 300;
    SetMDVRuch(station, value);
    EXPECT_TRUE(station.manual.RuchMDVMode);
    EXPECT_EQ(values.MDVZnach[Place::Middle][Kit::Main], NoData);
    EXPECT_EQ(values.RVRZnach[Place::SecondEnd][Kit::Reserve], NoData);
    EXPECT_EQ(panel.L_MDV[Place::FirstEnd].backColor(), color::LightCyan);
    EXPECT_EQ(station.freshness.counter(FreshnessGroup::Visibility), Freshness::Minutes);
    EXPECT_EQ(panel.L_RVRS.caption(), "300");
    EXPECT_EQ(panel.L_DRVR.caption(), " - нет");
    EXPECT_EQ(std::tuple(station.Znach10Min.RVRMin10, station.Znach10Min.RVRMax10), std::tuple(300, 300));
}

TEST_F(ManualEntries, NoVisibilityAndAnUndeterminedOneHaveTheirOwnTexts) {
    struct Case {
        float entered;
        int lights;
        QString mdv, rvr, tenMinuteRvr;
        int rvrValue;
    };
    // An undetermined visibility gives the RVR value NotDetermined even at stage 0, where the RVR
    // caption stays empty.
    for (const auto& [entered, step, mdv, rvr, tenMinuteRvr, rvrValue] :
         {Case{0, 0, "0", "", "", NoData}, Case{0, 1, "0", "BLW 50", "M50", 0},
          // Switched off, the lights have emptied the ten minutes' RVR already.
          Case{NotDetermined, 0, "////", "", "stale", NotDetermined},
          Case{NotDetermined, 1, "////", "////", "", NotDetermined}}) {
        SCOPED_TRACE(QString{"%1 with lights %2"}.arg(entered).arg(step).toStdString());
        station.lighting.StupenOgni = step;
        // A recognisable old caption tells an emptied label from one left alone.
        panel.L_RVRS.setCaption("stale");
        float value = entered;
        SetMDVRuch(station, value);
        EXPECT_EQ(panel.L_MDV[Place::FirstEnd].caption(), mdv);
        EXPECT_EQ(panel.L_RVR[Place::FirstEnd].caption(), rvr);
        EXPECT_EQ(panel.L_RVRS.caption(), tenMinuteRvr);
        EXPECT_EQ(panel.L_MDVS.caption(), mdv == "0" ? "0" : "////");
        EXPECT_EQ(values.RVR_Ruch, rvrValue);
        EXPECT_EQ(station.manual.MDVRuchText, mdv);
    }
}

TEST_F(ManualEntries, TheLightsSwitchedOffTakeTheRvrOfTheEntry) {
    connectLightsLists(station);
    panel.ComboOgni.setIndex(1);
    float value = 300;
    SetMDVRuch(station, value);
    panel.ComboOgni.pick(lights::Off);
    EXPECT_EQ(values.MDV_Ruch, 300);
    EXPECT_EQ(values.RVR_Ruch, NoData);
    EXPECT_EQ(panel.L_RVR[Place::FirstEnd].caption(), "");
    EXPECT_EQ(panel.L_RVRS.caption(), "");

    // Stage 1 brings the RVR back without a new entry: the 300 m kept in MDV_Ruch are enough.
    panel.ComboOgni.pick(1);
    EXPECT_EQ(values.RVR_Ruch, 300);
    EXPECT_EQ(panel.L_RVR[Place::FirstEnd].caption(), "300");
}

TEST_F(ManualEntries, BySingleLightTheRvrByDayStillFollowsTheEntryAndStaysWithIt) {
    connectLightsLists(station);
    panel.ComboOgni.setIndex(1);
    // Both fields have to be set before the entry: the 600 m then become the visibility, and the
    // typed 300 m serve the RVR alone.
    station.manual.RuchOgon = true;
    values.OgonZnach = 600; // the light's distance
    float value = 300;      // the visibility judged by it
    SetMDVRuch(station, value);
    // The lights chosen again apply the entry again, not the light's distance.
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again);
        if (again) panel.ComboOgni.pick(1);
        EXPECT_EQ(panel.L_MDV[Place::FirstEnd].caption(), "600");
        EXPECT_EQ(values.MDV_Ruch, 600);
        EXPECT_EQ(panel.L_RVR[Place::FirstEnd].caption(), "300");
        EXPECT_EQ(values.RVR_Ruch, 300);
    }
}

TEST_F(ManualEntries, ACloudBaseGoesToTheWorkingEndOnly) {
    struct Case {
        End working;
        float height;
        QString caption;
        int stored;
    };
    // 7.9 lies under 10 and becomes a code shown as <10, 345.6 loses its fraction, and 10 itself
    // still counts as a height.
    for (const auto& [working, height, caption, stored] :
         {Case{End::First, 7.9F, "<10", NGOBelowMin}, Case{End::Second, 345.6F, "345", 345},
          Case{End::First, 10, "10", 10}}) {
        SCOPED_TRACE(caption.toStdString());
        station.RabKurs = working;
        // Both ends start at 500, so the 0 expected at the other end proves that the entry clears
        // it.
        values.NGO_Ruch = ByEnd<int>::filledWith(500);
        SetNGORuch(station, height);
        EXPECT_EQ(panel.Ngo_Ruch[working].caption(), caption);
        // The stored text is padded with spaces to five characters, so 345 is followed by two.
        EXPECT_EQ(station.manual.NGORuchText, caption.leftJustified(5));
        EXPECT_EQ(values.NGO_Ruch[working], stored);
        EXPECT_EQ(values.NGO_Ruch[working == End::First ? End::Second : End::First], 0);
    }
}

} // namespace
} // namespace nuvra::observer
