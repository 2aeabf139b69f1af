#include "observer/links/frame_fields.h"

#include "common/data_frame.h"
#include "common/number_text.h"

namespace nuvra::observer {
namespace {

constexpr double MmPerHPa = 0.75006;

QString workingCourse(const Workstation& station) {
    const int course = station.settings.course(station.RabKurs);
    return course == 0 ? "360" : masked(course, "000");
}

/// The caption, except that "VRB" goes as the mean direction of the kit in use, when it has one.
QString direction(const Workstation& station, End end) {
    const QString& caption = station.panel.L_Fsr2m[end].caption();
    if (caption != "VRB") return caption;
    const Selection kit = station.sensors.ActiveWIND[end];
    if (!kit) return {};
    const int mean = station.TekZnach.VeterZnach[end][*kit].Fsr2m;
    return mean == NoData ? QString{} : masked(mean, "000");
}

QStringList wind(const Workstation& station, End end) {
    const Panel& p = station.panel;
    return {direction(station, end),    p.L_Vsr2m[end].caption(),  p.L_VMax2m[end].caption(),
            p.L_FMin2m[end].caption(),  p.L_FMax2m[end].caption(), p.L_VPMax2m[end].caption(),
            p.L_VMaxProd[end].caption()};
}

/// The cloud base at both ends and the three layers. A clear sky has no base and no further layers, and a height
/// entered by hand is that of the working end alone.
QStringList clouds(const Workstation& station) {
    const Panel& p = station.panel;
    const QString& layer1 = p.L_HNDL[by_hand::Layer1].caption();
    const QString trimmed = layer1.trimmed();
    if (trimmed == "SKC" || trimmed == "NSC" || trimmed == "NSD") return {{}, {}, layer1, {}, {}};

    QString first = p.Ngo_Ruch[End::First].caption();
    QString second = p.Ngo_Ruch[End::Second].caption();
    if (station.manual.RuchNGOMode) (station.RabKurs == End::First ? second : first).clear();
    return {first, second, layer1, p.L_HNDL[by_hand::Layer2].caption(), p.L_HNDL[by_hand::Layer3].caption()};
}

QStringList visibility(const Panel& p) {
    return {p.L_MDV[Place::FirstEnd].caption(), p.L_MDV[Place::Middle].caption(), p.L_MDV[Place::SecondEnd].caption(),
            p.L_RVR[Place::FirstEnd].caption(), p.L_RVR[Place::Middle].caption(), p.L_RVR[Place::SecondEnd].caption()};
}

/// NoData goes through the same masks: the readers take -1000.0 hPa as no value.
QStringList pressures(const CurrentValues& values) {
    const auto hPa = [](float pressure) { return masked(pressure, "#000.0"); };
    // The thresholds' mm come from the hPa as rounded for the frame, so that the two fields agree.
    const auto thresholdMm = [](float pressure) {
        return masked(roundToMask(pressure, "###0.0") * MmPerHPa, "###0.0");
    };
    return {hPa(values.QNH),  masked(values.QNH * MmPerHPa, "###0.0"),
            hPa(values.QFE1), thresholdMm(values.QFE1),
            hPa(values.QFE2), thresholdMm(values.QFE2)};
}

} // namespace

QString GetTekDannie(const Workstation& station) {
    const Panel& p = station.panel;
    QStringList fields{station.now().toString("dd.MM.yyyy hh:mm:ss"), workingCourse(station)};
    fields << wind(station, End::First) << wind(station, End::Second) << clouds(station) << visibility(p);
    fields << p.L_HNDL[by_hand::Weather].caption() << p.L_HNDL[by_hand::RunwayState].caption();
    fields << p.L_ITV[itv::Temperature].caption() << p.L_ITV[itv::Humidity].caption() << p.L_TROSY.caption();
    fields << pressures(station.TekZnach);
    Q_ASSERT(fields.size() == data_frame::FieldCount);
    return data_frame::valueFields(fields);
}

QString GetTagMR(const ReportState& reports) {
    return data_frame::tagMR(reports.PoslMetar);
}

QString GetTagMP(const ReportState& reports) {
    return data_frame::tagMP(reports.PoslMetRep, reports.PrichinaSpecial);
}

QString GetTagSN(const ReportState& reports) {
    return data_frame::tagSN(reports.DopInfo);
}

} // namespace nuvra::observer
