/*
 * Tests how reported weather values are turned into a pair of thresholds, one towards
 * deterioration and one towards improvement, for both SPECI and SPECIAL reports. The fixture loads
 * small threshold tables into a workstation; each test then sets report values, runs the
 * determination or triggers a button or event, and reads the stored bracket, its counter and the
 * two boxes on the panel. For wind the larger value is the worse one; for visibility, RVR and
 * cloud base it is the smaller, so the sentinels change sides. The workstation keeps its state
 * between calls within a test, and several expectations rest on what the previous step left.
 */
#include "common/colors.h"
#include "observer/reports/brackets.h"
#include "tests/support/test_platform.h"

namespace nuvra::observer {
namespace {

/// A SPECIAL table of `values`, between the sentinels of its kind.
SpecialTable specialTable(std::initializer_list<float> values, bool wind) {
    // Entry 0 holds the index of the last entry used, and the thresholds start at 2 behind the
    // first sentinel. For wind {10, 15} the table is 4, Lowest, 10, 15, HighestWind. The values
    // must be passed in the table's own order: ascending for wind, descending for the other kinds.
    SpecialTable table{};
    table[1] = wind ? sentinel::Lowest : sentinel::Highest;
    int at = 2;
    for (const float value : values)
        table[at++] = value;
    table[at] = wind ? sentinel::HighestWind : sentinel::Lowest;
    table[0] = static_cast<float>(at);
    return table;
}

/// The thresholds of a small aerodrome, the lights on and a ceiling overhead.
class Brackets : public testing::Test {
protected:
    Brackets() {
        Thresholds& t = station.thresholds;
        t.PorogSPECIVeter = {-1, 10, 15, 99999};
        t.PorogSPECIMDV = {99999, 1500, 800, 400, -1};
        t.PorogSPECIRVR = {99999, 550, 300, -1};
        t.PorogSPECINGO = {99999, 450, 300, 150, -1};
        setSpecial(special_kind::CrossWind, specialTable({5, 10, 12.5}, true));
        setSpecial(special_kind::Wind, specialTable({10, 15}, true));
        // The first table is the day's and the second the night's. Visibility is the one kind
        // where they differ, so it shows which of the two was used.
        t.PorogSPECIAL[special_kind::Mdv] = {specialTable({1500, 800, 400}, false), specialTable({2000, 1000}, false)};
        setSpecial(special_kind::Rvr, specialTable({550, 300}, false));
        setSpecial(special_kind::Ngo, specialTable({300, 150}, false));
        station.lighting.StupenOgni = 2;
        // Without this flag the cloud-base boxes stay empty even when a bracket has been found.
        station.manual.FlagPotolok = true;
        connectBrackets(station);
    }

    // Gives day and night the same table, so the kinds set this way do not depend on the phase of
    // the day.
    void setSpecial(int kind, const SpecialTable& day) { station.thresholds.PorogSPECIAL[kind] = {day, day}; }

    const PorogPara& speci(int kind) const { return station.reports.TekPorogSPECI[kind]; }
    const PorogParaSPECIAL& special(int kind) const { return station.reports.TekPorogSPECIAL[kind]; }
    /// What the boxes of one kind show: towards deterioration, then towards improvement.
    std::pair<QString, QString> boxes(int index) const {
        // SPECI boxes are indexed by the SPECI kind and SPECIAL boxes by the numbers 5 to 9. A
        // side that stands at a sentinel shows an empty text.
        return {station.panel.TextPB[index].text(), station.panel.TextPG[index].text()};
    }

