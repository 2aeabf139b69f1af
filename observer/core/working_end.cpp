#include "observer/core/working_end.h"

#include "common/leading_number.h"
#include "common/number_text.h"
#include "observer/base/label_marks.h"
#include "observer/base/value_texts.h"

#include <QRegularExpression>

#include <cmath>

namespace nuvra::observer {
namespace {

/// How a label shows a value that was entered by hand.
constexpr QColor EnteredGround = color::PaleCyan;
constexpr QColor EnteredText = color::Black;

End otherEnd(End end) {
    return end == End::First ? End::Second : End::First;
}

/// Puts the designator into a group that carries one, where `form` captures it; other groups and empty captions
/// stay. The rest of the caption stays as it was, the blanks that fill up a runway state among it.
void rewriteDesignator(Label& label, const QRegularExpression& form, const QString& designator) {
    QString text = label.caption();
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) return;
    text.replace(match.capturedStart(1), match.capturedLength(1), designator);
    label.setCaption(text);
}

/// The mean speed, the direction, the gust, the cross wind and the head wind of the end, as typed.
std::array<Label*, 5> windLabels(Panel& panel, End end) {
    return {&panel.L_Vsr2m[end], &panel.L_Fsr2m[end], &panel.L_VMax2m[end], &panel.L_VPMax2m[end],
            &panel.L_VMaxProd[end]};
}

void moveCloudBase(Workstation& station, End to) {
    Panel& panel = station.panel;
    const End from = otherEnd(to);
    Label& label = panel.Ngo_Ruch[to];
    label.setCaption(station.manual.NGORuchText.trimmed());
    label.setColors(EnteredText, EnteredGround);
    station.TekZnach.NGO_Ruch[to] = station.TekZnach.NGO_Ruch[from];
    station.TekZnach.NGO_Ruch[from] = 0;
    panel.Ngo_Ruch[from].setCaption({});
    panel.Ngo_Ruch[from].setBackColor(color::OtherEnd);
}

void moveVisibility(Workstation& station, End to) {
    Panel& panel = station.panel;
    const Place here = placeOf(to);
    const Place there = placeOf(otherEnd(to));
    panel.L_RVR[there].setCaption({});
    panel.L_RVR[here].setCaption(station.manual.RVRRuchText);
    panel.L_MDV[here].setCaption(station.manual.MDVRuchText);
    panel.L_MDV[here].setColors(EnteredText, EnteredGround);
    panel.L_MDV[there].setCaption({});
    panel.L_MDV[there].setBackColor(color::DarkGreen);
}

/// Seen from the other end, a wind from the left comes from the right, and a head wind is a tail wind.
void moveWind(Workstation& station, End to) {
    Panel& panel = station.panel;
    ManualEntries::Wind& typed = station.manual.VeterRuch;
    MarkVeterRuch(panel, to);
    UnmarkVeterRuch(panel, otherEnd(to));
    if (leadingNumber(typed.speed) < 0) {
        for (Label* label : windLabels(panel, to))
            label->setCaption({});
        return;
    }
    panel.L_Vsr2m[to].setCaption(masked(leadingNumber(typed.speed), "#0.0") + UnitLatin);
    panel.L_Fsr2m[to].setCaption(masked(leadingNumber(typed.direction), "000") + "°");
    // A value that was never given stays missing and shows nothing: turned over it would read as 1000 m/s.
    const auto given = [](const QString& text) { return leadingNumber(text) != NoData; };
    const auto shown = [&given](const QString& text, const auto& caption) {
        return given(text) ? caption() : QString{};
    };
    for (QString* component : {&typed.cross, &typed.head})
        if (given(*component)) *component = plain(-leadingNumber(*component) + 0.0); // no "-0"
    const double cross = leadingNumber(typed.cross);
    panel.L_VMax2m[to].setCaption(
        shown(typed.gust, [&] { return masked(leadingNumber(typed.gust), "#0.0") + UnitLatin; }));
    panel.L_VPMax2m[to].setCaption(shown(typed.cross, [&] {
        return masked(std::abs(cross), "##0.0") + UnitCyrillic + (cross > 0 ? " Слева" : " Справа");
    }));
    panel.L_VMaxProd[to].setCaption(
        shown(typed.head, [&] { return masked(leadingNumber(typed.head), "#0.0") + UnitLatin; }));
}

} // namespace

void SetRabKurs(Workstation& station) {
    Panel& panel = station.panel;
    const End working = station.RabKurs;
    const int course = static_cast<int>(leadingNumber(panel.OptionKurs.items()[numberOf(working) - 1].text));
    station.RabStart = designator(course);

    for (const End end : Ends) {
        const bool works = end == working;
        const QColor ground = works ? color::WorkingEnd : color::OtherEnd;
        panel.FrameV[end].setCaption(works ? "Рабочий курс " + station.RabStart : QString{});
        panel.FrameV[end].setBackColor(ground);
        panel.Winder1[end].setBackColor(ground);
    }

    static const QRegularExpression runwayState{R"(^\s*R(\d\d)/)"};
    static const QRegularExpression windShear{R"(^\s*WS RWY(\d\d))"};
    rewriteDesignator(panel.L_HNDL[by_hand::RunwayState], runwayState, station.RabStart);
    rewriteDesignator(panel.L_SDVIG_Vetra, windShear, station.RabStart);
}

void OptionKursClick(Workstation& station, int index, const std::function<void()>& switched) {
    const End to = index == 0 ? End::First : End::Second;
    if (station.manual.RuchNGOMode) moveCloudBase(station, to);
    if (station.manual.RuchMDVMode) moveVisibility(station, to);
    if (station.manual.RuchVeterMode) moveWind(station, to);
    station.RabKurs = to;
    SetRabKurs(station);
    station.journal.ZapisGurnal("Установлен рабочий старт ВПП - " + station.RabStart);
    if (switched) switched();
}

void connectWorkingEndChoice(Workstation& station, std::function<void()> switched) {
    Choice& choice = station.panel.OptionKurs;
    QObject::connect(&choice, &Choice::chosen, &choice, [&station, switched = std::move(switched)](int index) {
        if (index == 0 || index == 1) OptionKursClick(station, index, switched);
    });
}

} // namespace nuvra::observer
