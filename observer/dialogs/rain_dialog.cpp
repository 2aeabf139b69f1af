#include "observer/dialogs/rain_dialog.h"

#include "common/number_text.h"
#include "observer/base/typed_number.h"
#include "observer/dialogs/air_dialog.h"
#include "observer/dialogs/typed_entry.h"
#include "observer/processing/air_values.h"

namespace nuvra::observer {
namespace {

/// An amount of an hour from this much on is no measurement.
constexpr float GreatestAmount = 500;

} // namespace

Form6::Form6(Workstation& station, AirPolls& air) : DialogWindow{station, WindowName} {
    reset();
    connect(&Option1, &Choice::chosen, this, &Form6::choose);
    connect(&CommandV, &Button::clicked, this, &Form6::enter);
    connect(&CommandQ, &Button::clicked, this, [this] {
        close();
        reset();
    });
    connect(&air, &AirPolls::precipitationStored, this, [this] {
        if (isActive()) showSum();
    });
}

void Form6::reset() {
    FlagGotov = false;
    kits.reset();
    Frame1.setVisible(false);
    Text1.setText({});
    lb3.setCaption("45");
    Caption.setCaption({});
}

void Form6::showSum() {
    lb3.setCaption(masked(m_station.processing.OsadkiHour, "0.0"));
}

void Form6::open() {
    if (isShown()) return;
    const AirGroup& gauge = m_station.sensors.DatchikITV[itv_channel::Precipitation];
    IzmVibor = KitChoice::optionOf(gauge.Active);
    const bool link = gauge.Svyaz;
    Text1.setText({});
    Caption.setCaption("Управление измерителем - " + gauge.Name_Param);

    IzmNach = IzmVibor;
    FlagGotov = false;
    kits.showKitInUse(IzmVibor, link);
    Option1.setIndex(IzmVibor);
    // An amount is typed by hand whenever no kit delivers: none is chosen, or the chosen one has lost its link.
    if (!link || IzmVibor == KitChoice::AllOff) Frame1.setVisible(true);
    FlagGotov = true;
    kits.nameKits(gauge.kits[Kit::Main].Tip, gauge.kits[Kit::Reserve].Tip, RainKinds);
    showSum();
    show();
}

void Form6::choose(int option) {
    if (!FlagGotov || option < 0) return;
    LabelW.setVisible(false);
    Frame1.setVisible(option == KitChoice::AllOff);
    IzmVibor = option;
}

void Form6::enter() {
    // Everything is checked before anything is stored, so that a refused entry leaves the station as it was.
    std::optional<float> amount;
    if (Frame1.isVisible()) {
        if (ProvDecimalComma(Text1.text(), m_station.notices)) return;
        // An empty box is an hour measured dry: 0 mm is added and journalled. Text that is no number is refused.
        const TypedEntry typed = readTypedEntry(Text1.text());
        const auto a = static_cast<float>(typed.value);
        if (typed.kind == TypedEntry::Kind::NotNumber || a < 0 || a >= GreatestAmount) {
            m_station.notices.ShowMSG(OutOfRangeNotice);
            return;
        }
        amount = a;
    }

    if (IzmVibor != IzmNach)
        applyAirKitChoice(m_station, m_station.sensors.DatchikITV[itv_channel::Precipitation], IzmVibor);
    if (amount) {
        SetITVZnach(m_station, itv_channel::Precipitation, *amount, true);
        m_station.journal.ZapisGurnal("Оператор вручную ввел значение количества осадков за час равное " +
                                      masked(*amount, "##0.0") + " мм");
        m_station.manual.OsadkiZnach = *amount;
        showSum();
    }
    close();
    reset();
}

} // namespace nuvra::observer
