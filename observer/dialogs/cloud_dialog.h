#pragma once

#include "observer/acquisition/poll_round.h"
#include "observer/dialogs/dialog_window.h"
#include "observer/dialogs/kit_choice.h"

// The cloud-base kit dialog of one place: which of its kits is in use, and the last answer of that kit in a frame that
// fits its type.
namespace nuvra::observer {

class Form3 : public DialogWindow {
    Q_OBJECT

public:
    static constexpr auto WindowName = "Form3";

    Form3(Workstation& station, PollRound& poll);

    /// Shows the kits of the place that IndexIzm names (0 the middle, 1 and 2 the runway ends).
    void open();

    KitChoice kits;

    Frame Frame2{"Измеренные значения ДВО"};
    Label Label2; ///< cloud or none
    Label Label4; ///< its height

    Frame Frame1{"Измеренные знач. ЛВВХ"};
    Label Label6; ///< the answer line
    Label Label3; ///< cloud, none or vertical visibility
    Label Label5; ///< layer 1
    Label lb_2s;  ///< layer 2
    Label lb_3s;  ///< layer 3

    Frame FramePromin{"Измеренные знач. ПРОМИНЬ"};
    Label lPromKadr;  ///< the answer
    Label LPromIsObl; ///< cloud or none
    Label LPromVNGO;  ///< its height

    /// "Запрос" of the ДВО frame, then of the ЛВВХ frame.
    std::array<Button, 2> Command1;
    /// "Запрос" of the ПРОМИНЬ frame.
    Button bPromZapros{"Запрос"};

    Button& CommandV = kits.CommandV;
    Button& CommandQ = kits.CommandQ;

private:
    void loadState();
    void activate();
    void choose(int option);
    void request(bool promin);
    void enter();
    void showAnswer(Place place, Kit kit);
    IzmeritSlot& slot(Kit kit) { return m_station.sensors.DatchikNGO[m_place][kit]; }

    PollRound& m_poll;
    Place m_place = Place::Middle;
    int IzmVibor = 0;        ///< the option chosen in the window: 0 none, 1 main, 2 reserve
    bool FlagGotov = false;  ///< the window has done opening: a choice is the operator's
    ByKit<quint64> m_seen{}; ///< the answers of each kit that were shown already when the window opened
};

} // namespace nuvra::observer
