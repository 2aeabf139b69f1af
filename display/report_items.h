#pragma once

#include "common/sound_queue.h"
#include "display/frame_values.h"
#include "display/panel.h"
#include "display/text_logs.h"

#include <functional>
#include <optional>

// The items behind the value fields: the last reports, the reason of a SPECIAL and the additional information, each
// announced by its sound and logged when it changes.
namespace nuvra::display {

class ReportItems {
public:
    ReportItems(Panel& panel, SoundQueue& sounds, TextLogs& logs);

    /// The rest of a payload after field 38. Throws FrameError at an item without its ";".
    void handle(Fields& items);

private:
    void MR(const QString& value);
    void MP(const QString& value);
    void MPR(const QString& value);
    void SN(const QString& value);

    Panel& m_panel;
    SoundQueue& m_sounds;
    TextLogs& m_logs;
    bool m_special = false;          // a new SPECIAL came in this frame
    std::optional<QString> m_lastSN; // the additional information as last received; none before the first
};

} // namespace nuvra::display
