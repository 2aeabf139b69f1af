/*
 * Checks how the METAR and MET REPORT texts are built, from the working end's values and single
 * groups up to whole reports. The ReportTexts fixture sets up a sandboxed station; its tests set
 * values and captions, form a report, then read the text boxes, captions, journal and stored
 * report values. Plain tests call the group functions directly with tables of inputs and expected
 * texts. WholeReports fills in a full set of observations, and its tests change a few of them and
 * compare what is left of the text.
 */
#include "common/leading_number.h"
#include "observer/reports/met_report_text.h"
#include "observer/reports/metar_text.h"
#include "observer/reports/report_forming.h"
#include "observer/reports/report_values.h"
#include "observer/reports/report_words.h"
#include "tests/observer/acquisition_station.h"

namespace nuvra::observer {
namespace {

using testing::Not;

// Works on QString, which the GoogleMock matcher of the same name does not; the expected part may
// be a plain literal.
MATCHER_P(EndsWith, tail, "") {
    return arg.endsWith(QString{tail});
}
MATCHER_P(HasSubstr, part, "") {
    return arg.contains(QString{part});
}

/// A station of runway 25 at UUWW with a deviation of 10°, its captions set by each test.
class ReportTexts : public testing::Test {
protected:
    // The 10:29 matters to the headers: a routine report formed now carries 1030, a SPECI or
    // SPECIAL 1029.
    ReportTexts() {
        s.settings.NameAp = "UUWW";
        s.settings.M_Deviac = 10;
        s.RabKurs = End::First;
        s.RabStart = "25";
        s.TekVremya = at("2031-03-14 10:29:00");
    }

    /// Visibility by kit at the middle, the working end and the other end; nullopt for a place without a kit.
    void visibility(std::array<std::optional<int>, 3> values) {
        // A place without a value loses its kit and also gets NoData, so a reading from an earlier
        // table row cannot linger. The array order is that of numberOf(), with the middle at 0.
        for (const Place place : Places) {
            const auto& value = values[static_cast<std::size_t>(numberOf(place))];
            s.sensors.ActiveMDV[place] = value ? Selection{Kit::Main} : std::nullopt;
            s.TekZnach.MDVZnach[place][Kit::Main] = value.value_or(NoData);
        }
    }

    // Forms a SPECIAL, which fills the MET REPORT box only; its header has the cycle time, not the
    // term.
    QString metReport() {
        FormirTextMetar(s, ReportKind::Special);
        return s.panel.txtMetRep.text();
    }
    // Forms a SPECI, the counterpart that fills the METAR box.
    QString metar() {
        FormirTextMetar(s, ReportKind::Speci);
        return s.panel.txtMetar.text();
    }

