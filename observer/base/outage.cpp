/*
 * Journals and displays the first failure of a run; m_reported then silences the rest until
 * succeeded() lowers it.
 */
#include "observer/base/outage.h"

#include <utility>

namespace nuvra::observer {

void Outage::failed(const QString& what) {
    if (std::exchange(m_reported, true)) return;
    const QString text = faultText(what);
    m_station.journal.ZapisGurnal(text);
    m_station.status.SetLabelMSG(MSGColors::Error, Beep::Twice, m_station.now().toString("hh:mm:ss ") + text);
}

} // namespace nuvra::observer
