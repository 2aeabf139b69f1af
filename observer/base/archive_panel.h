#pragma once

#include "common/controls.h"
#include "platform/chart.h"

#include <array>

// The controls of the archive's pages of the main window: tables, journal, charts. Their rules are in
// observer/archive.
namespace nuvra::observer {

/// The looks of the series of the charts of the day's values: green diamonds, dark blue circles, maroon triangles.
std::vector<SeriesLook> dayChartLooks();
/// The cloud chart's: the heights as a blue step line, and the red bar of the instrument's stops.
std::vector<SeriesLook> cloudChartLooks();

/// What the three arrays of date steps and date pickers serve, by their index.
namespace archive_view {
enum Index { HourlyTable, Journal, ThreeHourTable, Count };
}

/// The hourly table of a day, "Таблицы сут.".
struct HourlyTablePage {
    HourlyTablePage();

    Grid Grid1;    // 25 rows × 17 columns; row 0 and column 0 fixed, row 0 never written
    Label LabZ_54; // its title
    Button Command1{"Печать"};
};

/// The minute table of three hours, "Таблицы 3час". Nothing writes its grid.
struct ThreeHourTablePage {
    ThreeHourTablePage();

    Grid Grid2; // 181 rows × 34 columns; row 0 and column 0 fixed
    Label LabZ_57{"Значения метеорологических величин"};
    Button Command3{"Печать"};
};

/// The journal of a day, "Журнал".
struct JournalPage {
    TextBox TextArx; // read-only
    Label LabZ_56;   // its title
    Choice Optgurn{"Все записи", "Только телеграммы", "Сообщения о неисправностях"};
    Button Command2{"Печать"};
};

/// The 15-second rows of one hour, "Таблица".
struct MinuteTablePage {
    MinuteTablePage();

    DateBox DatePicker;
    Choice TimePicker; // the hour, "00" to "23"
    CheckList lData;   // the quantities that the table shows
    Button Command7{"Отметить все"};
    Button Command8{"Снять выделение"};
    Button Command5{"Получить данные"};
    Grid dgData; // row 0 holds the column headings
};

/// The controls of a chart of the day's values. The main window's page "Графики" has them, and so has the archive
/// window, which has no frame of extremes.
struct DayChartControls {
    DayChartControls();

    Label LabZ_55{"Метеовеличины"};
    Choice List1;    // the quantity
    CheckList List2; // the places of the quantity
    Label IntervalCaption{"Интервал"};
    Choice oInt{"10 мин.", "1 час", "3 часа"};
    Button cbBuildGraph{"Построить график"};
    Chart chGrafiki{dayChartLooks()};
    Frame frMinMax; // over the chart: the largest and the smallest value
    Label Label13{"max:"};
    Label Label12{"min:"};
    Label lMax;
    Label lMin;
    QString sKursL; // "МК " and the course of runway end 1
    QString sKursR; // the same of runway end 2
};

/// The cloud base of one place over the last 10 minutes, " 10мин. НГО граф.".
struct CloudChartPage {
    CloudChartPage();

    Chart TChart1{cloudChartLooks()};
    Frame ViborIzm;
    Choice OptViborIzm{"Высота НГО ОПН", "", ""}; // the place shown
    Frame OcifrovkaFrame{"Оцифровка значений"};
    Choice OcifrovkaOpt{"Не оцифровывать", "Каждое первое", "Каждое второе", "Каждое четвёртое"};
    Check LogScaleCheck{"Логарифмическая шкала"};
    Frame OgrVisoti;
    Check OgrVisCheck{"Ограничить высоту показываемых облаков"};
    TextBox OgrVisText; // the cap in metres
    Button OgrVisButton{"Ввод"};
};

/// The archive's pages of the main window.
struct ArchivePanel {
    ArchivePanel();

    std::array<Button, archive_view::Count> ComChasMin;  // one step back
    std::array<Button, archive_view::Count> ComChasPlus; // one step forward
    std::array<Button, archive_view::Count> KalendarTab; // a day from the date picker

    MinuteTablePage minutes;
    DayChartControls charts;
    HourlyTablePage hours;
    ThreeHourTablePage threeHours;
    JournalPage journal;
    CloudChartPage cloud;
};

} // namespace nuvra::observer
