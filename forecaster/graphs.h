#pragma once

#include "common/calendar.h"
#include "common/notices.h"
#include "forecaster/archive.h"
#include "forecaster/graph_series.h"
#include "forecaster/panel.h"

// The graph on the first page of the main window: one value over the last 24 hours from the hourly records or over
// 3 hours from the minute records, either up to now or for a period of the archive that the forecaster steps to.
namespace nuvra::forecaster {

class Graphs : public QObject {
    Q_OBJECT

public:
    /// `Kurs1` names the runway ends in the value list; `TekVremya` is the main timer's time of its last tick.
    Graphs(Panel& panel, const Archive& archive, const Folder& PathArh, const int& Kurs1, Kalendar& kalendar,
           Notices& notices, const DateTime& TekVremya);

    /// Refills the value list for the chosen kind of graph, chooses its first entry and draws.
    void FillSpisokGraf();
    /// Reads the points of the chosen kind and draws them.
    void DrawGraf();

    void GetSeriyaSutki();
    void GetSeriya3Chasa();

    DateTime DataGraf;      ///< the graph time: the right end of the time axis
    int NomerParamGraf = 0; ///< the chosen entry of the value list

    const SeriyaSutki& seriyaSutki() const { return m_SeriyaSutki; }
    const Seriya3Chasa& seriya3Chasa() const { return m_Seriya3Chasa; }
    /// The 3-hour file whose minutes the archived 3-hour graph holds; empty while it holds none.
    const QString& File3AMGrafPath() const { return m_File3AMGrafPath; }

private:
    bool threeHours() const { return m_panel.OptVidGrapf.index() == 0; }
    bool archived() const { return m_panel.OptSrGrapf.index() == 1; }
    Duration period() const { return threeHours() ? Duration{3h} : Duration{24h}; }
    /// 00:00 of the first day of the previous month, the oldest moment that the archive holds.
    DateTime archiveStart() const;

    void modeChosen(int index);
    void valueChosen(int index);
    void stepBack();
    void stepForward();
    void chooseDay();

    Panel& m_panel;
    const Archive& m_archive;
    const Folder& m_PathArh;
    const int& m_Kurs1;
    Kalendar& m_kalendar;
    Notices& m_notices;
    const DateTime& m_TekVremya;

    SeriyaSutki m_SeriyaSutki{};
    Seriya3Chasa m_Seriya3Chasa{};
    Buf3Chasa m_Buf3ChasaArh{};
    QString m_File3AMGrafPath;
    bool m_refilling = false;
};

} // namespace nuvra::forecaster
