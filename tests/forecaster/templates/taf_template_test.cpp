/*
 * Works the TAF form without a screen: fields are picked, ticked and typed into, Command3
 * composes, and the result is read from ManualTAF and ManTAF. A well-formed change group, NOSIG
 * included, gives a new text; a faulty one raises a notice that the desk's person confirms, and
 * the last text stays. Further tests follow which ticks and amounts open which fields, how the
 * focus and a surplus character pass between boxes, and what a new load resets.
 */
#include "forecaster/templates/taf_template.h"
#include "tests/forecaster/templates/editor_desk.h"

#include <functional>

namespace nuvra::forecaster {
namespace {

/// The forecaster's editor, opened as the forecaster opens it, with a person who reads and confirms its notices.
struct Desk : EditorDesk {
    // The windows, notices and keyboard sit in the base and are built before form, which is handed
    // them. Show() has to wait for this body, where form exists.
    Desk() { form.Show(); }

    /// Presses "Сформировать TAF" and returns what the hand-editing box then shows.
    QString compose() {
        form.Command3.click();
        return form.ManualTAF.text();
    }

    FormTAF form{windows, notices, keyboard};
};

bool isOn(const Control& field) {
    return field.isEnabled() && field.backColor() == shade::OpenField;
}

// Not the opposite of isOn(): a disabled field that still has the open shade fails both, so a
// switch that changes the state but not the colour is noticed either way.
bool isOff(const Control& field) {
    return !field.isEnabled() && field.backColor() == shade::ClosedField;
}

/// The header and the base forecast of the worked example.
void fillExampleBase(FormTAF& f) {
    f.MaskTAF[0].typeKeys("ZZZZ");
    f.MaskTAF[1].typeKeys("150000");
    f.MaskTAF[2].typeKeys("150110");
    f.MaskTAF[3].typeKeys("270");
    f.MaskTAF[4].typeKeys("05");
    // With the gust ticked, an empty gust box would still leave its letter in the wind, as in
    // "GMPS".
    f.ckG.setChecked(false);
    f.MaskTAF[6].typeKeys("9999");
    f.cbPOGODA.pick(0); // FBL
    f.MaskTAF[7].typeKeys("RA");
    // SKC at the load keeps the height box off, so the amount is picked before the height is
    // typed.
    f.cbLay11.pick(SCT);
    f.MaskTAF[8].typeKeys("020");
    f.cbCB11.pick(2); // no type
    // Layer 3 goes out together with layer 2, so this one tick leaves SCT020 as the only layer.
    f.ckTAF[1].setChecked(false);
}

// An empty field still gives its blank. With nothing typed the wind is "GMPS", and the blanks
// after the wind, the empty visibility and the empty weather make the three before SKC. Unticking
// the weather group takes its blank away too, which leaves two.
TEST(FormTAF, ComposesTheHeaderAndTheBaseForecastAsTypedWithoutChecks) {
    using Fill = std::function<void(FormTAF&)>;
    struct Case {
        const char* what;
        Fill fill;
        QString text;
    };
    const QString base = "TAF ZZZZ 150000Z 150110 27005MPS 9999 -RA ";
    const std::vector<Case> cases{
        {"nothing typed", [](FormTAF&) {}, "TAF  Z  GMPS   SKC "},
        {"no change group", fillExampleBase, base + "SCT020 "},
        {"an amendment, the marks above and a gust",
         [](FormTAF& f) {
             f.cbTAF.pick(1);
             f.MaskTAF[3].typeKeys("VRB");
             // Each P mark stands directly before its own figure: P15 for the speed, then G, then
             // P25 for the gust.
             f.ckP1.setChecked(true);
             f.MaskTAF[4].typeKeys("15");
             f.ckP2.setChecked(true);
             f.MaskTAF[5].typeKeys("25");
         },
         "TAF AMD  Z  VRBP15GP25MPS   SKC "},
        {"intensities and no weather",
         [](FormTAF& f) {
             f.cbPOGODA.pick(2); // HVY
             f.MaskTAF[7].typeKeys("SHRA");
             f.MaskTAF[6].typeKeys("0800");
         },
         "TAF  Z  GMPS 0800 +SHRA SKC "},
        {"moderate weather has no sign",
         [](FormTAF& f) {
             f.cbPOGODA.pick(1);
             f.MaskTAF[7].typeKeys("RA");
         },
         "TAF  Z  GMPS  RA SKC "},
        {"the weather group unticked",
         [](FormTAF& f) {
             f.cbPOGODA.pick(2);
             f.MaskTAF[7].typeKeys("RA");
             f.ckTAF[0].setChecked(false);
         },
         "TAF  Z  GMPS  SKC "},
        {"three layers, each type as chosen",
         [](FormTAF& f) {
             f.cbLay11.pick(FEW);
             f.MaskTAF[8].typeKeys("010");
             f.cbLay22.pick(1); // SCT
             f.MaskTAF[9].typeKeys("020");
             f.cbCB22.pick(2);
             f.cbLay33.pick(3); // OVC
             f.MaskTAF[10].typeKeys("030");
             f.cbCB33.pick(1); // TCU
         },
         "TAF  Z  GMPS   FEW010CB SCT020 OVC030TCU "},
        {"layer 3 unticked",
         [](FormTAF& f) {
             f.cbLay11.pick(BKN);
             // Layer 2's amount and type are left as loaded, SCT and CB, hence SCT020CB.
             f.MaskTAF[8].typeKeys("010");
             f.MaskTAF[9].typeKeys("020");
             f.MaskTAF[10].typeKeys("030");
             f.ckTAF[2].setChecked(false);
         },
         "TAF  Z  GMPS   BKN010CB SCT020CB "},
        {"layer 2 unticked leaves out layer 3 too",
         [](FormTAF& f) {
             f.cbLay11.pick(BKN);
             f.MaskTAF[8].typeKeys("010");
             f.MaskTAF[9].typeKeys("020");
             f.MaskTAF[10].typeKeys("030");
             f.ckTAF[1].setChecked(false);
         },
         "TAF  Z  GMPS   BKN010CB "},
        {"vertical visibility has a height but no type",
         [](FormTAF& f) {
             f.cbLay11.pick(VV);
             f.MaskTAF[8].typeKeys("002");
         },
         "TAF  Z  GMPS   VV002 "},
        {"no significant cloud, after layers that were typed",
         [](FormTAF& f) {
             f.cbLay11.pick(FEW);
             f.MaskTAF[8].typeKeys("010");
             f.MaskTAF[9].typeKeys("020");
             // The heights typed before do not come through: NSC stands alone, with neither height
             // nor type.
             f.cbLay11.pick(NSC);
         },
         "TAF  Z  GMPS   NSC "},
    };
    for (const Case& c : cases) {
        // A new desk for each case, so that no pick or tick is carried into the next one.
        Desk desk;
        c.fill(desk.form);
        EXPECT_EQ(desk.compose(), c.text) << c.what;
        EXPECT_EQ(desk.form.ManTAF, c.text) << c.what;
        EXPECT_TRUE(desk.form.TrendOk) << c.what;
        // The group stands at NOSIG here, which counts as well formed. It goes into the two trend
        // strings but adds nothing to the TAF text.
        EXPECT_EQ(desk.form.ManMetarTrend, "NOSIG") << c.what;
        EXPECT_EQ(desk.form.ManMetrepTrend, "TREND NOSIG") << c.what;
        EXPECT_THAT(desk.person.read, IsEmpty()) << c.what;
    }
}

TEST(FormTAF, ComposesTheWorkedExampleWithItsChangeGroup) {
    Desk desk;
    FormTAF& f = desk.form;
    ChangeGroup& g = f.group;
    fillExampleBase(f);
    g.cbPoint.pick(BECMG);
    // Eight digits run through the FM and TL parts of the one box; the AT part stays empty and is
    // left out of the text.
    g.MaskEdBox[0].typeKeys("03000500");
    g.MaskEdBox[1].typeKeys("300");
    g.MaskEdBox[2].typeKeys("08");
    g.Check1[3].setChecked(false);
    g.MaskEdBox[4].typeKeys("5000");
    // The indexes differ from those of cbPOGODA, where 2 is HVY and would put a plus before SHRA.
    g.cbIntensiv.pick(2); // MOD
    g.MaskEdBox[5].typeKeys("SHRA");
    g.cbLay1.pick(BKN);
    // This height has four digits, where the base forecast's heights have three. The type stays at
    // CB as loaded.
    g.MaskEdBox[6].typeKeys("0300");
    // These two ticks take layers 3 and 2 out, so the group ends with BKN0300CB.
    g.Check1[8].setChecked(false);
    g.Check1[7].setChecked(false);

    EXPECT_EQ(desk.compose(),
              "TAF ZZZZ 150000Z 150110 27005MPS 9999 -RA SCT020 BECMG FM0300 TL0500 30008MPS 5000 SHRA BKN0300CB ");
    EXPECT_TRUE(f.TrendOk);
    EXPECT_THAT(desk.person.read, IsEmpty());
}

// A failed compose puts ManTAF back into the box, so the box then shows the last good text or hand
// edit, and TrendOk tells the two outcomes apart.
TEST(FormTAF, AFaultyChangeGroupShowsItsNoticeAndKeepsTheLastText) {
    Desk desk;
    FormTAF& f = desk.form;
    f.group.cbPoint.pick(TEMPO);

    // A new form that has composed nothing: the box is emptied.
    EXPECT_EQ(desk.compose(), "");
    EXPECT_FALSE(f.TrendOk);
    EXPECT_THAT(desk.person.read,
                ElementsAre("Не сформирована  группа изменения.\rВведите пожалуйста необходимые числовые значения."));

    f.MaskTAF[0].typeKeys("ZZZZ");
    // NOSIG needs none of the group's fields, so the same form composes again without a notice.
    f.group.cbPoint.pick(NOSIG);
    EXPECT_EQ(desk.compose(), "TAF ZZZZ Z  GMPS   SKC ");

    // Setting the box's text stands for a hand edit. ManTAF follows at once, which is why the next
    // failure keeps this text and not the composed one.
    f.ManualTAF.setText("TAF ZZZZ by hand");
    EXPECT_EQ(f.ManTAF, "TAF ZZZZ by hand");
    f.group.cbPoint.pick(BECMG);
    f.group.MaskEdBox[0].typeKeys("0300");
    // Two digits in a box of three places: the wind direction is what the second notice complains
    // of.
    f.group.MaskEdBox[1].typeKeys("30");
    EXPECT_EQ(desk.compose(), "TAF ZZZZ by hand");
    EXPECT_EQ(f.ManTAF, "TAF ZZZZ by hand");
    EXPECT_FALSE(f.TrendOk);
    EXPECT_THAT(desk.person.read, SizeIs(2));
    EXPECT_EQ(desk.person.read.last(), "Неправильно сформирован раздел группы ветра DDD(направление)."
                                       "\rИсправьте, пожалуйста вводимое Вами числовое значение.\r(Формат ввода 000)");
}

TEST(FormTAF, TheGustTickSwitchesTheGustAndItsMark) {
    Desk desk;
    FormTAF& f = desk.form;
    f.ckG.setChecked(false);
    EXPECT_TRUE(isOff(f.MaskTAF[5]));
    EXPECT_FALSE(f.ckP2.isEnabled());
    f.ckG.setChecked(true);
    EXPECT_TRUE(isOn(f.MaskTAF[5]));
    EXPECT_TRUE(f.ckP2.isEnabled());
}

TEST(FormTAF, TheWeatherAndLayerTicksSwitchTheirFields) {
    Desk desk;
    FormTAF& f = desk.form;
    f.ckTAF[0].setChecked(false);
    EXPECT_TRUE(isOff(f.MaskTAF[7]));
    EXPECT_TRUE(isOff(f.cbPOGODA));
    f.ckTAF[0].setChecked(true);
    EXPECT_TRUE(isOn(f.MaskTAF[7]));
    EXPECT_TRUE(isOn(f.cbPOGODA));

    // Under SKC the layers below are off whatever their ticks say, so an amount that allows them
    // comes first.
    f.cbLay11.pick(SCT);
    const std::vector<const Control*> layer2{&f.cbLay22, &f.cbCB22, &f.MaskTAF[9]};
    const std::vector<const Control*> layer3{&f.cbLay33, &f.cbCB33, &f.MaskTAF[10]};
    const auto all = [](const std::vector<const Control*>& fields, bool (*state)(const Control&)) {
        return std::ranges::all_of(fields, [state](const Control* field) { return state(*field); });
    };

    f.ckTAF[1].setChecked(false);
    EXPECT_TRUE(all(layer2, isOff) && all(layer3, isOff) && isOff(f.ckTAF[2]));
    f.ckTAF[1].setChecked(true);
    EXPECT_TRUE(all(layer2, isOn) && all(layer3, isOn) && isOn(f.ckTAF[2]));

    f.ckTAF[2].setChecked(false);
    EXPECT_TRUE(all(layer2, isOn) && all(layer3, isOff));
    f.ckTAF[1].setChecked(false);
    f.ckTAF[1].setChecked(true);
    EXPECT_TRUE(all(layer2, isOn) && all(layer3, isOff)) << "layer 3 stays off while it is unticked";
    f.ckTAF[2].setChecked(true);
    EXPECT_TRUE(all(layer3, isOn));
}

// Three kinds of amount are told apart: OVC opens the height, the type and the layers below, VV
// opens the height alone, and SKC opens none of them.
TEST(FormTAF, LayerOnesAmountSwitchesTheLayersBelow) {
    Desk desk;
    FormTAF& f = desk.form;
    const std::vector<const Control*> below{&f.cbLay22, &f.cbCB22, &f.MaskTAF[9],  &f.ckTAF[1],
                                            &f.cbLay33, &f.cbCB33, &f.MaskTAF[10], &f.ckTAF[2]};
    const auto allBelow = [&](bool (*state)(const Control&)) {
        return std::ranges::all_of(below, [state](const Control* field) { return state(*field); });
    };

    // SKC at load.
    EXPECT_TRUE(isOff(f.cbCB11) && isOff(f.MaskTAF[8]) && allBelow(isOff));
    f.cbLay11.pick(OVC);
    EXPECT_TRUE(isOn(f.cbCB11) && isOn(f.MaskTAF[8]) && allBelow(isOn));
    f.cbLay11.pick(VV);
    EXPECT_TRUE(isOff(f.cbCB11) && isOn(f.MaskTAF[8]) && allBelow(isOff));

    // With layer 2 unticked, a layer amount switches layer 2 off and stops: layer 3's tick stays disabled.
    f.ckTAF[1].setChecked(false);
    f.cbLay11.pick(FEW);
    EXPECT_TRUE(isOn(f.ckTAF[1]));
    EXPECT_TRUE(isOff(f.cbLay22) && isOff(f.MaskTAF[9]));
    EXPECT_TRUE(isOff(f.ckTAF[2]));
}

TEST(FormTAF, AFullBoxHandsTheFocusAndTheCharacterOnWhenTheForecasterTypesOn) {
    Desk desk;
    FormTAF& f = desk.form;
    std::vector<int> focused;
    // The index is captured by value, since the signals come after the loop has ended.
    for (int i = 0; i < std::ssize(f.MaskTAF); ++i)
        QObject::connect(&f.MaskTAF[i], &MaskedBox::focusWanted, [&focused, i] { focused.push_back(i); });

    f.MaskTAF[0].typeKeys("ZZZ1"); // a digit where a letter goes: the box is not full
    f.MaskTAF[0].typeKeys("ZK");   // full, then one more
    // Six digits fill the box up to its literal Z, and the seventh goes to the next box.
    f.MaskTAF[1].typeKeys("1500001");
    f.ckG.setChecked(false);
    // The three places take 051 and the 2 is left over, but no focus is asked for.
    f.MaskTAF[4].typeKeys("0512"); // the gust box is off: the focus stays
    // Opens layer 3, so that the last height box can be typed into; no box follows it in the
    // array.
    f.cbLay11.pick(BKN);
    f.MaskTAF[10].typeKeys("0301"); // the last box
    EXPECT_THAT(focused, ElementsAre(1, 2));
    EXPECT_EQ(f.MaskTAF[1].text(), "150000Z") << "a letter that the next box refuses is dropped";
    EXPECT_EQ(f.MaskTAF[2].text(), "1     ") << "the character that found no room starts the next box";
}

TEST(FormTAF, EnterDoesNothingAndCancelUnloadsWithCapsLockOff) {
    Desk desk;
    FormTAF& f = desk.form;
    EXPECT_EQ(f.Caption.caption(), " Шаблон для ввода TAF.");
    EXPECT_TRUE(desk.keyboard.capsLock);
    // Presses are counted besides the state, because Caps Lock is a toggle: one press too many
    // would switch it back.
    EXPECT_EQ(desk.keyboard.capsLockPresses, 1);
    EXPECT_TRUE(f.isActive());

    f.MaskTAF[0].typeKeys("ZZZZ");
    f.Command1.click();
    EXPECT_EQ(f.ManualTAF.text(), FormTAF::DesignText);
    EXPECT_EQ(f.ManTAF, "");
    EXPECT_TRUE(f.isShown());

    f.Command2.click();
    EXPECT_FALSE(f.isShown());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(desk.keyboard.capsLock);
    EXPECT_EQ(desk.keyboard.capsLockPresses, 2);

    // Caps Lock already on: it is left on at the load, and switched off at the unload all the same.
    desk.keyboard.capsLock = true;
    f.Show();
    // Still two: the flag was set directly, and the load pressed nothing because the lock was on.
    EXPECT_EQ(desk.keyboard.capsLockPresses, 2);
    f.Command2.click();
    EXPECT_FALSE(desk.keyboard.capsLock);
}

TEST(FormTAF, EveryLoadStartsFromTheDesignWhileTheComposedTextStays) {
    Desk desk;
    FormTAF& f = desk.form;
    f.cbTAF.pick(1);
    fillExampleBase(f);
    // Unticked after the fill, so the -RA typed there stays out of the text.
    f.ckTAF[0].setChecked(false);
    f.group.cbPoint.pick(TEMPO);
    f.group.MaskEdBox[0].typeKeys("0300");
    // With these four ticks off the group comes down to its name and period, TEMPO FM0300.
    f.group.Check1[1].setChecked(false);
    f.group.Check1[4].setChecked(false);
    f.group.Check1[5].setChecked(false);
    f.group.Check1[6].setChecked(false);
    const QString composed = desk.compose();
    EXPECT_EQ(composed, "TAF AMD ZZZZ 150000Z 150110 27005MPS 9999 SCT020 TEMPO FM0300 ");
    f.Command2.click();

    f.Show();
    // ManTAF outlives the unload while the box goes back to its design text, so after a load the
    // two differ until the next compose or hand edit.
    EXPECT_EQ(f.ManTAF, composed);
    EXPECT_EQ(f.ManualTAF.text(), FormTAF::DesignText);
    EXPECT_EQ(f.cbTAF.index(), 0);
    EXPECT_TRUE(std::ranges::all_of(f.MaskTAF, &MaskedBox::isEmpty));
    EXPECT_TRUE(f.ckG.isChecked() && isOn(f.MaskTAF[5]) && f.ckP2.isEnabled());
    EXPECT_TRUE(std::ranges::all_of(f.ckTAF, &Check::isChecked));
    EXPECT_EQ(f.cbPOGODA.index(), Choice::None);
    EXPECT_EQ(f.cbLay11.index(), SKC);
    EXPECT_EQ(f.cbLay22.index(), 1);
    EXPECT_EQ(f.cbLay33.index(), 2);
    EXPECT_EQ(f.cbCB11.index(), 0);
    EXPECT_EQ(f.group.cbPoint.index(), NOSIG);
    EXPECT_TRUE(isOff(f.group.MaskEdBox[0]));
    EXPECT_TRUE(f.group.MaskEdBox[0].isEmpty());
    // Composing once more also shows that no digit or tick of the first round still has an effect.
    EXPECT_EQ(desk.compose(), "TAF  Z  GMPS   SKC ");
}

} // namespace
} // namespace nuvra::forecaster
