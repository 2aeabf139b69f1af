/*
 * Checks when a SPECI or a SPECIAL is proposed to the observer. The decision tests fill a
 * Workstation by hand and call decideSpeci or decideSpecial once per simulated minute; no clock
 * runs. The fixture writes the returned counters back into the station, and that is what carries
 * an improvement from one minute to the next: a deterioration is answered in its first minute,
 * while an improvement has to count down first. Other tests call ProvSPECI and ProvSPECIAL, which
 * also colour the panel, play the sound and form the texts.
 */
#include "common/colors.h"
#include "observer/reports/speci_check.h"
#include "observer/reports/special_check.h"
#include "tests/support/test_platform.h"

namespace nuvra::observer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The working first end with a kit of each kind selected, the SPECI lists of a small aerodrome and no report sent.
class Checks : public testing::Test {
protected:
    Checks() {
        station.sensors.ActiveWIND[End::First] = Kit::Main;
        station.sensors.ActiveMDV[Place::FirstEnd] = Kit::Main;
        station.sensors.ActiveNGO[Place::FirstEnd] = Kit::Main;
        // -1 and 99999 are ends that no wind speed crosses; 10 and 15 are the thresholds between
        // them.
        station.thresholds.PorogSPECIVeter = {-1, 10, 15, 99999};
        for (int kind = 0; kind < special_kind::Count; ++kind)
            station.thresholds.PorogSPECIAL[kind].day[0] = 5; // every kind in use
        // No bracket offers a threshold until a test gives one.
        for (PorogPara& bracket : station.reports.TekPorogSPECI)
            bracket = {.PorogUhudsh = -1, .PorogUluchsh = 99999, .Schetchik = 0};
        // For wind the greater value is the worse one, so the bracket that cannot be met is turned
        // round: worse at 9999 and better at -1.
        setSpecial(special_kind::CrossWind, 9999, -1);
        setSpecial(special_kind::Wind, 9999, -1);
        for (const int kind : {special_kind::Mdv, special_kind::Rvr, special_kind::Ngo})
            setSpecial(kind, -1, 99999);
        station.lighting.StupenOgni = 2;
    }

    void setSpeci(int kind, float worse, float better, int counter) {
        station.reports.TekPorogSPECI[kind] = {.PorogUhudsh = worse, .PorogUluchsh = better, .Schetchik = counter};
    }
    void setSpecial(int kind, float worse, float better, float counter = 9) {
        // The two bracket types declare their thresholds in opposite orders, and designated
        // initialisers must follow the declaration, hence PorogUluchsh before PorogUhudsh here and
        // after it in setSpeci.
        station.reports.TekPorogSPECIAL[kind] = {.PorogUluchsh = better, .PorogUhudsh = worse, .Schetchik = counter};
    }

    /// One minute of the SPECI check's decision, its counters kept. Returns the reason, empty when nothing is met.
    QString speciMinute() {
        // The new counters come back in the outcome; the copy below makes the next call count on
        // from them.
        const SpeciOutcome outcome = decideSpeci(station);
        for (int kind = 0; kind < speci_kind::Count; ++kind)
            station.reports.TekPorogSPECI[kind].Schetchik = outcome.counters[kind];
        m_boxes = outcome.boxes;
        return outcome.reason;
    }
    QString specialMinute() {
        const SpecialOutcome outcome = decideSpecial(station);
        for (int kind = 0; kind < special_kind::Count; ++kind)
            station.reports.TekPorogSPECIAL[kind].Schetchik = outcome.counters[kind];
        m_boxes = outcome.boxes;
        return outcome.reason;
    }
    /// The minutes, from the first, in which a reason was given, while `minute` is run `count` times.
    template <typename Minute>
    std::vector<int> metIn(int count, Minute minute) {
        // The run goes on after a reason has been given, so ElementsAre(9) over 12 minutes also
        // proves that minutes 10 to 12 were silent, and the station's counters have then seen all
        // 12.
        std::vector<int> minutes;
        for (int n = 1; n <= count; ++n)
            if (!minute().isEmpty()) minutes.push_back(n);
        return minutes;
    }

