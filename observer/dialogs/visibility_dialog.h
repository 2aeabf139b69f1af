#pragma once

#include "observer/acquisition/poll_round.h"
#include "observer/dialogs/dialog_window.h"
#include "observer/dialogs/kit_choice.h"

#include <array>

// The visibility window of one place: the kit in use, what that kit measures, a measurement at once, and the
// visibility of the working end entered by hand, typed or judged by the distance to a single light.
namespace nuvra::observer {

class Form4 : public DialogWindow {
public:
    static constexpr auto WindowName = "Form4";
    static constexpr auto CaptionStart = "Управление измерителем - ";
    /// The options of oMdvOgon.
    enum LightOption { oMdv = 0, oOgon = 1 };

    Form4(Workstation& station, PollRound& round);

    /// Shows the window for the place that IndexIzm names; also what a change of working end or day phase calls
    /// while the visibility is entered by hand.
    void open();

    KitChoice kits;
    Frame Frame2{"Измеренные значения"};
    std::array<Label, 4> Label1{Label{"Тип подключенного измерителя"}, Label{"Прозрачность"}, Label{"База"},
                                Label{"МДВ"}};
    Label Label2; ///< transparency, per cent
    Label Label3; ///< base: "ОБ" or "ОД"
    Label Label4; ///< visibility, m
    Button Command1{"Запрос"};
    Check Check1{"Ручной ввод"};
    Frame Frame1{"Ручной ввод "};
    Choice oMdvOgon{"МДВ", "Огонь"};
    TextBox Text1;
    Check cbOgon{"Одиночный огонь"}; ///< never shown

    // The shared kit choice under this form's names.
    Choice& Option1 = kits.Option1;
    Label& LabelW = kits.LabelW;
    Button& CommandV = kits.CommandV;
    Button& CommandQ = kits.CommandQ;

private:
    Place place() const { return static_cast<Place>(m_station.IndexIzm); }
    Place workingPlace() const { return placeOf(m_station.RabKurs); }
    ByKit<IzmeritSlot>& kitsHere() { return m_station.sensors.DatchikMDV[place()]; }

    /// The controls as the window loads.
    void load();
    void activate();
    void prefill();
    void onOption(int option);
    void onManual(bool ticked);
    void enableKitOptions(bool enabled);
    void request();
    void enter();
    void cancel();
    void applyKit();
    /// The visibility that a number typed gives, as a visibility or as a single light's distance, journalled; in
    /// metres, 0 below the least that may be entered.
    float typedVisibility(double typed);
    void showFace(Place where, Kit kit);

    PollRound& m_round;
    bool m_loaded = false;
    bool m_loading = false; ///< the controls are being put back as the window loads
    int IzmVibor = 0;       ///< the kit chosen in the window: 0 none, 1 main, 2 reserve
    bool FlagGotov = false; ///< the opening's steps are done: a choice of kit is the operator's
};

} // namespace nuvra::observer