    // Owns the station, so it must be declared before the reference that is taken from it.
    AcquisitionStation sandbox;
    Workstation& s = sandbox.station;
};

// ---- the report values of the working end

TEST_F(ReportTexts, WorkingEndVisibilityAndLeastVisibilityForTheThresholds) {
    // With visibility entered by hand, both functions hand the value on as it is, codes included,
    // and the kits play no part.
    s.manual.RuchMDVMode = true;
    for (const int typed : {700, MDVBelowRuchMin, NotDetermined}) {
        s.TekZnach.MDV_Ruch = typed;
        EXPECT_EQ(GetMDVVpp(s), typed);
        EXPECT_EQ(GetMinMDVPorog(s), typed);
    }
    s.manual.RuchMDVMode = false;

    constexpr auto None = std::nullopt;
    struct Case {
        std::array<std::optional<int>, 3> places;
        int runway;
        float least;
    };
    // The first result belongs to the working end, the second is the least over the three places,
    // whichever end works. In the last row the working end has 2000, but the middle's MDVZero is
    // the least. Missing readings are passed over: a lone 3000 is the least of its row, and NoData
    // results only when no place has a value.
    for (const auto& [places, runway, least] : {
             Case{{None, None, None}, NoData, NoData},
             Case{{600, MDVBelowLimit, 1200}, MDVBelowLimit, MDVBelowLimit},
             Case{{MDVAboveMax, MDVAboveMax, None}, MDVAboveMax, MDVAboveMax},
             Case{{NoData, 3000, NoData}, 3000, 3000},
             Case{{NoData, NoData, None}, NoData, NoData},
             Case{{MDVZero, 2000, 900}, 2000, MDVZero},
         }) {
        visibility(places);
        EXPECT_EQ(GetMDVVpp(s), runway) << testing::PrintToString(places);
        EXPECT_EQ(GetMinMDVPorog(s), least) << testing::PrintToString(places);
    }

    // with another greatest visibility, one above it is that plus one
    s.settings.MaxValMDV = 10000;
    visibility({MDVAboveMax, None, None});
    EXPECT_EQ(GetMinMDVPorog(s), 10001);
}

TEST_F(ReportTexts, WorkingEndCloudBaseTurnsItsCodesIntoHeights) {
    // Without a kit, or with a kit that has no reading, the result is 1 and not NoData. The
    // METAR's first layer writes a base of 1 as slashes.
    EXPECT_EQ(GetNGOKursa(s), 1); // no kit
    s.sensors.ActiveNGO[Place::FirstEnd] = Kit::Reserve;
    // The "above" codes become the height they name, the code for below the minimum becomes 0, and
    // a measured 420 stays as it is.
    for (const auto& [base, height] : std::initializer_list<std::pair<int, float>>{{NoData, 1},
                                                                                   {NGOAbove7500, 7500},
                                                                                   {NGOAbove2000, 2000},
                                                                                   {NGOBelowMin, 0},
                                                                                   {NGOAbove1000, 1000},
                                                                                   {420, 420}}) {
        s.TekZnach.NGOMin2m[End::First][Kit::Reserve] = base;
        EXPECT_EQ(GetNGOKursa(s), height) << base;
    }
    // In manual mode a missing height stays NoData instead of turning into 1, so callers have to
    // cope with both.
    s.manual.RuchNGOMode = true;
    for (const auto& [typed, height] :
         std::initializer_list<std::pair<int, float>>{{NoData, NoData}, {NGOBelowMin, 0}, {150, 150}}) {
        s.TekZnach.NGO_Ruch[End::First] = typed;
        EXPECT_EQ(GetNGOKursa(s), height) << typed;
    }
}

// ---- forming: terms, captions, reminders, journal

TEST_F(ReportTexts, ARoutineReportBelongsToTheTermFromThreeMinutesTenBeforeIt) {
    struct Case {
        const char* time;
        const char* term;
        const char* header;
    };
    // The change comes at 10:26:50, which is 3 min 10 s before 10:30; a second earlier the report
    // still belongs to 10:00. At 23:58 the term is midnight, so the day in the header moves on
    // from 14 to 15.
    for (const auto& [time, term, header] : {
             Case{"2031-03-14 10:26:49", "10час.00мин", "METAR UUWW 141000Z "},
             Case{"2031-03-14 10:26:50", "10час.30мин", "METAR UUWW 141030Z "},
             Case{"2031-03-14 10:59:00", "11час.00мин", "METAR UUWW 141100Z "},
             Case{"2031-03-14 11:00:00", "11час.00мин", "METAR UUWW 141100Z "},
             Case{"2031-03-14 23:58:00", "00час.00мин", "METAR UUWW 150000Z "},
         }) {
        s.TekVremya = at(time);
        FormirMetar(s, ReportKind::Routine, false);
        EXPECT_EQ(s.panel.LabelMSG.caption(), QString{"Сформируйте текущее сообщение METAR за "} + term) << time;
        EXPECT_EQ(s.panel.LabelMSG.backColor(), color::Yellow);
        EXPECT_EQ(s.panel.LabelSROK[0].caption(), QString{"METAR cрок "} + term);
        EXPECT_EQ(s.panel.LabelSROK[1].caption(), QString{"MET REPORT cрок "} + term);
        EXPECT_TRUE(s.panel.txtMetar.text().startsWith(header)) << s.panel.txtMetar.text();
        // Adding 5 to the pointer skips the word METAR, so the same station and time are expected
        // behind MET REPORT.
        EXPECT_TRUE(s.panel.txtMetRep.text().startsWith(QString{"MET REPORT"} + (header + 5)))
            << s.panel.txtMetRep.text();
        // A routine METAR is also copied to this box.
        EXPECT_EQ(s.panel.TxtOpoz.text(), s.panel.txtMetar.text());
    }
}

TEST_F(ReportTexts, ASpeciOrSpecialIsMarkedWithTheCycleTimeAndRemindsOnlyWhenAsked) {
    // The captions and the box get marker texts first, so the checks below can tell "left alone"
    // from "written again".
    s.TekVremya = at("2031-03-14 10:41:30");
    s.panel.LabelSROK[0].setCaption("METAR cрок 10час.30мин");
    s.panel.TxtOpoz.setText("METAR late");
    s.panel.LabelMSG.setCaption("earlier");

    // A SPECIAL touches its own caption and box only: the METAR's term caption stays and the METAR
    // box remains empty.
    FormirMetar(s, ReportKind::Special, false);
    EXPECT_EQ(s.panel.LabelMSG.caption(), "earlier");
    EXPECT_EQ(s.panel.LabelSROK[0].caption(), "METAR cрок 10час.30мин");
    EXPECT_EQ(s.panel.LabelSROK[1].caption(), "SPECIAL время 10 час 41 мин");
    EXPECT_EQ(s.panel.txtMetRep.backColor(), QColor(128, 255, 255));
    EXPECT_TRUE(s.panel.txtMetRep.text().startsWith("SPECIAL UUWW 141041Z WIND RWY 25 TDZ "));
    EXPECT_EQ(s.panel.txtMetar.text(), "");

    // The last argument alone decides whether the reminder is shown; the captions and texts are
    // formed either way.
    FormirMetar(s, ReportKind::Special, true);
    EXPECT_EQ(s.panel.LabelMSG.caption(), "Проверьте необходимость формирования сообщения SPECIAL в 10 час 41 мин");

    s.panel.LabelMSG.setCaption("earlier");
    // Now the METAR side changes, while the SPECIAL caption from the step before stays.
    FormirMetar(s, ReportKind::Speci, false);
    EXPECT_EQ(s.panel.LabelMSG.caption(), "earlier");
    EXPECT_EQ(s.panel.LabelSROK[0].caption(), "SPECI время 10 час 41 мин");
    EXPECT_EQ(s.panel.LabelSROK[1].caption(), "SPECIAL время 10 час 41 мин");
    EXPECT_TRUE(s.panel.txtMetar.text().startsWith("SPECI UUWW 141041Z "));
    EXPECT_EQ(s.panel.TxtOpoz.text(), "METAR late"); // only a METAR is offered as the late one

    FormirMetar(s, ReportKind::Speci, true);
    EXPECT_EQ(s.panel.LabelMSG.caption(), "Проверьте необходимость формирования сообщения SPECI в 10 час 41 мин");
}

TEST_F(ReportTexts, EachProposalIsJournaledWithTheReasonOfASpeciOrSpecial) {
    // Two separate reasons: LabelPrS belongs to the SPECI and lbSPLmotiv to the SPECIAL, so a
    // mix-up would show in the journal.
    s.panel.LabelPrS.setCaption("Ухудшение видимости");
    s.panel.lbSPLmotiv.setCaption("Улучшение НГО");
    // The part from the asterisk on is shown in the report box but kept out of the journal.
    s.panel.txtRMK.setText("RMK QBB200 *ПРОВЕРКА");
    s.TekVremya = at("2031-03-14 10:41:00");

    FormirTextMetar(s, ReportKind::Routine);
    FormirTextMetar(s, ReportKind::Special);
    FormirTextMetar(s, ReportKind::Speci);

    ASSERT_THAT(s.panel.txtMetRep.text(), EndsWith(" *ПРОВЕРКА"));
    const QStringList journal = sandbox.journal();
    // Two lines per call: the routine report journals its MET REPORT and then its METAR, the other
    // two kinds journal the text and then the reason.
    ASSERT_THAT(journal, SizeIs(6));
    EXPECT_THAT(journal[0], HasSubstr("Предложено MET REPORT UUWW 141030Z WIND RWY 25 TDZ /////MPS END /////MPS "));
    EXPECT_THAT(journal[0], Not(HasSubstr("ПРОВЕРКА"))); // the remark's tail is not journaled
    EXPECT_THAT(journal[1], HasSubstr("Предложено METAR UUWW 141030Z /////MPS "));
    EXPECT_THAT(journal[2], HasSubstr("Предложено SPECIAL UUWW 141041Z "));
    EXPECT_THAT(journal[3], EndsWith(" Причина формирования SPECIAL: Улучшение НГО"));
    EXPECT_THAT(journal[4], HasSubstr("Предложено SPECI UUWW 141041Z "));
    EXPECT_THAT(journal[5], EndsWith(" Причина формирования SPECI: Ухудшение видимости"));
}

// ---- METAR groups

TEST(MetarGroups, Wind) {
    struct Case {
        MetarWindInput wind;
        const char* group;
        float porog;
    };
    // A row gives mean speed, direction, greatest speed, the two limits of the sector and the
    // deviation added to those limits. 185 and 265 with 10 give 195 and 275, which round to
    // 200V280. A direction that rounds to north is written 360, not 000. A sector of 60° gives VRB
    // at 1.9 m/s but a direction with limits at 2.0, and one of 180° gives VRB even at 9.0.
    for (const auto& [wind, group, porog] : {
             Case{{"0.8м/с", "240°", "3.0м/с", 200, 260, 0}, "00000MPS ", 0.8F},
             Case{{"6.4м/с", "003°", "7.0м/с", 100, 100, 0}, "36006MPS ", 6.4F},
             Case{{"6.4м/с", "355°", "7.0м/с", 100, 100, 0}, "36006MPS ", 6.4F},
             Case{{"1.9м/с", "250°", "3.0м/с", 195, 255, 0}, "VRB02MPS ", 1.9F},
             Case{{"2.0м/с", "250°", "3.0м/с", 195, 255, 0}, "25002MPS 200V260 ", 2.0F},
             Case{{"2.0м/с", "250°", "3.0м/с", 185, 265, 10}, "25002MPS 200V280 ", 2.0F},
             Case{{"9.0м/с", "250°", "10.0м/с", 95, 275, 0}, "VRB09MPS ", 9.0F},
             Case{{"8.2м/с", "240°", "13.2м/с", 230, 230, 0}, "24008G13MPS ", 13.2F},
             Case{{"8.2м/с", "240°", "13.1м/с", 230, 230, 0}, "24008MPS ", 8.2F},
             Case{{"3.2м/с", "240°", "8.2м/с", 230, 230, 0}, "24003G08MPS ", 8.2F},
             Case{{"3.4м/с", "240°", "8.4м/с", 230, 230, 0}, "24003G08MPS ", 8.4F},
             Case{{"", "", "", 230, 230, 0}, "/////MPS ", 0},
         }) {
        // A gust is reported from 5.0 m/s above the mean: 13.2 over 8.2 gives G13, 13.1 does not.
        // Most of these decimals have no exact binary form, so the rows right on the limit guard
        // the comparison. VeterPorog is the gust when one is reported and the mean otherwise.
        const MetarWind result = metarWind(wind);
        EXPECT_EQ(result.group, group) << wind.speed << " " << wind.direction;
        EXPECT_FLOAT_EQ(result.VeterPorog, porog) << wind.speed;
        EXPECT_FLOAT_EQ(result.VeterSr, static_cast<float>(leadingNumber(wind.speed)));
    }
}

TEST(MetarGroups, VisibilityAndWhetherRvrMayFollow) {
    // The flag turns between 1400 and 1500. A missing visibility gives slashes and no RVR, while
    // the codes for very low values give 0000 and allow it.
    for (const auto& [visibility, group, rvr] : std::initializer_list<std::tuple<int, const char*, bool>>{
             {NotDetermined, "//// ", false},
             {NoData, "//// ", false},
             {MDVBelowLimit, "0000 ", true},
             {MDVBelowRuchMin, "0000 ", true},
             {MDVZero, "0000 ", true},
             {MDVAboveMax, "9999 ", false},
             {50, "0050 ", true},
             {1400, "1400 ", true},
             {1500, "1500 ", false},
         }) {
        EXPECT_EQ(metarVisibility(visibility).group, group) << visibility;
        EXPECT_EQ(metarVisibility(visibility).rvrMayFollow, rvr) << visibility;
    }
}

TEST(MetarGroups, RunwayVisualRange) {
    struct Case {
        MetarRvrInput rvr;
        const char* group;
        int reported;
    };
    // A row gives the runway, the two captions, then the mean, least and greatest values. 600 to
    // 1100 is written as a range, but 850 to 950 is too narrow and gives the single 0900. The
    // change caption sets the last letter: U for a rise, D for a fall, N for none.
    for (const auto& [rvr, group, reported] : {
             Case{{"25", "M50", " - нет", 0, 0, 0}, "R25/M0050N ", 50},
             Case{{"25", "M200", " - нет", RVRBelow200, 0, 0}, "R25/M0200N ", RVRBelow200},
             Case{{"25", ">2000", " - нет", -2200, 0, 0}, "R25/P2000N ", 2000},
             Case{{"25", "", "", 2400, 0, 0}, "R25/P2000N ", 2000},
             Case{{"25", "900", "ув.150", 900, 600, 1100}, "R25/0600V1100U ", 900},
             Case{{"25", "900", "ув.150", 900, 600, 2400}, "R25/0600VP2000U ", 900},
             Case{{"25", "900", "ум. 60", 900, 850, 950}, "R25/0900D ", 900},
             Case{{"25", "M50", "ум.150", 0, 0, 400}, "R25/M0050D ", 50},
             Case{{"25", "", " - нет", 0, 0, 0}, "R25////// ", 0},
         }) {
        // The caption comes before the value: M50 reports 50 although the value is 0. With an
        // empty caption, the value 2400 still gives P2000. When both are absent, slashes are
        // written without a change letter.
        const MetarRvr result = metarRvr(rvr);
        EXPECT_EQ(result.group, group) << rvr.rvrCaption << " " << rvr.changeCaption;
        EXPECT_EQ(result.reported, reported) << rvr.rvrCaption;
    }
}

TEST(MetarGroups, CloudLayers) {
    // The code is the height in steps of 30 m with the fraction dropped, so 2999 gives 099 and
    // 3000 gives 100. From 100 on it goes down to whole tens, as 29999 shows with 990, and 999 is
    // the cap.
    for (const auto& [metres, code] : std::initializer_list<std::pair<double, const char*>>{
             {0, "000"}, {300, "010"}, {2999, "099"}, {3000, "100"}, {4500, "150"}, {29999, "990"}, {36000, "999"}}) {
        EXPECT_EQ(cloudHeightCode(metres), code) << metres;
    }
    // SKC and NSC take no height even when a base is given, and a blank cloud code gives no group
    // at all. The base of 1 is what GetNGOKursa returns for a missing measurement.
    for (const auto& [code, base, group] : std::initializer_list<std::tuple<const char*, float, const char*>>{
             {"BKNCB ", 300, "BKN010CB "},
             {"BKNCB ", 4500, "BKN150CB "},
             {"BKNCB ", 36000, "BKN999CB "},
             {"BKNCB ", 1, "BKN///CB "},
             {"OVC   ", NoData, "OVC/// "}, // a height entered by hand that is missing
             {"SKC   ", 300, "SKC "},
             {"NSC   ", 300, "NSC "},
             {"      ", 300, ""},
         }) {
        EXPECT_EQ(metarFirstLayer(code, base).group, group) << code << base;
    }
    // Receives the layer's own height, to be passed as the lower bound for the next layer. A layer
    // below that bound is left out: 200 under a first layer of 300 gives an empty group.
    double height = 0;
    EXPECT_EQ(metarUpperLayer("  600  OVC", 300, height), "OVC020 ");
    EXPECT_EQ(height, 600);
    EXPECT_EQ(metarUpperLayer("  1500  SCTTCU", 600, height), "SCT050TCU ");
    EXPECT_EQ(metarUpperLayer("  90  SCT", 60, height), "SCT003 "); // two digits keep the first letter
    EXPECT_EQ(metarUpperLayer("  200  BKN", 300, height), "");
    EXPECT_EQ(metarUpperLayer("", 300, height), "");
}

TEST(MetarGroups, TemperatureAndPressure) {
    // Halves are rounded upwards, so 12.5 becomes 13 and -2.5 becomes M02. A value between -0.5
    // and 0 keeps its sign as M00.
    EXPECT_EQ(metarTemperature(-0.4F, 90, "-2.5"), "M00/M02 ");
    EXPECT_EQ(metarTemperature(12.5F, 80, "7.4"), "13/07 ");
    // Without the second value, whether NoData or 0, the whole group goes, even if temperature and
    // dew point are there.
    EXPECT_EQ(metarTemperature(-0.4F, NoData, "-2.5"), "");
    EXPECT_EQ(metarTemperature(NoData, 80, "-2.5"), "");
    EXPECT_EQ(metarTemperature(5, 0, "1"), "");
    // The fraction is cut off and not rounded: 1013.9 gives Q1013. A caption of exactly 900 gives
    // no group, while 900.5 does.
    for (const auto& [caption, group] : std::initializer_list<std::pair<const char*, const char*>>{
             {"1013.9", "Q1013 "}, {"900.5", "Q0900 "}, {"900", ""}, {"0", ""}, {"", ""}}) {
        EXPECT_EQ(metarPressure(caption), group) << caption;
    }
}

// ---- the whole METAR

class WholeReports : public ReportTexts {
protected:
    // The two reports draw on different sources, so their inputs differ on purpose: ten-minute
    // wind 6.4 against two-minute 5.0, yavl BR against the caption "-SHRA VCTS BR". A report that
    // read the other's source would show it in its text.
    WholeReports() {
        Panel& p = s.panel;
        s.lighting.StupenOgni = 1;
        // wind
        p.L_Vsr10m.setCaption("6.4м/с");
        p.L_Fsr10m.setCaption("243°");
        p.L_VMax10m.setCaption("12.0м/с");
        // These limits serve both reports. The METAR adds the deviation of 10 and writes 210V290;
        // the MET REPORT gives 200 and 280 as they stand and instead takes the deviation off its
        // direction, 253 to 243, written 240.
        WindStatistics& stat = s.processing.VeterStat[End::First];
        stat.FMin = 200;
        stat.FMax = 280;
        stat.VMax = 9;
        stat.VMin = 2;
        stat.FRange = 80;
        stat.lastSample = s.now() - 10min; // as old as the statistics may be
        p.L_Vsr2m[End::First].setCaption("5.0");
        p.L_Fsr2m[End::First].setCaption("253°");
        s.sensors.ActiveWIND[End::First] = Kit::Main;
        s.sensors.ActiveWIND[End::Second] = Kit::Main;
        // A link without a speed caption still has to give slashes for the END wind.
        s.sensors.DatchikWIND[End::Second][Kit::Main].Svyaz = true; // linked, yet no speed to show
        s.TekZnach.VeterZnach[End::First][Kit::Main].vpmax2m = 3.5F;
        // visibility and RVR
        visibility({6000, 700, 1200});
        s.TekZnach.RVRZnach[Place::FirstEnd][Kit::Main] = 900;
        s.Znach10Min.MDV10 = 1200;
        s.Znach10Min.RVR10 = 900;
        s.Znach10Min.RVRMin10 = 600;
        s.Znach10Min.RVRMax10 = 1100;
        p.L_RVRS.setCaption("900");
        p.L_DRVR.setCaption("ув.150");
        p.L_RVR[Place::FirstEnd].setCaption("900");
        p.L_RVR[Place::SecondEnd].setCaption(">2000");
        // weather and clouds
        s.TekZnach.yavl = QString{"BR"}.leftJustified(18);
        p.L_HNDL[by_hand::Weather].setCaption("-SHRA VCTS BR");
        // The METAR takes its first layer from this code, the MET REPORT from the caption below.
        s.manual.KodObl = "BKNCB ";
        p.L_HNDL[by_hand::Layer1].setCaption("BKNCB");
        s.sensors.ActiveNGO[Place::FirstEnd] = Kit::Main;
        s.TekZnach.NGOMin2m[End::First][Kit::Main] = 320;
        // Comes back in the stored values as a Potolok of -1.
        s.manual.FlagPotolok = true;
        p.L_HNDL[by_hand::Layer2].setCaption("  600  OVC");
        p.L_HNDL[by_hand::Layer3].setCaption("  1500  SCTTCU");
        // The MET REPORT's second layer comes from here, the METAR's from the caption above. The
        // METAR also reads layer 3 from its caption, while the MET REPORT shows none here.
        s.manual.Obl2 = "OVC   ";
        s.manual.NGO2 = 620;
        // air
        s.TekZnach.Tv = -0.4F;
        s.TekZnach.Vv = 90;
        p.L_ITV[itv::Temperature].setCaption("-2.5");
        p.L_TROSY.setCaption("-2.5");
        p.L_QNH.setCaption("1013.9");
        // The ends differ, so the text shows which end's pressure was taken: 0998 for the first,
        // 0999 for the second.
        p.L_QFE[End::First].setCaption("998.6");
        p.L_QFE[End::Second].setCaption("999.9");
        // additions
        p.l_RE.setCaption("SHRA");
        p.L_SDVIG_Vetra.setCaption("WS RWY25");
        p.L_HNDL[by_hand::RunwayState].setCaption("25290195");
        p.TextTrend.setText(" NOSIG ");
        p.TextTrendMetrep.setText("NOSIG RMK BIRD");
        p.txtRMK.setText("RMK QBB200");
    }
};

TEST_F(WholeReports, MetarFromTheTenMinuteValuesAndTheObserversEntries) {
    FormirTextMetar(s, ReportKind::Routine);
    // Some steps behind this text: the greatest speed 12.0 is 5.6 above the mean 6.4, hence G12;
    // the base 320 / 30 gives 010; layers of 600 and 1500 give 020 and 050.
    EXPECT_EQ(s.panel.txtMetar.text(), "METAR UUWW 141030Z 24006G12MPS 210V290 1200 R25/0600V1100U BR BKN010CB OVC020 "
                                       "SCT050TCU M00/M02 Q1013 RESHRA WS RWY25 25290195 NOSIG");
    EXPECT_EQ(s.panel.TxtOpoz.text(), s.panel.txtMetar.text());
    const MetarValues& v = s.reports.ZnachMetar;
    EXPECT_FLOAT_EQ(v.VeterSr, 6.4F);
    EXPECT_FLOAT_EQ(v.VeterPorog, 12.0F);
    // MDV is the ten-minute value that the text shows, MDVVpp the present one at the working end.
    // Both are stored beside the text.
    EXPECT_EQ(v.MDV, 1200);
    EXPECT_EQ(v.MDVVpp, 700);
    EXPECT_EQ(v.RVR, 900);
    // The measured base is stored, not the 300 that the code 010 stands for.
    EXPECT_EQ(v.NGO, 320);
    EXPECT_EQ(v.Potolok, -1);
}

// The changes add up from step to step and nothing is reset. That is why the CAVOK text at the end
// has no temperature or pressure: Vv and the QNH caption were cleared in the first step.
TEST_F(WholeReports, MetarOmissions) {
    // without a TREND the text keeps one trailing blank; lights off give no RVR
    s.panel.TextTrend.setText("");
    s.lighting.StupenOgni = 0;
    s.panel.L_HNDL[by_hand::Layer2].setCaption("  200  OVC"); // below layer 1: neither it nor layer 3
    s.TekZnach.Vv = NoData;
    s.panel.L_QNH.setCaption("");
    EXPECT_EQ(metar(), "SPECI UUWW 141029Z 24006G12MPS 210V290 1200 BR BKN010CB RESHRA WS RWY25 25290195 ");
    EXPECT_EQ(s.reports.ZnachMetar.RVR, NoData);

    // a missing visibility: slashes and no RVR, never 0000
    s.lighting.StupenOgni = 1;
    s.Znach10Min.MDV10 = NoData;
    EXPECT_THAT(metar(), HasSubstr(" 210V290 //// BR "));
    s.Znach10Min.MDV10 = NotDetermined;
    EXPECT_THAT(metar(), HasSubstr(" 210V290 //// BR "));
    // NotDetermined is stored as NoData. MDVVpp goes with it, although the working end still has
    // its 700.
    EXPECT_EQ(s.reports.ZnachMetar.MDV, NoData);
    EXPECT_EQ(s.reports.ZnachMetar.MDVVpp, NoData);

    // the cloud code says clear: no height, nothing of it stored
    s.manual.KodObl = "NSC   ";
    EXPECT_THAT(metar(), HasSubstr(" BR NSC RESHRA "));
    EXPECT_EQ(s.reports.ZnachMetar.NGO, NoData);
    EXPECT_EQ(s.reports.ZnachMetar.Potolok, 0);

    // a missing height entered by hand
    s.manual.KodObl = "BKN   ";
    s.manual.RuchNGOMode = true;
    s.TekZnach.NGO_Ruch[End::First] = NoData;
    EXPECT_THAT(metar(), HasSubstr(" BR BKN/// "));

    // CAVOK leaves out weather, visibility, RVR and clouds
    s.TekZnach.yavl = QString{"CAVOK"}.leftJustified(18);
    EXPECT_EQ(metar(), "SPECI UUWW 141029Z 24006G12MPS 210V290 CAVOK RESHRA WS RWY25 25290195 ");
    EXPECT_EQ(s.reports.ZnachMetar.MDV, NoData);
    EXPECT_EQ(s.reports.ZnachMetar.NGO, NoData);
    // CAVOK does not touch the wind, whose values are still stored.
    EXPECT_FLOAT_EQ(s.reports.ZnachMetar.VeterPorog, 12.0F);
}

// ---- MET REPORT groups

TEST(MetReportGroups, WindOfOneEnd) {
    struct Case {
        LocalWindInput wind;
        const char* text;
    };
    // Fills in what the rows share: the deviation 10 and the lowest speed 2. Inside this test the
    // name hides the at() that makes a time from a text.
    const auto at = [](const char* speed, int sector, float highest, int left = 200, int right = 290,
                       const char* direction = "250", bool missing = false) {
        return LocalWindInput{speed, direction, 10, left, right, highest, 2, sector, missing};
    };
    // The deviation is taken off before rounding: 250 gives 240, while 13 gives 3, written 360. A
    // highest speed 4.4 above the mean adds nothing, but 4.5 above it brings in MAX and MNM. With
    // a sector of 90, a speed of 2.0 gives VRB in place of the direction, and 2.1 gives the
    // direction followed by the sector.
    for (const auto& [wind, text] : {
             Case{at("1.1", 0, 3), "CALM "},
             Case{at("", 0, 3), "/////MPS "},
             Case{at("0.5", 0, 3, 200, 290, "250", true), "/////MPS "},
             Case{at("4.0", 0, 8, 200, 290, "250", true), "240/4MPS "},
             Case{at("4.0", 0, 8.4F), "240/4MPS "},
             Case{at("4.5", 0, 9), "240/5MPS MAX09 MNM02 "},
             Case{at("5.0", 200, 12), "VRB5MPS MAX12 MNM02 "},
             Case{at("5.0", 200, 6), "VRB5MPS "},
             Case{at("2.0", 90, 3), "VRB BTN 200/ AND 290/2MPS "},
             Case{at("2.1", 90, 3), "240/2MPS VRB BTN 200/ AND 290/ "},
             Case{at("2.0", 90, 7), "VRB BTN 200/ AND 290/2MPS MAX07 MNM02 "},
             Case{at("5.0", 90, 10), "240/5MPS VRB BTN 200/ AND 290/ MAX10 MNM02 "},
             Case{at("4.0", 0, 3, 200, 290, "13"), "360/4MPS "},
             Case{at("2.0", 90, 3, 2, 92), "VRB BTN 360/ AND 090/2MPS "},
         }) {
        // The group is compared after the blank clean-up, so the spacing inside localWind's raw
        // text is not fixed by this test.
        EXPECT_EQ(collapseBlanks(localWind(wind)), text) << wind.speed << " sector " << wind.sector;
    }
}

TEST(MetReportGroups, VisibilityAndRvrTexts) {
    // The limit decides how the low codes read: with 50 MDVBelowLimit is 0M, with 250
    // MDVBelowRuchMin is slashes. Metres change to kilometres at 5000, and 9999 already counts as
    // 10KM.
    for (const auto& [visibility, limit, text] : std::initializer_list<std::tuple<int, float, const char*>>{
             {NoData, 50, "////M"},
             {MDVAboveMax, 50, "10KM"},
             {9999, 250, "10KM"},
             {MDVBelowLimit, 50, "0M"},
             {MDVZero, 20, "0M"},
             {MDVBelowRuchMin, 250, "////M"},
             {700, 250, "700M"},
             {4900, 250, "4900M"},
             {5000, 250, "5KM"},
             {5500, 250, "5.5KM"}, // kilometres keep their fraction
             {6000, 250, "6KM"},
         }) {
        EXPECT_EQ(visibilityText(visibility, limit), text) << visibility;
    }
    // An empty or blank caption gives no text at all, not slashes; the report itself adds slashes
    // where a place must be named.
    for (const auto& [caption, text] :
         std::initializer_list<std::pair<const char*, const char*>>{{"", ""},
                                                                    {"  ", ""},
                                                                    {"BLW 50", "BLW 50M "},
                                                                    {">2000", "ABV 2000M "},
                                                                    {"////M", "////M "},
                                                                    {"900", "900M "}}) {
        EXPECT_EQ(rvrText(caption), text) << caption;
    }
}

// The places are passed as middle, working end, other end, but the report writes them as TDZ, MID,
// END, so the second number comes first in the text.
TEST_F(ReportTexts, VisibilityPerPlaceAndRvr) {
    s.lighting.StupenOgni = 1;
    s.panel.L_RVR[Place::Middle].setCaption("BLW 50");
    s.panel.L_RVR[Place::SecondEnd].setCaption(">2000");
    struct Case {
        std::array<std::optional<int>, 3> places;
        float limit;
        const char* text;
    };
    constexpr auto None = std::nullopt;
    // When the middle and the working end are both above the greatest, a single 10KM stands for
    // the runway, even with 2000 at the other end. In the first row the working end's RVR caption
    // is empty, so the RVR part starts with MID.
    for (const auto& [places, limit, text] : {
             Case{{6000, 700, 1200},
                  250,
                  " VIS RWY 25 TDZ 700M MID 6KM END 1200M RVR RWY 25 MID BLW 50M END ABV 2000M "},
             Case{{MDVAboveMax, MDVAboveMax, 2000}, 250, " VIS 10KM CLD "},
             Case{{9999, 9999, 9999}, 250, " VIS 10KM CLD "},
             Case{{None, 3000, 4000}, 250, " VIS RWY 25 TDZ 3000M MID ////M END 4000M CLD "},
             Case{{3000, MDVBelowLimit, 4000}, 50, " VIS RWY 25 TDZ 0M MID 3000M END 4000M RVR RWY 25 MID "},
             Case{{3000, MDVBelowLimit, 4000}, 250, " VIS RWY 25 TDZ ////M MID 3000M END 4000M RVR "},
         }) {
        // Changes from row to row: the last two rows have the same readings, and the limit alone
        // turns 0M into slashes.
        s.settings.MinMDV = limit;
        visibility(places);
        EXPECT_THAT(metReport(), HasSubstr(text)) << testing::PrintToString(places);
    }

    // the working end's own RVR; the others missing
    s.panel.L_RVR[Place::FirstEnd].setCaption("550");
    s.panel.L_RVR[Place::Middle].setCaption("");
    s.panel.L_RVR[Place::SecondEnd].setCaption("");
    // The caption supplies the text and this value is what gets stored, so both are set to 550.
    s.TekZnach.RVRZnach[Place::FirstEnd][Kit::Main] = 550;
    visibility({6000, 700, 1200});
    EXPECT_THAT(metReport(), HasSubstr(" RVR RWY 25 TDZ 550M MID ////M END ////M CLD "));
    EXPECT_EQ(s.reports.ZnachMetRep.RVR, 550);
    EXPECT_EQ(s.reports.ZnachMetRep.MinMDV, 700);
    EXPECT_EQ(s.reports.ZnachMetRep.MDVVpp, 700);
    s.lighting.StupenOgni = 0;
    EXPECT_THAT(metReport(), Not(HasSubstr("RVR")));

    // by hand: the working end alone
    s.lighting.StupenOgni = 1;
    s.manual.RuchMDVMode = true;
    s.TekZnach.MDV_Ruch = 700;
    // Entered by hand as 800 and stored as such, while the text still shows 550 from the caption.
    s.TekZnach.RVR_Ruch = 800;
    EXPECT_THAT(metReport(), HasSubstr(" VIS RWY 25 TDZ 700M MID ////M END ////M RVR RWY 25 TDZ 550M "));
    EXPECT_EQ(s.reports.ZnachMetRep.RVR, 800);
    // Good visibility drops the RVR part, although the lights are on and the caption is still set.
    s.TekZnach.MDV_Ruch = 9999;
    EXPECT_THAT(metReport(), HasSubstr(" VIS 10KM CLD "));
    // Slashes for the visibility do not stop the RVR here, unlike in the METAR.
    s.TekZnach.MDV_Ruch = NotDetermined;
    EXPECT_THAT(metReport(), HasSubstr(" VIS RWY 25 TDZ ////M MID ////M END ////M RVR RWY 25 TDZ 550M "));
}

TEST(MetReportGroups, PresentWeatherWithIntensityWords) {
    // A minus becomes FBL and a plus HVY. Without a sign SN and RA get MOD, but DZ, BR and FG stay
    // bare. VCTS and HZ are left out, and extra blanks between the groups do no harm.
    for (const auto& [caption, words] : std::initializer_list<std::pair<const char*, const char*>>{
             {"-SHRA VCTS BR", "FBL SHRA BR "},
             {"+TSRA", "HVY TSRA "},
             {"SN", "MOD SN "},
             {"DZ", "DZ "},
             {" RA   BR FG HZ", "MOD RA BR FG "},
             {"", ""},
         }) {
        EXPECT_EQ(weatherWords(caption), words) << caption;
    }
}

TEST(MetReportGroups, Clouds) {
    struct Case {
        const char* layer1;
        int base;
        const char* text;
    };
    // A base of 320 goes down to a whole step of 30, giving 300, while a low 140 is kept. BKN
    // above 2000 turns into NSC, but CB and TCU clouds are still named, with slashes for the
    // height.
    for (const auto& [layer1, base, text] : {
             Case{"BKNCB", 320, "CLD BKNCB 300M "},
             Case{"BKNCB", 140, "CLD BKNCB 140M "},
             Case{"BKNCB", NoData, "CLD BKNCB ////M "},
             Case{"OVC", NGOBelowMin, "CLD OVC 0M "},
             Case{"SKC", 500, "CLD SKC "},
             Case{"VV", 60, "CLD OBSC VER VIS 60M "},
             Case{"BKN", NGOAbove2000, "CLD NSC "},
             Case{"BKNCB", NGOAbove1000, "CLD BKNCB ////M "},
             Case{"SCTTCU", NGOAbove7500, "CLD SCTTCU ////M "},
         }) {
        EXPECT_EQ(cloudGroup(layer1, base, "", 0, "", 0), text) << layer1 << " " << base;
    }
    // The upper layers follow the same steps: 620 becomes 600 and 1000 becomes 990, which is 33
    // steps of 30.
    EXPECT_EQ(cloudGroup("BKN", 320, "OVC   ", 620, "OVC", 1000), "CLD BKN 300M OVC 600M OVC 990M ");
    // A clear first layer suppresses the second, though one is given.
    EXPECT_EQ(cloudGroup("SKC", 320, "OVC   ", 620, "", 0), "CLD SKC ");
}

TEST(MetReportGroups, TemperatureDewPointAndPressures) {
    // MS marks a minus and stays on a value that rounds to zero: -0.3 gives MS00. Pressures lose
    // their fraction and are filled to four digits, so 998.6 gives 0998.
    EXPECT_EQ(airGroup("-2.5", "-0.3", "1013.9", "998.6"), " TMS02 DPMS00 QNH 1013HPA QFE 0998HPA ");
    EXPECT_EQ(airGroup("0.4", "5.0", "1020", "1001.2"), " T00 DP05 QNH 1020HPA QFE 1001HPA ");
    // Missing captions leave slashes in place, whereas the METAR drops its groups.
    EXPECT_EQ(airGroup("", "", "", ""), " T// DP// QNH ////HPA QFE ////HPA ");
}

TEST(MetReportGroups, RemarkMerge) {
    struct Case {
        const char* report;
        const char* remarks;
        const char* box;
        const char* proposed;
    };
    // The box keeps the part from the asterisk on, and the proposed text goes without it. When
    // both sides have RMK, the entered remark takes the place of the report's RMK and the report's
    // own remark follows: "RMK BIRD" with "RMK QBB200" gives "RMK QBB200 BIRD". The word is found
    // in small letters too.
    for (const auto& [report, remarks, box, proposed] : {
             Case{"A NOSIG ", "", "A NOSIG ", "A NOSIG "},
             Case{"A NOSIG RMK BIRD", "RMK QBB200", "A NOSIG  RMK QBB200 BIRD", "A NOSIG  RMK QBB200 BIRD"},
             Case{"A NOSIG RMK BIRD", "RMK QBB200 *X", "A NOSIG  RMK QBB200 BIRD *X", "A NOSIG  RMK QBB200 BIRD"},
             Case{"A NOSIG", "RMK QBB200 *X", "A NOSIG RMK QBB200  *X", "A NOSIG RMK QBB200 "},
             Case{"A NOSIG ", " RMK QBB200 ", "A NOSIG  RMK QBB200", "A NOSIG  RMK QBB200"},
             Case{"A RMK BIRD", "QBB200 *X", "A RMK BIRD *X", "A RMK BIRD"},
             Case{"A RMK BIRD ", "QBB200", "A RMK BIRD  QBB200", "A RMK BIRD  QBB200"},
             Case{"A NOSIG ", "BIRD", "A NOSIG", "A NOSIG "},
             Case{"A NOSIG", "BIRD *X", "A NOSIG *X", "A NOSIG"},
             Case{"A rmk BIRD", "Rmk QBB200", "A  Rmk QBB200 BIRD", "A  Rmk QBB200 BIRD"},
         }) {
        const MergedRemarks merged = mergeRemarks(report, remarks);
        EXPECT_EQ(merged.box, box) << report << " + " << remarks;
        EXPECT_EQ(merged.proposed, proposed) << report << " + " << remarks;
    }
}

TEST(ReportWords, BlankCleanUpIsOnePass) {
    // Each pair of blanks becomes one and the result is not gone over again, so runs of three and
    // four both end as two.
    EXPECT_EQ(collapseBlanks("A  B   C    D "), "A B  C  D ");
}

// ---- the whole MET REPORT

TEST_F(WholeReports, MetReportFromTheTwoMinuteValuesAndTheObserversEntries) {
    // The dew point caption is emptied here to bring DP// into the full text.
    s.panel.L_TROSY.setCaption("");
    FormirTextMetar(s, ReportKind::Routine);
    EXPECT_EQ(s.panel.txtMetRep.text(),
              "MET REPORT UUWW 141030Z WIND RWY 25 TDZ 240/5MPS VRB BTN 200/ AND 280/ END /////MPS "
              "VIS RWY 25 TDZ 700M MID 6KM END 1200M RVR RWY 25 TDZ 900M MID ////M END ABV 2000M FBL SHRA BR "
              "CLD BKNCB 300M OVC 600M TMS02 DP// QNH 1013HPA QFE 0998HPA RESHRA NOSIG  RMK QBB200 BIRD");
    const MetRepValues& v = s.reports.ZnachMetRep;
    // The highest speed is stored even though the text has no MAX: 9 is just 4 above the mean of
    // 5.0.
    EXPECT_FLOAT_EQ(v.VeterMax, 9);
    // Comes from vpmax2m of the working end's active kit.
    EXPECT_FLOAT_EQ(v.VeterBok, 3.5F);
    EXPECT_EQ(v.MinMDV, 700);
    EXPECT_EQ(v.MDVVpp, 700);
    EXPECT_EQ(v.RVR, 900);
    EXPECT_EQ(v.NGO, 320);
    EXPECT_EQ(v.Potolok, -1);
}

TEST_F(WholeReports, StatisticsOfAWindLongGoneGiveNoSectorAndNoGust) {
    // One second older than the fixture's limit of ten minutes, which is enough to discard the
    // statistics.
    s.processing.VeterStat[End::First].lastSample = s.now() - 10min - 1s;
    FormirTextMetar(s, ReportKind::Routine);
    // The G12 stays, because the METAR takes both its speeds from the captions; only the sector
    // 210V290 is gone.
    EXPECT_THAT(s.panel.txtMetar.text().toStdString(), testing::StartsWith("METAR UUWW 141030Z 24006G12MPS 1200 "));
    EXPECT_THAT(s.panel.txtMetRep.text().toStdString(),
                testing::StartsWith("MET REPORT UUWW 141030Z WIND RWY 25 TDZ 240/5MPS END /////MPS "));
    EXPECT_FLOAT_EQ(s.reports.ZnachMetRep.VeterMax, 0);
}

TEST_F(WholeReports, MetReportOfTheOtherWorkingEndAndUnderCavok) {
    // the second end works: its wind is TDZ, the first end's END, its QFE and places
    s.RabKurs = End::Second;
    s.RabStart = "07";
    s.panel.L_Vsr2m[End::Second].setCaption("3.0");
    s.panel.L_Fsr2m[End::Second].setCaption("080°");
    // Without statistics the working end gets no sector, and VeterMax is stored as 0.
    s.processing.VeterStat[End::Second] = {};
    s.sensors.ActiveWIND[End::First] = std::nullopt; // no kit: its wind is still shown, as it stands
    s.sensors.ActiveWIND[End::Second] = std::nullopt;
    s.TekZnach.yavl = QString{"CAVOK"}.leftJustified(18);
    // With no entered remark, the report's own RMK BIRD stays as it was.
    s.panel.txtRMK.setText("");
    FormirTextMetar(s, ReportKind::Special);
    EXPECT_EQ(s.panel.txtMetRep.text(),
              "SPECIAL UUWW 141029Z WIND RWY 07 TDZ 070/3MPS END 240/5MPS VRB BTN 200/ AND 280/ CAVOK TMS02 DPMS02 "
              "QNH 1013HPA QFE 0999HPA RESHRA NOSIG RMK BIRD");
    const MetRepValues& v = s.reports.ZnachMetRep;
    EXPECT_FLOAT_EQ(v.VeterMax, 0);
    // The working end has no active kit now, so there is no value to store.
    EXPECT_FLOAT_EQ(v.VeterBok, NoData);
    EXPECT_EQ(v.MinMDV, NoData);
    EXPECT_EQ(v.MDVVpp, NoData);
    EXPECT_EQ(v.RVR, NoData);
    EXPECT_EQ(v.NGO, NoData);
    EXPECT_EQ(v.Potolok, 0);
}

} // namespace
} // namespace nuvra::observer
