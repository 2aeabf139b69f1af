/*
 * Checks how readings become the captions the operator sees. The fixture builds a workstation on a
 * test platform and puts kits in use; the display tests then write readings into TekZnach, call
 * OtobrInfo or OtobrDavlenie and read the panel's labels back. One station and its labels live
 * through a whole test, so a later step sees what earlier ones left, and several tests rely on
 * this to show that a caption was kept. The functions that turn codes into text are called
 * directly, without a station.
 */
#include "observer/base/value_texts.h"
#include "observer/core/value_display.h"
#include "tests/support/test_platform.h"
#include "tests/support/wind_units.h"

namespace nuvra::observer {
namespace {

class ValueDisplayTest : public testing::Test {
protected:
    // The first end's wind runs on the reserve kit, cloud base and visibility on the main one, so
    // a display that read one fixed kit would miss some of them. The second end gets no wind kit,
    // which a later test uses.
    ValueDisplayTest() {
        SensorTables& sensors = station.sensors;
        sensors.ActiveWIND[End::First] = Kit::Reserve;
        sensors.DatchikWIND[End::First][Kit::Reserve].Svyaz = true;
        for (const Place place : Places) {
            sensors.ActiveNGO[place] = sensors.ActiveMDV[place] = Kit::Main;
            sensors.DatchikNGO[place][Kit::Main].Svyaz = true;
        }
    }

    WindValues& wind() { return station.TekZnach.VeterZnach[End::First][Kit::Reserve]; }

    /// Direction, sector, speed, gust, cross wind, wind along.
    QStringList windCaptions() {
        Panel& p = station.panel;
        QStringList captions;
        // The order here is the order of the captions in the wind cases below. Pointers are listed
        // so that the label groups are read in place.
        for (auto* labels :
             {&p.L_Fsr2m, &p.L_FMin2m, &p.L_FMax2m, &p.L_Vsr2m, &p.L_VMax2m, &p.L_VPMax2m, &p.L_VMaxProd})
            captions += (*labels)[End::First].caption();
        return captions;
    }

