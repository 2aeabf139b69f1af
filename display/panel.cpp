/*
 * Sets what the windows show before the first frame arrives: captions, colours, placeholder texts
 * and which controls are hidden. The left wind frame begins as the working end, with caption and
 * dark red, and the right one takes the window's colour. Other code reads these controls back, so
 * a start value can reach the archive or decide whether a report counts as new.
 */
#include "display/panel.h"

#include "common/colors.h"

namespace nuvra::display {
namespace {

const QString NoLinkYet = "                 Нет связи с АРМ наблюдателя \r\n"
                          "    ДОПОЛНИТЕЛЬНАЯ ИНФОРМАЦИЯ, ПЕРЕДАННАЯ СИНОПТИКОМ ИЛИ МЕТЕОНАБЛЮДАТЕЛЕМ\r\n"
                          "                     Цвет фона зависит от вида информации";

} // namespace

Panel::Panel() {
    LabZ[5].setCaption("QFE");
    LabZ[6].setCaption("QFE");
    for (const int i : {7, 8}) {
        LabZ[i].setCaption("Макс. прод.");
        LabZ[i].setVisible(false);
    }
    for (const int i : {16, 17}) {
        LabZ[i].setCaption("Макс. бок.");
        LabZ[i].setVisible(false);
    }
    // The values belonging to the four captions hidden above. HourArchive::MakeSnimok files blanks
    // for them as long as they are invisible.
    for (const int i : {0, 7, 8, 17})
        Lisva[i].setVisible(false);
    LabZ[12].setCaption("Сектор");
    LabZ[21].setCaption("Сектор");
    LabZ[24].setCaption("QNH");
    // The blank after the digits matters: the archive takes QNH up to the first blank, so this
    // caption is filed as 9999, while one without a blank would be filed as blanks.
    Lisva[30].setCaption("9999 гПа");

    Frame1.setCaption(WorkingEndCaption);
    Frame1.setBackColor(shade::WorkingEnd);
    Frame2.setBackColor(shade::Window);
    Frame5.setBackColor(shade::Window);
    for (Winder* rose : {&Winder1, &Winder2}) {
        rose->set(&Rose::WindDir, 10.0F);
        rose->set(&Rose::WindMin, 50.0F);
        rose->set(&Rose::WLColor, QColor{255, 192, 128});
        rose->set(&Rose::SColor, QColor{0, 128, 128});
        rose->set(&Rose::PoinColor, QColor{255, 0, 0});
    }
    // Each rose repeats the background of its frame, so the two colours have to change together.
    Winder1.setBackColor(shade::WorkingEnd);
    Winder2.setBackColor(shade::Window);
    Dire2.setVisible(false);

    // ReportItems::MP compares an arriving report with this text, so the first real one differs
    // and is announced.
    Mentar.setText("Телеграммы METREP/SPECIAL не поступали\r\n");
    Mentar.setLocked(true);
    Prichina.setLocked(true);
    Messa.setText(NoLinkYet);
    Messa.setForeColor(color::White);
    Messa.setBackColor(shade::NoLink);
    Messa.setLocked(true);
    Command1.setCaption("X");

    FormMetarMentar.setText("Телеграммы METAR, SPECI не поступали\r\n");
    FormMetarMentar.setLocked(true);
}

ViewPanel::ViewPanel() {
    ComChasMin[HourTab].setToolTip("Вывод данных за предыдущий срок");
    ComChasPlus[HourTab].setToolTip("Вывод данных за следующий срок");
    ComChasMin[JournalTab].setToolTip("Вывод журнала за предыдущий срок");
    ComChasPlus[JournalTab].setToolTip("Вывод журнала за следующий срок");
    for (Button& button : KalendarTab)
        button.setCaption("Календарь");
    SecondTabPrint.setVisible(false);
    GurPrint.setVisible(false);
    TextArx.setLocked(true);
}

} // namespace nuvra::display
