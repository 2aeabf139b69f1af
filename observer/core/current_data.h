#pragma once

#include "observer/base/workstation.h"

// The pop-up of the current data that the observer holds F10 (the working runway end) or F11 (the opposite one) for.
namespace nuvra::observer {

class FormOsnZnach : public QObject {
    Q_OBJECT

public:
    static constexpr auto Name = "FormOsnZnach";

    explicit FormOsnZnach(Workstation& station) : m_station{station} {}

    /// A key pressed on the main window: F10 and F11 fill the pop-up and show it.
    void keyPressed(int key);
    /// A key released on the pop-up: that of F10 or F11 takes it off the screen.
    void keyReleased(int key);

    bool isShown() const { return m_shown; }

    Frame Frame2{"Текущие данные"};
    Frame frameWind{"Ветер"};
    Frame frameVisibility{"МДВ min."};
    Frame frameRVR{"RVR"};
    Frame frameCloudBase{"ВНГО"};
    Label Fsr1m;  // mean direction
    Label Vsr1m;  // mean speed
    Label Vsr1m2; // gust
    Label MDV1m;  // visibility
    Label RVR1m;
    Label NGO1m; // cloud base

signals:
    /// The pop-up is wanted on the screen (and takes the focus), or is to go.
    void shownChanged(bool shown);

private:
    QString visibility() const;
    void setShown(bool shown);

    Workstation& m_station;
    bool m_shown = false;
};

} // namespace nuvra::observer
