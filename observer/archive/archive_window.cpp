/*
 * Loads the day charts into a modal window of their own before showing it.
 */
#include "observer/archive/archive_window.h"

namespace nuvra::observer {

// The charts work on `controls`, which the class therefore declares first.
FormArxiv::FormArxiv(Workstation& station, DayDatabase& database)
    : ModalWindow{station.windows, Name}, charts{station, database, controls, DayCharts::ArchiveWindow} {
    Caption.setCaption("Архив");
}

void FormArxiv::open() {
    Load();
    show();
}

void FormArxiv::Load() {
    charts.open();
    charts.chooseInterval(day_interval::ThreeHours);
}

} // namespace nuvra::observer
