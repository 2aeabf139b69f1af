/*
 * Fills and runs the service window of one place's main and reserve cloud kits. Opening restores
 * the blank layout, journals the service, asks the configured kits for an answer and hides the
 * controls of an absent kit. Answers come back through the poll's signal and land in showAnswer,
 * which refreshes the verdict and, for a new answer, the fields. Both kits share one state panel,
 * so the option that is on decides which of them may write or clear it.
 */
#include "observer/dialogs/cloud_service.h"

#include "common/colors.h"
#include "observer/dialogs/kit_choice.h"

#include <array>

namespace nuvra::observer {
namespace {

constexpr auto Absent = "Измеритель ОТСУТСТВУЕТ";

} // namespace

Form9::Form9(Workstation& station, PollRound& poll) : DialogWindow{station, WindowName}, m_poll{poll} {
    const std::array rows{"Принятый кадр", "Наличие облаков", "Высота обл. 1сл.", "Высота обл. 2сл.",
                          "Высота обл. 3сл."};
    // The reserve kit's captions were numbered out of their order.
    const std::array reserveCaptions{7, 6, 5, 8, 9};
    // One pass captions both kits. Only the reserve captions are crossed, not its fields: row 0
    // takes Label2[7] while its value stands in lDiv[5], and row 2 takes Label2[5] with its value
    // in lDiv[7].
    for (int row = 0; row < 5; ++row) {
        Label2[row].setCaption(rows[row]);
        Label2[reserveCaptions[row]].setCaption(rows[row]);
    }
    for (Label& field : lDiv)
        field.setBackColor(Qt::white);
    loadState();
    connect(&Command1, &Button::clicked, this, [this] { request(Kit::Main); });
    connect(&Command2, &Button::clicked, this, [this] { request(Kit::Reserve); });
    connect(&Option1, &Choice::picked, this, [this] { chooseState(Kit::Main); });
    connect(&Option2, &Choice::picked, this, [this] { chooseState(Kit::Reserve); });
    // The connection lasts as long as the window object, shown or not, so showAnswer itself has to
    // turn away answers that are not for the place on view.
    connect(&poll, &PollRound::cloudShown, this, &Form9::showAnswer);
}

// Undoes what the previous place left behind. activate hides the controls of an absent kit and
// does not show them again for a present one, so this has to run before it at every opening.
void Form9::loadState() {
    FrameOsn.setCaption(Absent);
    FrameRes.setCaption(Absent);
    for (Label& field : lDiv)
        field.setCaption({});
    for (Label* state : {&lind, &lind2}) {
        state->setCaption({});
        state->setForeColor({});
    }
    for (Control* control : std::initializer_list<Control*>{&Command1, &Command2, &Option1, &Option2})
        control->setVisible(true);
    // The main kit starts as the owner of the state panel.
    Option1.setIndex(0);
    Option2.setIndex(Choice::None);
    frLVVXStatus.setVisible(true);
    frProminStatus.setVisible(false);
    label28[0].setCaption("Подогрев выключен");
    label28[1].setCaption("Схема подогрева неисправна");
    for (int row = 0; row < 2; ++row) {
        Label27[row].setBackColor(color::Maroon);
        label28[row].setForeColor(color::Maroon);
    }
}

void Form9::open() {
    // IndexIzm becomes a Place and then an array index through slot(), so values outside 0 to 2
    // stop here. m_place must be set before activate, which reads the slots.
    if (isShown() || m_station.IndexIzm < 0 || m_station.IndexIzm > 2) return;
    m_place = static_cast<Place>(m_station.IndexIzm);
    loadState();
    activate();
    show();
}

void Form9::activate() {
    ClearSostLVVH(Kit::Main);
    Caption.setCaption(slot(Kit::Main).Name_Param + "(сервис)");
    for (const Kit kit : Kits)
        m_station.journal.ZapisGurnal("Измеритель " + slot(kit).NameIzm + " на сервисном обслуживании");
    for (const Kit kit : Kits)
        if (slot(kit).isConfigured()) slot(kit).requestNow();

    const QString main = kitCaption(Kit::Main, slot(Kit::Main).Tip, CloudKinds);
    // An empty caption means the kit is absent: its frame keeps the text from loadState, and its
    // option and button go. A simulated kit does have a caption; a type without a case below keeps
    // loadState's layout, with the ЛВВХ panel visible and the heater hidden.
    if (main.isEmpty()) {
        Option1.setVisible(false);
        Command1.setVisible(false);
    } else {
        FrameOsn.setCaption(main);
        // Only the main kit's type decides which panel the window opens with.
        switch (slot(Kit::Main).Tip) {
        case IzmTip::LVVH: frProminStatus.setVisible(false); break;
        case IzmTip::DVO:
            frLVVXStatus.setVisible(false);
            frProminStatus.setVisible(false);
            break;
        case IzmTip::Promin:
            frLVVXStatus.setVisible(false);
            frProminStatus.setVisible(true);
            break;
        default: break;
        }
    }
    const QString reserve = kitCaption(Kit::Reserve, slot(Kit::Reserve).Tip, CloudKinds);
    if (reserve.isEmpty()) {
        Option2.setVisible(false);
        Command2.setVisible(false);
    } else {
        FrameRes.setCaption(reserve);
    }
    // Answers counted up to now are taken as seen. With a count of 12 at opening, a signal that
    // still carries 12 changes the verdict alone, and 13 fills the fields.
    for (const Kit kit : Kits)
        m_seen[kit] = m_poll.cloudFace(m_place, kit).answers;
}

void Form9::ClearSostLVVH(Kit kit) {
    nuvra::observer::ClearSostLVVH(frLVVXStatus, fieldsOf(kit));
}

void Form9::request(Kit kit) {
    IzmeritSlot& asked = slot(kit);
    if (!asked.isConfigured()) return;
    asked.requestNow();
    // Clearing also empties the shared panel. A kit whose option is off therefore keeps its old
    // fields until its answer comes, rather than wiping the other kit's state.
    if (optionOf(kit).index() == 0) ClearSostLVVH(kit);
    // The link counts as up again, without a message, until its exchanges fail anew.
    asked.SchetSboev = 0;
    asked.Svyaz = true;
}

void Form9::chooseState(Kit kit) {
    // The two options are separate controls, so the other one is switched off by hand to leave the
    // panel a single owner.
    optionOf(kit == Kit::Main ? Kit::Reserve : Kit::Main).setIndex(Choice::None);
    switch (slot(kit).Tip) {
    case IzmTip::LVVH:
        frLVVXStatus.setVisible(true);
        frProminStatus.setVisible(false);
        break;
    case IzmTip::DVO:
        frLVVXStatus.setVisible(false);
        frProminStatus.setVisible(false);
        break;
    case IzmTip::Promin:
        frProminStatus.setVisible(true);
        frLVVXStatus.setVisible(false);
        break;
    default: break;
    }
    request(kit);
}

void Form9::closeWindow() {
    if (!isShown()) return;
    // Both kits leave service together, whichever of them was asked. The place's label on the main
    // panel is enabled again here, and a second call finds the window closed and journals nothing.
    for (const Kit kit : Kits)
        slot(kit).Servis = false;
    m_station.panel.L_NGO[m_place].setEnabled(true);
    m_station.journal.ZapisGurnal("Сервисное обслуживание измерителя " + slot(Kit::Main).Name_Param + " закончено ");
    close();
}

void Form9::showAnswer(Place place, Kit kit) {
    if (!shows(numberOf(place))) return;
    const CloudFace& face = m_poll.cloudFace(place, kit);
    Label& state = kit == Kit::Main ? lind : lind2;
    state.setCaption(face.verdict);
    state.setForeColor(face.verdictColor);
    // A lost link changes the verdict alone.
    if (face.answers == m_seen[kit]) return;
    m_seen[kit] = face.answers;

    const CloudShown& shown = face.shown;
    const std::span<Label, 5> fields = fieldsOf(kit);
    const IzmTip tip = slot(kit).Tip;
    // A ЛВВХ whose option is off still fills its own five fields below; its state characters are
    // left out of the panel.
    if (tip == IzmTip::LVVH && optionOf(kit).index() == 0) OtobrSostLVVH(frLVVXStatus, shown.lvvhState);
    fields[0].setCaption(shown.line);
    fields[1].setCaption(shown.present);
    fields[2].setCaption(shown.layers[0]);
    // Layers 2 and 3 are written for a ЛВВХ alone; for other types these two fields stay as they
    // were last cleared.
    if (tip == IzmTip::LVVH) {
        fields[3].setCaption(shown.layers[1]);
        fields[4].setCaption(shown.layers[2]);
    }
    if (tip == IzmTip::Promin && face.heaterShown) {
        const ProminHeater& heater = m_poll.prominHeater(place);
        for (int row = 0; row < 2; ++row) {
            Label27[row].setBackColor(heater[row].color);
            label28[row].setCaption(heater[row].text);
            label28[row].setForeColor(heater[row].color);
        }
    }
}

} // namespace nuvra::observer
