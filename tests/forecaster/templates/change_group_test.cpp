/*
 * Drives one change group by picks, ticks and keystrokes and checks which fields are open, what
 * the boxes hold and where the focus goes. LoadedGroup brings the group to the state after a
 * form's load, and its open() names the enabled fields for comparison with lists derived from
 * OpenAfterLoad. What is open follows from the indicator, the ticks, the word CAVOK and the
 * choices in the lists taken together. Nearly everything is closed under NOSIG, so most tests
 * first pick another indicator. Boxes 0 to 8 are the period, wind direction, speed, gust,
 * visibility, weather code and the heights of layers 1 to 3.
 */
#include "forecaster/templates/change_group.h"
#include "tests/support/testing.h"

#include <QSignalSpy>

namespace nuvra::forecaster {
namespace {

/// One change group as a form holds it after its load: the lists' starting entries chosen in the forms' order, the
/// change indicator last, at NOSIG.
struct LoadedGroup {
    // Declared before the group, which is constructed with it: members are initialised in the
    // order of their declaration.
    Button Command3;
    ChangeGroup group{Command3};

    LoadedGroup() { load(); }

    void load() {
        group.design();
        group.chooseFirstEntries();
        // Comes last so that NOSIG closes the fields after the lists have made their choices.
        group.cbPoint.setIndex(NOSIG);
    }

