/*
 * Blanks value labels and sets or removes the colours of a value entered by hand. For wind the
 * colours themselves are the state: isVeterRuchMarked reads them back from the label, so marking,
 * unmarking and the test must change together.
 */
#include "observer/base/label_marks.h"

namespace nuvra::observer {
namespace {

void blankInstantaneousWind(Panel& panel, End end) {
    for (auto* labels : {&panel.L_Fmgn, &panel.L_Vmgn})
        (*labels)[end].setCaption({});
}

void blankMeanWind(Panel& panel, End end) {
    for (auto* labels : {&panel.L_Fsr2m, &panel.L_Vsr2m, &panel.L_VMax2m, &panel.L_VPMax2m, &panel.L_VMaxProd})
        (*labels)[end].setCaption({});
}

} // namespace

// Clears captions only; colours, and with them a mark, stay.
void ClearLabVeter(Panel& panel, End end) {
    blankInstantaneousWind(panel, end);
    blankMeanWind(panel, end);
    panel.L_FMin2m[end].setCaption({});
    panel.L_FMax2m[end].setCaption({});
}

void MarkVeterRuch(Panel& panel, End end) {
    blankInstantaneousWind(panel, end);
    for (Label* label : {&panel.L_Fsr2m[end], &panel.L_Vsr2m[end]}) {
        label->setOpaque(true);
        label->setColors(color::Black, color::LightCyan);
    }
}

bool isVeterRuchMarked(const Panel& panel, End end) {
    const Label& direction = panel.L_Fsr2m[end];
    // Both tests are needed, because UnmarkVeterRuch makes the label transparent but leaves its
    // back colour light cyan.
    return direction.isOpaque() && direction.backColor() == color::LightCyan;
}

void UnmarkVeterRuch(Panel& panel, End end) {
    for (Label* label : {&panel.L_Fsr2m[end], &panel.L_Vsr2m[end]}) {
        label->setOpaque(false);
        label->setForeColor(color::LightCyan);
    }
    // Five captions are blanked, though only two of these labels carry the mark.
    blankMeanWind(panel, end);
}

void MarkMDVRuch(Panel& panel, Place place) {
    panel.L_MDV[place].setColors(color::Black, color::LightCyan);
}

void UnmarkMDVRuch(Panel& panel, Place place) {
    panel.L_MDV[place].setColors(color::LightCyan, color::DarkGreen);
}

void ClearLabMDV(Panel& panel, CurrentValues& values) {
    for (const Place place : {Place::FirstEnd, Place::SecondEnd, Place::Middle}) {
        UnmarkMDVRuch(panel, place);
        panel.L_MDV[place].setCaption({});
        panel.L_RVR[place].setCaption({});
    }
    // The stored manual values go together with the captions, so no earlier entry outlives its
    // blanked label.
    values.MDV_Ruch = NotDetermined;
    values.RVR_Ruch = NoData;
}

} // namespace nuvra::observer
