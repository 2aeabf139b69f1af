/*
 * Drives the TREND form the way a forecaster does and compares the two texts it composes, the
 * METAR wording and the MET REPORT wording, character by character. Lists, ticks and masked boxes
 * feed Command3, which either composes into ManualMetar and ManualMetrep or raises one notice;
 * Command1 then hands those two boxes on to TextTrend and TextTrendMetrep. Command2 unloads the
 * form, so the next Show() starts from the defaults, while Command1 only hides it and keeps the
 * entries. The tables lean on that difference and reload the form before they fill in a case.
 */
#include "forecaster/templates/trend_template.h"
#include "tests/forecaster/templates/editor_desk.h"
#include "tests/support/testing.h"

#include <QSignalSpy>

#include <functional>

namespace nuvra::forecaster {
namespace {

// EditorDesk is a base and not a member, so the windows, notices, keyboard and text boxes are
// built before form, which is constructed from them, and destroyed after it. The helpers are
// static so that the captureless lambdas in the tables can call them.
class TrendEditor : public testing::Test, public EditorDesk {
protected:
    void SetUp() override { form.Show(); }

    /// The forecaster clicks into the box and types; a box that is switched off cannot be reached.
    static void type(MaskedBox& box, const QString& keys) {
        // The check does not stop the typing, so a closed box shows up here and again in the
        // comparison of the texts.
        EXPECT_TRUE(box.isEnabled()) << "typing " << keys << " into a closed box";
        // enter() has to come before the keys: it puts the caret of an empty box at the first
        // position, while a box that already holds something keeps its caret where it was.
        box.enter();
        box.typeKeys(keys);
    }
    static void pick(Choice& list, int index) {
        EXPECT_TRUE(list.isEnabled());
        list.pick(index);
    }
    static void untick(Check& box) {
        EXPECT_TRUE(box.isEnabled());
        box.setChecked(false);
    }
    static void tick(Check& box) {
        EXPECT_TRUE(box.isEnabled());
        box.setChecked(true);
    }

