#pragma once

#include "observer/links/galen.h"
#include "observer/links/telegraph_link.h"
#include "observer/processing/day_database.h"
#include "observer/reports/additional_info.h"

// The report desk of the main window: forming on demand, the sends of every report and further telegram, and the
// looks of the report boxes.
namespace nuvra::observer {

class ReportDesk : public QObject {
public:
    /// Gives the desk's boxes their start look and binds the desk's handlers to the panel.
    ReportDesk(Workstation& station, DayDatabase& database, TelegraphLink& telegraph, GalenHandOver& galen);

private:
    void connectForming();
    void connectSending();
    void connectBoxes();
    void connectFurtherTelegrams();

    // Forming on the observer's demand.
    void formReports();   // genMETAR
    void formMetReport(); // genMETREP

    // Sending. A telegram is made first; when it cannot be made, nothing of the desk changes.
    void sendMetar();           // cmSendMETAR: the METAR or SPECI, and the MET REPORT or SPECIAL with it
    void recordMetReport();     // cmSendMETREP, and the second half of sendMetar()
    void sendCorrectedMetar();  // cmSendCorM
    void sendCorrectedSpeci();  // cmSendCorS
    void sendLateMetar();       // cmSendOpoz
    void sendSynop();           // Comm2_Peredacha
    void sendFurtherTelegram(); // SendSvodka

    void metReportSent();
    void handOver(const QString& kind, const QString& text, const QString& report);
    void disableFurtherInGalenMode();
    QString fromTemplate(const QString& kind, const QString& section, const QString& text, const QString& date);
    QString laidOut(const QString& text, const QString& kind);
    void notSent(const QString& kind, const QString& why);
    void done(const QString& text);
    bool byTemplates() const;

    // Further telegrams.
    void kindChosen(int index);
    void furtherTextLeft();
    /// The index of the chosen kind of further telegram; nothing when none is chosen, or only the empty entry.
    std::optional<int> furtherKind() const;

    Workstation& m_station;
    Panel& m_panel;
    DayDatabase& m_database;
    TelegraphLink& m_telegraph;
    GalenHandOver& m_galen;
    AdditionalInfo m_info{m_station};
};

} // namespace nuvra::observer
