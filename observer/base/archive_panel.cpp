/*
 * Gives the archive's controls their starting state: grid sizes, list items, chart axes, captions
 * and tool tips. The work is done in constructors, so it is complete once an ArchivePanel exists;
 * its members are constructed before its own body runs. The two look functions feed the charts'
 * member initialisers, so the series looks are in place before a constructor body addresses a
 * series by number.
 */
#include "observer/base/archive_panel.h"

namespace nuvra::observer {

std::vector<SeriesLook> dayChartLooks() {
    using enum SeriesLook::Marker;
    const auto points = [](QColor color, SeriesLook::Marker marker) {
        return SeriesLook{.style = SeriesLook::Style::Points, .color = color, .marker = marker};
    };
    return {points({0, 128, 0}, Diamond), points({0, 0, 160}, Circle), points({128, 0, 0}, Triangle)};
}

// The order is the series number: 0 is the line of heights, 1 the bar of stops. CloudChartPage
// sets titles and labels by these numbers.
std::vector<SeriesLook> cloudChartLooks() {
    return {
        {.style = SeriesLook::Style::StepLine,
         .color = Qt::blue,
         .marker = SeriesLook::Marker::Circle,
         .lineColor = QColor{192, 192, 192},
         .inLegend = false},
        // The bar of the stops: each stretch takes the colour of the point at its right end.
        {.style = SeriesLook::Style::Line, .color = Qt::red, .lineWidth = 5, .inLegend = false},
    };
}

HourlyTablePage::HourlyTablePage() {
    // A fixed heading row and 24 hours.
    Grid1.setSize(25, 17);
    Grid1.setFixed(1, 1);
    // In twips: the hour, then the values; weather and clouds are texts.
    for (int column = 0; column < Grid1.columns(); ++column)
        Grid1.setColumnWidth(column, column == 7 ? 1500 : column == 8 ? 1100 : 800);
}

ThreeHourTablePage::ThreeHourTablePage() {
    // A fixed heading row and 180 minutes, 3 × 60.
    Grid2.setSize(181, 34);
    Grid2.setFixed(1, 1);
    for (int column = 0; column < Grid2.columns(); ++column)
        Grid2.setColumnWidth(column, 800);
}

MinuteTablePage::MinuteTablePage() {
    QStringList hours;
    // Padded to two digits, so 7 becomes "07". The index of an item equals its hour.
    for (int hour = 0; hour < 24; ++hour)
        hours += QString::number(hour).rightJustified(2, '0');
    TimePicker.setItems(hours);
    TimePicker.setIndex(0);
}

DayChartControls::DayChartControls() {
    // choiceFrame makes the list day_quantity::Count rows high, so a change to these items has to
    // go along with that count.
    List1.setItems({"М Д В  ", "R V R", "Высота  Н Г О", "Скорость ветра", "Макс. ветер", "Атмосферное давление",
                    "Температура воздуха", "Влажность воздуха"});
    // Starts at "3 часа".
    oInt.setIndex(2);
    frMinMax.setVisible(false);
    chGrafiki.addTitleLine("Выберите график");
    chGrafiki.setAxis(Chart::Axis::Bottom, {.automatic = false, .labelFormat = "hh:mm"});
}

CloudChartPage::CloudChartPage() {
    OptViborIzm.setIndex(1);
    // Starts at "Каждое первое", which agrees with the labels of series 0 being switched on below.
    OcifrovkaOpt.setIndex(1);
    LogScaleCheck.setChecked(true);
    // The entry of the cap starts disabled; nothing here ticks OgrVisCheck.
    OgrVisText.setEnabled(false);
    OgrVisButton.setEnabled(false);

    TChart1.addTitleLine("НГО");
    // The axis counts in days, so a label every 30 seconds is 30 / 86400 of a day.
    TChart1.setAxis(Chart::Axis::Bottom, {.automatic = false,
                                          .title = "Время (мин:сек)",
                                          .labelFormat = "mm:ss",
                                          .labelStep = 30.0 / 86400,
                                          .minorTicks = 5});
    // Agrees with LogScaleCheck, ticked above. A logarithmic axis cannot begin at 0; 10 to 10000
    // gives three decades.
    TChart1.setAxis(Chart::Axis::Left, {.automatic = false,
                                        .minimum = 10,
                                        .maximum = 10000,
                                        .logarithmic = true,
                                        .title = "Высота НГО",
                                        .minorTicks = 9});
    TChart1.setSeriesTitle(0, "НГОSeries");
    TChart1.setSeriesTitle(1, "IzmNeRabotaet");
    TChart1.setLabelsVisible(0, true);
}

ArchivePanel::ArchivePanel() {
    for (Button& button : KalendarTab)
        button.setCaption("Календарь");
    using namespace archive_view;
    // The hourly table and the journal step by a day, the three-hour table by three hours.
    ComChasMin[HourlyTable].setToolTip("Вывод таблицы за предыдущие сутки");
    ComChasPlus[HourlyTable].setToolTip("Вывод таблицы за следующие сутки");
    ComChasMin[Journal].setToolTip("Вывод журнала за предыдущие сутки");
    ComChasPlus[Journal].setToolTip("Вывод журнала за следующие сутки");
    ComChasMin[ThreeHourTable].setToolTip("Вывод таблицы за предыдущие три часа");
    ComChasPlus[ThreeHourTable].setToolTip("Вывод таблицы за следующие три часа");
    journal.TextArx.setLocked(true);
}

} // namespace nuvra::observer
