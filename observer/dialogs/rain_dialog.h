#pragma once

#include "observer/acquisition/air_polls.h"
#include "observer/dialogs/dialog_window.h"
#include "observer/dialogs/kit_choice.h"

// The window of the precipitation gauge: the kit in use, this hour's sum, and an amount measured by hand that is
// added to it while no kit delivers.
namespace nuvra::observer {

class Form6 : public DialogWindow {
    Q_OBJECT

public:
    static constexpr auto WindowName = "Form6";

    Form6(Workstation& station, AirPolls& air);

    void open();

    KitChoice kits;
    Label& Label1 = kits.Label1;
    Choice& Option1 = kits.Option1;
    Label& LabelW = kits.LabelW;
    Button& CommandV = kits.CommandV;
    Button& CommandQ = kits.CommandQ;

    Label Label2{"Кол-во осадков за текущий час"};
    Label lb3; ///< this hour's sum, mm
    Frame Frame1{"Ручной ввод"};
    TextBox Text1; ///< mm

private:
    void reset();
    void choose(int option);
    void enter();
    void showSum();

    int IzmVibor = 0;
    int IzmNach = 0;
    bool FlagGotov = false;
};

} // namespace nuvra::observer
