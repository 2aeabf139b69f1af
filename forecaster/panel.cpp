#include "forecaster/panel.h"

#include "common/colors.h"

namespace nuvra::forecaster {

Panel::Panel() {
    LabZ[24].setCaption("QNH");
    LabZ[24].setForeColor(shade::QNHCaption);
    Lisva[30].setCaption("9999 гПа");
    L_KNGO[1].setCaption("Cлой 2"); // the design captions, with a Latin C, until the first frame
    L_KNGO[2].setCaption("Cлой 3");
    Picture1.setBackColor(shade::Picture);

    Frame1.setCaption(WorkingEndCaption);
    Frame1.setBackColor(shade::WorkingEnd);
    Frame2.setBackColor(shade::OtherEnd);
    Winder1.setBackColor(shade::WorkingEnd);
    Winder2.setBackColor(shade::OtherEnd);
    Dire2.setVisible(false);

    for (Label& line : LabelMSG) {
        line.setCaption("Связь с  АРМ наблюдателя отсутствует!");
        line.setBackColor(shade::NoLinkYet);
    }

    Mentar.setLocked(true);
    Messa.setLocked(true);
    TextTrend.setLocked(true);
    TextTrendMetrep.setLocked(true);
    CommPeredTREND.setToolTip("Передать TREND");
    cbTrend.setToolTip("Сформировать сообщение по текущим данным");
    cmdRMK.setToolTip("Сформировать RMK");
    cmdZoomTrend.setToolTip("Сформировать сообщение по текущим данным");
    cmdZoomMetrep.setToolTip("Сформировать сообщение по текущим данным");

    Comm3_Mn3H.setToolTip("Вывод таблицы за предыдущий срок");
    Comm3_Pl3H.setToolTip("Вывод таблицы за следующий срок");
    for (Button* button : {&Comm3_Mn3H, &Comm3_Pl3H, &CommKalendar})
        button->setEnabled(false);

    TextArx.setLocked(true);
    Option1.setIndex(1);
    Frame4.setVisible(false);
    TextFiltr.setVisible(false);
    Comm2_PereschTlg.setVisible(false);
    Comm2_PereschTlg.setToolTip("Пересчитать сообщение заново");
    DopInf_Viewer.setLocked(true);
}

} // namespace nuvra::forecaster