    void sent(int direction, float mean, float gust) {
        station.reports.NaprMetarOtpr = direction;
        station.reports.ZnachMetarOtpr.VeterSr = mean;
        station.reports.ZnachMetarOtpr.VeterPorog = gust;
    }
    // The checks take the ten minutes' wind from the main window's captions, so it is given here
    // as text with its unit and degree sign; an empty caption is no value.
    void tenMinuteWind(const QString& direction, const QString& mean, const QString& max) {
        station.panel.L_Fsr10m.setCaption(direction);
        station.panel.L_Vsr10m.setCaption(mean);
        station.panel.L_VMax10m.setCaption(max);
    }
    // The kit's own cloud base, which applies while the manual mode is off; the test of heights
    // entered by hand sets NGO_Ruch instead.
    void cloudBase(int metres) { station.TekZnach.NGOMin2m[End::First][Kit::Main] = metres; }
    // The SPECIAL check brackets this value of the kit, while the SPECI check brackets
    // Znach10Min.MDV10.
    void runwayVisibility(int value) { station.TekZnach.MDVZnach[Place::FirstEnd][Kit::Main] = value; }

    const std::vector<ThresholdBox>& boxes() const { return m_boxes; }

    // Declared before the station, whose construction takes the platform from it; members are
    // built in order of declaration and destroyed in reverse.
    TestPlatform outside;
    Workstation station{outside.platform()};

private:
    std::vector<ThresholdBox> m_boxes;
};

TEST_F(Checks, NothingChangedProposesNothing) {
    EXPECT_EQ(speciMinute(), "");
    EXPECT_EQ(specialMinute(), "");
    // With the sound files in place, a silent speaker means that nothing was proposed, not that
    // there was nothing to play.
    outside.files.write("Wav/predlSpeci.wav", wavFile(1s));
    outside.files.write("Wav/predlSpecial.wav", wavFile(1s));
    ProvSPECI(station);
    ProvSPECIAL(station);
    EXPECT_EQ(station.panel.txtMetar.text(), "");
    EXPECT_EQ(station.panel.txtMetRep.text(), "");
    EXPECT_THAT(outside.speaker.heard, IsEmpty());
}

TEST_F(Checks, SpeciWindDirectionTurnsByMoreThanSixtyDegrees) {
    struct Case {
        int sentDirection;
        QString direction;
        QString mean;
        bool met;
    };
    // The turn is taken the shorter way round and must exceed 60°: 10 to 80 is 70° and counts, 10
    // to 70 is exactly 60° and does not, 300 to 190 is 110°. The mean must reach 4.5 m/s, so 4.4
    // drops the same 70° turn.
    const Case cases[] = {
        {350, "10°", "6 м/с", false}, // 20 degrees across north
        {10, "80°", "4.5 м/с", true}, {10, "80°", "4.4 м/с", false}, {10, "70°", "6 м/с", false},
        {300, "190°", "6 м/с", true}, {-99, "80°", "6 м/с", false}, // nothing sent yet
        {10, "", "6 м/с", false},
    };
    for (const auto& [sentDirection, direction, mean, met] : cases) {
        SCOPED_TRACE(testing::Message() << sentDirection << " " << direction.toStdString());
        // No speeds are given as sent, so the direction alone can give a reason.
        sent(sentDirection, NoData, NoData);
        tenMinuteWind(direction, mean, mean);
        EXPECT_EQ(speciMinute(), met ? "Изменение направления ветра " : "");
        if (met) {
            EXPECT_THAT(boxes(),
                        ElementsAre(ThresholdBox{ThresholdBox::Limit, 0}, ThresholdBox{ThresholdBox::Limit, 1}));
        }
    }
    station.sensors.ActiveWIND[End::First].reset();
    sent(10, NoData, NoData);
    tenMinuteWind("80°", "6 м/с", "6 м/с");
    EXPECT_EQ(speciMinute(), "");
}

