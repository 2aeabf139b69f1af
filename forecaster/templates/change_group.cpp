/*
 * Keeps the fields of a change group open or closed to match what the forecaster has ticked,
 * chosen and typed. design() sets the starting state, and later signals lead to handlers that read
 * the controls afresh. Closing a field only disables and recolours it; its tick, text or choice is
 * left alone and counts again once the field reopens. The first layer's amount decides whether
 * upper layers can open, and a visibility of CAVOK closes weather and clouds.
 */
#include "forecaster/templates/change_group.h"

namespace nuvra::forecaster {

namespace {

/// Each box's mask and prompt as the forms are designed; the period box starts with the BECMG mask.
struct BoxDesign {
    const char* mask;
    char prompt;
};
// Rows follow the indexes of MaskEdBox. The prompt decides how an unfinished box is recognised:
// keyReleased() looks for '_' and so can judge only the boxes that use it.
constexpr std::array<BoxDesign, 9> BoxDesigns{{
    {ChangeGroup::PeriodMaskBecmg, '_'},
    {"###", '_'},   // direction
    {"##", '_'},    // speed
    {"##", '_'},    // gust
    {"AAAA?", ' '}, // visibility: four digits or CAVOK
    {"????", ' '},  // weather code
    {"####", '_'},  // heights of the three layers
    {"####", '_'},
    {"####", '_'},
}};

bool isCavok(const MaskedBox& box) {
    return box.text().toUpper() == "CAVOK";
}

} // namespace

void switchOn(Control& field) {
    field.setEnabled(true);
    field.setBackColor(shade::OpenField);
}

void switchOff(Control& field) {
    field.setEnabled(false);
    field.setBackColor(shade::ClosedField);
}

void switchTo(Control& field, bool on) {
    if (on)
        switchOn(field);
    else
        switchOff(field);
}

// Each box has signals and so cannot be copied, hence the nine are built in place. The prompt is
// given only here; design() sets the masks again but not the prompts.
ChangeGroup::ChangeGroup(Button& Command3)
    : MaskEdBox{{
          MaskedBox{BoxDesigns[0].mask, BoxDesigns[0].prompt},
          MaskedBox{BoxDesigns[1].mask, BoxDesigns[1].prompt},
          MaskedBox{BoxDesigns[2].mask, BoxDesigns[2].prompt},
          MaskedBox{BoxDesigns[3].mask, BoxDesigns[3].prompt},
          MaskedBox{BoxDesigns[4].mask, BoxDesigns[4].prompt},
          MaskedBox{BoxDesigns[5].mask, BoxDesigns[5].prompt},
          MaskedBox{BoxDesigns[6].mask, BoxDesigns[6].prompt},
          MaskedBox{BoxDesigns[7].mask, BoxDesigns[7].prompt},
          MaskedBox{BoxDesigns[8].mask, BoxDesigns[8].prompt},
      }},
      m_Command3{Command3} {
    design();
    connect(&cbPoint, &Choice::chosen, this, [this] { pointChosen(); });
    connect(&cbPoint, &Choice::chosenAgain, this, [this] { pointChosen(); });
    connect(&cbIntensiv, &Choice::chosen, this, [this] { intensityChosen(); });
    connect(&cbIntensiv, &Choice::chosenAgain, this, [this] { intensityChosen(); });
    connect(&cbLay1, &Choice::chosen, this, [this] { layer1Chosen(); });
    connect(&cbLay1, &Choice::chosenAgain, this, [this] { layer1Chosen(); });
    for (int i = 0; i < std::ssize(Check1); ++i)
        connect(&Check1[i], &Check::toggled, this, [this, i] {
            // design() ticks all the boxes, and groupTicked() would otherwise open and close
            // fields while others are still being set.
            if (!m_designing) groupTicked(i);
        });
    for (int i = 0; i < std::ssize(MaskEdBox); ++i)
        connect(&MaskEdBox[i], &MaskedBox::keyReleased, this, [this, i] { keyReleased(i); });
}

void ChangeGroup::design() {
    m_designing = true;
    cbPoint.setItems({"NOSIG", "BECMG", "TEMPO"});
    cbIntensiv.setItems({"NSW", "FBL", "MOD", "HVY", "     "});
    cbLay1.setItems({"SKC", "FEW", "SCT", "BKN", "OVC", "VV", "NSC"});
    cbCB1.setItems({"CB", "TCU", "      "});
    for (Choice* amount : {&cbLay2, &cbLay3})
        amount->setItems({"FEW", "SCT", "BKN", "OVC"});
    for (Choice* type : {&cbCB2, &cbCB3})
        type->setItems({"CB", "TCU", "       "});
    for (Choice* list : {&cbPoint, &cbIntensiv, &cbLay1, &cbCB1, &cbLay2, &cbCB2, &cbLay3, &cbCB3})
        switchOn(*list);

    for (int i = 0; i < std::ssize(MaskEdBox); ++i) {
        MaskedBox& box = MaskEdBox[i];
        // Brings back the BECMG period mask after pointChosen() has put the TEMPO one in place.
        box.setMask(BoxDesigns[i].mask);
        box.clear(0, box.maxLength());
        switchOn(box);
    }
    for (Check& check : Check1) {
        check.setChecked(true);
        switchOn(check);
    }
    Check1[2].setVisible(false); // stands for the speed, which is always wanted with the wind
    for (int i : {1, 2}) {
        Check2[i].setChecked(false);
        Check2[i].setEnabled(true);
    }
    m_designing = false;
}

// The lists of layers 2 and 3 start at FEW, so 1 is SCT and 2 is BKN, one less than in
// CloudAmount. SKC makes layer1Chosen() close the type, the height and both upper layers, and NSW
// makes intensityChosen() close the weather box. pointChosen() reads both choices, so they have to
// be made before it runs.
void ChangeGroup::chooseFirstEntries() {
    cbLay1.setIndex(SKC);
    cbCB1.setIndex(0);
    cbLay2.setIndex(1);
    cbCB2.setIndex(0);
    cbLay3.setIndex(2);
    cbCB3.setIndex(0);
    cbIntensiv.setIndex(0);
}

bool ChangeGroup::intensityIsNsw() const {
    return cbIntensiv.text() == "NSW";
}

// NOSIG leaves nothing to fill in. For the other indicators the groups are opened in order, and
// the walk stops at the first ticked group whose openGroup() returns false, leaving the later ones
// as they are.
void ChangeGroup::pointChosen() {
    if (cbPoint.index() == NOSIG) {
        for (MaskedBox& box : MaskEdBox)
            switchOff(box);
        for (Check& check : Check1)
            switchOff(check);
        for (Choice* list : {&cbLay1, &cbLay2, &cbLay3, &cbCB1, &cbCB2, &cbCB3, &cbIntensiv})
            switchOff(*list);
        return;
    }
    MaskEdBox[0].setMask(cbPoint.index() == BECMG ? PeriodMaskBecmg : PeriodMaskTempo);
    // The speed's check box is never shown, so it is switched on with the wind.
    for (int i : {0, 1, 3, 4, 5, 6, 7, 8}) {
        if (Check1[i].isChecked() && !openGroup(i)) return;
        switchOn(Check1[i]);
    }
}

// Called for ticked groups only. False comes from CAVOK, from a first layer that allows no layers
// above it, and from layerLoop() when layer 2 is unticked.
bool ChangeGroup::openGroup(int group) {
    switch (group) {
    case 1:
        Check2[1].setEnabled(true);
        for (Control* field : std::initializer_list<Control*>{&Check1[1], &MaskEdBox[1], &Check1[2], &MaskEdBox[2]})
            switchOn(*field);
        return true;
    case 3: {
        const bool wind = Check1[1].isChecked();
        switchTo(Check1[3], wind);
        switchTo(MaskEdBox[3], wind);
        Check2[2].setEnabled(wind);
        return true;
    }
    case 4:
        switchOn(Check1[4]);
        switchOn(MaskEdBox[4]);
        return !isCavok(MaskEdBox[4]); // with CAVOK there is no weather and no cloud group to fill
    case 5:
        switchOn(cbIntensiv);
        if (!intensityIsNsw()) switchOn(MaskEdBox[5]);
        return true;
    case 6:
        switchOn(Check1[6]);
        switchOn(cbLay1);
        if (isLayerAmount(cbLay1.index())) {
            switchOn(cbCB1);
            switchOn(MaskEdBox[6]);
            return layerLoop();
        }
        if (cbLay1.index() == VV) {
            switchOn(MaskEdBox[6]);
            switchOff(cbCB1);
        }
        return false;
    default: switchOn(MaskEdBox[group]); return true;
    }
}

// A group that breaks out of the switch reaches the last line, which opens the box with the
// group's own index. The early returns keep the height box from being opened under SKC or NSC, and
// the weather box under NSW.
void ChangeGroup::groupTicked(int group) {
    if (!Check1[group].isChecked()) {
        groupUnticked(group);
        return;
    }
    switch (group) {
    case 1:
        switchOn(MaskEdBox[1]);
        switchOn(MaskEdBox[2]);
        Check2[1].setEnabled(true);
        switchOn(Check1[3]);
        switchTo(MaskEdBox[3], Check1[3].isChecked());
        Check2[2].setEnabled(Check1[3].isChecked());
        break;
    case 3: Check2[2].setEnabled(true); break;
    case 5:
        switchOn(cbIntensiv);
        if (intensityIsNsw()) {
            switchOff(MaskEdBox[5]);
            return;
        }
        break;
    case 6:
        switchOn(cbLay1);
        if (isLayerAmount(cbLay1.index())) {
            switchOn(cbCB1);
            layerLoop();
            break;
        }
        if (cbLay1.index() == VV) {
            switchOn(MaskEdBox[6]);
            switchOff(cbCB1);
        }
        return;
    case 7:
        switchOn(cbLay2);
        switchOn(cbCB2);
        switchOn(Check1[8]);
        // Unticking layer 2 closes layer 3 without clearing its tick, so a layer 3 that is still
        // ticked opens again here.
        if (Check1[8].isChecked()) switchLayer(3, true);
        break;
    case 8:
        switchOn(cbLay3);
        switchOn(cbCB3);
        break;
    default: break;
    }
    switchOn(MaskEdBox[group]);
}

// Dependent fields close with the group, and so do their check boxes, which makes takes() false
// for them although the ticks stay. The wind closes the gust, the clouds close layers 2 and 3, and
// layer 2 closes layer 3.
void ChangeGroup::groupUnticked(int group) {
    switch (group) {
    case 1:
        for (Control* field : std::initializer_list<Control*>{&MaskEdBox[1], &MaskEdBox[2], &MaskEdBox[3], &Check1[3]})
            switchOff(*field);
        Check2[1].setEnabled(false);
        Check2[2].setEnabled(false);
        break;
    case 3: Check2[2].setEnabled(false); break;
    case 5: switchOff(cbIntensiv); break;
    case 6:
        switchOff(cbLay1);
        switchOff(cbCB1);
        switchLayer(2, false);
        switchLayer(3, false);
        switchOff(Check1[7]);
        switchOff(Check1[8]);
        break;
    case 7:
        switchOff(cbLay2);
        switchOff(cbCB2);
        switchLayer(3, false);
        switchOff(Check1[8]);
        break;
    case 8:
        switchOff(cbLay3);
        switchOff(cbCB3);
        break;
    default: break;
    }
    switchOff(MaskEdBox[group]);
}

void ChangeGroup::intensityChosen() {
    switchTo(MaskEdBox[5], !intensityIsNsw());
}

void ChangeGroup::layer1Chosen() {
    if (isLayerAmount(cbLay1.index())) {
        switchOn(MaskEdBox[6]);
        switchOn(cbCB1);
        layerLoop();
        return;
    }
    // Clear sky, no significant cloud or a vertical visibility: one layer at most, and no cloud type.
    switchOff(cbCB1);
    switchTo(MaskEdBox[6], cbLay1.index() == VV);
    switchLayer(2, false);
    switchLayer(3, false);
    switchOff(Check1[7]);
    switchOff(Check1[8]);
}

// Moves on when no prompt is left: the third digit of a direction takes the focus to the speed. A
// closed next box is not skipped; the focus just stays. With the BECMG mask the period needs all
// three parts for this, so after AT alone the forecaster moves on by hand.
void ChangeGroup::keyReleased(int box) {
    // The visibility and weather boxes have a blank prompt, so they cannot tell when they are full.
    if (box != 4 && box != 5 && !MaskEdBox[box].text().contains('_')) {
        if (box == std::ssize(MaskEdBox) - 1)
            m_Command3.setFocus();
        else if (MaskEdBox[box + 1].isEnabled())
            MaskEdBox[box + 1].setFocus();
    }
    if (box == 4) visibilityTyped();
}

// Runs at each key released in the visibility box, so changing one letter of CAVOK reopens the
// later groups, as far as their ticks and choices allow.
void ChangeGroup::visibilityTyped() {
    if (isCavok(MaskEdBox[4])) {
        for (Choice* list : {&cbLay1, &cbLay2, &cbLay3, &cbCB1, &cbCB2, &cbCB3, &cbIntensiv})
            switchOff(*list);
        for (int i = 5; i <= 8; ++i) {
            switchOff(MaskEdBox[i]);
            switchOff(Check1[i]);
        }
        return;
    }
    switchOn(Check1[5]);
    if (Check1[5].isChecked()) {
        switchOn(cbIntensiv);
        switchTo(MaskEdBox[5], !intensityIsNsw());
    }
    switchOn(Check1[6]);
    if (Check1[6].isChecked()) {
        switchOn(cbLay1);
        if (isLayerAmount(cbLay1.index())) {
            switchOn(cbCB1);
            switchOn(MaskEdBox[6]);
            layerLoop();
        } else {
            switchTo(MaskEdBox[6], cbLay1.index() == VV);
        }
    }
}

// An unticked layer 2 ends the loop before layer 3 is looked at, leaving that layer's fields as
// they are.
bool ChangeGroup::layerLoop() {
    for (int layer : {2, 3}) {
        Check& wanted = Check1[5 + layer];
        switchOn(wanted);
        const bool on = wanted.isChecked() && wanted.isEnabled();
        switchLayer(layer, on);
        if (!on && layer == 2) return false;
    }
    return true;
}

// A layer's height box and check box share the index 5 + layer: 7 for layer 2, 8 for layer 3. Pass
// only 2 or 3, since any other number picks the lists of layer 3.
void ChangeGroup::switchLayer(int layer, bool on) {
    Choice& amount = layer == 2 ? cbLay2 : cbLay3;
    Choice& type = layer == 2 ? cbCB2 : cbCB3;
    switchTo(MaskEdBox[5 + layer], on);
    switchTo(amount, on);
    switchTo(type, on);
}

} // namespace nuvra::forecaster
