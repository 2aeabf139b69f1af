/*
 * Gives the main window's controls their starting colours, captions, visibility and tooltips.
 * Three helpers colour the labels: the wind of each runway end, the other measured values, and the
 * values on a light ground. No label is styled by two of them, so their order is free.
 */
#include "observer/base/panel.h"

namespace nuvra::observer {
namespace {

constexpr QColor Ground{0, 20, 0};
constexpr QColor FrameGround{0, 40, 0};

// The ground tells the ends apart: frame and rose share it, and the labels are not opaque so that
// it shows behind their text.
void styleWind(Panel& panel, End end) {
    const QColor ground = end == End::First ? color::WorkingEnd : color::OtherEnd;
    panel.FrameV[end].setBackColor(ground);
    panel.Winder1[end].setBackColor(ground);
    // Only WColor depends on the end; the first end takes Rose's own default, so a change of that
    // default reaches it here. The designators must keep the order in which Rose declares its
    // members.
    panel.Winder1[end].setRose({.WColor = end == End::First ? Rose{}.WColor : color::LightGreen,
                                .WLColor{255, 192, 128},
                                .SColor = color::Teal,
                                .PoinColor = color::Red,
                                .hasDot = true,
                                .showsWind = false}); // no wind has been measured yet
    for (auto* labels : {&panel.L_Fsr2m, &panel.L_Vsr2m, &panel.L_VMax2m, &panel.L_FMin2m, &panel.L_FMax2m,
                         &panel.L_VPMax2m, &panel.L_VMaxProd, &panel.L_Fmgn, &panel.L_Vmgn, &panel.L_QFE}) {
        (*labels)[end].setForeColor(color::LightCyan);
        (*labels)[end].setOpaque(false);
    }
}

void styleMeasured(Panel& panel) {
    for (const Place place : Places) {
        for (auto* labels : {&panel.L_NGO, &panel.L_MDV, &panel.L_RVR})
            (*labels)[place].setColors(color::LightCyan, color::DarkGreen);
        for (Label& label : panel.L_MDV_Dop[place].items)
            label.setForeColor(color::LightCyan);
    }
    for (Label& label : panel.Ngo_Ruch.items)
        label.setColors(color::PaleCyan, color::DarkGreen);
    for (Label* label : {&panel.L_TROSY, &panel.L_QNH, &panel.L_Fsr10m, &panel.L_Vsr10m, &panel.L_VMax10m,
                         &panel.L_DFsr10m, &panel.L_MDVS, &panel.L_RVRS, &panel.L_DRVR})
        label->setColors(color::LightCyan, color::DarkGreen);
}

/// Black on light cyan: the values that the observer enters, or that turn red when they grow old.
void styleEntered(Panel& panel) {
    for (Label& label : panel.L_HNDL)
        label.setColors(color::Black, color::LightCyan);
    for (Label* label :
         {&panel.L_ITV[itv::Temperature], &panel.L_ITV[itv::Humidity], &panel.L_BAR, &panel.l_RE, &panel.L_SDVIG_Vetra})
        label->setColors(color::Black, color::LightCyan);
}

} // namespace

Panel::Panel() {
    Picture1.setBackColor(Ground);
    Frame1.setBackColor(FrameGround);
    Frame3.setBackColor(FrameGround);
    for (Label* label : {&DaTime, &LabZ_19, &LabZ_20})
        label->setForeColor(color::White);
    for (const End end : Ends)
        styleWind(*this, end);
    styleMeasured(*this);
    styleEntered(*this);
    // Until the observer enters a state, the reports carry a clear and dry runway; start-up puts in the working end.
    L_HNDL[by_hand::RunwayState].setCaption("R25/CLRD//");

    // Items count from 0: "День" 0, "Сумерки" 1, "Ночь" 2. OptionDay_Nightnew adds "Яркий день"
    // after them, so one index serves both; an item inserted earlier would shift it.
    constexpr int Night = 2; // offered only while the runway lights are on
    OptionDay_Night.setItemEnabled(Night, false);
    OptionDay_Nightnew.setItemEnabled(Night, false);
    // The controls by intensity, frTODNew and ComboOgniNew, start hidden; their counterparts frTOD
    // and ComboOgni are left as they are.
    frTODNew.setVisible(false);
    cbSumerki.setVisible(false);
    cbYarkiyDen.setVisible(false);
    ComboOgniNew.setVisible(false);

    TextTrendMetrep.setVisible(false);
    LabelToscRVR.setCaption("Нет данных RVR");
    // Equals the default of Settings::MinMDV but is not read from it, so changing that default
    // leaves this text behind.
    Text1.setText("250");

    cmSendMETAR.setToolTip("Отправить METAR или SPECI");
    cmSendMETREP.setToolTip("Отправить MET REPORT или SPECIAL");
    CommClsMsg.setToolTip("Очистить строку сообщений");
    CBlingvo.setToolTip("Язык ввода");
    CommandExit.setToolTip("Завершить работу");
}

} // namespace nuvra::observer
