#pragma once

#include "observer/base/workstation.h"

// The window that a start at night shows before the main window: the lights must be stated before the work begins.
namespace nuvra::observer {

class LightsChoice : public QObject {
    Q_OBJECT

public:
    static constexpr auto WindowName = "frmChooseOgni";

    explicit LightsChoice(Workstation& station);

    /// Shows the window and holds the caller, with the event loop running, until "ВВОД" has set the main window's
    /// list of lights.
    void showModal();

    Label Caption{"Выбор Огней"};
    Label Label1{"Время суток автоматически определено как НОЧЬ. Необходим ввод огней."};
    Label Label2{"Выбирите вид огней:"};
    /// The main window's lists without their "off" item.
    Choice ComboOgni{"ОВИ ступень 4",      "ОВИ ступень 5",      "ОВИ ступень 6", "     ОМИ ступень 4",
                     "     ОМИ ступень 5", "     ОМИ ступень 6", "     ОМИ"};
    Choice ComboOgniNew{"10%", "30%", "100%"};
    Button Command1{"ВВОД"};

    bool isShown() const { return m_shown; }

signals:
    /// The window is wanted on the screen, or is to be hidden.
    void shownChanged(bool shown);

private:
    void activate();
    void enter();

    Workstation& m_station;
    bool m_shown = false;
};

} // namespace nuvra::observer
