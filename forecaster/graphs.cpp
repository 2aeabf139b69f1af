/*
 * Runs the graph part of the panel: it reacts to the choice of graph, mode, value and period, and
 * redraws through DrawGraf(). DataGraf, the end of the shown period, is the state that the
 * handlers share. In the current mode each draw sets it again from the main timer's tick; in the
 * archive mode the handlers move it and the draw only aligns it. Steps and calendar choices are
 * checked against the archive's start and the present before DataGraf changes, so a refused one
 * leaves the picture as it was.
 */
#include "forecaster/graphs.h"

#include "common/day_folders.h"
#include "forecaster/graph_drawing.h"

namespace nuvra::forecaster {
namespace {

const QString OutsideArchive = "Архив хранит данные только текущего и прошедшего месяца";
const QString NotYetByStep =
    "Вы хотите вывести архивные данные за срок, который еще не наступил, или не записан как архивный";
const QString NotYetByCalendar = "Вы хотите вывести данные за срок, который еще не наступил";

DateTime midnight(QDate day) {
    return {day, QTime{0, 0}};
}

} // namespace

Graphs::Graphs(Panel& panel, const Archive& archive, const Folder& PathArh, const int& Kurs1, Kalendar& kalendar,
               Notices& notices, const DateTime& TekVremya)
    : m_panel{panel}, m_archive{archive}, m_PathArh{PathArh}, m_Kurs1{Kurs1}, m_kalendar{kalendar}, m_notices{notices},
      m_TekVremya{TekVremya} {
    m_SeriyaSutki.fill(NoDataGraf);
    m_Seriya3Chasa.fill(NoDataGraf);
    connect(&m_panel.OptVidGrapf, &Choice::chosen, this, [this] { FillSpisokGraf(); });
    connect(&m_panel.OptSrGrapf, &Choice::chosen, this, [this](int index) { modeChosen(index); });
    connect(&m_panel.LIST1, &Choice::chosen, this, [this](int index) { valueChosen(index); });
    // Choosing the same entry again also redraws, which brings a current graph up to the present
    // tick.
    connect(&m_panel.LIST1, &Choice::chosenAgain, this, [this](int index) { valueChosen(index); });
    connect(&m_panel.Comm3_Mn3H, &Button::clicked, this, [this] { stepBack(); });
    connect(&m_panel.Comm3_Pl3H, &Button::clicked, this, [this] { stepForward(); });
    connect(&m_panel.CommKalendar, &Button::clicked, this, [this] { chooseDay(); });
}

void Graphs::FillSpisokGraf() {
    // While the flag is set, valueChosen() ignores signals from the list, so a refill leads to a
    // single draw at the end. The number returns to 0 because the lists differ: entry 12 of the
    // 3-hour list has no counterpart among the day list's eight.
    m_refilling = true;
    m_panel.LIST1.setItems(threeHours() ? spisok3Chasa(m_Kurs1) : spisokSutki());
    NomerParamGraf = 0;
    m_panel.LIST1.setIndex(0);
    m_refilling = false;
    DrawGraf();
}

void Graphs::DrawGraf() {
    if (threeHours()) {
        GetSeriya3Chasa();
        DrawGraf3Chasa(m_panel.PicGraf, m_Seriya3Chasa, DataGraf);
    } else {
        GetSeriyaSutki();
        DrawGrafSutki(m_panel.PicGraf, m_SeriyaSutki, DataGraf);
    }
}

void Graphs::GetSeriyaSutki() {
    // An archived day ends at a midnight, so a window end of 15:00 left by the 3-hour graph
    // becomes 00:00 of that date. The current graph ends at the last whole hour: at 14:37 that is
    // 14:00.
    DataGraf = archived() ? DataGraf.startOf(24h) : m_TekVremya.startOf(1h);
    m_SeriyaSutki = forecaster::seriyaSutki(DataGraf, NomerParamGraf,
                                            [this](DateTime hour) { return m_archive.hourRecord(hour, m_TekVremya); });
}

void Graphs::GetSeriya3Chasa() {
    if (!archived()) {
        // The ring goes into the same buffer that holds an archived window. Clearing the path
        // records that, so the next archived draw reads its file again instead of taking the ring
        // for it.
        m_Buf3ChasaArh = m_archive.ring();
        m_File3AMGrafPath.clear();
        DataGraf = m_TekVremya;
        m_Seriya3Chasa = seriya3ChasaCurrent(m_Buf3ChasaArh, DataGraf, NomerParamGraf);
        return;
    }
    DataGraf = windowStart(DataGraf);
    // DataGraf is the window's end while files go by its start: for an end at 15:00 the file is
    // that of 12:00.
    const QString path = file3AMPath(m_PathArh, DataGraf - 3h);
    // Choosing another value within the same window reuses the buffer without reading the file.
    if (path != m_File3AMGrafPath) {
        m_File3AMGrafPath = path;
        // A window without its file, or with a file cut short, is drawn empty.
        m_Buf3ChasaArh = readFile3AM(path).value_or(Buf3Chasa{});
    }
    m_Seriya3Chasa = seriya3ChasaArchived(m_Buf3ChasaArh, NomerParamGraf);
}

DateTime Graphs::archiveStart() const {
    // The qualification is needed: inside the class the plain name would find this method and not
    // the free function.
    return nuvra::archiveStart(m_TekVremya.date());
}

void Graphs::modeChosen(int index) {
    const bool archive = index == 1;
    // Only the archive mode needs a starting point; in the current mode the draw takes DataGraf
    // from the tick.
    if (archive) DataGraf = windowStart(m_TekVremya);
    for (Button* button : {&m_panel.Comm3_Mn3H, &m_panel.Comm3_Pl3H, &m_panel.CommKalendar})
        button->setEnabled(archive);
    DrawGraf();
}

void Graphs::valueChosen(int index) {
    if (m_refilling || index < 0) return;
    NomerParamGraf = index;
    DrawGraf();
}

void Graphs::stepBack() {
    const DateTime c = DataGraf - period();
    if (c < archiveStart()) {
        m_notices.ShowMSG(OutsideArchive);
        return;
    }
    DataGraf = c;
    DrawGraf();
}

void Graphs::stepForward() {
    const DateTime c = DataGraf + period();
    // An end equal to the present is allowed. With a 3-hour step from 12:00, the move to 15:00 is
    // refused at 14:59 and accepted at 15:00.
    if (c > m_TekVremya) {
        m_notices.ShowMSG(NotYetByStep);
        return;
    }
    DataGraf = c;
    DrawGraf();
}

void Graphs::chooseDay() {
    const std::optional<QDate> chosen = m_kalendar.chooseDay(m_TekVremya.date());
    // Without a chosen date the graph stays as it is.
    if (!chosen) return;
    const DateTime d = midnight(*chosen);
    if (d < archiveStart()) {
        m_notices.ShowMSG(OutsideArchive);
        return;
    }
    if (d > m_TekVremya) {
        m_notices.ShowMSG(NotYetByCalendar);
        return;
    }
    if (threeHours()) {
        DataGraf = d + 12h;
        // Noon is the default end within the chosen day. If it lies less than three hours back or
        // still ahead, the end moves to one window before the start of the present one: at 14:00
        // the limit is 11:00, so noon today is replaced.
        if (DataGraf > m_TekVremya - 3h) DataGraf = windowStart(m_TekVremya) - 3h;
    } else {
        DataGraf = d;
    }
    DrawGraf();
}

} // namespace nuvra::forecaster
