#include "forecaster/templates/taf_template.h"

#include "forecaster/templates/change_group_text.h"

namespace nuvra::forecaster {
namespace {

constexpr int LastBox = 10;
constexpr int TypeNone = 2; // the blank entry of a cloud-type list

/// The intensity as a sign before the weather code; a text that is not an intensity (nothing chosen) stands as it is.
QString signOf(const QString& intensity) {
    if (intensity == "FBL") return "-";
    if (intensity == "MOD") return {};
    if (intensity == "HVY") return "+";
    return intensity;
}

/// A cloud type is written when its list can be reached and does not stand on its blank entry.
QString typeOf(const Choice& type) {
    return type.isEnabled() && type.index() != TypeNone ? type.text() : QString{};
}

} // namespace

FormTAF::FormTAF(WindowStack& windows, Notices& notices, KeyboardLayouts& keyboard)
    : TemplateEditor{windows, Name, notices, keyboard} {
    Caption.setCaption(" Шаблон для ввода TAF.");
    design();

    connect(&ckG, &Check::toggled, this, [this] { gustTicked(); });
    for (int i = 0; i < std::ssize(ckTAF); ++i)
        connect(&ckTAF[i], &Check::toggled, this, [this, i] { groupTicked(i); });
    connect(&cbLay11, &Choice::chosen, this, [this] { layer1Chosen(); });
    connect(&cbLay11, &Choice::chosenAgain, this, [this] { layer1Chosen(); });
    for (int i = 0; i < std::ssize(MaskTAF); ++i)
        connect(&MaskTAF[i], &MaskedBox::rejected, this,
                [this, i](int position, QChar character) { rejected(i, position, character); });
    connect(&ManualTAF, &TextBox::changed, this, [this] { manualEdited(); });
    connect(&Command3, &Button::clicked, this, [this] { compose(); });
    connect(&Command2, &Button::clicked, this, [this] { unload(); });
}

void FormTAF::design() {
    m_designing = true;
    group.design();

    cbTAF.setItems({"TAF", "TAF AMD"});
    cbTAF.setIndex(0);
    for (MaskedBox& box : MaskTAF) {
        box.setText({});
        box.setCaret(0);
    }
    ckP1.setChecked(false);
    ckG.setChecked(true);
    ckP2.setChecked(false);
    cbPOGODA.setItems({"FBL", "MOD", "HVY"});
    for (Check& check : ckTAF)
        check.setChecked(true);
    const QString noType(6, ' ');
    cbLay11.setItems({"SKC", "FEW", "SCT", "BKN", "OVC", "VV", "NSC"});
    cbCB11.setItems({"CB", "TCU", noType});
    for (Choice* amount : {&cbLay22, &cbLay33})
        amount->setItems({"FEW", "SCT", "BKN", "OVC"});
    for (Choice* type : {&cbCB22, &cbCB33})
        type->setItems({"CB", "TCU", noType});

    for (MaskedBox& box : MaskTAF)
        switchOn(box);
    for (Check& check : ckTAF)
        switchOn(check);
    for (Choice* list : {&cbTAF, &cbPOGODA, &cbLay11, &cbCB11, &cbLay22, &cbCB22, &cbLay33, &cbCB33})
        switchOn(*list);
    for (Check* check : {&ckP1, &ckG, &ckP2})
        check->setEnabled(true);

    ManualTAF.setText(DesignText);
    m_manualText = ManualTAF.text();
    m_designing = false;
}

void FormTAF::load() {
    design();
    // The change group's NSW comes after the header's lists; the lists' handlers touch nothing of each other's.
    group.chooseFirstEntries();
    cbLay11.setIndex(SKC);
    cbCB11.setIndex(0);
    cbLay22.setIndex(1);
    cbCB22.setIndex(0);
    cbLay33.setIndex(2);
    cbCB33.setIndex(0);
    switchCapsLockOn();
    group.cbPoint.setIndex(NOSIG);
}

void FormTAF::compose() {
    FormirTAF();
    // Also after a notice: a form that has composed nothing yet shows an empty box then.
    ManualTAF.setText(ManTAF);
}

void FormTAF::manualEdited() {
    if (ManualTAF.text() == m_manualText) return; // only its look changed
    m_manualText = ManualTAF.text();
    if (!m_designing) ManTAF = m_manualText;
}

void FormTAF::FormirTAF() {
    const auto box = [this](int i) { return MaskTAF[i].text().trimmed(); }; // the prompts are blanks

    // The header and the base forecast, as they stand: none of it is checked.
    QString text = cbTAF.text() + ' ';
    text += box(0) + ' ' + box(1) + ' ' + box(2) + ' ';

    text += box(3);
    if (ckP1.isChecked()) text += 'P';
    text += box(4);
    if (ckG.isChecked()) {
        text += 'G';
        if (ckP2.isChecked()) text += 'P';
        text += box(5);
    }
    text += "MPS ";

    text += box(6) + ' ';
    if (ckTAF[0].isChecked()) text += signOf(cbPOGODA.text()) + box(7) + ' ';

    text += cbLay11.text();
    if (MaskTAF[8].isEnabled()) text += box(8);
    text += typeOf(cbCB11) + ' ';
    if (ckTAF[1].isEnabled() && ckTAF[1].isChecked()) {
        text += cbLay22.text() + box(9) + typeOf(cbCB22) + ' ';
        if (ckTAF[2].isEnabled() && ckTAF[2].isChecked()) text += cbLay33.text() + box(10) + typeOf(cbCB33) + ' ';
    }

    TrendOk = true;
    const int indicator = group.cbPoint.index();
    const QString indicatorText = group.cbPoint.text();
    if (indicator != BECMG && indicator != TEMPO) {
        ManTAF = text;
        ManMetarTrend = indicatorText;
        ManMetrepTrend = "TREND " + indicatorText;
        return;
    }

    const ChangeGroupText change = composeChangeGroup(group);
    if (change.fault) {
        TrendOk = false;
        m_notices.ShowMSG(noticeOf(*change.fault));
        return;
    }
    ManTAF = text + indicatorText + ' ' + change.metar;
}

void FormTAF::gustTicked() {
    if (m_designing) return;
    const bool on = ckG.isChecked();
    switchTo(MaskTAF[5], on);
    ckP2.setEnabled(on);
}

void FormTAF::switchLayer(int layer, bool on) {
    Choice& amount = layer == 1 ? cbLay22 : cbLay33;
    Choice& type = layer == 1 ? cbCB22 : cbCB33;
    MaskedBox& height = MaskTAF[8 + layer];
    for (Control* field : std::initializer_list<Control*>{&amount, &type, &height})
        switchTo(*field, on);
}

void FormTAF::groupTicked(int index) {
    if (m_designing) return;
    const bool ticked = ckTAF[index].isChecked();
    switch (index) {
    case 0:
        switchTo(MaskTAF[7], ticked);
        switchTo(cbPOGODA, ticked);
        break;
    case 1:
        if (!ticked) {
            switchLayer(1, false);
            switchLayer(2, false);
            switchOff(ckTAF[2]);
            break;
        }
        switchLayer(1, true);
        switchOn(ckTAF[2]);
        if (ckTAF[2].isChecked()) switchLayer(2, true);
        break;
    case 2: switchLayer(2, ticked); break;
    default: break;
    }
}

void FormTAF::layer1Chosen() {
    if (m_designing) return;
    const int amount = cbLay11.index();
    if (!ChangeGroup::isLayerAmount(amount)) {
        switchOff(cbCB11);
        switchTo(MaskTAF[8], amount == VV);
        switchLayer(1, false);
        switchLayer(2, false);
        switchOff(ckTAF[1]);
        switchOff(ckTAF[2]);
        return;
    }
    switchOn(MaskTAF[8]);
    switchOn(cbCB11);
    for (int layer : {1, 2}) {
        switchOn(ckTAF[layer]);
        const bool ticked = ckTAF[layer].isChecked();
        switchLayer(layer, ticked);
        if (!ticked) return; // an unticked layer 2 leaves layer 3 as it was
    }
}

void FormTAF::rejected(int box, int position, QChar character) {
    // Typing on in a full box goes on in the next one, when that one can be filled: the character that found no room
    // is its first.
    if (position != MaskTAF[box].maxLength() || box == LastBox) return;
    MaskedBox& next = MaskTAF[box + 1];
    if (!next.isEnabled()) return;
    next.setFocus();
    next.setCaret(0);
    next.type(character);
}

} // namespace nuvra::forecaster
