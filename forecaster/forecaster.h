#pragma once

#include "common/blinker.h"
#include "common/calendar.h"
#include "common/connection_journal.h"
#include "common/frame_reception.h"
#include "common/link_watch.h"
#include "common/notices.h"
#include "common/observer_line.h"
#include "common/sound_queue.h"
#include "forecaster/additional_info.h"
#include "forecaster/archive.h"
#include "forecaster/frame_display.h"
#include "forecaster/graphs.h"
#include "forecaster/journal_view.h"
#include "forecaster/message_journal.h"
#include "forecaster/panel.h"
#include "forecaster/periods.h"
#include "forecaster/report_items.h"
#include "forecaster/settings.h"
#include "forecaster/status_line.h"
#include "forecaster/templates/taf_template.h"
#include "forecaster/templates/trend_template.h"
#include "forecaster/trend_entry.h"
#include "forecaster/trend_handback.h"
#include "forecaster/trend_words.h"
#include "platform/platform.h"

#include <QObject>

#include <optional>

// Kova2_S, the forecaster's workstation: it shows what the observer's workstation sends, keeps its own archive of
// it, and answers every frame, handing the forecaster's TRENDs back with the answer.
namespace nuvra::forecaster {

class Forecaster : public QObject {
    Q_OBJECT

public:
    static constexpr Duration TickInterval = 1s;
    /// Without a frame for longer than this, by the monotonic clock, the link counts as lost.
    static constexpr Duration LinkTimeout = 60s;

    explicit Forecaster(const Platform& platform);
    ~Forecaster() override;

    /// The start-up: the settings, then the main window's preparation and the line. False when the program cannot
    /// work and must end.
    bool start();
    /// "ВыXод", and the end that the system asks for: the journal line, the archive's files, and the end.
    void exit();

    /// A frame whose KS is right, from "{<" to ">}".
    void onReceive(const QByteArray& frame);

    const Settings& settings() const { return m_settings; }
    bool FlagSvyazNabl() const { return m_FlagSvyazNabl; }
    int RabKursPriem() const { return m_display.RabKursPriem(); }
    DateTime TekVremya() const { return m_TekVremya; }   ///< the present tick of the main timer
    DateTime PredVremya() const { return m_PredVremya; } ///< the tick before it
    SoundQueue& sounds() { return m_sounds; }
    ConnectionJournal& connectionJournal() { return m_journal; }
    StatusLine& statusLine() { return m_status; }
    TrendHandback& trend() { return m_trend; }
    const Archive& archive() const { return m_archive; }
    Graphs& graphs() { return m_graphs; }
    TrendEntry& trendEntry() { return m_entry; }
    JournalView& journalView() { return m_view; }
    AdditionalInfo& additionalInfo() { return m_additionalInfo; }
    FormTrend& formTrend() { return m_formTrend; }
    FormTAF& formTAF() { return m_formTAF; }

    /// Shows the TAF editor. Nothing in the program calls it, and the TAF that it composes goes nowhere.
    void ShowTAF() { m_formTAF.Show(); }

    Panel panel;
    WindowStack windows;
    Notices notices;
    Kalendar kalendar{windows};

signals:
    /// The program is to end now.
    void ended();
    /// A frame's values and items stand on the screen.
    void frameShown();
    /// A text for the message journal: a report received, or a TREND handed back.
    void telegramJournal(const QString& text);
    /// The observer's additional information changed: the new text, or the words of its removal.
    void additionalInformation(const QString& record);

private:
    bool load();
    void tick();
    void remindOfTrend();
    void startDay();
    void redrawCurrentGraph(const Periods& began);
    void pageChosen(int page);
    const Snapshot* freshSnapshot() const;
    void watchLink();
    void linkUp();
    void setClock(DateTime stamp);
    DateTime now() const { return m_platform.clock.now(); }
    QString timeNow() const { return now().toString("hh:mm:ss"); }

    Platform m_platform;
    Settings m_settings;
    const SlovarTrend m_words = InitSlovarTrend(); // the TREND's words that this program converts
    DateTime m_TekVremya;
    DateTime m_PredVremya;

    SoundQueue m_sounds{m_platform};
    StatusLine m_status{panel, m_sounds};
    ConnectionJournal m_journal{m_settings.PathArh};
    FrameDisplay m_display{panel, m_settings};
    ReportItems m_items{panel, m_sounds, m_platform.clock};
    TrendHandback m_trend{panel, m_status, notices, m_platform.clock, m_FlagSvyazNabl};
    Archive m_archive{m_settings.PathArh};
    std::optional<Snapshot> m_snapshot; // TekSnimok: what the screen showed after the last accepted frame
    Graphs m_graphs{panel, m_archive, m_settings.PathArh, m_settings.Kurs1, kalendar, notices, m_TekVremya};
    TrendEntry m_entry{panel, windows, m_words};
    MessageJournal m_messages{m_settings.PathArh, [this] { return now(); }};
    JournalView m_view{
        panel, m_settings.PathArh, m_messages, kalendar, notices, m_platform.printers, [this] { return now(); }};
    AdditionalInfo m_additionalInfo{panel,   m_settings.PathArh,       kalendar,
                                    notices, [this] { return now(); }, [this] { return m_TekVremya; }};
    // The template editors, which no window of the program opens.
    FormTrend m_formTrend{windows, notices, m_platform.keyboard, panel.TextTrend, panel.TextTrendMetrep};
    FormTAF m_formTAF{windows, notices, m_platform.keyboard};
    ObserverLine m_line{m_platform.ports, m_platform.clock};
    FrameReception m_reception;
    Timer Timer1;
    Blinker m_blinkQNH;

    bool m_started = false; // frames are handled only once the start-up is done
    LinkWatch m_watch{m_line, m_platform.clock, LinkTimeout};
    bool m_FlagSvyazNabl = false; // the link with the observer is up
    DateTime m_VremyaPoslKadra;   // the last accepted frame by the wall clock, for the loss's record
};

} // namespace nuvra::forecaster