    FormTrend form{windows, notices, keyboard, TextTrend, TextTrendMetrep};
    // Refers into form and is therefore declared after it.
    ChangeGroup& fields = form.group;
};

// One row holds the entries and the exact texts they must give. Blanks count, including the double
// and trailing ones, because the rows are compared with plain string equality.
struct FilledForm {
    const char* what;
    std::function<void(FormTrend&)> fill;
    QString metar;
    QString metReport;
};

TEST_F(TrendEditor, FilledFormsGiveTheTrendInBothForms) {
    const std::vector<FilledForm> forms{
        {"the worked example",
         [](FormTrend& f) {
             ChangeGroup& g = f.group;
             // The kind of change is picked before anything is typed: the form loads under NOSIG
             // with its boxes shut, and type() would report a closed box.
             pick(g.cbPoint, BECMG);
             type(f.MaskFM, "1030");
             type(f.MaskTL, "1200");
             type(g.MaskEdBox[1], "240");
             type(g.MaskEdBox[2], "08");
             type(g.MaskEdBox[3], "13");
             type(g.MaskEdBox[4], "1500");
             // Index 3 becomes the sign + in METAR and the word HVY in the MET REPORT. The cloud
             // type changes place too: BKN0040CB against BKN CB 0040M.
             pick(g.cbIntensiv, 3); // HVY
             type(g.MaskEdBox[5], "TSRA");
             pick(g.cbLay1, BKN);
             type(g.MaskEdBox[6], "0040");
             // Only layer 2 is unticked, yet layer 3 goes with it. Were it still read, its empty
             // height would raise a notice instead of giving a text.
             untick(g.Check1[7]);
         },
         "BECMG FM1030 TL1200 24008G13MPS 1500 +TSRA BKN0040CB ",
         "TREND BECMG FM1030 TL1200 240/08MPS MAX 13 VIS 1500M HVY TSRA BKN CB 0040M "},
        {"NOSIG whatever the fields hold",
         [](FormTrend& f) {
             pick(f.group.cbPoint, BECMG);
             type(f.MaskFM, "10");
             type(f.group.MaskEdBox[1], "24");
             // Both half-typed boxes, FM with 10 and the direction with 24, would be faults under
             // BECMG. NOSIG skips the checks and gives its text without a trailing blank.
             pick(f.group.cbPoint, NOSIG);
         },
         "NOSIG", "TREND NOSIG"},
        {"CAVOK in small letters, FM alone, weather and clouds not read",
         [](FormTrend& f) {
             ChangeGroup& g = f.group;
             pick(g.cbPoint, TEMPO);
             type(f.MaskFM, "1100");
             untick(f.CheckTL);
             type(g.MaskEdBox[1], "180");
             type(g.MaskEdBox[2], "05");
             // Check1[3] is the gust. It has to be unticked when no gust is wanted, since a ticked
             // group must be filled in.
             untick(g.Check1[3]);
             pick(g.cbIntensiv, 2); // MOD with no code would fail
             // Five letters fill the visibility box completely. They come out as capitals, with
             // two blanks between the wind and CAVOK.
             type(g.MaskEdBox[4], "cavok");
         },
         "TEMPO FM1100 18005MPS  CAVOK ", "TREND TEMPO FM1100 180/05MPS  CAVOK "},
        {"TL alone, no wind, NSW and SKC",
         [](FormTrend& f) {
             ChangeGroup& g = f.group;
             pick(g.cbPoint, BECMG);
             untick(f.CheckFM);
             type(f.MaskTL, "1300");
             // Unticking the direction removes the whole wind group, although the ticks for speed
             // and gust stay set.
             untick(g.Check1[1]);
             // Intensity and layer 1 keep their loaded choices, index 0 and SKC. With an empty
             // weather box these give NSW SKC, and no blank follows.
             type(g.MaskEdBox[4], "3000");
         },
         "BECMG TL1300 3000 NSW SKC", "TREND BECMG TL1300 VIS 3000M NSW SKC"},
        {"AT taken over FM, a two-letter code kept whole, VV",
         [](FormTrend& f) {
             ChangeGroup& g = f.group;
             pick(g.cbPoint, BECMG);
             type(f.MaskFM, "0900");
             // A typed AT wins over FM, so the text has AT0930 and neither FM0900 nor the TL box,
             // which is ticked but still empty.
             type(f.MaskAT, "0930");
             untick(g.Check1[1]);
             type(g.MaskEdBox[4], "0200");
             pick(g.cbIntensiv, 1); // FBL
             // SN fills two of the four positions. METAR keeps the two unfilled ones as blanks
             // before the separator, giving three blanks after -SN, while the MET REPORT drops
             // them.
             type(g.MaskEdBox[5], "SN");
             // VV stands for the whole cloud group: layers 2 and 3 remain ticked with empty
             // heights and are not asked for.
             pick(g.cbLay1, VV);
             type(g.MaskEdBox[6], "0030");
         },
         "BECMG AT0930 0200 -SN   VV0030 ", "TREND BECMG AT0930 VIS 0200M FBL SN VER VIS 0030M "},
        {"P before speed and gust, MOD",
         [](FormTrend& f) {
             ChangeGroup& g = f.group;
             pick(g.cbPoint, TEMPO);
             type(f.MaskFM, "1200");
             type(f.MaskTL, "1400");
             type(g.MaskEdBox[1], "240");
             // Check2 is numbered one below the box it belongs to: Check2[1] marks the speed in
             // MaskEdBox[2], Check2[2] the gust in MaskEdBox[3]. The mark is P in METAR and ABV in
             // the MET REPORT.
             tick(g.Check2[1]);
             type(g.MaskEdBox[2], "49");
             tick(g.Check2[2]);
             type(g.MaskEdBox[3], "55");
             untick(g.Check1[4]);
             // MOD has no sign in METAR, so only RA and its padding appear there, while the MET
             // REPORT spells out MOD RA.
             pick(g.cbIntensiv, 2); // MOD
             type(g.MaskEdBox[5], "RA");
             untick(g.Check1[6]);
         },
         "TEMPO FM1200 TL1400 240P49GP55MPS RA   ", "TREND TEMPO FM1200 TL1400 240/ABV 49MPS MAX ABV 55 MOD RA "},
        {"no period, P before the speed without a gust",
         [](FormTrend& f) {
             ChangeGroup& g = f.group;
             pick(g.cbPoint, BECMG);
             // Check1[0] is the period group; without it the wind follows BECMG directly.
             untick(g.Check1[0]);
             type(g.MaskEdBox[1], "240");
             tick(g.Check2[1]);
             type(g.MaskEdBox[2], "49");
             untick(g.Check1[3]);
             for (int group : {4, 5, 6})
                 untick(g.Check1[group]);
         },
         "BECMG 240P49MPS ", "TREND BECMG 240/ABV 49MPS "},
        {"TEMPO drops the AT typed under BECMG",
         [](FormTrend& f) {
             ChangeGroup& g = f.group;
             pick(g.cbPoint, BECMG);
             type(f.MaskFM, "0900");
             type(f.MaskTL, "1000");
             type(f.MaskAT, "0930");
             // The order matters: AT is typed while BECMG allows it, and the later change to TEMPO
             // must bring FM and TL back into the text.
             pick(g.cbPoint, TEMPO);
             type(g.MaskEdBox[1], "240");
             type(g.MaskEdBox[2], "08");
             untick(g.Check1[3]);
             for (int group : {4, 5, 6})
                 untick(g.Check1[group]);
         },
         "TEMPO FM0900 TL1000 24008MPS ", "TREND TEMPO FM0900 TL1000 240/08MPS "},
        {"an unticked AT, three layers with and without a type, weather without intensity",
         [](FormTrend& f) {
             ChangeGroup& g = f.group;
             pick(g.cbPoint, BECMG);
             type(f.MaskFM, "0900");
             type(f.MaskTL, "1000");
             type(f.MaskAT, "0930");
             // The digits 0930 stay in the box, but the unticked AT no longer displaces FM and TL.
             untick(f.CheckAT);
             untick(g.Check1[1]);
             type(g.MaskEdBox[4], "8000");
             // The blank intensity lets a code stand without a sign or word. Here RA is followed
             // by a single blank in METAR, unlike RA under MOD, which keeps its padding.
             pick(g.cbIntensiv, 4); // five blanks
             type(g.MaskEdBox[5], "RA");
             pick(g.cbLay1, FEW);
             pick(g.cbCB1, 1); // TCU
             type(g.MaskEdBox[6], "0020");
             // Layer 3 gets no choice of its own and so ends in CB, the type that the list starts
             // with. Layers 2 and 3 likewise keep their loaded amounts, SCT and BKN.
             pick(g.cbCB2, 2); // none
             type(g.MaskEdBox[7], "0050");
             type(g.MaskEdBox[8], "0100");
         },
         "BECMG FM0900 TL1000 8000 RA FEW0020TCU SCT0050 BKN0100CB ",
         "TREND BECMG FM0900 TL1000 VIS 8000M RA FEW TCU 0020M SCT 0050M BKN CB 0100M "},
    };
    for (const FilledForm& filled : forms) {
        SCOPED_TRACE(filled.what);
        // Unloading before Show() resets lists, ticks and boxes. Show() alone would bring back the
        // entries of the previous row.
        form.Command2.click();
        form.Show();
        filled.fill(form);
        form.Command3.click();
        EXPECT_THAT(person.read, IsEmpty());
        EXPECT_TRUE(form.TrendOk);
        EXPECT_EQ(form.ManualMetar.text(), filled.metar);
        EXPECT_EQ(form.ManualMetrep.text(), filled.metReport);
        // The composed texts are held in these strings as well as in the boxes, and the two must
        // agree.
        EXPECT_EQ(form.ManMetarTrend, filled.metar);
        EXPECT_EQ(form.ManMetrepTrend, filled.metReport);
        person.read.clear();
    }
}

// One row holds the entries and the single notice they must raise, with \r between the lines of
// the notice.
struct FaultyForm {
    const char* what;
    std::function<void(FormTrend&)> fill;
    QString notice;
};

// The two shared middle lines differ only in their last word. Period, wind and visibility use the
// first, cloud heights the second.
const QString Numeric = "Исправьте, пожалуйста вводимое Вами числовое значение.";
const QString Heights = "Исправьте, пожалуйста вводимое Вами числовое обозначение.";

// Groups are checked in the order period, wind, visibility, weather, clouds, and the first fault
// ends the composition. A row therefore fills in or unticks the groups ahead of the one it is
// about.
TEST_F(TrendEditor, TheFirstFaultyGroupGivesItsNoticeAndLeavesTheTexts) {
    const std::vector<FaultyForm> forms{
        {"no period typed, before the empty wind", [](FormTrend& f) { pick(f.group.cbPoint, BECMG); },
         "Не сформирована  группа изменения.\rВведите пожалуйста необходимые числовые значения."},
        {"AT incomplete",
         [](FormTrend& f) {
             pick(f.group.cbPoint, BECMG);
             type(f.MaskFM, "0900");
             // FM is complete, so the notice can only come from AT, which is judged first once
             // anything is typed in it.
             type(f.MaskAT, "09");
         },
         "Неправильно сформирована  группа АТ.\r" + Numeric + "\r(Формат ввода АТ0000)"},
        {"TL incomplete beside FM",
         [](FormTrend& f) {
             pick(f.group.cbPoint, TEMPO);
             type(f.MaskFM, "1030");
             type(f.MaskTL, "12");
         },
         "Неправильно сформирована  группа FM или TL.\r" + Numeric + "\r(Формат ввода FM0000 TL0000)"},
        {"FM alone incomplete",
         [](FormTrend& f) {
             pick(f.group.cbPoint, TEMPO);
             // With TL unticked the notice names FM alone; while both are ticked, one shared
             // notice covers FM and TL.
             untick(f.CheckTL);
             type(f.MaskFM, "10");
         },
         "Неправильно сформирована  группа FM.\r" + Numeric + "\r(Формат ввода FM0000)"},
        {"TL alone incomplete",
         [](FormTrend& f) {
             pick(f.group.cbPoint, BECMG);
             untick(f.CheckFM);
             type(f.MaskTL, "1");
         },
         "Неправильно сформирована  группа TL.\r" + Numeric + "\r(Формат ввода TL0000)"},
        {"direction before the empty speed",
         [](FormTrend& f) {
             pick(f.group.cbPoint, BECMG);
             untick(f.group.Check1[0]);
             // Direction and speed are both faulty here, 24 being one digit short and the speed
             // empty. Only the direction is reported.
             type(f.group.MaskEdBox[1], "24");
         },
         "Неправильно сформирован раздел группы ветра DDD(направление).\r" + Numeric + "\r(Формат ввода 000)"},
        {"gust",
         [](FormTrend& f) {
             pick(f.group.cbPoint, BECMG);
             untick(f.group.Check1[0]);
             type(f.group.MaskEdBox[1], "240");
             type(f.group.MaskEdBox[2], "08");
             type(f.group.MaskEdBox[3], "1");
         },
         "Неправильно сформирован раздел группы ветра FmFm(макс.скорость).\r" + Numeric + "\r(Формат ввода 00)"},
        {"visibility of five characters other than CAVOK",
         [](FormTrend& f) {
             pick(f.group.cbPoint, BECMG);
             untick(f.group.Check1[0]);
             untick(f.group.Check1[1]);
             // CAVOX is as long as CAVOK, so filling all five positions is not enough: the word
             // itself is compared.
             type(f.group.MaskEdBox[4], "CAVOX");
         },
         "Неправильно сформирована  группа видимости.\r" + Numeric + "\r(Формат ввода 0000 или CAVOK)"},
        {"visibility of three digits",
         [](FormTrend& f) {
             pick(f.group.cbPoint, BECMG);
             untick(f.group.Check1[0]);
             untick(f.group.Check1[1]);
             type(f.group.MaskEdBox[4], "800");
         },
         "Неправильно сформирована  группа видимости.\r" + Numeric + "\r(Формат ввода 0000 или CAVOK)"},
        {"an intensity without a code",
         [](FormTrend& f) {
             pick(f.group.cbPoint, TEMPO);
             untick(f.group.Check1[0]);
             untick(f.group.Check1[1]);
             untick(f.group.Check1[4]);
             // An empty weather box is accepted with intensity index 0, where it means NSW, but
             // not once a real intensity is picked.
             pick(f.group.cbIntensiv, 2);
         },
         "Неправильно сформирована  группа явлений.\rИсправьте, пожалуйста вводимое Вами символьное обозначение.\r"
         "(Формат ввода WW или WWWW)"},
        {"vertical visibility without a height",
         [](FormTrend& f) {
             pick(f.group.cbPoint, TEMPO);
             // Period, wind, visibility and weather are taken out, which leaves the clouds as the
             // first group to be checked.
             for (int group : {0, 1, 4, 5})
                 untick(f.group.Check1[group]);
             pick(f.group.cbLay1, VV);
         },
         "Неправильно сформирована группа высоты облаков 1-слой.\r" + Heights + "\r(Формат ввода hhhh)"},
        {"layer 2 before the empty layer 3",
         [](FormTrend& f) {
             pick(f.group.cbPoint, TEMPO);
             for (int group : {0, 1, 4, 5})
                 untick(f.group.Check1[group]);
             pick(f.group.cbLay1, BKN);
             type(f.group.MaskEdBox[6], "0040");
             // Layer 1 is complete, layer 2 has two of four digits and layer 3 none. The notice
             // must be the one for layer 2.
             type(f.group.MaskEdBox[7], "00");
         },
         "Неправильно сформирована группа высоты облаков 2-ой слой .\r" + Heights + "\r(Формат ввода hhhh)"},
    };
    for (const FaultyForm& faulty : forms) {
        SCOPED_TRACE(faulty.what);
        form.Command2.click();
        form.Show();
        // These texts stand in for an earlier composition. They are set after Show(), because
        // loading empties both boxes.
        form.ManualMetar.setText("BECMG 3000 ");
        form.ManualMetrep.setText("TREND BECMG VIS 3000M ");
        faulty.fill(form);
        form.Command3.click();
        EXPECT_THAT(person.read, ElementsAre(faulty.notice));
        EXPECT_FALSE(form.TrendOk);
        // Nothing was composed in this round, so the string can only hold this value if it follows
        // changes made to the box.
        EXPECT_EQ(form.ManMetarTrend, "BECMG 3000 ");
        EXPECT_EQ(form.ManMetrepTrend, "TREND BECMG VIS 3000M ");
        EXPECT_EQ(form.ManualMetar.text(), "BECMG 3000 ");
        EXPECT_EQ(form.ManualMetrep.text(), "TREND BECMG VIS 3000M ");
        person.read.clear();
    }
}

TEST_F(TrendEditor, LoadsWithEveryFieldShutAndTheTextsEmpty) {
    EXPECT_EQ(form.Caption.caption(), " Шаблон для ввода TREND.");
    EXPECT_TRUE(form.isShown());
    EXPECT_EQ(fields.cbPoint.index(), NOSIG);
    EXPECT_EQ(fields.cbLay1.index(), SKC);
    EXPECT_EQ(fields.cbLay2.index(), 1);
    EXPECT_EQ(fields.cbLay3.index(), 2);
    EXPECT_EQ(fields.cbIntensiv.index(), 0);
    // Box 0 holds the period put together from FM, TL and AT. It is filled by the form and is
    // never shown for typing.
    EXPECT_FALSE(fields.MaskEdBox[0].isVisible());
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(fields.MaskEdBox[i].isEnabled()) << i;
        // Ticks start set although their boxes are shut, so a picked change expects every group
        // until the forecaster unticks it.
        EXPECT_TRUE(fields.Check1[i].isChecked()) << i;
    }
    // The period's own boxes are shut with the rest, so that nothing stays open under NOSIG.
    for (Control* field : std::initializer_list<Control*>{&form.MaskFM, &form.MaskTL, &form.MaskAT, &form.CheckFM,
                                                          &form.CheckTL, &form.CheckAT}) {
        EXPECT_FALSE(field->isEnabled());
        EXPECT_EQ(field->backColor(), shade::ClosedField);
    }
    for (const Check* tick : {&form.CheckFM, &form.CheckTL, &form.CheckAT})
        EXPECT_TRUE(tick->isChecked());
    EXPECT_EQ(form.ManualMetar.text(), "");
    EXPECT_EQ(form.ManMetarTrend, "");
    EXPECT_EQ(form.ManMetrepTrend, "");
    EXPECT_FALSE(form.TrendOk);
}

TEST_F(TrendEditor, ThePeriodBoxesFollowThePeriodBoxAndFillIt) {
    // A field counts as open only if it is enabled and has the open colour, so a change that
    // updates just one of the two fails.
    auto open = [](const Control& field) { return field.isEnabled() && field.backColor() == shade::OpenField; };

    pick(fields.cbPoint, BECMG);
    for (const Control* field : std::initializer_list<const Control*>{&form.MaskFM, &form.MaskTL, &form.MaskAT,
                                                                      &form.CheckFM, &form.CheckTL, &form.CheckAT})
        EXPECT_TRUE(open(*field));
    type(form.MaskFM, "10");
    type(form.MaskAT, "0930");
    // The parts keep their prefix and their unfilled positions: 10 typed into FM gives FM10__, and
    // the untouched TL gives TL____.
    EXPECT_EQ(fields.MaskEdBox[0].text(), "FM10__ TL____ AT0930");

    // An unticked box shuts and leaves its part empty; ticked again, its digits come back.
    untick(form.CheckAT);
    EXPECT_FALSE(form.MaskAT.isEnabled());
    EXPECT_EQ(fields.MaskEdBox[0].text(), "FM10__ TL____ AT____");
    tick(form.CheckAT);
    EXPECT_EQ(fields.MaskEdBox[0].text(), "FM10__ TL____ AT0930");

    // TEMPO's period has no AT part.
    pick(fields.cbPoint, TEMPO);
    EXPECT_EQ(fields.MaskEdBox[0].text(), "FM10__ TL____");
    EXPECT_TRUE(open(form.MaskFM));
    EXPECT_TRUE(open(form.CheckTL));
    EXPECT_FALSE(form.MaskAT.isEnabled());
    EXPECT_FALSE(form.CheckAT.isEnabled());
    pick(fields.cbPoint, BECMG);
    // The AT digits survived the time under TEMPO, because only the assembled text dropped them,
    // not the box.
    EXPECT_EQ(fields.MaskEdBox[0].text(), "FM10__ TL____ AT0930");
    EXPECT_TRUE(open(form.MaskAT));

    // Without the period group none of them can be reached, and they open again with it.
    untick(fields.Check1[0]);
    for (const Control* field : std::initializer_list<const Control*>{&form.MaskFM, &form.MaskTL, &form.MaskAT,
                                                                      &form.CheckFM, &form.CheckTL, &form.CheckAT})
        EXPECT_FALSE(field->isEnabled());
    tick(fields.Check1[0]);
    EXPECT_TRUE(open(form.MaskFM));
    EXPECT_TRUE(open(form.CheckAT));

    pick(fields.cbPoint, NOSIG);
    EXPECT_FALSE(form.MaskFM.isEnabled());
    EXPECT_FALSE(form.CheckFM.isEnabled());
}

TEST_F(TrendEditor, AnEmptyBoxThatGetsTheFocusStartsAtItsFirstPosition) {
    pick(fields.cbPoint, BECMG);
    MaskedBox& direction = fields.MaskEdBox[1];
    direction.setCaret(2); // clicked at its end
    direction.enter();
    EXPECT_EQ(direction.text(), "___");
    EXPECT_EQ(direction.caret(), 0);
    direction.typeKeys("240");
    EXPECT_EQ(direction.text(), "240");

    // A box that holds anything keeps its caret.
    MaskedBox& speed = fields.MaskEdBox[2];
    // Typed without enter(), so that the caret can be set by hand afterwards and enter() shown to
    // leave it alone.
    speed.typeKeys("0");
    speed.setCaret(2);
    speed.enter();
    EXPECT_EQ(speed.caret(), 2);
    EXPECT_EQ(speed.text(), "0_");

    MaskedBox& visibility = fields.MaskEdBox[4];
    visibility.setCaret(3);
    visibility.enter();
    EXPECT_EQ(visibility.caret(), 0);
    // The visibility box shows its five empty positions as blanks, not underscores. Entering moves
    // the caret and leaves the text as it is.
    EXPECT_EQ(visibility.text(), "     ");
}

TEST_F(TrendEditor, EnterTakesTheEditingBoxesAsTheyStandAndKeepsTheFormLoaded) {
    pick(fields.cbPoint, BECMG);
    untick(fields.Check1[0]);
    type(fields.MaskEdBox[1], "240");
    type(fields.MaskEdBox[2], "08");
    untick(fields.Check1[3]);
    for (int group : {4, 5, 6})
        untick(fields.Check1[group]);
    // The spy must exist before the click, since it records only signals sent after its creation.
    // Composing hands the focus to Command1 once.
    QSignalSpy focus{&form.Command1, &Button::focusWanted};
    form.Command3.click();
    EXPECT_EQ(focus.size(), 1);
    EXPECT_EQ(form.ManualMetar.text(), "BECMG 24008MPS ");

    // A correction by hand in one box does not reach the other: Command1 passes on the METAR text
    // with 3000 and the MET REPORT text without it.
    form.ManualMetar.setText("BECMG 24008MPS 3000 ");
    form.Command1.click();
    EXPECT_EQ(TextTrend.text(), "BECMG 24008MPS 3000 ");
    EXPECT_EQ(TextTrendMetrep.text(), "TREND BECMG 240/08MPS ");
    EXPECT_FALSE(form.isShown());
    EXPECT_TRUE(form.isLoaded());

    // The form was only hidden, so showing it again neither resets the entries nor composes the
    // texts anew.
    form.Show();
    EXPECT_EQ(fields.cbPoint.index(), BECMG);
    EXPECT_EQ(fields.MaskEdBox[1].text(), "240");
    EXPECT_EQ(form.ManualMetar.text(), "BECMG 24008MPS 3000 ");

    // A failed composition leaves the boxes, and Enter still takes them.
    fields.MaskEdBox[2].clear(0, 2); // the speed is wanted again
    // Edited before the failing Command3, so that the test also proves a failure does not
    // overwrite work done by hand.
    form.ManualMetrep.setText("TREND BECMG 240/08MPS VIS 3000M ");
    form.Command3.click();
    EXPECT_THAT(person.read, SizeIs(1));
    EXPECT_FALSE(form.TrendOk);
    form.Command1.click();
    EXPECT_EQ(TextTrend.text(), "BECMG 24008MPS 3000 ");
    EXPECT_EQ(TextTrendMetrep.text(), "TREND BECMG 240/08MPS VIS 3000M ");
}

TEST_F(TrendEditor, CancelLeavesTheMainWindowAndTheNextShowingStartsAfresh) {
    TextTrend.setText("TEMPO 4000 ");
    TextTrendMetrep.setText("TREND TEMPO VIS 4000M ");
    pick(fields.cbPoint, TEMPO);
    type(form.MaskFM, "1100");
    untick(form.CheckTL);
    untick(fields.Check1[6]);
    type(fields.MaskEdBox[1], "240");
    form.ManualMetar.setText("TEMPO 3000 ");
    form.Command2.click();
    EXPECT_FALSE(form.isShown());
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(TextTrend.text(), "TEMPO 4000 ");
    EXPECT_EQ(TextTrendMetrep.text(), "TREND TEMPO VIS 4000M ");

    form.Show();
    EXPECT_EQ(fields.cbPoint.index(), NOSIG);
    EXPECT_TRUE(form.CheckTL.isChecked());
    EXPECT_TRUE(fields.Check1[6].isChecked());
    EXPECT_EQ(form.MaskFM.text(), "FM____");
    // The form was cancelled under TEMPO, whose period has no AT part. The part is back because
    // loading rebuilds the box.
    EXPECT_EQ(fields.MaskEdBox[0].text(), "FM____ TL____ AT____");
    EXPECT_EQ(fields.MaskEdBox[1].text(), "___");
    EXPECT_EQ(form.ManualMetar.text(), "");
    EXPECT_EQ(form.ManMetarTrend, "");
}

TEST_F(TrendEditor, CapsLockIsOnWhileTheFormIsLoaded) {
    EXPECT_TRUE(keyboard.capsLock);
    // The press count is checked beside the state, since two needless presses would leave the
    // state looking right. The first press comes from the Show() in SetUp.
    EXPECT_EQ(keyboard.capsLockPresses, 1);
    form.Command1.click(); // hidden, still loaded
    form.Show();
    EXPECT_EQ(keyboard.capsLockPresses, 1);
    // Unloading, unlike hiding, undoes the press made at load, which brings the count to two.
    form.Command2.click();
    EXPECT_FALSE(keyboard.capsLock);
    EXPECT_EQ(keyboard.capsLockPresses, 2);

    // Already on at load: no press. Switched off by hand: none at unload either.
    keyboard.capsLock = true;
    form.Show();
    EXPECT_EQ(keyboard.capsLockPresses, 2);
    keyboard.capsLock = false;
    form.Command2.click();
    EXPECT_EQ(keyboard.capsLockPresses, 2);
}

} // namespace
} // namespace nuvra::forecaster
