/*
 * Makes a window modal by means of a nested event loop. showModal waits in the loop until enter
 * stores the choice and emits shownChanged(false), which ends it.
 */
#include "observer/processing/lights_choice.h"

#include "common/colors.h"
#include "observer/processing/runway_lights.h"

#include <QEventLoop>

namespace nuvra::observer {

LightsChoice::LightsChoice(Workstation& station) : m_station{station} {
    Label1.setForeColor(color::Red);
    connect(&Command1, &Button::clicked, this, &LightsChoice::enter);
}

void LightsChoice::showModal() {
    if (m_shown) return;
    activate();
    m_shown = true;
    m_station.windows.opened(WindowName);
    QEventLoop loop;
    connect(this, &LightsChoice::shownChanged, &loop, [&loop](bool shown) {
        if (!shown) loop.quit();
    });
    emit shownChanged(true);
    // A slot may already have closed the window during the emit; a quit before exec has no effect,
    // so the loop would then wait forever.
    if (m_shown) loop.exec();
}

void LightsChoice::activate() {
    const bool byStages = m_station.settings.NetOgni;
    ComboOgni.setVisible(byStages);
    ComboOgniNew.setVisible(!byStages);
    (byStages ? ComboOgni : ComboOgniNew).setIndex(0);
}

void LightsChoice::enter() {
    if (!m_shown) return;
    const Choice& chosen = m_station.settings.NetOgni ? ComboOgni : ComboOgniNew;
    // The lists here lack the "off" item, so "10%" at index 0 is item 1 there.
    lightsList(m_station).setIndex(chosen.index() + 1);
    m_shown = false;
    m_station.windows.closed(WindowName);
    emit shownChanged(false);
}

} // namespace nuvra::observer
