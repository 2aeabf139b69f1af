#pragma once

#include "observer/acquisition/poll_round.h"
#include "observer/dialogs/dialog_window.h"
#include "observer/dialogs/lvvh_panel.h"

// The service window of a place's two cloud-base kits: the last answer of each side by side, a "Запрос" for each, and
// below them the state panel of a ЛВВХ or the heater of a ПРОМИНЬ. Opening and closing it are the start and the end
// of the kits' service in the journal.
namespace nuvra::observer {

class Form9 : public DialogWindow {
    Q_OBJECT

public:
    static constexpr auto WindowName = "Form9";

    Form9(Workstation& station, PollRound& poll);

    /// Shows the kits of the place that IndexIzm names (0 the middle, 1 and 2 the runway ends).
    void open();
    /// The close box: the end of the service.
    void closeWindow();

    /// The frame of the main kit, then of the reserve kit.
    Frame FrameOsn;
    Frame FrameRes;
    /// The fields' captions: the main kit's 0 to 4, the reserve kit's 7, 6, 5, 8, 9, row by row.
    std::array<Label, 10> Label2;
    /// The fields: the answer, the cloud, the heights of layers 1 to 3; the main kit's 0 to 4, the reserve kit's 5
    /// to 9.
    std::array<Label, 10> lDiv;
    Label lind;                ///< the main kit's state
    Label lind2;               ///< the reserve kit's state
    Button Command1{"Запрос"}; ///< of the main kit
    Button Command2{"Запрос"}; ///< of the reserve kit
    /// Whose ЛВВХ state fills the panel; the window keeps at most one of the two on.
    Choice Option1{"Показывать состояние измерителя"};
    Choice Option2{"Показывать состояние измерителя"};

    LvvhPanel frLVVXStatus;
    Frame frProminStatus{"Состояние \"Проминь\""};
    std::array<Label, 2> Label27; ///< the heater's lamps: on, and its circuit sound
    std::array<Label, 2> label28; ///< their texts

    /// Empties the kit's five fields and the state panel.
    void ClearSostLVVH(Kit kit);

private:
    void loadState();
    void activate();
    void request(Kit kit);
    void chooseState(Kit kit);
    void showAnswer(Place place, Kit kit);
    IzmeritSlot& slot(Kit kit) { return m_station.sensors.DatchikNGO[m_place][kit]; }
    Choice& optionOf(Kit kit) { return kit == Kit::Main ? Option1 : Option2; }
    std::span<Label, 5> fieldsOf(Kit kit) { return std::span<Label, 5>{lDiv.data() + (kit == Kit::Main ? 0 : 5), 5}; }

    PollRound& m_poll;
    Place m_place = Place::Middle;
    ByKit<quint64> m_seen{}; ///< the answers of each kit that were shown already when the window opened
};

} // namespace nuvra::observer
