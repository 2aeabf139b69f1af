/*
 * Lets the observer choose which wind kit serves one runway end, see its last reading and ask for
 * a new one. Opening copies the selection in force into m_IzmNach and shows the frame for that
 * kit's type; the poll round's signals then fill the labels. The enter button compares the chosen
 * option with m_IzmNach and, if they differ, changes selection, averages, panel and journal
 * together. The runway end is read from IndexIzm at each step, so that index has to stay 1 or 2
 * while the window is open.
 */
#include "observer/dialogs/wind_dialog.h"

#include "common/colors.h"
#include "common/number_text.h"
#include "observer/base/label_marks.h"
#include "observer/base/typed_number.h"
#include "observer/base/value_texts.h"
#include "observer/dialogs/typed_entry.h"

#include <cmath>

namespace nuvra::observer {
namespace {

const QString CorrectIt = "Исправьте пожалуйста вводимое Вами числовое значение";
const QString BadSpeed = "Вы ввели недопустимую скорость ветра" + NewLineCR + CorrectIt;
const QString BadDirection = "Направление ветра должно задаваться в пределах от 0 до 360" + NewLineCR + CorrectIt;

/// A typed number within its limits; a blank box or text that is no number never is.
bool typedWithin(const QString& text, double least, double most) {
    const TypedEntry entry = readTypedEntry(text);
    // Both limits belong to the range, so a direction of 0 and one of 360 both hold.
    return entry.isNumber() && entry.value >= least && entry.value <= most;
}

} // namespace

// load runs before the connections, so clearing the controls here cannot reach optionChosen; on
// later loads m_loading keeps it out.
Form2::Form2(Workstation& station, PollRound& poll) : DialogWindow{station, WindowName}, m_poll{poll} {
    load();
    connect(&Option1, &Choice::chosen, this, &Form2::optionChosen);
    connect(&cmMARK, &Button::clicked, this, &Form2::request);
    connect(&Command3, &Button::clicked, this, &Form2::request);
    connect(&Command1, &Button::clicked, this, &Form2::enter);
    connect(&Command2, &Button::clicked, this, &Form2::unload);
    connect(&poll, &PollRound::mark60Shown, this, &Form2::showMark60);
    connect(&poll, &PollRound::m63Shown, this, &Form2::showM63);
}

void Form2::load() {
    m_loading = true;
    kits.reset();
    m_loading = false;
    for (Frame* frame : {&Frame1, &Frame2, &Frame3})
        frame->setVisible(false);
    for (Label* value : {&lbKadr, &lbSpeed, &lbDir, &Label2, &Label3, &Label4})
        value->setCaption({});
    for (TextBox* box : {&Text1, &Text2, &Text3})
        box->setText({});
}

void Form2::open() {
    // end() turns IndexIzm into an End without a check, so other values are turned away here. A
    // window already shown keeps its contents, which load would wipe.
    if (isShown() || (m_station.IndexIzm != 1 && m_station.IndexIzm != 2)) return;
    load();
    const ByKit<IzmeritSlot>& kitSlots = m_station.sensors.DatchikWIND[end()];

    // Stays false until the option is set below: if setIndex reports a choice, optionChosen then
    // returns before it hides the Frame2 or Frame3 just made visible.
    m_FlagGotov = false;
    m_IzmNach = kitNumber(m_station.sensors.ActiveWIND[end()]);
    Caption.setCaption("Управление измерителем - " + kitSlots[Kit::Main].NameIzm);
    Frame2.setVisible(false);
    Frame3.setVisible(false);
    if (m_IzmNach != 0) {
        const IzmeritSlot& slot = kitSlots[Kit{m_IzmNach}];
        showKitState(LabelW, slot.Svyaz);
        if (slot.Svyaz) {
            Frame3.setVisible(slot.Tip == IzmTip::Mark60);
            Frame2.setVisible(slot.Tip == IzmTip::M63);
        }
    }
    Option1.setIndex(m_IzmNach);
    kits.nameKits(kitSlots[Kit::Main].Tip, kitSlots[Kit::Reserve].Tip, WindKinds);
    m_FlagGotov = true;
    show();
}

void Form2::optionChosen(int option) {
    if (m_loading) return;
    if (option == KitChoice::AllOff && !m_station.sensors.ProvSvyazVeter(opposite())) {
        m_station.manual.RuchVeterMode = false;
        if (isWorkingEnd()) {
            const ManualEntries::Wind& typed = m_station.manual.VeterRuch;
            // A stored speed of "-1000" stands for no typed wind; the boxes then get zeros.
            const bool stored = typed.speed != "-1000";
            Text1.setText(stored ? typed.speed : "0.0");
            Text2.setText(stored ? typed.direction : "000");
            Text3.setText(stored ? typed.gust : "0.0");
        }
        LabelW.setVisible(false);
    }
    Frame1.setVisible(false);
    if (!m_FlagGotov) return;
    // The values shown belong to the kit that was in use; they come back only at the next opening.
    LabelW.setVisible(false);
    Frame2.setVisible(false);
    Frame3.setVisible(false);
}

void Form2::request() {
    // With no kit in use there is nothing to ask.
    if (m_IzmNach == 0) return;
    // Asks the kit that was in use at opening, even if another option has been chosen since.
    m_station.sensors.DatchikWIND[end()][Kit{m_IzmNach}].requestNow();
    for (Label* value : {&lbDir, &lbKadr, &lbSpeed, &Label2, &Label3, &Label4})
        value->setCaption({});
}

bool Form2::isPolled(Kit kit) const {
    const Selection inUse = m_station.sensors.ActiveWIND[end()];
    const ByKit<IzmeritSlot>& kitSlots = m_station.sensors.DatchikWIND[end()];
    // Of two М63 kits just the selected one counts as polled; with any other pair both do, as long
    // as one is in use. Main МАРК-60 in use and an М63 in reserve: the reserve is polled. Two М63
    // with main in use: it is not.
    const bool shared = kitSlots[Kit::Main].Tip == IzmTip::M63 && kitSlots[Kit::Reserve].Tip == IzmTip::M63;
    return inUse && (!shared || *inUse == kit);
}

void Form2::enter() {
    const int chosen = kits.chosen();
    if (chosen == Choice::None) return unload();
    const bool changes = chosen != m_IzmNach;
    // Switching a kit on ends a wind typed by hand; otherwise what is typed is checked before anything is stored.
    const bool typedWind = m_station.manual.RuchVeterMode && isWorkingEnd() && (!changes || chosen == 0);
    // Comes before any change below, so a refused wind leaves selection, panel and journal
    // untouched and the window open for correction.
    if (typedWind && !manualWindHolds()) return;

    if (changes) {
        const End place = end();
        const QString course = masked(m_station.settings.course(place), "000");
        // Has to be read before ActiveWIND is assigned: afterwards isPolled would find the chosen
        // kit in use and answer true each time, and its old averages would survive the switch.
        const bool wasPolled = chosen != KitChoice::AllOff && isPolled(Kit{chosen});
        m_station.sensors.ActiveWIND[place] = KitChoice::selectionOf(chosen);
        if (chosen == KitChoice::AllOff) {
            m_station.journal.ZapisGurnal("Оператор отключил все измерители ветра рабочего старта " + course);
            m_station.panel.Winder1[place].setVisible(false);
            ClearLabVeter(m_station.panel, place);
            ResetVeterZnach();
            if (m_station.manual.RuchVeterMode) MarkVeterRuch(m_station.panel, m_station.RabKurs);
        } else {
            const Kit kit{chosen};
            if (!wasPolled) {
                // What the kit measured when it was last asked is old: its averages start with its next sample.
                m_station.TekZnach.VeterZnach[place][kit] = WindValues{};
                m_station.processing.VeterRing[place][kit] = WindRings{};
            }
            ClearLabVeter(m_station.panel, place);
            m_station.journal.ZapisGurnal((kit == Kit::Main
                                               ? "Оператор включил основной измеритель ветра рабочего старта "
                                               : "Оператор включил резервный измеритель ветра рабочего старта ") +
                                          course);
            m_poll.SetSvyazVeter(place, kit);
        }
    }
    // Comes last, because it writes captions into the panel that ClearLabVeter has worked on
    // above.
    if (typedWind) storeManualWind();
    unload();
}

bool Form2::manualWindHolds() {
    for (TextBox* box : {&Text1, &Text2, &Text3})
        if (ProvDecimalComma(box->text(), m_station.notices)) return false;
    if (!typedWithin(Text1.text(), 0, 70) || !typedWithin(Text3.text(), 0, 70)) {
        m_station.notices.ShowMSG(BadSpeed);
        return false;
    }
    if (!typedWithin(Text2.text(), 0, 360)) {
        m_station.notices.ShowMSG(BadDirection);
        return false;
    }
    return true;
}

void Form2::storeManualWind() {
    m_station.freshness.renew(FreshnessGroup::Wind, true);
    const double speed = readTypedEntry(Text1.text()).value;
    // A gust below the mean speed is raised to it in the box itself: with speed 8 and gust 5,
    // Text3 becomes 8. The gust is read after this step, so the journal, the stored wind and the
    // components all use the raised value.
    if (readTypedEntry(Text3.text()).value < speed) Text3.setText(Text1.text());
    const double gust = readTypedEntry(Text3.text()).value;
    const double direction = readTypedEntry(Text2.text()).value;
    m_station.journal.ZapisGurnal("Оператор вручную ввел значения ветра (V: Vmax: F) равными " + Text1.text() + ": " +
                                  Text3.text() + ": " + Text2.text());

    const Settings& settings = m_station.settings;
    // Heading of the working end in whole degrees; the second end adds 180. With M_Deviac 10,
    // Kurs1 80 and the second end it is 270. A wind from 240 then gives an angle of 30 degrees,
    // and a gust of 10 has a cross part of 5 and a head part of about 8.7.
    const int heading = (settings.M_Deviac + settings.Kurs1 + 180 * (numberOf(m_station.RabKurs) - 1)) % 360;
    const double angle = (heading - direction) * 3.14159265 / 180;
    const double cross = gust * std::sin(angle);
    const double head = gust * std::cos(angle);
    ManualEntries::Wind& typed = m_station.manual.VeterRuch;
    typed.speed = Text1.text();
    typed.direction = Text2.text();
    typed.gust = Text3.text();
    typed.cross = masked(cross, "##0.0");
    typed.head = masked(head, "##0.0");

    Panel& panel = m_station.panel;
    const End working = m_station.RabKurs;
    panel.L_Vsr2m[working].setCaption(masked(speed, "#0.0") + UnitLatin);
    panel.L_Fsr2m[working].setCaption(masked(direction, "000") + "°");
    panel.L_VMax2m[working].setCaption(masked(gust, "#0.0") + UnitLatin);
    // The word carries the sign here: a positive cross, as in the example above, is wind from the
    // left, and zero falls under the right. typed.cross keeps its sign.
    panel.L_VPMax2m[working].setCaption(masked(std::abs(cross), "##0.0") + UnitCyrillic +
                                        (cross > 0 ? " Слева" : " Справа"));
    panel.L_VMaxProd[working].setCaption(masked(head, "#0.0") + UnitLatin);
    for (Label* label : {&panel.L_Fsr2m[working], &panel.L_Vsr2m[working]}) {
        label->setOpaque(true);
        label->setColors(color::Black, color::LightCyan);
    }
}

void Form2::ResetVeterZnach() {
    for (const Kit kit : Kits) {
        WindValues& wind = m_station.TekZnach.VeterZnach[end()][kit];
        wind.Fsr2m = NoData;
        for (float* value : {&wind.Vsr2m, &wind.Vmax2m, &wind.Vp2m, &wind.vpmax2m, &wind.Vprod2m, &wind.vprodmax2m})
            *value = NoData;
    }
}

void Form2::unload() {
    if (!isShown()) return;
    // Read after enter has stored its choice, so the averages that restart are those of the newly
    // selected kit; after a cancel, those of the kit still in use.
    const Selection inUse = m_station.sensors.ActiveWIND[end()];
    // A kit that follows a wind typed by hand starts its averages again with its next sample.
    if (isVeterRuchMarked(m_station.panel, end()) && inUse) m_station.TekZnach.VeterZnach[end()][*inUse].Fsr2m = NoData;
    close();
}

void Form2::showMark60(End answering, Kit kit) {
    const Mark60Face& face = m_poll.mark60Face(answering, kit);
    // Both kits may answer while the window is open, so only a reading from this end and from the
    // kit whose option is chosen goes in.
    if (face.news != FaceNews::Reading || !shows(numberOf(answering)) || kits.chosen() != numberOf(kit)) return;
    lbSpeed.setCaption(face.speed);
    lbDir.setCaption(face.direction);
    lbKadr.setCaption(face.line);
}

void Form2::showM63(End answering, Kit kit) {
    const M63Face& face = m_poll.m63Face(answering, kit);
    // Unlike showMark60, this does not compare the kit with the chosen option.
    if (face.news != FaceNews::Reading || !shows(numberOf(answering))) return;
    Label2.setCaption(face.speed);
    Label4.setCaption(face.direction);
    Label3.setCaption(face.range);
}

} // namespace nuvra::observer