TEST_F(Checks, SpeciWindSpeedAndGustsAreComparedInTenths) {
    struct Case {
        float sentMean;
        float sentGust;
        QString mean;
        QString max;
        QString reason;
    };
    // A change counts from 5 m/s. As floats 8.2 - 3.2 comes out just under 5, while in tenths 82 -
    // 32 is exactly 50. For gusts the mean matters too: from 5 to 12 the gust grows by 7, yet
    // means of 5 before and 6 now are too small; with a mean of 7 before, the growth from 7 to 12
    // is enough.
    const Case cases[] = {
        {3, 3, "8", "8", "Увеличение скорости ветра"},
        {3.2F, 3.2F, "8.2", "8.2", "Увеличение скорости ветра"}, // exactly 5 in tenths
        {3.2F, 3.2F, "8.1", "8.1", ""},
        {8.2F, 8.2F, "3.2", "3.2", "Уменьшение скорости ветра"},
        {5, 5, "6", "12", ""}, // a gust wants a mean of 6.5 now or 7 before
        {7, 7, "6", "12", "Увеличение порывов ветра"},
        {7.2F, 7.2F, "7.2", "12.2", "Увеличение порывов ветра"},
        {7, 8, "6", "12", ""}, // not 5 above the gust reported
        {3, 3, "8", "", "Увеличение скорости ветра"},
        {NoData, NoData, "9", "15", ""},
    };
    for (const auto& [sentMean, sentGust, mean, max, reason] : cases) {
        SCOPED_TRACE(testing::Message() << sentMean << " " << mean.toStdString() << " " << max.toStdString());
        sent(-99, sentMean, sentGust);
        tenMinuteWind("100°", mean + " м/с", max.isEmpty() ? "" : max + " м/с");
        EXPECT_EQ(speciMinute(), reason);
        EXPECT_THAT(boxes(), IsEmpty());
    }
    // Without the SPECI wind thresholds no SPECI is proposed for the wind speed.
    station.thresholds.PorogSPECIVeter = {-1, 99999};
    sent(-99, 3, 3);
    tenMinuteWind("100°", "8 м/с", "14 м/с");
    EXPECT_EQ(speciMinute(), "");
}

TEST_F(Checks, SpeciVisibilityImprovesInItsNinthMinuteAndDeterioratesAtOnce) {
    setSpeci(speci_kind::Mdv, 800, 1500, 9);
    int& visibility = station.Znach10Min.MDV10;
    visibility = 2000;
    EXPECT_THAT(metIn(8, [&] { return speciMinute(); }), IsEmpty());
    visibility = 1500; // not above the threshold: the count starts again
    EXPECT_EQ(speciMinute(), "");
    visibility = 2000;
    // The ninth minute brings the counter to 0 and gives the reason; at 0 it rests while the
    // visibility stays above the threshold.
    EXPECT_THAT(metIn(12, [&] { return speciMinute(); }), ElementsAre(9)); // once, then dormant
    EXPECT_EQ(station.reports.TekPorogSPECI[speci_kind::Mdv].Schetchik, 0);

    station.reports.TekPorogSPECI[speci_kind::Mdv].Schetchik = 9;
    EXPECT_THAT(metIn(4, [&] { return speciMinute(); }), IsEmpty());
    visibility = NoData; // says nothing, and the count starts again
    EXPECT_EQ(speciMinute(), "");
    EXPECT_EQ(station.reports.TekPorogSPECI[speci_kind::Mdv].Schetchik, 9);
    visibility = MDVAboveMax;
    EXPECT_THAT(metIn(9, [&] { return speciMinute(); }), ElementsAre(9));
    EXPECT_EQ(speciMinute(), "");

    // The counter is at 0 here, and still each of these minutes gives its reason: a deterioration
    // does not wait for the count and is repeated as long as it lasts. Zero and the two named
    // values count as below 800 m too.
    for (const int worse : {700, 0, MDVZero, MDVBelowLimit}) {
        visibility = worse;
        EXPECT_EQ(speciMinute(), "Уменьшение МДВ") << worse;
        EXPECT_THAT(boxes(), ElementsAre(ThresholdBox{ThresholdBox::Worse, speci_kind::Mdv}));
    }
}

