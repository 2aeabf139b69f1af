/*
 * Shows both visibility kits of a place for service work and lets the operator ask either for a
 * measurement. open() clears everything, moves the ФИ-1 to its service base where that applies,
 * and shows the panel that fits each kit's type. While the window is up, showFace() copies what
 * the poll round reports into the labels and lamps. closeWindow() undoes the switch of base, so a
 * window opened by open() has to be closed through it.
 */
#include "observer/dialogs/visibility_service.h"

#include "observer/acquisition/fi1_switch.h"
#include "observer/acquisition/vv1.h"
#include "observer/dialogs/kit_choice.h"

namespace nuvra::observer {
namespace {

/// The first of a kit's three rows of its transmissometer panel.
int firstRowOf(Kit kit) {
    return kit == Kit::Main ? 0 : 3;
}

} // namespace

Form7::Form7(Workstation& station, PollRound& round) : DialogWindow{station, WindowName}, m_round{round} {
    Caption.setCaption(DesignCaption);
    connect(&Command1, &Button::clicked, this, [this] { request(Kit::Main); });
    connect(&Command2, &Button::clicked, this, [this] { request(Kit::Reserve); });
    connect(&m_round, &PollRound::visibilityShown, this, &Form7::showFace);
    load();
}

// The position in the array is the bit number: bit 0 is iContrPer2, bit 3 iContrPr1, bit 4
// iPodogrPer2 and bit 7 iPodogrPr1. The low four are control lamps, the high four heating lamps.
// showFace() relies on this order.
std::array<Label*, 8> Form7::stateLamps(Kit kit) {
    return {&iContrPer2[kit],  &iContrPer1[kit],  &iContrPr2[kit],  &iContrPr1[kit],
            &iPodogrPer2[kit], &iPodogrPer1[kit], &iPodogrPr2[kit], &iPodogrPr1[kit]};
}

void Form7::load() {
    for (const Kit kit : Kits) {
        Frame& frame = frameOf(kit);
        frame.setCaption(NoKit);
        frame.setEnabled(true);
        for (Frame* panel : {&Frame1[kit], &Frame2[kit], &FrameVV[kit]})
            panel->setVisible(false);
        for (ByKit<Label>* label : {&lbStat, &lbMode, &lbBB, &lbDB, &lbVVsred, &lbVVfirst, &lbVVsecond, &lind})
            (*label)[kit].setCaption({});
        // Lamps start in the good colour and change when a face brings a state.
        for (Label* lamp : stateLamps(kit))
            lamp->setBackColor(vv1_colors::Good);
        iStekla1[kit].setBackColor(vv1_colors::Good);
        iStekla2[kit].setBackColor(vv1_colors::Good);
    }
    for (Label& row : lDiv)
        row.setCaption({});
    Command1.setVisible(true);
    Command2.setVisible(true);
}

void Form7::open() {
    if (isShown()) return;
    // The window serves different places in turn, so each opening starts from blank panels.
    load();
    ByKit<IzmeritSlot>& kits = kitsHere();
    const QString& name = kits[Kit::Main].Name_Param;
    Caption.setCaption(name + " (сервис)");
    m_station.journal.ZapisGurnal("Измерители " + name + " на сервисном обслуживании");

    // With a ПЕЛЕНГ as the main kit the switch is not even tried and m_switched becomes false.
    // Otherwise it takes the result of the switch, which tells closeWindow() whether there is
    // something to put back.
    m_switched = kits[Kit::Main].Tip != IzmTip::Peleng && switchFI1Bases(m_station.sensors, m_station.platform.devices,
                                                                         fi1ServiceMask(m_station.sensors, place()));
    Command1.setVisible(kits[Kit::Main].Tip != IzmTip::Peleng);
    Command2.setVisible(kits[Kit::Reserve].Tip != IzmTip::Peleng);

    for (const Kit kit : Kits) {
        const IzmeritSlot& slot = kits[kit];
        showKitState(lind[kit], slot.Svyaz);
        const QString caption = kitCaption(kit, slot.Tip, VisibilityKinds);
        // An absent kit keeps the NoKit caption and the hidden panels that load() left; its frame
        // is greyed as well.
        if (caption.isEmpty()) {
            frameOf(kit).setEnabled(false);
            continue;
        }
        frameOf(kit).setCaption(caption);
        // A simulated kit borrows the transmissometer's panel.
        Frame1[kit].setVisible(slot.Tip == IzmTip::FI1 || slot.isSimulated());
        FrameVV[kit].setVisible(slot.Tip == IzmTip::VV1);
        Frame2[kit].setVisible(slot.Tip == IzmTip::Peleng);
    }
    show();
}

// A second call does nothing, so the end of service is journalled once for each opening.
void Form7::closeWindow() {
    if (!isShown()) return;
    ByKit<IzmeritSlot>& kits = kitsHere();
    m_station.journal.ZapisGurnal("Сервисное обслуживание измерителя " + kits[Kit::Main].Name_Param + " закончено ");
    for (const Kit kit : Kits)
        kits[kit].Servis = false;
    // The place goes back to the base of the kit that it uses.
    if (m_switched) switchFI1Bases(m_station.sensors, m_station.platform.devices, fi1BaseMask(m_station.sensors));
    m_switched = false;
    close();
}

void Form7::request(Kit kit) {
    IzmeritSlot& slot = kitsHere()[kit];
    // A kit that is not configured keeps its labels and its failure count.
    if (!slot.isConfigured()) return;
    for (int row = firstRowOf(kit); row < firstRowOf(kit) + 3; ++row)
        lDiv[row].setCaption({});
    for (ByKit<Label>* label : {&lbVVsred, &lbVVfirst, &lbVVsecond})
        (*label)[kit].setCaption({});
    // The kit counts as linked again, and its failures are counted anew.
    slot.SchetSboev = 0;
    slot.Svyaz = true;
    slot.requestNow();
}

// Each part of a face is copied only if its bit is set in `written`, so a partial report leaves
// the other labels as they were.
void Form7::showFace(Place where, Kit kit) {
    const VisibilityFace& face = m_round.visibilityFace(where, kit);
    // A ПЕЛЕНГ's rows follow its packets whenever the window is set to its place, on the screen or not.
    if ((face.written & VisibilityFace::PelengRows) && m_station.IndexIzm == numberOf(where)) {
        lbStat[kit].setCaption(face.state);
        lbMode[kit].setCaption(face.mode);
        lbBB[kit].setCaption(face.nearBase);
        lbDB[kit].setCaption(face.farBase);
        lind[kit].setCaption(face.verdict);
        // A face with ПЕЛЕНГ rows is finished here; its other bits are not looked at.
        return;
    }
    if (!shows(numberOf(where))) return;
    if (face.written & VisibilityFace::Measured) {
        // The reserve kit starts at row 3, so its visibility goes to lDiv[4] and its base to
        // lDiv[5].
        const int first = firstRowOf(kit);
        lDiv[first].setCaption(face.transparency);
        lDiv[first + 1].setCaption(face.visibility);
        lDiv[first + 2].setCaption(face.base);
    }
    if (face.written & VisibilityFace::Verdict) {
        lind[kit].setCaption(face.verdict);
        lind[kit].setForeColor(face.verdictColor);
    }
    if (face.written & VisibilityFace::PanelColumn) {
        lbVVsred[kit].setCaption(face.mean);
        lbVVfirst[kit].setCaption(face.first);
        lbVVsecond[kit].setCaption(face.second);
        const std::array<Label*, 8> lamps = stateLamps(kit);
        // Bit n of the state byte colours lamp n, in the order that stateLamps() gives.
        for (int bit = 0; bit < 8; ++bit)
            lamps[bit]->setBackColor(face.stateLamps[bit]);
        // A line whose glass digit is none of the known ones leaves the glasses as they were.
        if (face.glasses[0].isValid()) iStekla1[kit].setBackColor(face.glasses[0]);
        if (face.glasses[1].isValid()) iStekla2[kit].setBackColor(face.glasses[1]);
    }
}

} // namespace nuvra::observer
