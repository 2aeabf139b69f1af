#pragma once

#include "observer/base/archive_panel.h"
#include "observer/base/workstation.h"

namespace nuvra::observer {

class DayDatabase;

/// The quantities of List1, by their index.
namespace day_quantity {
enum Index { MDV, RVR, NGO, Wind, Gust, Pressure, Temperature, Humidity, Count };
}

/// The intervals of oInt, by their index.
namespace day_interval {
enum Index { TenMinutes, Hour, ThreeHours, Count };
}

/// Told when the day's file could not be read, and the chart stays empty.
inline const QString DayChartUnreadable = "Нет доступа к базе данных текущих суток." + NewLineCR + "График не построен";

/// The chart of one quantity of the day's file over the last 10 minutes, hour or 3 hours, each place in a series of
/// its own. The main window's page "Графики" and the archive window draw it alike, with the differences of a `Kind`.
class DayCharts : public QObject {
public:
    /// Where the two windows differ.
    struct Kind {
        /// The interval is read off the option buttons at each build; otherwise the last one clicked holds.
        bool intervalAtBuild;
        /// The frame of the largest and the smallest value stands over the chart.
        bool showsExtremes;
        /// The chart's title until the first build.
        QString firstTitle;
    };
    static const Kind MainPage;
    static const Kind ArchiveWindow;

    /// Connects the controls: List1 refills the places, the button builds.
    DayCharts(Workstation& station, DayDatabase& database, DayChartControls& controls, Kind kind);

    /// As the page comes up: the runway ends' names from the course, and the first quantity with its first place.
    void open();
    /// List2 anew for the quantity of List1, the first place ticked.
    void fillPlaces();
    /// The chart of the chosen quantity and ticked places, ending now.
    void build();

    /// As a click of the interval's option button `index` does.
    void chooseInterval(int index);

    /// The interval that the next build takes.
    int Interval() const { return m_interval; }

private:
    void reset(DateTime now);
    bool fillSeries(int series, day_quantity::Index quantity, int place, DateTime now);
    void showExtremes(int series);

    Workstation& m_station;
    DayDatabase& m_database;
    DayChartControls& m_controls;
    const Kind m_kind;
    int m_interval = day_interval::ThreeHours;
};

} // namespace nuvra::observer