TEST_F(Checks, SpeciRvrCountsItsThresholdAsAnImprovement) {
    setSpeci(speci_kind::Rvr, 400, 550, 9);
    int& rvr = station.Znach10Min.RVR10;
    rvr = 550;
    EXPECT_THAT(metIn(10, [&] { return speciMinute(); }), ElementsAre(9));
    EXPECT_EQ(speciMinute(), "");

    struct Case {
        int rvr;
        QString reason;
    };
    // Starting from 5 lets the first case show that a deterioration puts the count back to 9. An
    // RVR of exactly 400 is not worse than 400.
    station.reports.TekPorogSPECI[speci_kind::Rvr].Schetchik = 5;
    for (const auto& [value, reason] :
         {Case{350, "Уменьшение RVR"}, Case{RVRBelow200, "Уменьшение RVR"}, Case{RVRBelow50, "Уменьшение RVR"},
          Case{RVRBelowLimit, "Уменьшение RVR"}, Case{0, "Уменьшение RVR"}, Case{400, ""}}) {
        rvr = value;
        EXPECT_EQ(speciMinute(), reason) << value;
        EXPECT_EQ(station.reports.TekPorogSPECI[speci_kind::Rvr].Schetchik, 9) << value;
    }
    // More than 1500 m is above every threshold, and no value says nothing.
    rvr = -2200;
    EXPECT_THAT(metIn(8, [&] { return speciMinute(); }), IsEmpty());
    rvr = NotDetermined;
    EXPECT_EQ(speciMinute(), "");
    EXPECT_EQ(station.reports.TekPorogSPECI[speci_kind::Rvr].Schetchik, 9);

    // Under a visibility below the limit of the runway, any RVR is the least: asked whenever the ten minutes'
    // visibility is the least, zero included.
    struct Least {
        int tenMinutes;
        int runway;
        bool rvrLeast;
    };
    // 1200 m is itself better than 550, so a Worse box for the RVR can come from the visibility
    // alone.
    rvr = 1200;
    // Both values have to be low: the runway's must be MDVBelowLimit or MDVBelowRuchMin, and the
    // ten minutes' one of these, zero or MDVZero. A runway at MDVZero or 800, or ten minutes at
    // 700, leaves the RVR to its own bracket.
    for (const auto& [tenMinutes, runway, rvrLeast] :
         {Least{MDVBelowLimit, MDVBelowLimit, true}, Least{MDVBelowRuchMin, MDVBelowRuchMin, true},
          Least{0, MDVBelowRuchMin, true}, Least{MDVZero, MDVBelowLimit, true}, Least{MDVZero, MDVZero, false},
          Least{MDVBelowLimit, 800, false}, Least{700, MDVBelowLimit, false}}) {
        SCOPED_TRACE(testing::Message() << tenMinutes << " " << runway);
        station.Znach10Min.MDV10 = tenMinutes;
        runwayVisibility(runway);
        speciMinute();
        EXPECT_EQ(std::ranges::count(boxes(), ThresholdBox{ThresholdBox::Worse, speci_kind::Rvr}), rvrLeast ? 1 : 0);
    }
}

TEST_F(Checks, SpeciCloudAmountAndBase) {
    setSpeci(speci_kind::Ngo, 150, 300, 9);
    // LastPotolok is whether the last report had a ceiling, FlagPotolok whether there is one now;
    // the base is held against its bracket when both are true.
    station.reports.LastPotolok = true;
    cloudBase(200);
    // The ceiling is gone: the decrease comes in the tenth minute and stays.
    EXPECT_THAT(metIn(12, [&] { return speciMinute(); }), ElementsAre(10, 11, 12));
    EXPECT_EQ(speciMinute(), "Уменьшение количества облаков");
    cloudBase(300); // too high to matter
    EXPECT_EQ(speciMinute(), "");

    // A ceiling has come: at once.
    station.reports.LastPotolok = false;
    station.manual.FlagPotolok = true;
    cloudBase(200);
    EXPECT_EQ(speciMinute(), "Увеличение количества облаков");
    EXPECT_THAT(boxes(), IsEmpty());

    // Under the same ceiling the base is bracketed.
    station.reports.LastPotolok = true;
    station.reports.TekPorogSPECI[speci_kind::Ngo].Schetchik = 9;
    cloudBase(300);
    EXPECT_THAT(metIn(10, [&] { return speciMinute(); }), ElementsAre(9));
    station.reports.TekPorogSPECI[speci_kind::Ngo].Schetchik = 4;
    // By number 10 m would be a deterioration, 10 < 150, but the SPECI check discards it and
    // restarts the count; the SPECIAL check takes the same 10 m as worse.
    cloudBase(10); // not usable, and below the improvement
    EXPECT_EQ(speciMinute(), "");
    EXPECT_EQ(station.reports.TekPorogSPECI[speci_kind::Ngo].Schetchik, 9);
    for (const int base : {100, NGOBelowMin}) {
        cloudBase(base);
        EXPECT_EQ(speciMinute(), "Уменьшение ВНГО(ВВ)") << base;
        EXPECT_THAT(boxes(), ElementsAre(ThresholdBox{ThresholdBox::Worse, speci_kind::Ngo}));
    }
}

