/*
 * Runs the cloud-base kit window of one place: it shows the kit in use and its answers, and puts
 * another kit to use or none. Opening takes the place from IndexIzm, clears the window and then
 * fills it from the shared sensor tables. An option picked in the window is only remembered in
 * IzmVibor; the tables, panel and journal change when the operator enters it. Answers arrive by
 * the signal of the poll round, and a count per kit tells a new one from one that was there
 * before.
 */
#include "observer/dialogs/cloud_dialog.h"

#include "common/no_value.h"

namespace nuvra::observer {
namespace {

/// The runway end of a place; none for the middle of the runway.
std::optional<End> endOf(Place place) {
    if (place == Place::FirstEnd) return End::First;
    if (place == Place::SecondEnd) return End::Second;
    return std::nullopt;
}

/// Whether the poll round has been asking the kit: none while no kit is in use, and of two ДВО kits, which are one
/// meter with a switch, only the one in use.
bool wasPolled(const ByKit<IzmeritSlot>& kits, Selection inUse, Kit kit) {
    if (!inUse) return false;
    const bool switched = kits[Kit::Main].Tip == IzmTip::DVO && kits[Kit::Reserve].Tip == IzmTip::DVO;
    // With two ДВО kits and the main one in use, the reserve gives false; with kits of different
    // types both give true.
    return !switched || *inUse == kit;
}

} // namespace

Form3::Form3(Workstation& station, PollRound& poll) : DialogWindow{station, WindowName}, m_poll{poll} {
    for (Button& button : Command1)
        button.setCaption("Запрос");
    for (Label* field :
         {&Label2, &Label3, &Label4, &Label5, &Label6, &lb_2s, &lb_3s, &lPromKadr, &LPromIsObl, &LPromVNGO})
        field->setBackColor(Qt::white);
    loadState();
    connect(&kits.Option1, &Choice::chosen, this, &Form3::choose);
    // Both buttons ask the same way, since request() takes the kit from IzmVibor; the flag only
    // selects which fields are emptied.
    connect(&Command1[0], &Button::clicked, this, [this] { request(false); });
    connect(&Command1[1], &Button::clicked, this, [this] { request(false); });
    connect(&bPromZapros, &Button::clicked, this, [this] { request(true); });
    connect(&kits.CommandV, &Button::clicked, this, &Form3::enter);
    connect(&kits.CommandQ, &Button::clicked, this, &Form3::close);
    connect(&poll, &PollRound::cloudShown, this, &Form3::showAnswer);
}

void Form3::loadState() {
    FlagGotov = false;
    kits.reset();
    for (Frame* frame : {&Frame1, &Frame2, &FramePromin})
        frame->setVisible(false);
    for (Label* field : {&Label2, &Label3, &Label4, &Label5, &Label6, &lPromKadr, &LPromIsObl, &LPromVNGO})
        field->setCaption({});
    lb_2s.setCaption("Нет");
    lb_3s.setCaption("Нет");
}

void Form3::open() {
    // A second call while the window is shown must not move m_place under a choice in progress,
    // and the range check has to come before the cast to Place.
    if (isShown() || m_station.IndexIzm < 0 || m_station.IndexIzm > 2) return;
    m_place = static_cast<Place>(m_station.IndexIzm);
    // Must run before activate(), which hides Frame1 and Frame2 itself but not FramePromin: a
    // frame left from the previous place would stay visible.
    loadState();
    activate();
    show();
}

void Form3::activate() {
    IzmVibor = kitNumber(m_station.sensors.ActiveNGO[m_place]);
    // Held false while the option is set below, so that choose() does not take it for the
    // operator's choice and hide the frames.
    FlagGotov = false;
    kits.showKitInUse(IzmVibor, m_station.sensors.ProvSvyazNGO(m_place));
    Caption.setCaption("Управление измерителем - " + slot(Kit::Main).Name_Param);
    kits.Option1.setIndex(IzmVibor);

    Frame2.setVisible(false);
    Frame1.setVisible(false);
    if (const Selection kit = KitChoice::selectionOf(IzmVibor)) {
        switch (slot(*kit).Tip) {
        case IzmTip::DVO:
            Frame2.setVisible(true);
            Label2.setCaption({});
            Label4.setCaption({});
            break;
        case IzmTip::LVVH:
            Frame1.setVisible(true);
            for (Label* field : {&Label3, &Label5, &Label6})
                field->setCaption({});
            break;
        case IzmTip::Promin:
            FramePromin.setVisible(true);
            for (Label* field : {&lPromKadr, &LPromIsObl, &LPromVNGO})
                field->setCaption({});
            break;
        default: break; // a simulated kit shows no answer
        }
    }
    FlagGotov = true;
    kits.nameKits(slot(Kit::Main).Tip, slot(Kit::Reserve).Tip, CloudKinds);
    // Answers counted up to now are taken as seen, so showAnswer() fills the fields only from an
    // answer that comes after opening.
    for (const Kit kit : Kits)
        m_seen[kit] = m_poll.cloudFace(m_place, kit).answers;
}

void Form3::choose(int option) {
    // Options switched on or off by the window itself are no choice.
    if (!FlagGotov || option == Choice::None) return;
    kits.LabelW.setVisible(false);
    // Nothing is switched yet; enter() compares this option with the kit in use. The frames go
    // because they belong to that kit.
    IzmVibor = option;
    for (Frame* frame : {&Frame1, &Frame2, &FramePromin})
        frame->setVisible(false);
}

void Form3::request(bool promin) {
    const Selection kit = KitChoice::selectionOf(IzmVibor);
    // Returning here leaves the old values in their fields, as no new answer has been asked for.
    if (!kit || !slot(*kit).isConfigured()) return;
    slot(*kit).requestNow();
    if (promin) {
        for (Label* field : {&lPromKadr, &LPromIsObl, &LPromVNGO})
            field->setCaption({});
        return;
    }
    // The heights of layers 2 and 3 stay until the next answer.
    for (Label* field : {&Label2, &Label3, &Label4, &Label5, &Label6})
        field->setCaption({});
}

void Form3::enter() {
    SensorTables& sensors = m_station.sensors;
    const Selection before = sensors.ActiveNGO[m_place];
    const Selection chosen = KitChoice::selectionOf(IzmVibor);
    // Entering the kit already in use writes no journal line and keeps the readings and the panel
    // as they are.
    if (chosen == before) return close();

    m_station.panel.L_NGO[m_place].setCaption({});
    // The middle of the runway has no end, so the steps below that store or blank values by end
    // are skipped for it.
    const std::optional<End> end = endOf(m_place);
    if (chosen) {
        IzmeritSlot& kit = slot(*chosen);
        m_station.journal.ZapisGurnal((*chosen == Kit::Main ? "Оператор включил основной измеритель "
                                                            : "Оператор включил резервный измеритель ") +
                                      kit.NameIzm);
        m_station.processing.VremyaVyboraNGO = m_station.now();
        // A kit that has not been asked for a while must not bring back readings from before.
        if (end && !wasPolled(sensors.DatchikNGO[m_place], before, *chosen)) {
            // Going from none to main empties the main kit's list; going from main to a reserve of
            // another type keeps the reserve's, as it was being asked all along.
            m_station.processing.NGOList2Min[*end][*chosen] = {};
            m_station.TekZnach.NGOMin2m[*end][*chosen] = NoData;
        }
        sensors.ActiveNGO[m_place] = chosen;
        m_poll.SetSvyazNGO(m_place, *chosen);
        kit.requestNow();
    } else {
        m_station.journal.ZapisGurnal("Оператор отключил все измерители " + slot(Kit::Main).Name_Param);
        // A kit is certain to be in use here: the choice is none and differs from what was before.
        IzmeritSlot& was = slot(*before);
        was.Svyaz = false;
        was.SchetSboev = 4;
        sensors.ActiveNGO[m_place] = std::nullopt;
        if (end) {
            // Both kits are blanked, not just the one switched off, because the other may have
            // been polled and hold a value too.
            for (const Kit kit : Kits)
                m_station.TekZnach.NGOMin2m[*end][kit] = NoData;
            // The caption of the working end holds the height typed by hand while that mode is on,
            // so it must survive switching the kits off; the other end's caption is cleared.
            if (!(*end == m_station.RabKurs && m_station.manual.RuchNGOMode))
                m_station.panel.Ngo_Ruch[*end].setCaption({});
        }
    }
    close();
}

void Form3::showAnswer(Place place, Kit kit) {
    // The test is against the kit in use, not IzmVibor, so an option picked but not yet entered
    // brings no answers into the window.
    if (!shows(numberOf(place)) || m_station.sensors.ActiveNGO[place] != kit) return;
    const CloudFace& face = m_poll.cloudFace(place, kit);
    // A lost link is no answer: this window leaves it to the service window.
    if (face.answers == m_seen[kit]) return;
    // Remembering the count makes a repeated signal without a new answer, such as count 7 after 7,
    // end at the check above.
    m_seen[kit] = face.answers;
    const CloudShown& shown = face.shown;
    switch (slot(kit).Tip) {
    case IzmTip::DVO:
        Label2.setCaption(shown.present);
        Label4.setCaption(shown.layers[0]);
        break;
    case IzmTip::LVVH:
        Label6.setCaption(shown.line);
        Label3.setCaption(shown.present);
        Label5.setCaption(shown.layers[0]);
        lb_2s.setCaption(shown.layers[1]);
        lb_3s.setCaption(shown.layers[2]);
        if (shown.faulty) showKitState(kits.LabelW, false);
        break;
    case IzmTip::Promin:
        lPromKadr.setCaption(shown.line);
        LPromIsObl.setCaption(shown.present);
        LPromVNGO.setCaption(shown.layers[0]);
        break;
    default: break;
    }
}

} // namespace nuvra::observer
