/*
 * Turns the processed values into captions on the main window. OtobrInfo() runs one pass; wind,
 * cloud base and visibility are read from the kit chosen for the end or place, and a step is left
 * out when there is no kit or link to read. Two things outlast a pass: the QNH text compared in
 * the next one, and the runway visual range, which can be erased in the station's tables.
 */
#include "observer/core/value_display.h"

#include "common/number_text.h"
#include "observer/base/value_texts.h"
#include "observer/processing/visibility.h"

#include <cmath>

namespace nuvra::observer {
namespace {

QString direction(int degrees) {
    return masked(degrees, "000") + "°";
}

} // namespace

void ValueDisplay::OtobrInfo() {
    for (const End end : Ends)
        OtobrVeter(end);
    for (const Place place : Places)
        OtobrNGO(place);
    OtobrNGORuch();
    for (const Place place : Places)
        OtobrMDVRVR(place);
    OtobrDavlenie();
    OtobrITV();
}

void ValueDisplay::OtobrVeter(End end) {
    const SensorTables& sensors = m_station.sensors;
    // The link check also guards the next line, which dereferences the chosen kit untested: a true
    // answer must imply that a kit is chosen.
    if (!sensors.ProvSvyazVeter(end) || m_station.manual.RuchVeterMode) return;
    const WindValues& wind = m_station.TekZnach.VeterZnach[end][*sensors.ActiveWIND[end]];
    if (wind.Vsr2m == NoData) return;

    Panel& panel = m_station.panel;
    panel.L_Vsr2m[end].setCaption(masked(wind.Vsr2m, "#0.0") + UnitCyrillic);
    panel.L_Fsr2m[end].setCaption(direction(wind.Fsr2m));
    const bool oneDirection = wind.FMax2m == wind.FMin2m;
    panel.L_FMax2m[end].setCaption(oneDirection ? QString{} : direction(wind.FMax2m));
    panel.L_FMin2m[end].setCaption(oneDirection ? QString{} : direction(wind.FMin2m));
    // Adding 360 before the remainder measures the sector clockwise from FMin2m to FMax2m, across
    // north too: 350 to 020 gives 30 and keeps the mean direction, 010 to 200 gives 190 and shows
    // VRB. It must follow the mean's caption, which it replaces.
    if ((wind.FMax2m - wind.FMin2m + 360) % 360 > 180) panel.L_Fsr2m[end].setCaption("VRB");
    panel.L_VMax2m[end].setCaption(masked(wind.Vmax2m, "#0.0") + UnitLatin);
    // The sign carries the side and is turned over for the right: -3.2 reads as 3.2 from the
    // right.
    panel.L_VPMax2m[end].setCaption(wind.vpmax2m > 0 ? masked(wind.vpmax2m, "#0.0") + UnitLatin + " Слева"
                                                     : masked(-wind.vpmax2m, "#0.0") + UnitLatin + " Справа");
    panel.L_VMaxProd[end].setCaption(masked(wind.vprodmax2m, "#0.0") + UnitLatin);
}

void ValueDisplay::OtobrNGO(Place place) {
    const SensorTables& sensors = m_station.sensors;
    if (!sensors.ProvSvyazNGO(place)) return;
    const int cloudBase = m_station.TekZnach.NGOZnach[place][*sensors.ActiveNGO[place]];
    if (cloudBase != NoData)
        m_station.panel.L_NGO[place].setCaption(GetNGOText(cloudBase, m_station.settings.MinValNGO));
}

void ValueDisplay::OtobrNGORuch() {
    for (const End end : Ends) {
        const Selection kit = m_station.sensors.ActiveNGO[placeOf(end)];
        // Entry by hand protects the working end alone; the other goes on showing its kit's value.
        if (!kit || (m_station.manual.RuchNGOMode && m_station.RabKurs == end)) continue;
        Label& label = m_station.panel.Ngo_Ruch[end];
        label.setForeColor(color::PaleCyan);
        label.setCaption(GetNGOText(m_station.TekZnach.NGOMin2m[end][*kit], m_station.settings.MinValNGO));
    }
}

void ValueDisplay::OtobrMDVRVR(Place place) {
    const Selection kit = m_station.sensors.ActiveMDV[place];
    if (m_station.manual.RuchMDVMode || !kit) return;
    const CurrentValues& values = m_station.TekZnach;
    const Settings& settings = m_station.settings;
    Panel& panel = m_station.panel;
    // The least visibility of all places decides whether RVR is shown at all.
    const int least = GetMinMDV(m_station);
    panel.L_MDV[place].setCaption(
        visibilityText(values.MDVZnach[place][*kit], settings.MinValMDV_R, settings.MaxValMDV));
    // From 1500 up the stored range is erased along with the caption, so later readers of RVRZnach
    // find it missing too.
    if (least >= 1500) {
        panel.L_RVR[place].setCaption({});
        m_station.TekZnach.RVRZnach[place][*kit] = NoData;
        return;
    }
    panel.L_RVR[place].setCaption(rvrText(values.RVRZnach[place][*kit]));
}

void ValueDisplay::OtobrDavlenie() {
    const CurrentValues& values = m_station.TekZnach;
    Panel& panel = m_station.panel;
    if (values.PAtm != NoData) panel.L_BAR.setCaption(masked(values.PAtm, "###0.0"));
    if (values.QNH != NoData) panel.L_QNH.setCaption(qnhText(values.QNH));
    if (values.QFE1 != NoData) panel.L_QFE[End::First].setCaption(qfeText(values.QFE1));
    if (values.QFE2 != NoData) panel.L_QFE[End::Second].setCaption(qfeText(values.QFE2));

    // Rounding to a tenth comes before the cut: 1012.96 becomes 1013.0 and counts as 1013, where a
    // plain cut would give 1012.
    const QString wholeQnh = values.QNH == NoData
                                 ? QString::number(NoData)
                                 : QString::number(static_cast<int>(std::trunc(roundToMask(values.QNH, "###0.0"))));
    // The first value after the start or after a gap raises no alarm: 1013, then missing, then
    // 1012 stays silent, because the missing value is stored as well.
    if (values.QNH != NoData && wholeQnh != m_shownQnh && !m_shownQnh.isEmpty() &&
        m_shownQnh != QString::number(NoData)) {
        m_station.qnhBlinker.start();
        m_station.sounds.PlayWav("izmQNH.wav");
    }
    m_shownQnh = wholeQnh;
}

void ValueDisplay::OtobrITV() {
    const CurrentValues& values = m_station.TekZnach;
    Panel& panel = m_station.panel;
    if (values.Tv != NoData) panel.L_ITV[itv::Temperature].setCaption(masked(values.Tv, "##0.0"));
    if (values.Vv != NoData) panel.L_ITV[itv::Humidity].setCaption(masked(values.Vv, "##0"));
    if (values.DPC != NoData) panel.L_TROSY.setCaption(masked(values.DPC, "##0.0"));
}

} // namespace nuvra::observer