TEST_F(Checks, SpeciCloudHeightUnknownByHandSaysNothing) {
    // In the manual mode the height comes from NGO_Ruch. Without it even a ceiling that has newly
    // come proposes nothing, and the count goes from 4 back to 9.
    station.manual.RuchNGOMode = true;
    station.TekZnach.NGO_Ruch[End::First] = NoData;
    station.reports.LastPotolok = false;
    station.manual.FlagPotolok = true;
    setSpeci(speci_kind::Ngo, 150, 300, 4);
    EXPECT_EQ(speciMinute(), "");
    EXPECT_EQ(station.reports.TekPorogSPECI[speci_kind::Ngo].Schetchik, 9);
    station.TekZnach.NGO_Ruch[End::First] = NGOAbove7500; // above everything, entered by hand
    station.reports.LastPotolok = true;
    EXPECT_THAT(metIn(9, [&] { return speciMinute(); }), ElementsAre(9));
}

TEST_F(Checks, ProposingASpeciMarksSoundsAndNamesTheLastReason) {
    outside.files.write("Wav/predlSpeci.wav", wavFile(1s));
    // Two kinds deteriorate in the same minute: 700 < 800 and 300 < 400. Both boxes are coloured,
    // while the labels keep the reason found last and the sound is played once.
    setSpeci(speci_kind::Mdv, 800, 1500, 9);
    setSpeci(speci_kind::Rvr, 400, 550, 9);
    station.Znach10Min.MDV10 = 700;
    station.Znach10Min.RVR10 = 300;
    // A colour of its own shows that a box without a reason is left as it was.
    station.panel.TextPB[speci_kind::Wind].setBackColor(color::LightGrey);
    ProvSPECI(station);
    const Panel& panel = station.panel;
    EXPECT_EQ(panel.LabelPrS.caption(), "Уменьшение RVR");
    EXPECT_EQ(panel.lbSPLmotiv.caption(), "Уменьшение RVR");
    EXPECT_EQ(panel.TextPB[speci_kind::Mdv].backColor(), color::LightCyan);
    EXPECT_EQ(panel.TextPB[speci_kind::Rvr].backColor(), color::LightCyan);
    EXPECT_EQ(panel.TextPB[speci_kind::Wind].backColor(), color::LightGrey);
    EXPECT_EQ(panel.txtMetar.backColor(), color::PaleCyan);
    EXPECT_EQ(panel.txtMetRep.backColor(), color::PaleCyan);
    EXPECT_THAT(outside.speaker.heard, ElementsAre("predlSpeci.wav"));
    // Both texts are formed, and the observer is reminded of the SPECI alone.
    EXPECT_TRUE(panel.txtMetar.text().startsWith("SPECI ")) << panel.txtMetar.text().toStdString();
    EXPECT_TRUE(panel.txtMetRep.text().startsWith("SPECIAL ")) << panel.txtMetRep.text().toStdString();
    EXPECT_TRUE(panel.LabelMSG.caption().startsWith("Проверьте необходимость формирования сообщения SPECI в"));
}

