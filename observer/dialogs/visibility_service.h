#pragma once

#include "observer/acquisition/poll_round.h"
#include "observer/dialogs/dialog_window.h"

#include <array>

// The service view of the two visibility kits of one place: each kit's panel of its type, filled with the
// instrument's own state while the window shows the place, and a measurement asked for at once. While it is open the
// ФИ-1 unit measures the place on its main base.
namespace nuvra::observer {

class Form7 : public DialogWindow {
public:
    static constexpr auto WindowName = VisibilityServiceWindow;
    static constexpr auto DesignCaption = " Сервисное окно измерителей МДВ";
    static constexpr auto NoKit = "Измеритель ОТСУТСТВУЕТ";

    Form7(Workstation& station, PollRound& round);

    /// Shows the window for the place that IndexIzm names.
    void open();
    /// The close box.
    void closeWindow();

    Frame FrameOsn{NoKit}; ///< the main kit
    Frame FrameRes{NoKit}; ///< the reserve kit
    ByKit<Frame> Frame1;   ///< a transmissometer's panel
    /// Transparency, visibility and base: 0 to 2 of the main kit, 3 to 5 of the reserve kit.
    std::array<Label, 6> lDiv;
    ByKit<Frame> Frame2; ///< a ПЕЛЕНГ's panel
    ByKit<Label> lbStat, lbMode, lbBB, lbDB;
    ByKit<Frame> FrameVV; ///< a ВВ-1's panel
    ByKit<Label> lbVVsred, lbVVfirst, lbVVsecond;
    // A ВВ-1's lamps: control and heating of both receivers and transmitters, and both glasses.
    ByKit<Label> iContrPr1, iPodogrPr1, iContrPer1, iPodogrPer1;
    ByKit<Label> iContrPr2, iPodogrPr2, iContrPer2, iPodogrPer2;
    ByKit<Label> iStekla1, iStekla2;
    Button Command1{"Запрос"}; ///< of the main kit
    Button Command2{"Запрос"}; ///< of the reserve kit
    ByKit<Label> lind;         ///< the kit's state

    Frame& frameOf(Kit kit) { return kit == Kit::Main ? FrameOsn : FrameRes; }
    /// The lamps of a state byte's bits 0 to 7.
    std::array<Label*, 8> stateLamps(Kit kit);

private:
    Place place() const { return static_cast<Place>(m_station.IndexIzm); }
    ByKit<IzmeritSlot>& kitsHere() { return m_station.sensors.DatchikMDV[place()]; }

    void load();
    void request(Kit kit);
    void showFace(Place where, Kit kit);

    PollRound& m_round;
    bool m_switched = false; ///< the opening has put the place on its main base
};

} // namespace nuvra::observer