    // The order of these three matters: station is built from outside and display from station,
    // and they are destroyed in reverse.
    TestPlatform outside;
    Workstation station{outside.platform()};
    ValueDisplay display{station};
};

TEST_F(ValueDisplayTest, TheWindOfTheKitInUseIsWrittenAsTheFrameReadsIt) {
    struct Case {
        int direction, fMin, fMax;
        float speed, gust, cross, along;
        QStringList captions;
    };
    // A wide sector turns the direction into VRB: 10 to 200 is 190 degrees and does, 180 to 359 is
    // 179 and does not. From 350 to 10 the sector crosses north and counts as 20 degrees, not 340.
    // Equal limits leave both sector captions blank. The cross wind loses its sign and names a
    // side instead, zero going with the negative values, while the wind along keeps its sign.
    // Halves round away from zero: 7.25 reads 7.3.
    const std::vector<Case> cases{
        {270,
         350,
         10,
         3.5F,
         7.25F,
         -2.3F,
         -4.05F,
         {"270°", "350°", "010°", "3.5" + Cyrillic, "7.3" + Latin, "2.3" + Latin + " Справа", "-4.1" + Latin}},
        {100,
         10,
         200,
         12,
         15,
         1,
         3,
         {"VRB", "010°", "200°", "12.0" + Cyrillic, "15.0" + Latin, "1.0" + Latin + " Слева", "3.0" + Latin}},
        {90,
         90,
         90,
         0.44F,
         1,
         0,
         0,
         {"090°", "", "", "0.4" + Cyrillic, "1.0" + Latin, "0.0" + Latin + " Справа", "0.0" + Latin}},
        {360,
         180,
         359,
         2,
         2,
         0,
         0, // just under half the circle
         {"360°", "180°", "359°", "2.0" + Cyrillic, "2.0" + Latin, "0.0" + Latin + " Справа", "0.0" + Latin}},
    };
    for (const auto& [direction, fMin, fMax, speed, gust, cross, along, captions] : cases) {
        SCOPED_TRACE(testing::Message() << "wind from " << direction);
        WindValues& w = wind();
        // All seven fields are written on each pass, because the cases share one slot and a field
        // left out would carry over.
        w.Fsr2m = direction;
        w.FMin2m = fMin;
        w.FMax2m = fMax;
        w.Vsr2m = speed;
        w.Vmax2m = gust;
        w.vpmax2m = cross;
        w.vprodmax2m = along;
        display.OtobrInfo();
        EXPECT_EQ(windCaptions(), captions);
    }
}

TEST_F(ValueDisplayTest, WindWithoutALinkOrAValueOrTypedByHandStays) {
    wind() = {.Vsr2m = 5, .Fsr2m = 90, .Vmax2m = 6, .vpmax2m = 1, .vprodmax2m = 1, .FMin2m = 80, .FMax2m = 100};
    for (Label& label : station.panel.L_Vsr2m.items)
        label.setCaption("old");
    auto& link = station.sensors.DatchikWIND[End::First][Kit::Reserve].Svyaz;

    // Three obstacles come one at a time: no link, manual wind, no speed. Each is lifted before
    // the next comes, and one check covers them, since nothing would put "old" back once a pass
    // had overwritten it.
    link = false;
    display.OtobrInfo();
    link = true;
    station.manual.RuchVeterMode = true;
    display.OtobrInfo();
    station.manual.RuchVeterMode = false;
    wind().Vsr2m = NoData;
    display.OtobrInfo();
    EXPECT_EQ(station.panel.L_Vsr2m[End::First].caption(), "old");

    // With the link, the automatic mode and a value all present the same call does write, so it
    // was the obstacles that held the caption.
    wind().Vsr2m = 5;
    display.OtobrInfo();
    EXPECT_EQ(station.panel.L_Vsr2m[End::First].caption(), "5.0" + Cyrillic);
    EXPECT_EQ(station.panel.L_Vsr2m[End::Second].caption(), "old") << "no kit is in use there";
}

TEST(ValueTexts, CodesReadAsTheirSigns) {
    struct Case {
        int value;
        QString cloud, visibility, rvr;
    };
    // A number can be a sign for one function and a plain figure for the others: -1011 is "0" as a
    // visibility but "-1011" as a cloud base or RVR. The limits passed below, 10, 50 and 6000, are
    // the figures seen in "<10", "M50" and ">6000".
    for (const auto& [value, cloud, visibility, rvr] : {
             Case{450, "450", "450", "450"},
             Case{NoData, "", "", ""},
             Case{-1008, ">1000", "-1008", "-1008"},
             Case{-1003, "<10", "-1003", "-1003"},
             Case{-1002, ">2000", "-1002", "-1002"},
             Case{-1001, ">7500", "-1001", "-1001"},
             Case{-1011, "-1011", "0", "-1011"},
             Case{-1006, "-1006", "M50", "-1006"},
             Case{-1005, "-1005", "////M", "-1005"},
             Case{-1004, "-1004", ">6000", "-1004"},
             Case{-1009, "-1009", "-1009", "BLW 200"},
             Case{-1010, "-1010", "-1010", "BLW 50"},
             Case{-1012, "-1012", "-1012", "////M"},
             Case{-2200, "-2200", "-2200", ">2200"},
             Case{-2000, "-2000", "-2000", ">2000"},
         }) {
        SCOPED_TRACE(value);
        EXPECT_EQ(GetNGOText(value, 10), cloud);
        EXPECT_EQ(visibilityText(value, 50, 6000), visibility);
        EXPECT_EQ(rvrText(value), rvr);
    }
}

TEST_F(ValueDisplayTest, CloudBaseAndVisibilityFollowTheKitInUse) {
    CurrentValues& values = station.TekZnach;
    Panel& panel = station.panel;
    values.NGOZnach[Place::Middle][Kit::Main] = -1003;
    values.NGOMin2m[End::First][Kit::Main] = 320;
    values.MDVZnach[Place::SecondEnd][Kit::Main] = -1004;
    values.RVRZnach[Place::SecondEnd][Kit::Main] = -2200;
    values.MDVZnach[Place::FirstEnd][Kit::Main] = 1200; // low enough for RVR to be shown
    // These three labels have no reading behind them. Starting from "old" tells a label that was
    // left alone from one that was written blank.
    panel.L_NGO[Place::FirstEnd].setCaption("old");
    panel.Ngo_Ruch[End::Second].setCaption("old");
    panel.L_MDV[Place::Middle].setCaption("old");

    display.OtobrInfo();
    EXPECT_EQ(panel.L_NGO[Place::Middle].caption(), "<10");
    EXPECT_EQ(panel.L_NGO[Place::FirstEnd].caption(), "old") << "a missing cloud base stays";
    EXPECT_EQ(panel.Ngo_Ruch[End::First].caption(), "320");
    EXPECT_EQ(panel.Ngo_Ruch[End::First].foreColor(), QColor(128, 255, 255));
    EXPECT_EQ(panel.Ngo_Ruch[End::Second].caption(), "") << "a missing minimum is blank";
    EXPECT_EQ(panel.L_MDV[Place::SecondEnd].caption(), ">6000");
    EXPECT_EQ(panel.L_RVR[Place::SecondEnd].caption(), ">2200");
    EXPECT_EQ(panel.L_MDV[Place::Middle].caption(), "") << "a missing visibility is blank";
}

TEST_F(ValueDisplayTest, WhatWasEnteredByHandIsLeftAlone) {
    Panel& panel = station.panel;
    station.manual.RuchNGOMode = true;
    station.manual.RuchMDVMode = true;
    // Manual cloud base protects the working end alone: the second end keeps its 150 although its
    // minimum is missing and would otherwise be blanked, while the first end still gets the
    // measured 320.
    station.RabKurs = End::Second;
    panel.Ngo_Ruch[End::Second].setCaption("150");
    panel.L_MDV[Place::SecondEnd].setCaption("800");
    station.TekZnach.NGOMin2m[End::First][Kit::Main] = 320;

    display.OtobrInfo();
    EXPECT_EQ(panel.Ngo_Ruch[End::Second].caption(), "150");
    EXPECT_EQ(panel.Ngo_Ruch[End::First].caption(), "320");
    EXPECT_EQ(panel.L_MDV[Place::SecondEnd].caption(), "800");
}

TEST_F(ValueDisplayTest, PressuresTemperatureAndHumidity) {
    CurrentValues& values = station.TekZnach;
    values.PAtm = 990.06F;
    // QNH is converted to millimetres before rounding: 1000.14 × 0.75006 = 750.17, shown as 750.2.
    // The same pressure as QFE is rounded first: 1000.1 × 0.75006 = 750.14, shown as 750.1.
    values.QNH = 1000.14F;
    values.QFE1 = 1000.14F; // millimetres from the hectopascals as shown
    values.QFE2 = 1013.2F;
    values.Tv = 5.25F;
    values.Vv = 70;
    values.DPC = -3;
    display.OtobrInfo();

    Panel& panel = station.panel;
    EXPECT_EQ(panel.L_BAR.caption(), "990.1");
    EXPECT_EQ(panel.L_QNH.caption(), "1000.1 гПа (750.2мм)");
    EXPECT_EQ(panel.L_QFE[End::First].caption(), "1000.1 гПа (750.1мм)");
    EXPECT_EQ(panel.L_QFE[End::Second].caption(), "1013.2 гПа (760.0мм)");
    EXPECT_EQ(panel.L_ITV[itv::Temperature].caption() + ' ' + panel.L_ITV[itv::Humidity].caption() + ' ' +
                  panel.L_TROSY.caption(),
              "5.3 70 -3.0");

    values = {};
    display.OtobrInfo();
    EXPECT_EQ(panel.L_QNH.caption(), "1000.1 гПа (750.2мм)") << "a missing pressure stays";
}

TEST_F(ValueDisplayTest, AChangeOfWholeHectopascalsInQnhRaisesTheAlarm) {
    outside.files.write("Wav/izmQNH.wav", wavFile(100ms));
    struct Step {
        float qnh;
        bool alarm;
    };
    // The first after start or after a gap is no change; 1013.96 is 1014.0 before it is cut to 1014.
    for (const auto& [qnh, alarm] :
         {Step{1013.2F, false}, Step{1013.94F, false}, Step{1013.96F, true}, Step{1014.2F, false}, Step{NoData, false},
          Step{1020, false}, Step{1019.94F, true}}) {
        // The steps depend on their order, as each is held against the one before: 1013.94 is
        // shown as 1013.9 and cut to 1013, equal to the start. 1019.94 is cut to 1019 after 1020,
        // so a fall raises the alarm too.
        SCOPED_TRACE(qnh);
        station.TekZnach.QNH = qnh;
        outside.speaker.heard.clear();
        display.OtobrDavlenie();
        // The sound and the blinking run on the test clock, so it must move on before the speaker
        // is asked what it heard.
        outside.clock.advance(15s);
        EXPECT_EQ(outside.speaker.heard.contains("izmQNH.wav"), alarm);
        EXPECT_EQ(outside.speaker.heard.count("beep"), alarm ? 5 : 0) << "the caption blinks";
    }
}

} // namespace
} // namespace nuvra::observer