TEST_F(Checks, SpecialImprovementsComeInTheTenthMinuteAndStay) {
    // The values of a minute are whole numbers, so the two wind cases pass tenths: 94 is set as
    // 9.4 m/s and -45 as -4.5.
    struct Case {
        special_kind::Index kind;
        float worse;
        float better;
        std::function<void(int)> set; // the value of a minute
        int improving;
        int other;
        QString reason;
        int box;
    };
    // A visibility of exactly 1500 already counts, where the SPECI check wants more; a wind has to
    // round to less than its threshold, so 9.4 is an improvement under 10 and 9.5 is not.
    const Case cases[] = {
        {special_kind::Mdv, 800, 1500, [this](int v) { runwayVisibility(v); }, 1500, 1400, "Увеличение МДВ", 8},
        {special_kind::Rvr, 300, 550, [this](int v) { station.TekZnach.RVRZnach[Place::FirstEnd][Kit::Main] = v; },
         -2200, 500, "Увеличение RVR", 7},
        // Half up: 9.4 is 9 and 9.5 is 10; a cross wind is rounded before its sign goes, -4.5 is 4 and -4.6 is 5.
        {special_kind::Wind, 15, 10,
         [this](int v) { station.panel.L_VMax10m.setCaption(QString::number(v / 10.0) + " м/с"); }, 94, 95,
         "Уменьшение скорости ветра", 9},
        {special_kind::CrossWind, 10, 5,
         [this](int v) { station.TekZnach.VeterZnach[End::First][Kit::Main].vpmax2m = static_cast<float>(v) / 10; },
         -45, -46, "Уменьшение скорости бокового ветра", 5},
    };
    for (const auto& [kind, worse, better, set, improving, other, reason, box] : cases) {
        SCOPED_TRACE(reason.toStdString());
        setSpecial(kind, worse, better, 9);
        set(improving);
        // Nine minutes count down from 9 to 0 and the tenth finds 0. The counter stays there, so
        // the reason repeats while the value holds.
        EXPECT_THAT(metIn(12, [&] { return specialMinute(); }), ElementsAre(10, 11, 12));
        EXPECT_EQ(specialMinute(), reason);
        EXPECT_THAT(boxes(), ElementsAre(ThresholdBox{ThresholdBox::Better, box}));
        set(other); // one minute on the other side arms it again
        EXPECT_EQ(specialMinute(), "");
        EXPECT_EQ(station.reports.TekPorogSPECIAL[kind].Schetchik, 9);
        set(improving);
        EXPECT_THAT(metIn(10, [&] { return specialMinute(); }), ElementsAre(10));
        // A kind that is off never proposes.
        station.thresholds.PorogSPECIAL[kind].day[0] = 0;
        EXPECT_EQ(specialMinute(), "");
        station.thresholds.PorogSPECIAL[kind].day[0] = 5;
        // The station still holds this case's value; a bracket out of reach keeps it from
        // answering in the next case.
        if (kind == special_kind::Wind || kind == special_kind::CrossWind)
            setSpecial(kind, 9999, -1);
        else
            setSpecial(kind, -1, 99999);
    }
}

TEST_F(Checks, SpecialDeteriorationsComeAtOnce) {
    struct Case {
        special_kind::Index kind;
        float worse;
        std::function<void()> set;
        QString reason; // empty when none
        int box;
    };
    // A visibility equal to 800 is not worse, but a wind that rounds to 15 is, so 14.5 counts and
    // 14.4 does not. For the cross wind -9.6 rounds to -10 and reaches 10, while -9.5 rounds half
    // up to -9 and stays below.
    const Case cases[] = {
        {special_kind::Mdv, 800, [this] { runwayVisibility(700); }, "Уменьшение МДВ", 8},
        {special_kind::Mdv, 800, [this] { runwayVisibility(MDVZero); }, "Уменьшение МДВ", 8},
        {special_kind::Mdv, 800, [this] { runwayVisibility(800); }, "", 8},
        {special_kind::Rvr, 300, [this] { station.TekZnach.RVRZnach[Place::FirstEnd][Kit::Main] = 250; },
         "Уменьшение RVR", 7},
        {special_kind::Rvr, 300, [this] { station.TekZnach.RVRZnach[Place::FirstEnd][Kit::Main] = RVRBelow50; },
         "Уменьшение RVR", 7},
        {special_kind::Wind, 15, [this] { station.panel.L_VMax10m.setCaption("14.5 м/с"); },
         "Увеличение скорости ветра", 9},
        {special_kind::Wind, 15, [this] { station.panel.L_VMax10m.setCaption("14.4 м/с"); }, "", 9},
        {special_kind::CrossWind, 10, [this] { station.TekZnach.VeterZnach[End::First][Kit::Main].vpmax2m = -9.6F; },
         "Увеличение скорости бокового ветра", 5},
        {special_kind::CrossWind, 10, [this] { station.TekZnach.VeterZnach[End::First][Kit::Main].vpmax2m = -9.5F; },
         "", 5},
    };
    for (const auto& [kind, worse, set, reason, box] : cases) {
        SCOPED_TRACE(reason.toStdString());
        const bool wind = kind == special_kind::Wind || kind == special_kind::CrossWind;
        setSpecial(kind, worse, wind ? -1 : 99999);
        set();
        EXPECT_EQ(specialMinute(), reason);
        if (!reason.isEmpty()) {
            EXPECT_THAT(boxes(), ElementsAre(ThresholdBox{ThresholdBox::Worse, box}));
        }
        setSpecial(kind, wind ? 9999 : -1, wind ? -1 : 99999);
    }
}