    /// The fields that the forecaster can reach now, by name. A switched field is enabled exactly when it stands on
    /// light yellow; the P marks have no colour of their own.
    QStringList open() const {
        QStringList names;
        // The colour is checked on every call, so a test that merely compares names also fails
        // when a field's colour and state disagree.
        auto note = [&](const Control& field, const QString& name, bool coloured = true) {
            if (coloured) {
                const QColor expected = field.isEnabled() ? shade::OpenField : shade::ClosedField;
                EXPECT_EQ(field.backColor(), expected) << name;
            }
            if (field.isEnabled()) names << name;
        };
        note(group.cbPoint, "cbPoint");
        for (int i = 0; i < 9; ++i) {
            note(group.Check1[i], QString{"Check1(%1)"}.arg(i));
            note(group.MaskEdBox[i], QString{"MaskEdBox(%1)"}.arg(i));
        }
        note(group.Check2[1], "Check2(1)", false);
        note(group.Check2[2], "Check2(2)", false);
        note(group.cbIntensiv, "cbIntensiv");
        note(group.cbLay1, "cbLay1");
        note(group.cbCB1, "cbCB1");
        note(group.cbLay2, "cbLay2");
        note(group.cbCB2, "cbCB2");
        note(group.cbLay3, "cbLay3");
        note(group.cbCB3, "cbCB3");
        return names;
    }
};

// After BECMG or TEMPO with the loaded lists: layer 1 stands at SKC, so layers 2 and 3 stay closed, and the weather
// code waits for an intensity other than NSW.
const QStringList OpenAfterLoad{"cbPoint",      "Check1(0)", "MaskEdBox(0)", "Check1(1)",  "MaskEdBox(1)", "Check1(2)",
                                "MaskEdBox(2)", "Check1(3)", "MaskEdBox(3)", "Check1(4)",  "MaskEdBox(4)", "Check1(5)",
                                "Check1(6)",    "Check2(1)", "Check2(2)",    "cbIntensiv", "cbLay1"};

// These open together when layer 1 gets an amount such as BKN with both ticks set, and stay closed
// under SKC, NSC and VV.
const QStringList Layers2And3{"Check1(7)", "MaskEdBox(7)", "Check1(8)", "MaskEdBox(8)",
                              "cbLay2",    "cbCB2",        "cbLay3",    "cbCB3"};

// Works on its own copy, so the shared constants stay as they are. A name that is not in the list
// is passed over silently.
QStringList without(QStringList names, const QStringList& removed) {
    for (const QString& name : removed)
        names.removeAll(name);
    return names;
}

// Appends without looking for duplicates: adding a name that is already there makes the comparison
// in SameFields fail.
QStringList with(QStringList names, const QStringList& added) {
    return names << added;
}

// Sorts copies of both lists, so the order of names does not matter but a repeated name does.
MATCHER_P(SameFields, expected, "") {
    QStringList a = arg, e = expected;
    a.sort();
    e.sort();
    *result_listener << "open: " << a.join(' ').toStdString();
    return a == e;
}

TEST(ChangeGroup, IsDesignedWithEveryFieldOpenAndNothingChosen) {
    LoadedGroup form;
    ChangeGroup& g = form.group;
    // Indicator, text, P mark and tick are all disturbed first, so that design() has something to
    // put back.
    g.cbPoint.pick(BECMG);
    g.MaskEdBox[1].typeKeys("240");
    g.Check2[1].setChecked(true);
    g.Check1[5].setChecked(false);

    g.design(); // what each load starts from
    // The indicator, nine check boxes, nine masked boxes, two P marks and seven further lists make
    // 28.
    EXPECT_EQ(form.open().size(), 1 + 9 + 9 + 2 + 7);
    for (const Check& check : g.Check1)
        EXPECT_TRUE(check.isChecked());
    // Hidden but still enabled, which is why Check1(2) appears among the open fields although
    // nobody can click it.
    EXPECT_FALSE(g.Check1[2].isVisible());
    EXPECT_FALSE(g.Check2[1].isChecked());
    EXPECT_FALSE(g.Check2[2].isChecked());
    for (const Choice* list :
         {&g.cbPoint, &g.cbIntensiv, &g.cbLay1, &g.cbCB1, &g.cbLay2, &g.cbCB2, &g.cbLay3, &g.cbCB3})
        EXPECT_EQ(list->index(), Choice::None);
    // The last intensity is a blank entry, chosen for weather without any intensity.
    EXPECT_EQ(g.cbIntensiv.items().back().text, "     ");

    // Unfilled places show as underscores except in boxes 4 and 5, visibility and weather, where
    // they are blanks.
    const QStringList empty{"FM____ TL____ AT____", "___", "__", "__", "     ", "    ", "____", "____", "____"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(g.MaskEdBox[i].text(), empty[i]) << i;
}

TEST(ChangeGroup, NosigClosesEveryFieldButThePMarksAndAnotherIndicatorOpensTheTickedGroups) {
    LoadedGroup form;
    EXPECT_THAT(form.open(), SameFields(QStringList{"cbPoint", "Check2(1)", "Check2(2)"}));

    form.group.cbPoint.pick(BECMG);
    EXPECT_THAT(form.open(), SameFields(OpenAfterLoad));
    form.group.cbPoint.pick(NOSIG);
    EXPECT_THAT(form.open(), SameFields(QStringList{"cbPoint", "Check2(1)", "Check2(2)"}));
    form.group.cbPoint.pick(TEMPO);
    EXPECT_THAT(form.open(), SameFields(OpenAfterLoad));

    // An unticked group gets its check box back, and only that.
    ChangeGroup& g = form.group;
    g.Check1[1].setChecked(false);
    g.Check1[4].setChecked(false);
    // The ticks survive NOSIG, and they decide what the next indicator opens.
    g.cbPoint.pick(NOSIG);
    g.cbPoint.pick(BECMG);
    for (int group : {1, 4}) {
        EXPECT_TRUE(g.Check1[group].isEnabled()) << group;
        EXPECT_FALSE(g.MaskEdBox[group].isEnabled()) << group;
    }
    EXPECT_TRUE(g.MaskEdBox[0].isEnabled());
}

TEST(ChangeGroup, TheIndicatorGivesThePeriodBoxItsMaskAndKeepsWhatStillFits) {
    LoadedGroup form;
    MaskedBox& period = form.group.MaskEdBox[0];
    form.group.cbPoint.pick(BECMG);
    // The backslash makes the A a plain letter; without it the mask would take it for a place to
    // be filled.
    EXPECT_EQ(period.mask(), "FM#### TL#### \\AT####");
    // Twelve digits run past the fixed letters and blanks: 1030 after FM, 1200 after TL, 1100
    // after AT.
    period.typeKeys("103012001100");
    EXPECT_EQ(period.text(), "FM1030 TL1200 AT1100");

    form.group.cbPoint.pick(TEMPO);
    EXPECT_EQ(period.mask(), "FM#### TL####");
    EXPECT_EQ(period.text(), "FM1030 TL1200");
    form.group.cbPoint.pick(BECMG);
    // TEMPO's shorter mask has no places for AT, so the 1100 was lost there and does not come back
    // with the longer one.
    EXPECT_EQ(period.text(), "FM1030 TL1200 AT____");
}

TEST(ChangeGroup, AnIndicatorLeavesWeatherAndCloudsClosedUnderCavok) {
    LoadedGroup form;
    ChangeGroup& g = form.group;
    g.cbPoint.pick(TEMPO);
    g.MaskEdBox[4].typeKeys("CAVOK");
    g.cbPoint.pick(NOSIG);
    g.cbPoint.pick(BECMG);

    const QStringList weatherAndClouds{"Check1(5)", "Check1(6)", "cbIntensiv", "cbLay1"};
    EXPECT_THAT(form.open(), SameFields(without(OpenAfterLoad, weatherAndClouds)));
    // CAVOK closes these groups without unticking them, so they can open again when the word goes.
    for (int i = 5; i <= 8; ++i)
        EXPECT_TRUE(g.Check1[i].isChecked()) << i;
}

TEST(ChangeGroup, CavokTypedClosesWeatherAndCloudsAtTheLastKeyAndOneLetterLessOpensThem) {
    LoadedGroup form;
    ChangeGroup& g = form.group;
    g.cbPoint.pick(BECMG);
    // An amount for layer 1 opens the layers below, so that CAVOK has the largest set of fields to
    // close.
    g.cbLay1.pick(BKN);
    const QStringList everything = with(with(OpenAfterLoad, {"cbCB1", "MaskEdBox(6)"}), Layers2And3);
    ASSERT_THAT(form.open(), SameFields(everything));

    // Four of the five letters are not yet the word, so nothing closes.
    g.MaskEdBox[4].typeKeys("CAVO");
    EXPECT_THAT(form.open(), SameFields(everything));
    g.MaskEdBox[4].typeKeys("K");
    const QStringList closed{"Check1(5)", "Check1(6)", "cbIntensiv", "cbLay1", "cbCB1", "MaskEdBox(6)"};
    // Layers 2 and 3 need no removal here, since OpenAfterLoad never held them; cbCB1 and
    // MaskEdBox(6) are named in closed but are absent from it too.
    EXPECT_THAT(form.open(), SameFields(without(OpenAfterLoad, closed)));

    g.MaskEdBox[4].backspace();
    // The deletion alone opens nothing: the box's text is looked at again when the key is
    // released.
    g.MaskEdBox[4].releaseKey();
    EXPECT_THAT(form.open(), SameFields(everything));

    // An unticked group gets back only its check box.
    g.Check1[5].setChecked(false);
    g.Check1[6].setChecked(false);
    g.MaskEdBox[4].typeKeys("K");
    g.MaskEdBox[4].backspace();
    g.MaskEdBox[4].releaseKey();
    EXPECT_THAT(form.open(), SameFields(without(OpenAfterLoad, {"cbIntensiv", "cbLay1"})));
}

TEST(ChangeGroup, ChoosingTheSameIndicatorAgainRunsItsStepsAgain) {
    LoadedGroup form;
    ChangeGroup& g = form.group;
    g.cbPoint.pick(TEMPO);
    g.MaskEdBox[4].typeKeys("CAVOK");
    g.MaskEdBox[4].backspace(); // no key release yet: weather and clouds are still closed
    // The index stays the same, yet the steps run: they find CAVO in the box and open weather and
    // clouds.
    g.cbPoint.pick(TEMPO);
    EXPECT_THAT(form.open(), SameFields(OpenAfterLoad));
}

TEST(ChangeGroup, AFullBoxHandsTheFocusOnWhenTheNextOneIsOpen) {
    LoadedGroup form;
    ChangeGroup& g = form.group;
    g.cbPoint.pick(BECMG);
    g.cbLay1.pick(BKN);
    // The spies count requests for the focus, so the test does not depend on which widget really
    // has it.
    QSignalSpy toSpeed{&g.MaskEdBox[2], &MaskedBox::focusWanted};
    QSignalSpy toVisibility{&g.MaskEdBox[4], &MaskedBox::focusWanted};
    QSignalSpy toWeather{&g.MaskEdBox[5], &MaskedBox::focusWanted};
    QSignalSpy toLayer2{&g.MaskEdBox[7], &MaskedBox::focusWanted};
    QSignalSpy toCommand{&form.Command3, &Button::focusWanted};

    g.MaskEdBox[1].typeKeys("24");
    EXPECT_EQ(toSpeed.size(), 0);
    g.MaskEdBox[1].typeKeys("0");
    EXPECT_EQ(toSpeed.size(), 1);

    // A full height goes straight to the next layer's height, past that layer's two lists.
    g.MaskEdBox[6].typeKeys("0040");
    EXPECT_EQ(toLayer2.size(), 1);
    // After the last height there is no further box, so the focus is asked for the button given to
    // the group.
    g.MaskEdBox[8].typeKeys("0100");
    EXPECT_EQ(toCommand.size(), 1);

    // The visibility box's blank prompt never tells that it is full.
    g.cbIntensiv.pick(2);
    // The intensity picked above has opened the weather code, so the missing request cannot be put
    // down to a closed box.
    g.MaskEdBox[4].typeKeys("1500");
    EXPECT_EQ(toWeather.size(), 0);

    // A closed next box keeps the focus where it is.
    g.Check1[4].setChecked(false);
    // Two digits fill the gust box, whose next box is the visibility just closed by its tick.
    g.MaskEdBox[3].typeKeys("13");
    EXPECT_EQ(toVisibility.size(), 0);
}

TEST(ChangeGroup, VerticalVisibilityTakesAHeightButNoTypeAndNoFurtherLayers) {
    LoadedGroup form;
    ChangeGroup& g = form.group;
    g.cbPoint.pick(BECMG);
    g.cbLay1.pick(BKN);
    // Picked after BKN, so VV has to close the type list and the lower layers that BKN opened.
    g.cbLay1.pick(VV);
    EXPECT_THAT(form.open(), SameFields(with(OpenAfterLoad, {"MaskEdBox(6)"})));

    // NSC closes the height as well, which leaves the same fields as SKC after the load.
    g.cbLay1.pick(NSC);
    EXPECT_THAT(form.open(), SameFields(OpenAfterLoad));
}

TEST(ChangeGroup, LayerTwoUntickedClosesItselfAndLayerThree) {
    LoadedGroup form;
    ChangeGroup& g = form.group;
    g.cbPoint.pick(BECMG);
    g.cbLay1.pick(BKN);
    const QStringList layer1 = with(OpenAfterLoad, {"cbCB1", "MaskEdBox(6)"});

    // Layer 2 keeps its own check box as the way back, whereas layer 3 loses even that.
    g.Check1[7].setChecked(false);
    EXPECT_THAT(form.open(), SameFields(with(layer1, {"Check1(7)"})));

    // Another amount, or the cloud group ticked again, opens layer 2's check box only, and layer 3 stays closed.
    g.cbLay1.pick(SCT);
    EXPECT_THAT(form.open(), SameFields(with(layer1, {"Check1(7)"})));
    g.Check1[6].setChecked(false);
    EXPECT_THAT(form.open(), SameFields(without(OpenAfterLoad, {"cbLay1"})));
    g.Check1[6].setChecked(true);
    EXPECT_THAT(form.open(), SameFields(with(layer1, {"Check1(7)"})));
    // The indicator's walk stops at layer 2 too, so layer 3 stays shut.
    g.cbPoint.pick(NOSIG);
    g.cbPoint.pick(TEMPO);
    EXPECT_THAT(form.open(), SameFields(with(layer1, {"Check1(7)"})));

    // Layer 3 was closed but never unticked, so ticking layer 2 brings back both.
    g.Check1[7].setChecked(true);
    EXPECT_THAT(form.open(), SameFields(with(layer1, Layers2And3)));
    // Layer 3 hangs on layer 2 and not the other way round: here it loses its height and lists,
    // and layer 2 stays open.
    g.Check1[8].setChecked(false);
    EXPECT_THAT(form.open(), SameFields(with(layer1, without(Layers2And3, {"MaskEdBox(8)", "cbLay3", "cbCB3"}))));
}

TEST(ChangeGroup, OnlyNswClosesTheWeatherCode) {
    LoadedGroup form;
    ChangeGroup& g = form.group;
    g.cbPoint.pick(BECMG);
    // Entry 0 is NSW. It is picked twice, each time after an entry that opened the code, so that
    // it has something to close.
    const std::vector<std::pair<int, bool>> codeOpen{{1, true}, {0, false}, {2, true},
                                                     {3, true}, {4, true},  {0, false}};
    for (const auto& [intensity, open] : codeOpen) {
        g.cbIntensiv.pick(intensity);
        EXPECT_EQ(g.MaskEdBox[5].isEnabled(), open) << intensity;
    }

    // Ticking the weather group again keeps the code closed under NSW.
    g.Check1[5].setChecked(false);
    EXPECT_FALSE(g.cbIntensiv.isEnabled());
    g.Check1[5].setChecked(true);
    EXPECT_TRUE(g.cbIntensiv.isEnabled());
    EXPECT_FALSE(g.MaskEdBox[5].isEnabled());
}

TEST(ChangeGroup, TheWindTickOpensAndClosesItsBoxesAndTheGustFollowsItsOwnTick) {
    LoadedGroup form;
    ChangeGroup& g = form.group;
    g.cbPoint.pick(BECMG);
    // Everything that hangs on the wind tick, the gust's check box and both P marks included;
    // Check1(1) itself stays open.
    const QStringList wind{"MaskEdBox(1)", "MaskEdBox(2)", "MaskEdBox(3)", "Check1(3)", "Check2(1)", "Check2(2)"};

    // The gust is unticked before the wind, so that ticking the wind again must respect it: the
    // gust's check box opens, but its box and P mark stay closed.
    g.Check1[3].setChecked(false);
    g.Check1[1].setChecked(false);
    EXPECT_THAT(form.open(), SameFields(without(OpenAfterLoad, wind)));
    g.Check1[1].setChecked(true);
    EXPECT_THAT(form.open(), SameFields(without(OpenAfterLoad, {"MaskEdBox(3)", "Check2(2)"})));
    g.Check1[3].setChecked(true);
    EXPECT_THAT(form.open(), SameFields(OpenAfterLoad));

    // The period's tick governs its box alone.
    g.Check1[0].setChecked(false);
    EXPECT_FALSE(g.MaskEdBox[0].isEnabled());
    g.Check1[0].setChecked(true);
    EXPECT_TRUE(g.MaskEdBox[0].isEnabled());
}

} // namespace
} // namespace nuvra::forecaster
