#pragma once

#include "common/blinker.h"
#include "common/calendar.h"
#include "common/connection_journal.h"
#include "common/frame_reception.h"
#include "common/link_watch.h"
#include "common/notices.h"
#include "common/observer_line.h"
#include "common/settings_file.h"
#include "common/sound_queue.h"
#include "display/archive_view.h"
#include "display/frame_values.h"
#include "display/hour_archive.h"
#include "display/panel.h"
#include "display/report_items.h"
#include "display/settings.h"
#include "display/text_logs.h"
#include "platform/platform.h"

#include <QObject>

// Kova2_d, the dispatcher's display: it listens to the observer's workstation and shows what it hears, full screen,
// for the dispatchers who read it to pilots. It never sends anything.
namespace nuvra::display {

class Dispatcher : public QObject {
    Q_OBJECT

public:
    explicit Dispatcher(const Platform& platform);
    ~Dispatcher() override;

    /// The start-up of the main window. False when the program cannot work and must end.
    bool start();

    /// The main window became active: the two switches of the wind rows are read again.
    void activated();
    /// F10: the right wind frame is hidden, or shown again.
    void toggleRightFrame();
    /// Shift+1: the archive window.
    void openArchive() { view.open(); }
    /// "X", and the end that the system asks for: the journal line, and the end.
    void exit();

    /// A frame whose KS is right, from "{<" to ">}".
    void onReceive(const QByteArray& frame);

    Panel panel;
    ViewPanel viewPanel;
    WindowStack windows;
    Notices notices;
    Kalendar kalendar{windows};

signals:
    /// The program is to end now.
    void ended();

private:
    void ReadParamAirPuti(const SettingsFile& file);
    void setCourses();
    void tick();
    void rollDay();
    void rollHour();
    void watchLink();
    void showFrame(const QString& text);
    void keepLinkAlive();
    void linkRestored();
    void correctClock(DateTime stamp, qsizetype payloadLength);
    void alertQNH();
    DateTime now() const { return m_platform.clock.now(); }
    QString timeNow() const;

    Platform m_platform;
    Settings m_settings;
    DateTime TekVremya;  ///< the latest tick of the main timer
    DateTime PredVremya; ///< the tick before it that did the work

    SoundQueue m_sounds{m_platform};
    ConnectionJournal m_journal{m_settings.PathArh};
    TextLogs m_logs{m_settings.PathArh, TekVremya, m_platform.clock};
    HourArchive m_archive{m_settings.PathArh};
    FrameValues m_values{panel, m_settings};
    ReportItems m_items{panel, m_sounds, m_logs};
    ObserverLine m_line{m_platform.ports, m_platform.clock};
    FrameReception m_reception;

    Timer Timer1;       // the main timer
    Timer Timer4;       // the QNH sound, half a second after the change
    Blinker m_blinkQNH; // with PlayBeep, in place of the sound

    bool m_started = false;   // frames are handled only once start-up is done
    bool m_bothFrames = true; // F10
    LinkWatch m_watch;        // VremyaPoslKadra, on the monotonic clock
    DateTime m_lastFrameTime; // the time of the last accepted frame by the clock, for the loss notice
    QDate m_journalDay;       // the day of the connection journal in use

public:
    ArchiveView view{viewPanel,           m_archive,  kalendar,         notices,  windows,
                     m_platform.printers, m_settings, m_platform.paths, TekVremya};
};

} // namespace nuvra::display
