/*
 * Lets the operator choose which visibility kit a place uses, or type the visibility by hand.
 * open() puts the controls in their first state when needed, and activate() then fills them from
 * the station's data before the window is shown. Clicks change the window's own state, except that
 * the manual mode and the light option go to the station at once; enter() checks the typed text,
 * then stores the kit and the value. m_loading and FlagGotov tell changes made by the program from
 * the operator's. Figures measured meanwhile arrive through the poll round's signal.
 */
#include "observer/dialogs/visibility_dialog.h"

#include "common/colors.h"
#include "common/no_value.h"
#include "common/number_text.h"
#include "common/rounding.h"
#include "observer/acquisition/fi1_switch.h"
#include "observer/base/label_marks.h"
#include "observer/base/typed_number.h"
#include "observer/dialogs/typed_entry.h"
#include "observer/processing/manual_entries.h"
#include "observer/processing/rvr.h"

#include <cmath>

namespace nuvra::observer {
namespace {

/// Entries beyond this are taken for it: a visibility, or a single light's distance.
constexpr float MostManual = 9999;
/// A visibility or a light nearer than this counts as none.
constexpr float LeastManual = 50;

/// A number as the box shows it, after a blank.
QString boxed(double value) {
    return ' ' + plain(value);
}

/// The places other than `place`.
std::array<Place, 2> othersThan(Place place) {
    // The array holds two entries, so Places must have three with `place` among them; one more
    // match would write past its end.
    std::array<Place, 2> others{};
    int at = 0;
    for (const Place other : Places)
        if (other != place) others[at++] = other;
    return others;
}

// In other phases a single light's distance cannot be entered, and the window falls back to the
// plain visibility option.
bool lightAllowed(DayPhase phase) {
    return phase == DayPhase::Twilight || phase == DayPhase::Night;
}

} // namespace

Form4::Form4(Workstation& station, PollRound& round) : DialogWindow{station, WindowName}, m_round{round} {
    connect(&Option1, &Choice::chosen, this, &Form4::onOption);
    connect(&Check1, &Check::toggled, this, &Form4::onManual);
    // The option takes effect on the station as it is chosen, without waiting for "Ввод".
    connect(&oMdvOgon, &Choice::chosen, this, [this](int option) { m_station.manual.RuchOgon = option == oOgon; });
    connect(&Command1, &Button::clicked, this, &Form4::request);
    connect(&CommandV, &Button::clicked, this, &Form4::enter);
    connect(&CommandQ, &Button::clicked, this, &Form4::cancel);
    connect(&m_round, &PollRound::visibilityShown, this, &Form4::showFace);
    load();
}

void Form4::open() {
    if (isShown()) {
        // Called again over itself by a change of day phase: what is typed stays, only the light's option follows.
        const DayPhase phase = m_station.lighting.VremyaSutok;
        if (!lightAllowed(phase)) oMdvOgon.setIndex(oMdv);
        oMdvOgon.setItemEnabled(oOgon, lightAllowed(phase));
        return;
    }
    // The first state is restored on the first opening and after "Отмена". After "Ввод" m_loaded
    // stays true, so activate() alone brings the controls up to date.
    if (!m_loaded) load();
    m_loaded = true;
    activate();
    show();
}

void Form4::load() {
    FlagGotov = false;
    // The handlers stay quiet while the controls go back to their first state.
    m_loading = true;
    kits.reset();
    Option1.setItemVisible(KitChoice::AllOff, false);
    Frame2.setVisible(true);
    Frame1.setVisible(false);
    Check1.setChecked(false);
    oMdvOgon.setIndex(oMdv);
    // The light option is opened here whatever the phase; activate() closes it again by day.
    oMdvOgon.setItemEnabled(oOgon, true);
    Text1.setText({});
    cbOgon.setVisible(false);
    Command1.setVisible(true);
    for (Label* label : {&Label2, &Label3, &Label4})
        label->setCaption({});
    IzmVibor = 0;
    m_loading = false;
}

// The order matters here: the kit in use is found first, then the texts that depend on it, then
// the manual mode's view over them. FlagGotov stays false until the frames are settled, so
// onOption() does not take these steps for the operator's choice.
void Form4::activate() {
    const ManualEntries& manual = m_station.manual;
    // Which options are open is decided afresh at each opening.
    FlagGotov = false;
    kits.reset();
    Option1.setItemVisible(KitChoice::AllOff, false);

    for (Label* label : {&Label2, &Label3, &Label4})
        label->setCaption({});
    const DayPhase phase = m_station.lighting.VremyaSutok;
    if (!lightAllowed(phase)) {
        oMdvOgon.setIndex(oMdv);
        oMdvOgon.setItemEnabled(oOgon, false);
        m_station.manual.RuchOgon = false;
    } else {
        oMdvOgon.setItemEnabled(oOgon, true);
    }

    IzmVibor = KitChoice::optionOf(m_station.sensors.ActiveMDV[place()]);
    LabelW.setVisible(IzmVibor != 0);
    Frame2.setVisible(IzmVibor != 0);
    // 0 means that no kit is in use, and it must not be cast to a Kit; there is then nothing to
    // prefill and no state to show.
    if (IzmVibor != 0) {
        prefill();
        showKitState(LabelW, kitsHere()[static_cast<Kit>(IzmVibor)].Svyaz);
    }
    // In manual mode the last entry replaces the measured value in the box. A light's distance
    // goes first when the phase allows one: 800 stored at night comes back as " 800" with the
    // light option chosen. By day the stored visibility is shown instead.
    if (manual.RuchMDVMode) {
        const int light = m_station.TekZnach.OgonZnach;
        const int entered = m_station.TekZnach.MDV_Ruch;
        if (light != 0 && lightAllowed(phase)) {
            Text1.setText(boxed(light));
            oMdvOgon.setIndex(oOgon);
        } else if (entered == 0 || entered == MDVBelowRuchMin) {
            Text1.setText("0");
        } else if (entered == NotDetermined) {
            Text1.setText("////");
        } else {
            // Codes below zero that were not matched above leave the box empty.
            Text1.setText(entered > 0 ? boxed(entered) : QString{});
        }
        Check1.setChecked(true);
    }
    Caption.setCaption(CaptionStart + kitsHere()[Kit::Main].Name_Param);
    Option1.setIndex(IzmVibor);
    // The direct call settles IzmVibor and the request button whether or not setIndex() announces
    // the choice.
    onOption(IzmVibor);
    // This has to follow the lines above, which set the frames by the kit alone.
    if (manual.RuchMDVMode) {
        Frame1.setVisible(true);
        Frame2.setVisible(false);
    }
    FlagGotov = true;
    kits.nameKits(kitsHere()[Kit::Main].Tip, kitsHere()[Kit::Reserve].Tip, VisibilityKinds);
    // The kit options close last, after the kits have been named: while the visibility is typed,
    // no other kit can be chosen.
    if (manual.RuchMDVMode) enableKitOptions(false);
}

void Form4::prefill() {
    // What the kit in use measures at the working end; a code that stands for no value leaves the box empty.
    const int value = m_station.TekZnach.MDVZnach[workingPlace()][static_cast<Kit>(IzmVibor)];
    // The codes are compared before the sign is looked at, so none of them can reach the box as a
    // number. A plain 1450 gives " 1450".
    if (value == MDVZero || value == MDVBelowLimit)
        Text1.setText("0");
    else if (value == MDVAboveMax)
        Text1.setText(boxed(m_station.settings.MaxValMDV));
    else
        Text1.setText(value >= 0 ? boxed(value) : QString{});
}

// A negative option means that nothing is selected. During the opening just the last two
// statements run; the frames change only for a choice made afterwards.
void Form4::onOption(int option) {
    if (m_loading || option < 0) return;
    if (FlagGotov) {
        // The figures shown belong to the kit chosen before, so they are hidden together with its
        // state.
        Frame2.setVisible(false);
        LabelW.setVisible(false);
        if (m_station.manual.RuchMDVMode) {
            // In manual mode the entry frame stays visible only if neither of the other two places
            // has a linked kit.
            bool othersLinked = false;
            for (const Place other : othersThan(place()))
                othersLinked = othersLinked || m_station.sensors.ProvSvyazMDV(other);
            Frame1.setVisible(!othersLinked);
        } else {
            Frame1.setVisible(false);
        }
    }
    IzmVibor = option;
    // A ПЕЛЕНГ gets no request button. Option 0 stands for no kit, so the button then stays as it
    // was.
    if (option != 0) Command1.setVisible(kitsHere()[static_cast<Kit>(option)].Tip != IzmTip::Peleng);
}

// Switches the station between typed and measured visibility at the click itself. The entry frame
// and the measured frame trade places, and the kit options are closed for as long as the manual
// mode lasts.
void Form4::onManual(bool ticked) {
    if (m_loading) return;
    ManualEntries& manual = m_station.manual;
    Panel& panel = m_station.panel;
    // Manual entry starts or ends at this click, before "Ввод": "Отмена" could no longer undo it.
    if (manual.RuchMDVMode != ticked) CommandQ.setEnabled(false);
    const Place working = workingPlace();
    Frame1.setVisible(ticked);
    Frame2.setVisible(!ticked);
    manual.RuchMDVMode = ticked;
    if (ticked) {
        MarkMDVRuch(panel, working);
        // A typed visibility belongs to the working end, so the other two places lose their
        // figures on the panel.
        for (const Place other : othersThan(working)) {
            panel.L_MDV[other].setCaption({});
            panel.L_RVR[other].setCaption({});
        }
        enableKitOptions(false);
    } else {
        UnmarkMDVRuch(panel, working);
        enableKitOptions(true);
        ClearLabMDV(panel, m_station.TekZnach);
    }
}

// Option 0 is left alone, since it stands for no kit.
void Form4::enableKitOptions(bool enabled) {
    // An absent kit's option stays closed.
    for (const Kit kit : Kits)
        Option1.setItemEnabled(numberOf(kit),
                               enabled && !kitCaption(kit, kitsHere()[kit].Tip, VisibilityKinds).isEmpty());
}

void Form4::request() {
    if (IzmVibor == 0) return;
    IzmeritSlot& slot = kitsHere()[static_cast<Kit>(IzmVibor)];
    if (!slot.isConfigured()) return;
    slot.requestNow();
    // The old figures go at once; showFace() fills the labels again if the chosen kit is also the
    // one in use.
    for (Label* label : {&Label2, &Label3, &Label4})
        label->setCaption({});
}

void Form4::enter() {
    // The entry is checked before anything is stored: a refusal leaves the window open and changes nothing.
    const bool manualShown = Frame1.isVisible();
    const QString text = Text1.text();
    // One slash anywhere marks the visibility as undetermined, so such a text is never read as a
    // number.
    const bool undetermined = text.contains('/');
    TypedEntry entry;
    if (manualShown) {
        if (ProvDecimalComma(text, m_station.notices)) return;
        if (!undetermined) {
            entry = readTypedEntry(text);
            if (entry.kind == TypedEntry::Kind::NotNumber) {
                m_station.notices.ShowMSG(OutOfRangeNotice);
                return;
            }
        }
    }

    // The kit is applied only if it differs from the one in use, which keeps an unchanged choice
    // out of the journal. It comes before the value is stored.
    if (IzmVibor != KitChoice::optionOf(m_station.sensors.ActiveMDV[place()])) applyKit();

    CurrentValues& values = m_station.TekZnach;
    if (!manualShown) {
        values.MDV_Ruch = NoData;
        values.RVR_Ruch = NoData;
    } else if (undetermined) {
        m_station.journal.ZapisGurnal("Оператор вручную ввел значение одиночного огня равное ////м");
        values.OgonZnach = 0;
        float value = NotDetermined;
        SetMDVRuch(m_station, value);
    } else if (!entry.isNumber()) {
        // An empty box: the working end has no visibility until one is entered.
        const Place working = workingPlace();
        m_station.panel.L_MDV[working].setCaption({});
        m_station.panel.L_RVR[working].setCaption({});
        values.MDV_Ruch = NoData;
        values.RVR_Ruch = NoData;
        values.OgonZnach = 0;
    } else {
        // The sign is dropped and the result capped: -12000 counts as 12000 and is stored as 9999.
        float value = std::min(typedVisibility(std::abs(entry.value)), MostManual);
        SetMDVRuch(m_station, value);
    }
    close();
}

// The caller passes a number without its sign and caps the result. As a visibility, 49 gives 0 and
// 50 stays 50. As a light's distance, the number is stored in OgonZnach first and then turned into
// a visibility.
float Form4::typedVisibility(double typed) {
    CurrentValues& values = m_station.TekZnach;
    if (oMdvOgon.index() != oOgon) {
        m_station.journal.ZapisGurnal("Оператор вручную ввел значение М Д В равное " + masked(typed, "####0") + "м");
        values.OgonZnach = 0;
        const auto value = static_cast<float>(typed);
        return value > 0 && value < LeastManual ? 0 : value;
    }
    // The cap comes before the conversion to int, so a huge entry cannot overflow it. Rounding
    // comes before the lower limit: 49.2 becomes 49 and then 0.
    int light = typed >= MostManual ? static_cast<int>(MostManual) : roundHalfEven(typed);
    if (light < LeastManual) light = 0;
    values.OgonZnach = light;
    m_station.journal.ZapisGurnal("Оператор вручную ввел значение одиночного огня равное " + masked(light, "####0") +
                                  "м");
    if (light == 0) return 0;
    // With NetOgni set, the distance itself serves as the visibility, but with a higher lower
    // limit: 60 is kept in OgonZnach, yet the visibility returned is 0.
    if (m_station.settings.NetOgni) return typed < 100 ? 0.0f : static_cast<float>(typed);
    // Otherwise the visibility is calculated from the distance and the illuminance threshold of
    // the present day phase.
    return static_cast<float>(
        CalcMDVOneLight(light, m_station.lighting.intensity.PorogOsveshchNew[indexOf(m_station.lighting.VremyaSutok)]));
}

void Form4::applyKit() {
    ByKit<IzmeritSlot>& kit = kitsHere();
    CurrentValues& values = m_station.TekZnach;
    const Place here = place();
    // The transmissometer that goes out of use shows no more of what it measured last.
    const auto forget = [&](Kit other) {
        if (kit[other].Tip != IzmTip::FI1) return;
        values.MDVZnach[here][other] = NoData;
        values.RVRZnach[here][other] = NoData;
    };
    if (IzmVibor == KitChoice::Main) {
        m_station.journal.ZapisGurnal("Оператор включил основной измеритель " + kit[Kit::Main].NameIzm);
        forget(Kit::Reserve);
    } else if (IzmVibor == KitChoice::Reserve) {
        m_station.journal.ZapisGurnal("Оператор включил резервный измеритель " + kit[Kit::Reserve].NameIzm);
        forget(Kit::Main);
    }
    // The new selection must be stored before the bases are switched below, because the mask is
    // worked out from the sensors.
    m_station.sensors.ActiveMDV[here] = KitChoice::selectionOf(IzmVibor);
    // Without manual entry the place's figures are blanked, as they came from the former kit. In
    // manual mode the typed figure stays on the panel and turns black.
    if (!m_station.manual.RuchMDVMode) {
        m_station.panel.L_MDV[here].setCaption({});
        m_station.panel.L_RVR[here].setCaption({});
    } else {
        m_station.panel.L_MDV[workingPlace()].setForeColor(color::Black);
        Check1.setChecked(true);
    }
    switchFI1Bases(m_station.sensors, m_station.platform.devices, fi1BaseMask(m_station.sensors));
}

void Form4::cancel() {
    close();
    // The next opening then starts from load(). A kit chosen in the window is forgotten, since
    // only enter() applies it.
    m_loaded = false;
}

// Faces of other places, and of a kit that is not in use, are passed over. Transparency and base
// come with a full measurement, while the visibility may also arrive alone.
void Form4::showFace(Place where, Kit kit) {
    if (!shows(numberOf(where)) || m_station.sensors.ActiveMDV[where] != kit) return;
    const VisibilityFace& face = m_round.visibilityFace(where, kit);
    if (face.written & VisibilityFace::Measured) {
        Label2.setCaption(face.transparency);
        Label3.setCaption(face.base);
    }
    if (face.written & (VisibilityFace::Measured | VisibilityFace::Visibility)) Label4.setCaption(face.visibility);
}

} // namespace nuvra::observer
