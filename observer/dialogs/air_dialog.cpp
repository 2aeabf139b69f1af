/*
 * Lets the observer choose the kit that measures temperature, humidity or pressure, or type the
 * value when no kit delivers. open() takes the channel from the station's IndexIzm and fills the
 * window, choose() changes what the window shows, and enter() checks the entry, applies the kit
 * and stores the value. Until enter() succeeds, neither the kit in use nor the current values
 * change. Polled readings arrive through the itvShown signal of AirPolls and refresh the labels
 * while the window is active.
 */
#include "observer/dialogs/air_dialog.h"

#include "common/colors.h"
#include "common/no_value.h"
#include "common/number_text.h"
#include "common/rounding.h"
#include "observer/base/typed_number.h"
#include "observer/dialogs/typed_entry.h"
#include "observer/processing/air_values.h"
#include "observer/processing/pressures.h"

#include <algorithm>
#include <array>

namespace nuvra::observer {

// Expects an option of KitChoice; AllOff leaves the selection empty and takes the second branch.
void applyAirKitChoice(Workstation& station, AirGroup& group, int option) {
    group.Active = KitChoice::selectionOf(option);
    if (group.Active) {
        station.journal.ZapisGurnal(QString{option == KitChoice::Main ? "Оператор включил основной измеритель "
                                                                      : "Оператор включил резервный измеритель "} +
                                    group.Name_Param);
        // A newly chosen kit starts with its link assumed good and no failures counted, so nothing
        // is carried over from the kit before it. The seconds counter is put at the full period,
        // the same step request() uses to ask for a reading.
        group.Svyaz = true;
        group.SchetSboev = 0;
        group.SchetSek = group.Period_Oprosa;
    } else {
        station.journal.ZapisGurnal("Оператор отключил все измерители " + group.Name_Param);
        // With the link marked as lost, the next open() offers the box for typing.
        group.Svyaz = false;
        group.SchetSboev = 4;
    }
}

namespace {

struct Limits {
    float least;
    float greatest;
};

/// What can be typed for each channel, both ends included.
constexpr auto TypedLimits = std::to_array<Limits>({{-40, 50}, {5, 100}, {650, 1100}});

} // namespace

Form5::Form5(Workstation& station, AirPolls& air) : DialogWindow{station, WindowName}, m_air{air} {
    reset();
    connect(&Option1, &Choice::chosen, this, &Form5::choose);
    connect(&CommandV, &Button::clicked, this, &Form5::enter);
    connect(&CommandQ, &Button::clicked, this, [this] {
        close();
        reset();
    });
    connect(&Command1, &Button::clicked, this, &Form5::request);
    connect(&Label2, &Label::clicked, this, [this] {
        if (m_channel == Temperature) Frame3.setVisible(true);
    });
    connect(&air, &AirPolls::itvShown, this, &Form5::showFace);
}

// FlagGotov goes down before the kits are cleared, so that choose() ignores any change of the
// option this causes.
void Form5::reset() {
    FlagGotov = false;
    kits.reset();
    for (Frame* frame : {&Frame1, &Frame2, &Frame3})
        frame->setVisible(false);
    for (Label* label : {&lbT, &lbH, &lbR})
        label->setCaption({});
    Text1.setText({});
    Caption.setCaption({});
}

// Pressure has a group of its own, while temperature and humidity share an array indexed by
// channel. The result depends on m_channel, so open() sets that before calling this.
AirGroup& Form5::group() const {
    SensorTables& tables = m_station.sensors;
    return m_channel == Pressure ? tables.DatchikBAR : tables.DatchikITV[m_channel];
}

Label& Form5::mainLabel() const {
    return m_channel == Pressure ? m_station.panel.L_BAR : m_station.panel.L_ITV[m_channel];
}

void Form5::open() {
    // A second call while the window is shown changes nothing, which keeps the channel and the
    // text being typed.
    if (isShown()) return;
    // IndexIzm is shared with other windows and may hold a number that is no air channel; the
    // clamp keeps the array indexes in range, so that 7 would open the pressure.
    m_channel = std::clamp(m_station.IndexIzm, int(Temperature), int(Pressure));
    const CurrentValues& values = m_station.TekZnach;
    const AirGroup& chosen = group();
    IzmVibor = KitChoice::optionOf(chosen.Active);
    const bool link = chosen.Svyaz;

    // A value that is missing leaves its box and label empty: an invented one could be confirmed by mistake.
    const auto shown = [](float value, std::string_view mask) {
        return value == NoData ? QString{} : masked(value, mask);
    };
    lbR.setCaption(m_air.itvFace().lbR);
    switch (m_channel) {
    case Temperature: Text1.setText(shown(values.Tv, "##0.0")); break;
    case Humidity: Text1.setText(values.Vv == NoData ? QString{} : masked(values.Vv, "##0")); break;
    case Pressure: Text1.setText(shown(values.PAtm, "###0.0")); break;
    }
    if (m_channel != Pressure) {
        lbT.setCaption(shown(values.Tv, "##0.00"));
        lbH.setCaption(values.VvTochno == NoData ? QString{} : plain(values.VvTochno));
        Frame2.setVisible(IzmVibor != KitChoice::AllOff);
    }
    Caption.setCaption("Управление измерителем - " + chosen.Name_Param);

    // The flag stays down while the option is set from the station: choose() would otherwise take
    // a reported mark for the observer's choice and hide Frame2 again. IzmNach keeps the kit found
    // at opening for enter() to compare with.
    FlagGotov = false;
    IzmNach = IzmVibor;
    kits.showKitInUse(IzmVibor, link);
    Option1.setIndex(IzmVibor);
    // The value is typed by hand whenever no kit delivers: none is chosen, or the chosen one has lost its link.
    if (!link || IzmVibor == KitChoice::AllOff) {
        Frame1.setVisible(true);
        Frame2.setVisible(false);
    }
    FlagGotov = true;
    kits.nameKits(chosen.kits[Kit::Main].Tip, chosen.kits[Kit::Reserve].Tip, AirKinds);
    show();
}

// Changes the window alone; the kit is switched in enter(). Hiding Frame1 for a chosen kit also
// makes enter() pass over whatever text is left in the box.
void Form5::choose(int option) {
    // A disabled option that loses its mark is no choice.
    if (!FlagGotov || option < 0) return;
    LabelW.setVisible(false);
    if (option == KitChoice::AllOff) {
        Frame1.setVisible(true);
        Frame2.setVisible(false);
    } else {
        Frame1.setVisible(false);
        if (m_channel != Pressure) Frame2.setVisible(false);
    }
    IzmVibor = option;
}

// False means the entry is refused and the window stays open. An empty box is accepted with
// `value` left unset, so the observer can switch the kits off without typing a value.
bool Form5::checkTyped(std::optional<float>& value) {
    if (ProvDecimalComma(Text1.text(), m_station.notices)) return false;
    const TypedEntry typed = readTypedEntry(Text1.text());
    if (typed.kind == TypedEntry::Kind::Empty) return true;
    const auto v = static_cast<float>(typed.value);
    const Limits limits = TypedLimits[m_channel];
    if (!typed.isNumber() || v < limits.least || v > limits.greatest) {
        m_station.notices.ShowMSG(OutOfRangeNotice);
        return false;
    }
    value = v;
    return true;
}

void Form5::enter() {
    // Everything is checked before anything is stored, so that a refused entry leaves the station as it was.
    std::optional<float> typed;
    if (Frame1.isVisible() && !checkTyped(typed)) return;

    // Confirming the kit found at opening skips the switch, so its failure count and poll counter
    // run on and the journal gets no entry.
    if (IzmVibor != IzmNach) {
        applyAirKitChoice(m_station, group(), IzmVibor);
        Label& label = mainLabel();
        if (IzmVibor != KitChoice::AllOff) {
            label.setOpaque(false);
            label.setForeColor(color::LightCyan);
        } else {
            // Black on a light cyan ground marks a label with no kit behind it; choosing a kit
            // takes the ground away again.
            label.setOpaque(true);
            label.setColors(color::Black, color::LightCyan);
        }
    }
    // Stored after the switch, so the journal records the change of kit before the typed value.
    if (typed) store(*typed);
    close();
    reset();
}

// The value goes on as typed, while the Imit fields take it rounded to a whole number: 21.7 is
// passed to SetITVZnach as it is and kept in ImitTv as 22.
void Form5::store(float value) {
    ManualEntries& manual = m_station.manual;
    const auto whole = [value] { return static_cast<float>(roundHalfEven(value)); };
    switch (m_channel) {
    case Temperature:
        SetITVZnach(m_station, itv_channel::Temperature, value, true);
        m_station.journal.ZapisGurnal("Оператор вручную ввел значение температуры равное " + masked(value, "##0.0"));
        manual.ImitTv = whole();
        break;
    case Humidity:
        SetITVZnach(m_station, itv_channel::Humidity, value, true);
        m_station.journal.ZapisGurnal("Оператор вручную ввел значение влажности равное " + masked(value, "##0") + "%");
        manual.ImitVv = whole();
        break;
    case Pressure:
        CalcQFEQNH(m_station, value, true);
        // The journal text drops the decimals: 1012.3 is logged as 1012, though CalcQFEQNH
        // received 1012.3.
        m_station.journal.ZapisGurnal("Оператор вручную ввел значение давления равное " + masked(value, "###0") +
                                      " Гпа");
        manual.ImitPAtm = whole();
        break;
    }
}

void Form5::request() {
    if (m_channel == Pressure) return;
    AirGroup& chosen = group();
    // The label is emptied at the same time, so that an old reading is not mistaken for the
    // requested one; showFace() fills it again.
    chosen.SchetSek = chosen.Period_Oprosa;
    (m_channel == Temperature ? lbT : lbH).setCaption({});
}

void Form5::showFace(int channel) {
    const ItvFace& face = m_air.itvFace();
    lbR.setCaption(face.lbR);
    // lbR is refreshed even in an inactive window. The readings need an active one and a matching
    // channel, so a humidity poll leaves a window opened for temperature alone.
    if (!isActive()) return;
    if (channel == itv_channel::Temperature && m_channel == Temperature) lbT.setCaption(face.lbT);
    if (channel == itv_channel::Humidity && m_channel == Humidity) lbH.setCaption(face.lbH);
}

} // namespace nuvra::observer
