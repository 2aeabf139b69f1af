#pragma once

#include "observer/processing/day_database.h"

// The page "Таблица": the 15-second rows of one hour of a day's file, a column for each quantity that the observer
// ticks, every code written as the observer knows it from the reports. Nothing here writes to the file.
namespace nuvra::observer {

class MinuteGrid : public QObject {
public:
    MinuteGrid(Workstation& station, DayDatabase& database);

    /// The page has been opened: today's current hour, with the quantities that are ticked.
    void open();

    /// Reads the hour of DatePicker and TimePicker into dgData ("Получить данные"). A day without a file is told to
    /// the observer, and the grid keeps what it showed.
    void fill();

private:
    Workstation& m_station;
    DayDatabase& m_database;
};

} // namespace nuvra::observer
