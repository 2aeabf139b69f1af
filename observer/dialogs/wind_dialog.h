#pragma once

#include "observer/acquisition/poll_round.h"
#include "observer/dialogs/dialog_window.h"
#include "observer/dialogs/kit_choice.h"

// The wind kit of one runway end ("Управление измерителем"): which kit is in use, the last answer of that kit, and a
// measurement at once. The runway end is IndexIzm as the main window's wind label set it.
namespace nuvra::observer {

class Form2 : public DialogWindow {
    Q_OBJECT

public:
    static constexpr auto WindowName = "Form2";

    Form2(Workstation& station, PollRound& poll);

    /// Shows the window for the runway end IndexIzm, as it stands at load, with the kit in use chosen.
    void open();

    /// Both kits of the runway end start their two-minute averages afresh with their next sample.
    void ResetVeterZnach();

    KitChoice kits;
    Label& Label1_3 = kits.Label1; ///< the heading of the options
    Choice& Option1 = kits.Option1;
    Label& LabelW = kits.LabelW;
    Button& Command1 = kits.CommandV; ///< "Ввод"
    Button& Command2 = kits.CommandQ; ///< "Отмена"

    // The last answer of a МАРК-60 kit in use.
    Frame Frame3{"Измеренные знач. МАРК60"};
    Label Label8{"Кадр"};
    Label Label9{"Скорость"};
    Label Label10{"Направление"};
    Label lbKadr;
    Label lbSpeed;
    Label lbDir;
    Button cmMARK{"Запрос"};

    // The last measurement of an М63 kit.
    Frame Frame2{"Измеренные значения М63"};
    Label Label1_6{"Cкорость"};
    Label Label1_4{"Направление"};
    Label Label1_5{"Геркон"};
    Label Label2; ///< speed
    Label Label4; ///< direction
    Label Label3; ///< the vane's range
    Button Command3{"Запрос"};

    // A wind typed by hand at the working end. The program offers it nowhere: the frame stays hidden.
    Frame Frame1{"Данные ручного ввода"};
    Label Label1_0{"Средняя скорость(м/с)"};
    Label Label1_1{"Среднее направл ( ° )"};
    Label Label1_2{"Максим. порыв (м/с)"};
    TextBox Text1; ///< mean speed, m/s
    TextBox Text2; ///< mean direction, degrees
    TextBox Text3; ///< gust, m/s

private:
    End end() const { return End{m_station.IndexIzm}; }
    End opposite() const { return end() == End::First ? End::Second : End::First; }
    bool isWorkingEnd() const { return end() == m_station.RabKurs; }

    void load();
    void optionChosen(int option);
    void request();
    void enter();
    void unload();
    /// Whether the kit is asked by the poll round under the present choice of the end.
    bool isPolled(Kit kit) const;
    /// The typed wind holds, or the observer has been told why not.
    bool manualWindHolds();
    void storeManualWind();
    void showMark60(End answering, Kit kit);
    void showM63(End answering, Kit kit);

    PollRound& m_poll;
    int m_IzmNach = 0;        ///< the kit in use when the window opened: 0 none, 1 main, 2 reserve
    bool m_FlagGotov = false; ///< the window's opening steps have run
    bool m_loading = false;   ///< the controls are being set as at load
};

} // namespace nuvra::observer
