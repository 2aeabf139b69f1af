/*
 * Takes the observer's items one by one by tag and shows in the panel those whose text differs
 * from what the box holds, with a time caption and a signal. The box itself is the only memory of
 * the last item, so the comparison has to come before the box is set. A new METAR is the one kind
 * of news here that makes no sound.
 */
#include "forecaster/report_items.h"

namespace nuvra::forecaster {
namespace {

const QString Received = "Телеграмма получена от наблюдателя в ";
const QString InformationReceived = "Информация получена от наблюдателя в ";
const QString InformationRemoved = "Дополнительная информация удалена";
const QString RemovedAt = "Информация удалена в ";

} // namespace

ReportItems::ReportItems(Panel& panel, SoundQueue& sounds, const Clock& clock)
    : m_panel{panel}, m_sounds{sounds}, m_clock{clock} {}

void ReportItems::handle(Fields& items) {
    forEachItem(items, [this](const QString& tag, const QString& value) {
        if (tag == "MR")
            metar(value);
        else if (tag == "MP")
            metReport(value);
        else if (tag == "SN")
            additionalInformation(value);
    });
}

void ReportItems::metar(const QString& text) {
    if (text == m_panel.Mentar.text()) return;
    m_panel.Mentar.setText(text);
    m_panel.LabelTimeMetar.setCaption(Received + timeNow());
    emit telegramReceived(text);
}

void ReportItems::metReport(const QString& text) {
    if (text == m_panel.Metrep.text()) return;
    m_sounds.PlayWav(text.contains("SPECIAL") ? "GetSpecialTel.wav" : "GetRegularTel.wav");
    m_panel.Metrep.setText(text);
    m_panel.LabelTimeMetrep.setCaption(Received + timeNow());
    emit telegramReceived(text);
}

void ReportItems::additionalInformation(const QString& text) {
    m_panel.Messa.setVisible(true);
    // An empty text is news only while the box still holds something: it records the removal, and
    // a second empty item then changes nothing but keeps the box visible.
    if (text != m_panel.Messa.text()) {
        if (!text.isEmpty()) {
            emit additionalInformationChanged(text);
            m_sounds.PlayWav("GetDopInfo.wav");
            m_panel.LabelTimeSoob.setCaption(InformationReceived + timeNow());
        } else {
            emit additionalInformationChanged(InformationRemoved);
            m_sounds.PlayWav("KillDopInfo.wav");
            m_panel.LabelTimeSoob.setCaption(RemovedAt + timeNow());
        }
    }
    m_panel.Messa.setText(text);
}

} // namespace nuvra::forecaster
