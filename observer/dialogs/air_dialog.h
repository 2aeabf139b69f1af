#pragma once

#include "observer/acquisition/air_polls.h"
#include "observer/dialogs/dialog_window.h"
#include "observer/dialogs/kit_choice.h"

// The window of air temperature, relative humidity and station pressure: the kit in use, its last measured values,
// and the value typed by hand while no kit delivers.
namespace nuvra::observer {

/// Puts the kit chosen in an air window to use (0 none, 1 main, 2 reserve) and journals it. A kit switched on is
/// asked at the next pass.
void applyAirKitChoice(Workstation& station, AirGroup& group, int option);

class Form5 : public DialogWindow {
    Q_OBJECT

public:
    static constexpr auto WindowName = "Form5";

    /// The channels of the window, as IndexIzm gives them.
    enum Channel { Temperature = 0, Humidity = 1, Pressure = 2 };

    Form5(Workstation& station, AirPolls& air);

    /// Shows the window for the channel that IndexIzm names.
    void open();

    KitChoice kits;
    Label& Label1 = kits.Label1;
    Choice& Option1 = kits.Option1;
    Label& LabelW = kits.LabelW;
    Button& CommandV = kits.CommandV;
    Button& CommandQ = kits.CommandQ;

    Frame Frame2{"Измеренные значения"};
    Label Label2{"Температура"};
    Label lbT;
    Label Label3{"Влажность"};
    Label lbH;
    Button Command1{"Запрос"};

    Frame Frame3;
    Label Label5{"R"};
    Label lbR; ///< the raw reading of the last temperature or humidity answer

    Frame Frame1{"Ручной ввод"};
    TextBox Text1;

private:
    /// As the window loads.
    void reset();
    void choose(int option);
    void enter();
    void request();
    void showFace(int channel);

    AirGroup& group() const;
    Label& mainLabel() const;
    /// Checks the typed value and stores it with its journal line; false, after a notice, when it is refused.
    bool checkTyped(std::optional<float>& value);
    void store(float value);

    AirPolls& m_air;
    int m_channel = Temperature;
    int IzmVibor = 0; ///< the kit chosen in the window
    int IzmNach = 0;  ///< the kit in use as the window opened
    bool FlagGotov = false;
};

} // namespace nuvra::observer
