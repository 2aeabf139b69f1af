#pragma once

#include "observer/acquisition/poll_round.h"
#include "observer/dialogs/dialog_window.h"
#include "observer/dialogs/kit_choice.h"

// The service window of the wind kits of one runway end ("Сервисное обслужевание"): both kits side by side with
// their last answers, a МАРК-60's own report of its sensors and heaters, a measurement at once and the heaters'
// switches. The runway end is IndexIzm as the main window's wind label set it.
namespace nuvra::observer {

class Form8 : public DialogWindow {
    Q_OBJECT

public:
    static constexpr auto WindowName = "Form8";
    /// The lamps and texts of the state bits 0 to 4 and 6; those of the reserve kit are 7 further on.
    static constexpr std::array LampBits{0, 1, 2, 3, 4, 6};
    static constexpr int ReserveLamps = 7;

    Form8(Workstation& station, PollRound& poll);

    /// Shows the window for the runway end IndexIzm, as it stands at load, and journals the start of service work.
    void open();
    /// The close box: the end of service work.
    void closeWindow();

    Frame Frame1; ///< the window's ground
    /// The value frames, named by each kit's type.
    ByKit<Frame> Frame3;
    /// The captions of the value labels: 0 to 2 of the main kit, 3 to 5 of the reserve kit.
    std::array<Label, 6> Label2;
    std::array<Label, 3> lDiv;  ///< of the main kit
    std::array<Label, 3> lDiv2; ///< of the reserve kit
    Button Command1{"Запрос"};
    Button Command1_2{"Запрос"};

    Frame Frame4{"Состояние датчика"}; ///< of the main kit
    Frame Frame2{"Состояние датчика"}; ///< of the reserve kit
    std::array<Label, 14> Label5;      ///< the lamps, by LampBits
    std::array<Label, 14> Label6;      ///< their texts
    Button MarkPodogrevNC{"Вкл. НЧ подогрев"};
    Button MarkPodogrev{"Вкл. ВЧ подогрев"};
    Button MarkPodogrevNC2{"Вкл. НЧ подогрев"};
    Button MarkPodogrev2{"Вкл. ВЧ подогрев"};
    ByKit<Label> Label7; ///< each kit's state

private:
    End end() const { return End{m_station.IndexIzm}; }
    IzmeritSlot& slot(Kit kit) { return m_station.sensors.DatchikWIND[end()][kit]; }
    std::array<Label, 3>& values(Kit kit) { return kit == Kit::Main ? lDiv : lDiv2; }
    /// A МАРК-60 on a line of its own: heater commands mean something only to it.
    bool isMark60Device(Kit kit) { return slot(kit).Tip == IzmTip::Mark60 && slot(kit).hDevice != 0; }

    void load();
    void nameKit(Kit kit);
    void request(Kit kit);
    void switchHighHeater(Kit kit);
    void switchLowHeater(Kit kit);
    void showMark60(End answering, Kit kit);
    void showM63(End answering, Kit kit);

    PollRound& m_poll;
};

} // namespace nuvra::observer
