#pragma once

#include "common/frame_fields.h"
#include "common/sound_queue.h"
#include "forecaster/panel.h"
#include "platform/clock.h"

#include <QObject>

// The items behind a frame's fields: the observer's last METAR, its last MET REPORT and its additional information.
// What is new is compared with what the boxes show, so a box that the forecaster edited takes the next item as new.
namespace nuvra::forecaster {

class ReportItems : public QObject {
    Q_OBJECT

public:
    ReportItems(Panel& panel, SoundQueue& sounds, const Clock& clock);

    /// MR, MP, MPR and SN in the order that they come; an item of another tag is passed over.
    void handle(Fields& items);

signals:
    /// A new METAR or MET REPORT for the message journal.
    void telegramReceived(const QString& text);
    /// The additional information changed: the new text, or the words of its removal.
    void additionalInformationChanged(const QString& record);

private:
    void metar(const QString& text);
    void metReport(const QString& text);
    void additionalInformation(const QString& text);
    QString timeNow() const { return m_clock.now().toString("hh:mm"); }

    Panel& m_panel;
    SoundQueue& m_sounds;
    const Clock& m_clock;
};

} // namespace nuvra::forecaster