TEST_F(Checks, SpecialWithoutAValue) {
    // No visibility from any kit proposes nothing and starts the count again.
    setSpecial(special_kind::Mdv, 800, 1500, 3);
    runwayVisibility(NoData);
    EXPECT_EQ(specialMinute(), "");
    EXPECT_EQ(station.reports.TekPorogSPECIAL[special_kind::Mdv].Schetchik, 9);

    // No RVR, and no cloud base, are not tested at all: their counters stay.
    setSpecial(special_kind::Rvr, 300, 550, 3);
    setSpecial(special_kind::Ngo, 150, 300, 3);
    station.manual.FlagPotolok = true;
    station.sensors.ActiveMDV[Place::FirstEnd].reset();
    EXPECT_EQ(specialMinute(), "");
    EXPECT_EQ(station.reports.TekPorogSPECIAL[special_kind::Rvr].Schetchik, 3);
    EXPECT_EQ(station.reports.TekPorogSPECIAL[special_kind::Ngo].Schetchik, 3);

    // Without a wind kit the cross wind's counter is 0, so an improvement once one is there comes at once.
    setSpecial(special_kind::CrossWind, 10, 5, 9);
    station.sensors.ActiveWIND[End::First].reset();
    EXPECT_EQ(specialMinute(), "");
    EXPECT_EQ(station.reports.TekPorogSPECIAL[special_kind::CrossWind].Schetchik, 0);
    station.sensors.ActiveWIND[End::First] = Kit::Main;
    station.TekZnach.VeterZnach[End::First][Kit::Main].vpmax2m = 3;
    EXPECT_EQ(specialMinute(), "Уменьшение скорости бокового ветра");
}

TEST_F(Checks, SpecialCloud) {
    setSpecial(special_kind::Ngo, 150, 300, 9);
    station.reports.LastPotolok = true;
    cloudBase(200);
    EXPECT_THAT(metIn(12, [&] { return specialMinute(); }), ElementsAre(10, 11, 12));
    EXPECT_EQ(specialMinute(), "Уменьшение количества облаков");

    station.reports.LastPotolok = false;
    station.manual.FlagPotolok = true;
    EXPECT_EQ(specialMinute(), "Увеличение количества облаков");

    // Under the same ceiling 10 m is tested against the deterioration.
    station.reports.LastPotolok = true;
    cloudBase(10);
    EXPECT_EQ(specialMinute(), "Уменьшение ВНГО(ВВ)");
    EXPECT_THAT(boxes(), ElementsAre(ThresholdBox{ThresholdBox::Worse, 6}));
    cloudBase(300);
    // The count begins at 9 again here, although the decrease above had run it to 0.
    EXPECT_THAT(metIn(10, [&] { return specialMinute(); }), ElementsAre(10));
    EXPECT_EQ(specialMinute(), "Увеличение ВНГО(ВВ)");
}

TEST_F(Checks, ProposingASpecialMarksSoundsAndLetsTheMetReportGo) {
    outside.files.write("Wav/predlSpecial.wav", wavFile(1s));
    // Disabled first, so that finding it enabled afterwards proves that the proposal did it.
    station.panel.cmSendMETREP.setEnabled(false);
    setSpecial(special_kind::Mdv, 800, 1500);
    setSpecial(special_kind::Wind, 15, 10);
    runwayVisibility(700);
    station.panel.L_VMax10m.setCaption("16 м/с");
    ProvSPECIAL(station);
    const Panel& panel = station.panel;
    EXPECT_EQ(panel.lbSPLmotiv.caption(), "Увеличение скорости ветра");
    EXPECT_EQ(panel.TextPB[8].backColor(), color::LightCyan);
    EXPECT_EQ(panel.TextPB[9].backColor(), color::LightCyan);
    EXPECT_EQ(panel.txtMetRep.backColor(), color::PaleCyan);
    // An invalid colour is one that was not set: a SPECIAL leaves the METAR text alone, while a
    // SPECI marks both.
    EXPECT_FALSE(panel.txtMetar.backColor().isValid());
    EXPECT_TRUE(panel.cmSendMETREP.isEnabled());
    EXPECT_THAT(outside.speaker.heard, ElementsAre("predlSpecial.wav"));
    EXPECT_TRUE(panel.txtMetRep.text().startsWith("SPECIAL ")) << panel.txtMetRep.text().toStdString();
    EXPECT_EQ(panel.txtMetar.text(), "");
    EXPECT_TRUE(panel.LabelMSG.caption().startsWith("Проверьте необходимость формирования сообщения SPECIAL в"));
}

} // namespace
} // namespace nuvra::observer
