#pragma once

#include "common/modal_window.h"
#include "observer/archive/day_charts.h"

namespace nuvra::observer {

/// The archive window "Архив": the charts of the day's values in a window of their own, without the frame of the
/// extremes. The main window's page "Графики" is where the observer draws them; nothing in the program opens this one.
class FormArxiv : public ModalWindow {
public:
    static constexpr auto Name = "FormArxiv";

    FormArxiv(Workstation& station, DayDatabase& database);

    /// Loads the window and shows it.
    void open();
    void unload() { close(); }

    /// What the window does as it is loaded: the places named by the course, the first quantity, three hours.
    void Load();

    Choice SSTab1{"Графики"};
    DayChartControls controls;
    DayCharts charts;
};

} // namespace nuvra::observer
