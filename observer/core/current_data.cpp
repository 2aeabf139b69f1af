/*
 * Fills a pop-up with captions taken from the main panel for as long as a key is held. keyPressed
 * picks the runway end, sets the labels and only then shows the pop-up, so it never appears with
 * old text. keyReleased hides it, and both pass through setShown, which keeps the shown state and
 * the signal in step.
 */
#include "observer/core/current_data.h"

#include "observer/processing/visibility.h"

namespace nuvra::observer {
namespace {

End opposite(End end) {
    return end == End::First ? End::Second : End::First;
}

} // namespace

// Visibility entered by hand stands in the working end's label; otherwise the least of the places.
QString FormOsnZnach::visibility() const {
    if (m_station.manual.RuchMDVMode) return m_station.panel.L_MDV[placeOf(m_station.RabKurs)].caption();
    return GetMinMDVText(m_station);
}

void FormOsnZnach::keyPressed(int key) {
    End end = m_station.RabKurs;
    if (key == Qt::Key_F10)
        Frame2.setCaption("Текущие данные (РАБОЧИЙ КУРС)");
    else if (key == Qt::Key_F11) {
        Frame2.setCaption("Текущие данные (противоположный курс)");
        end = opposite(end);
    } else
        return;

    const Panel& panel = m_station.panel;
    Fsr1m.setCaption(panel.L_Fsr2m[end].caption());
    Vsr1m.setCaption(panel.L_Vsr2m[end].caption());
    Vsr1m2.setCaption(panel.L_VMax2m[end].caption());
    RVR1m.setCaption(panel.L_RVR[placeOf(end)].caption());
    NGO1m.setCaption(panel.Ngo_Ruch[end].caption());
    // Takes no runway end: visibility() gives the same text for F10 and F11.
    MDV1m.setCaption(visibility());
    setShown(true);
}

void FormOsnZnach::keyReleased(int key) {
    if (key == Qt::Key_F10 || key == Qt::Key_F11) setShown(false);
}

void FormOsnZnach::setShown(bool shown) {
    // A repeated press refills the labels but sends no second signal.
    if (m_shown == shown) return;
    m_shown = shown;
    emit shownChanged(shown);
}

} // namespace nuvra::observer
