#include "observer/core/value_labels.h"

namespace nuvra::observer {
namespace {

constexpr Qt::KeyboardModifiers ShiftControlAlt = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

bool shiftAlone(Qt::KeyboardModifiers modifiers) {
    return (modifiers & ShiftControlAlt) == Qt::ShiftModifier;
}

/// Opens the window for the runway end, place or channel, unless another window stands above the main window.
template <typename Window>
void openFor(Workstation& station, Window& window, std::optional<int> index) {
    if (!station.windows.isActive(WindowStack::MainWindow)) return;
    if (index) station.IndexIzm = *index;
    window.open();
}

/// A click on the label opens the window; a click that ends a press with Shift alone has opened the service window.
template <typename Window>
void onClick(Workstation& station, Label& label, Window& window, std::optional<int> index) {
    QObject::connect(&label, &Label::clicked, &window, [&station, &window, index](Qt::KeyboardModifiers modifiers) {
        if (!shiftAlone(modifiers)) openFor(station, window, index);
    });
}

/// A press of any button with Shift alone opens the service window.
template <typename Window>
void onShiftPress(Workstation& station, Label& label, Window& window, int index) {
    QObject::connect(&label, &Label::pressed, &window,
                     [&station, &window, index](Qt::MouseButton, Qt::KeyboardModifiers modifiers) {
                         if (shiftAlone(modifiers)) openFor(station, window, index);
                     });
}

/// Whether the cloud entry opens from the label of the layer: those below the first only where there can be one.
bool layerOpens(const Workstation& station, int layer) {
    if (layer == 0) return true;
    if (station.manual.FlagSKC) return false;
    if (layer == 1) return true;
    const QString second = station.panel.L_HNDL[by_hand::Layer2].caption().trimmed();
    return !second.isEmpty() && second.compare("SKC", Qt::CaseInsensitive) != 0;
}

} // namespace

void connectValueLabels(Workstation& station, InstrumentDialogs& dialogs) {
    Panel& panel = station.panel;
    for (const End end : Ends) {
        for (Label* label : {&panel.L_Fsr2m[end], &panel.L_Vsr2m[end]}) {
            onClick(station, *label, dialogs.form2, numberOf(end));
            onShiftPress(station, *label, dialogs.form8, numberOf(end));
        }
    }
    for (const Place place : Places) {
        const int index = numberOf(place);
        onShiftPress(station, panel.L_NGO[place], dialogs.form9, index);
        // The instrument dialog opens on the press itself, of the left button and with no key held.
        QObject::connect(&panel.L_NGO[place], &Label::pressed, &dialogs.form3,
                         [&station, &dialogs, index](Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
                             if (button == Qt::LeftButton && (modifiers & ShiftControlAlt) == 0)
                                 openFor(station, dialogs.form3, index);
                         });
        onClick(station, panel.L_MDV[place], dialogs.form4, index);
        onShiftPress(station, panel.L_MDV[place], dialogs.form7, index);
    }
    onClick(station, panel.L_ITV[itv::Temperature], dialogs.form5, 0);
    onClick(station, panel.L_ITV[itv::Humidity], dialogs.form5, 1);
    onClick(station, panel.L_BAR, dialogs.form5, 2);
    for (const int element : {12, 13})
        onClick(station, panel.L_Synop[element], dialogs.form6, std::nullopt);
    for (const int layer : {0, 1, 2}) {
        QObject::connect(&panel.L_HNDL[layer], &Label::clicked, &dialogs.frmOblN,
                         [&station, &dialogs, layer](Qt::KeyboardModifiers) {
                             if (layerOpens(station, layer)) openFor(station, dialogs.frmOblN, layer);
                         });
    }
}

void connectEntryLabels(Workstation& station, ReportEntry& entry) {
    // These labels have no service window, so a click opens theirs whatever keys are held.
    const auto onAnyClick = [&station](Label& label, auto& window, std::optional<int> index) {
        QObject::connect(&label, &Label::clicked, &window,
                         [&station, &window, index] { openFor(station, window, index); });
    };
    Panel& panel = station.panel;
    onAnyClick(panel.L_HNDL[by_hand::Weather], entry.frmatmj, 1);
    onAnyClick(panel.l_RE, entry.frmatmj, 2);
    onAnyClick(panel.L_SDVIG_Vetra, entry.frmSdvV, std::nullopt);
    onAnyClick(panel.L_HNDL[by_hand::RunwayState], entry.frmVVall, std::nullopt);
}

void connectVisibilityReentry(Workstation& station, InstrumentDialogs& dialogs) {
    Panel& panel = station.panel;
    for (Choice* option : {&panel.OptionKurs, &panel.OptionDay_Night, &panel.OptionDay_Nightnew}) {
        QObject::connect(option, &Choice::chosen, &dialogs.form4, [&station, &dialogs](int index) {
            if (index != Choice::None && station.manual.RuchMDVMode) openFor(station, dialogs.form4, std::nullopt);
        });
    }
}

} // namespace nuvra::observer