    // Must stay declared before the workstation, which is built from its platform: members are
    // constructed in the order of declaration and destroyed in reverse.
    TestPlatform outside;
    Workstation station{outside.platform()};
};

using Shown = std::pair<QString, QString>;

TEST_F(Brackets, SpeciVisibilityIsBracketedByTheThresholdsAroundIt) {
    struct Case {
        int mdv;
        int runway;
        float worse;
        float better;
        Shown shown;
        int counter;
    };
    // The deterioration side is the highest threshold not above the value, the improvement side
    // the next one up: 800 gives 800 and 1500. The counter is armed at 9 while an improvement
    // threshold exists and is 0 once that side is the sentinel 99999.
    const Case cases[] = {
        {800, 800, 800, 1500, {"800", "1500"}, 9},
        {1500, 1500, 1500, 99999, {"1500", ""}, 0},
        {2000, 2000, 1500, 99999, {"1500", ""}, 0},
        {300, 300, -1, 400, {"", "400"}, 9},
        {NoData, NoData, 1500, 99999, {"1500", ""}, 0},    // no value is above the greatest
        {MDVAboveMax, 6001, 1500, 99999, {"1500", ""}, 0}, // and so is above the range
        {MDVZero, MDVZero, -1, 400, {"", "400"}, 9},       // zero visibility is 0
        {MDVBelowLimit, MDVBelowLimit, -1, 400, {"", "400"}, 9},
    };
    for (const auto& [mdv, runway, worse, better, shown, counter] : cases) {
        SCOPED_TRACE(mdv);
        station.reports.ZnachMetar.MDV = mdv;
        station.reports.ZnachMetar.MDVVpp = runway;
        OpredPorogSPECI(station);
        EXPECT_EQ(speci(speci_kind::Mdv).PorogUhudsh, worse);
        EXPECT_EQ(speci(speci_kind::Mdv).PorogUluchsh, better);
        EXPECT_EQ(boxes(speci_kind::Mdv), shown);
        EXPECT_EQ(speci(speci_kind::Mdv).Schetchik, counter);
    }
}

TEST_F(Brackets, SpeciWindIsBracketedByItsRoundedGust) {
    struct Case {
        float gust;
        float worse;
        float better;
        Shown shown;
    };
    // The gust is rounded before the lookup: 9.5 becomes 10 and reaches the bracket 10 to 15,
    // while 9.4 becomes 9 and stays below 10. A gust equal to a threshold already counts as having
    // reached it. Without data the wind takes the lowest bracket, so 10 is the next deterioration.
    for (const auto& [gust, worse, better, shown] :
         {Case{10.5, 15, 10, {"15", "10"}}, Case{10, 15, 10, {"15", "10"}}, Case{9.4F, 10, -1, {"10", ""}},
          Case{9.5, 15, 10, {"15", "10"}}, Case{20, 99999, 15, {"", "15"}}, Case{NoData, 10, -1, {"10", ""}}}) {
        SCOPED_TRACE(gust);
        station.reports.ZnachMetar.VeterPorog = gust;
        OpredPorogSPECI(station);
        EXPECT_EQ(speci(speci_kind::Wind).PorogUhudsh, worse);
        EXPECT_EQ(speci(speci_kind::Wind).PorogUluchsh, better);
        EXPECT_EQ(boxes(speci_kind::Wind), shown);
    }
}

TEST_F(Brackets, SpeciRvrBelowTheRangeHasNoDeteriorationLeft) {
    struct Case {
        int rvr;
        int mdvRunway; // the visibility of the runway, below the limit or not
        float worse;
        float better;
    };
    // Codes for an RVR below the range, and 0 itself, leave no deterioration threshold, so the
    // bracket is -1 to 300. A missing or undetermined RVR goes the other way, to the highest
    // bracket, and stays there even under a visibility below the limit.
    const Case cases[] = {
        {RVRBelow200, 800, -1, 300},
        {RVRBelow50, 800, -1, 300},
        {RVRBelowLimit, 800, -1, 300},
        {0, 800, -1, 300},
        {400, 800, 300, 550},
        {-2200, 800, 550, 99999},
        {NoData, 800, 550, 99999},
        {NotDetermined, 800, 550, 99999},
        {400, MDVBelowLimit, -1, 300}, // under a visibility below the limit any RVR is the least
        {NoData, MDVBelowLimit, 550, 99999},
    };
    for (const auto& [rvr, mdvRunway, worse, better] : cases) {
        SCOPED_TRACE(testing::Message() << rvr << " " << mdvRunway);
        station.reports.ZnachMetar.MDV = mdvRunway == MDVBelowLimit ? MDVBelowLimit : 800;
        station.reports.ZnachMetar.MDVVpp = mdvRunway;
        station.reports.ZnachMetar.RVR = rvr;
        OpredPorogSPECI(station);
        EXPECT_EQ(speci(speci_kind::Rvr).PorogUhudsh, worse);
        EXPECT_EQ(speci(speci_kind::Rvr).PorogUluchsh, better);
    }
    // With the lights off the RVR goes back to its start, whatever was reported.
    station.lighting.StupenOgni = lights::Off;
    // An RVR of 400 would give 300 and 550 with the lights on, so 550 and 99999 prove that the
    // reading was ignored.
    station.reports.ZnachMetar.RVR = 400;
    OpredPorogSPECI(station);
    EXPECT_EQ(speci(speci_kind::Rvr).PorogUhudsh, 550);
    EXPECT_EQ(speci(speci_kind::Rvr).PorogUluchsh, 99999);
}

TEST_F(Brackets, SpeciCloudBaseWithoutACeilingIsHighAndShownOnlyUnderOne) {
    MetarValues& metar = station.reports.ZnachMetar;
    metar.NGO = 200;
    // With no ceiling in the report the base of 200 is not looked up; it would have given 150 and
    // 300.
    metar.Potolok = 0;
    OpredPorogSPECI(station);
    EXPECT_FALSE(station.reports.LastPotolok);
    EXPECT_EQ(speci(speci_kind::Ngo).PorogUhudsh, 450); // as 7500
    EXPECT_EQ(speci(speci_kind::Ngo).PorogUluchsh, 99999);

    metar.Potolok = 1;
    // A base of 1 is treated as a high one and not as one metre, so it lands in the same bracket
    // as NGOAbove2000.
    for (const auto& [base, worse, better] : {std::tuple{200, 150, 300}, std::tuple{NGOBelowMin, -1, 150},
                                              std::tuple{NGOAbove2000, 450, 99999}, std::tuple{1, 450, 99999}}) {
        SCOPED_TRACE(base);
        metar.NGO = base;
        OpredPorogSPECI(station);
        EXPECT_TRUE(station.reports.LastPotolok);
        EXPECT_EQ(speci(speci_kind::Ngo).PorogUhudsh, worse);
        EXPECT_EQ(speci(speci_kind::Ngo).PorogUluchsh, better);
    }

    metar.NGO = 200;
    OpredPorogSPECI(station);
    EXPECT_EQ(boxes(speci_kind::Ngo), Shown("150", "300"));
    // Two separate conditions are at work: Potolok in the report decides the bracket, while this
    // flag decides whether the boxes show it. Here the boxes are redrawn without a new
    // determination, so the bracket stays.
    station.manual.FlagPotolok = false;
    OtobrPorogSPECI(station);
    EXPECT_EQ(boxes(speci_kind::Ngo), Shown("", ""));
    // The cloud-base counter is armed all the same: it also times a decrease in the cloud amount.
    EXPECT_EQ(speci(speci_kind::Ngo).Schetchik, 9);
}

TEST_F(Brackets, TheDeleteButtonsLeaveOneSideWithoutAThreshold) {
    station.reports.ZnachMetar.MDV = 800;
    // A gust of 12 gives 15 and 10, so both wind sides hold a real threshold before their buttons
    // are clicked.
    station.reports.ZnachMetar.VeterPorog = 12;
    OpredPorogSPECI(station);
    Panel& panel = station.panel;
    // A colour other than the resting grey, so that the reset made by the button can be seen.
    panel.TextPB[speci_kind::Mdv].setBackColor(color::LightCyan);

    panel.ComDELporog[speci_kind::Mdv].click();
    EXPECT_EQ(speci(speci_kind::Mdv).PorogUhudsh, -1);
    EXPECT_EQ(boxes(speci_kind::Mdv), Shown("", "1500"));
    EXPECT_EQ(panel.TextPB[speci_kind::Mdv].backColor(), color::LightGrey);
    // Deleting the deterioration side leaves the counter running, because an improvement to 1500
    // is still possible. Deleting the improvement side below sets it to 0.
    EXPECT_EQ(speci(speci_kind::Mdv).Schetchik, 9);

    // The first four buttons delete the deterioration side; adding 4 to the kind reaches the
    // button for the improvement side.
    panel.ComDELporog[4 + speci_kind::Mdv].click();
    EXPECT_EQ(speci(speci_kind::Mdv).PorogUluchsh, 99999);
    EXPECT_EQ(boxes(speci_kind::Mdv), Shown("", ""));
    EXPECT_EQ(speci(speci_kind::Mdv).Schetchik, 0);

    panel.ComDELporog[speci_kind::Wind].click();
    // For wind the sentinels are reversed: no deterioration is 99999 and no improvement is -1.
    EXPECT_EQ(speci(speci_kind::Wind).PorogUhudsh, 99999);
    panel.ComDELporog[4 + speci_kind::Wind].click();
    EXPECT_EQ(speci(speci_kind::Wind).PorogUluchsh, -1);
    EXPECT_EQ(boxes(speci_kind::Wind), Shown("", ""));
}

TEST_F(Brackets, SpecialBracketsFollowTheLastMetReportUnderTheDaysOrTheNightsTables) {
    MetRepValues& report = station.reports.ZnachMetRep;
    // The values are chosen to show which field counts. The maximum wind of 12.4 gives 10 and 15,
    // where the mean of 6 would give -1 and 10. The cross wind of -7.4 is taken without its sign
    // and falls between 5 and 10.
    report = {.VeterSr = 6,
              .VeterMax = 12.4F,
              .VeterBok = -7.4F,
              .MinMDV = 900,
              .MDVVpp = 900,
              .RVR = 400,
              .NGO = 200,
              .Potolok = 1};
    OpredPorogSPECIAL(station);
    EXPECT_EQ(special(special_kind::CrossWind).PorogUluchsh, 5);
    EXPECT_EQ(special(special_kind::CrossWind).PorogUhudsh, 10);
    EXPECT_EQ(special(special_kind::Wind).PorogUluchsh, 10);
    EXPECT_EQ(special(special_kind::Wind).PorogUhudsh, 15);
    EXPECT_EQ(special(special_kind::Mdv).PorogUhudsh, 800);
    EXPECT_EQ(special(special_kind::Mdv).PorogUluchsh, 1500);
    EXPECT_EQ(special(special_kind::Rvr).PorogUhudsh, 300);
    EXPECT_EQ(special(special_kind::Rvr).PorogUluchsh, 550);
    EXPECT_EQ(special(special_kind::Ngo).PorogUhudsh, 150);
    EXPECT_EQ(special(special_kind::Ngo).PorogUluchsh, 300);
    for (int kind = 0; kind < special_kind::Count; ++kind)
        EXPECT_EQ(special(kind).Schetchik, 9) << kind;
    EXPECT_TRUE(station.reports.LastPotolok);
    // The box numbers of the SPECIAL kinds are 5 for cross wind, 6 for cloud base, 7 for RVR, 8
    // for visibility and 9 for wind.
    EXPECT_EQ(boxes(5), Shown("10", "5"));
    EXPECT_EQ(boxes(9), Shown("15", "10"));
    EXPECT_EQ(boxes(8), Shown("800", "1500"));
    EXPECT_EQ(boxes(7), Shown("300", "550"));
    EXPECT_EQ(boxes(6), Shown("150", "300"));

    // The night has its own visibility table; a cross wind of 12.5 shows with its tenth.
    station.reports.DenSPECIAL = false;
    // The report is held by reference, so its other values stay. The visibility of 900 is now
    // under the night's lowest threshold, 1000, and 10.2 lies between 10 and 12.5.
    report.VeterBok = 10.2F;
    OpredPorogSPECIAL(station);
    EXPECT_EQ(special(special_kind::Mdv).PorogUhudsh, -1);
    EXPECT_EQ(special(special_kind::Mdv).PorogUluchsh, 1000);
    EXPECT_EQ(boxes(8), Shown("", "1000"));
    EXPECT_EQ(boxes(5), Shown("12.5", "10"));
}

TEST_F(Brackets, SpecialBracketsWithoutAValueKeepWhatTheMissingValueMeans) {
    MetRepValues& report = station.reports.ZnachMetRep; // as reset: no value anywhere
    auto& cross = station.reports.TekPorogSPECIAL[special_kind::CrossWind];
    // A counter of 4 is neither 0 nor the armed 9, so a determination that touched this bracket
    // would be noticed.
    cross = {.PorogUluchsh = 5, .PorogUhudsh = 10, .Schetchik = 4};
    OpredPorogSPECIAL(station);
    // A report without a cross wind leaves its bracket and its counter.
    EXPECT_EQ(cross.PorogUhudsh, 10);
    EXPECT_EQ(cross.Schetchik, 4);
    // The wind falls into the lowest bracket, the visibility into the highest (CAVOK), RVR too.
    EXPECT_EQ(special(special_kind::Wind).PorogUluchsh, -1);
    EXPECT_EQ(special(special_kind::Wind).PorogUhudsh, 10);
    EXPECT_EQ(boxes(9), Shown("10", ""));
    EXPECT_EQ(special(special_kind::Mdv).PorogUhudsh, 1500);
    EXPECT_EQ(special(special_kind::Mdv).PorogUluchsh, 99999);
    EXPECT_EQ(special(special_kind::Rvr).PorogUhudsh, 550);
    EXPECT_EQ(special(special_kind::Ngo).PorogUhudsh, 300);

    // RVR below the range is the least, and with the lights off the RVR bracket stays as it was.
    for (const int rvr : {RVRBelow200, RVRBelow50, RVRBelowLimit, 1}) {
        report.RVR = rvr;
        OpredPorogSPECIAL(station);
        EXPECT_EQ(special(special_kind::Rvr).PorogUhudsh, -1) << rvr;
        EXPECT_EQ(special(special_kind::Rvr).PorogUluchsh, 300) << rvr;
    }
    station.lighting.StupenOgni = lights::Off;
    // With the lights on, 1000 would give 550 and 99999. The -1 is left from the loop above,
    // unlike the SPECI bracket, which returns to its start when the lights are off.
    report.RVR = 1000;
    OpredPorogSPECIAL(station);
    EXPECT_EQ(special(special_kind::Rvr).PorogUhudsh, -1);
}

TEST_F(Brackets, AKindThatIsOffShowsNothing) {
    // Empties both the day's and the night's table, so entry 0 is 0 and there is no threshold to
    // find. The wind of 12 then shows nothing, while visibility is still shown.
    station.thresholds.PorogSPECIAL[special_kind::Wind] = {};
    station.reports.ZnachMetRep.VeterMax = 12;
    startSpecialBrackets(station);
    OpredPorogSPECIAL(station);
    EXPECT_EQ(boxes(9), Shown("", ""));
    EXPECT_EQ(boxes(8), Shown("1500", ""));
}

TEST_F(Brackets, StartAndLightsOffGiveTheFirstThresholdOfTheDay) {
    // Set to night first, to show that the start itself returns to the day's tables.
    station.reports.DenSPECIAL = false;
    startSpecialBrackets(station);
    EXPECT_TRUE(station.reports.DenSPECIAL);
    EXPECT_EQ(special(special_kind::Mdv).PorogUluchsh, 99999);
    EXPECT_EQ(special(special_kind::Mdv).PorogUhudsh, 1500);
    EXPECT_EQ(special(special_kind::CrossWind).PorogUluchsh, -1);
    EXPECT_EQ(special(special_kind::CrossWind).PorogUhudsh, 5);
    EXPECT_EQ(boxes(5), Shown("5", ""));
    EXPECT_EQ(boxes(8), Shown("1500", ""));

    // 400 moves both RVR brackets to 300 and 550, so the event has something to undo.
    station.reports.ZnachMetar.RVR = 400;
    station.reports.ZnachMetRep.RVR = 400;
    OpredPorogSPECI(station);
    OpredPorogSPECIAL(station);
    // The light stage itself is still 2 here; the reset comes from the event and not from a new
    // determination.
    emit station.reportEvents.lightsSwitchedOff();
    EXPECT_EQ(speci(speci_kind::Rvr).PorogUhudsh, 550);
    EXPECT_EQ(speci(speci_kind::Rvr).PorogUluchsh, 99999);
    EXPECT_EQ(special(special_kind::Rvr).PorogUhudsh, 550);
    EXPECT_EQ(special(special_kind::Rvr).PorogUluchsh, 99999);
    EXPECT_EQ(boxes(speci_kind::Rvr), Shown("550", ""));
    EXPECT_EQ(boxes(7), Shown("550", ""));
}

TEST_F(Brackets, ANewDayPhaseDeterminesTheSpecialBracketsAgain) {
    station.reports.ZnachMetRep.MinMDV = 900;
    // A visibility of 900 is below the night's 1000 and gives -1, but it lies between 800 and 1500
    // by day. The report stays the same, so the change comes from the phase alone.
    station.reports.DenSPECIAL = false;
    emit station.reportEvents.specialBracketsDue();
    EXPECT_EQ(special(special_kind::Mdv).PorogUhudsh, -1);
    station.reports.DenSPECIAL = true;
    emit station.reportEvents.specialBracketsDue();
    EXPECT_EQ(special(special_kind::Mdv).PorogUhudsh, 800);
}

} // namespace
} // namespace nuvra::observer
