/*
 * Takes the routine reports through each half hour: reminders, a first forming at minute 29, the
 * final one at the term, and the close at minute 2. runTimetable() acts on the present minute and
 * keeps no record of having done so. It therefore needs one call a minute: a second one forms the
 * reports and plays the sound again, and a skipped minute loses its step. armTimetable() sets the
 * flags for a start at any point of the cycle.
 */
#include "observer/core/timetable.h"

#include "observer/processing/vapour.h"
#include "observer/reports/report_forming.h"

namespace nuvra::observer {
namespace {

/// Minutes within the half hour.
enum Minute { Term = 0, ChecksBegin = 2, TrendReminder = 25, FormingReminder = 27, Forming = 29 };

// Both terms of the hour fall on 0: 12:30 gives 0 and 12:59 gives 29.
int minuteOfHalfHour(DateTime time) {
    return time.minute() % 30;
}

// The two flags are set as opposites, so they must change together.
void setRoutineReportsDue(ReportState& reports, bool due) {
    reports.SrokMetarOn = due;
    reports.ProvSpeciOn = !due;
}

void allowSending(Panel& panel, bool allowed) {
    panel.txtMetar.setLocked(!allowed);
    panel.txtMetRep.setLocked(!allowed);
    panel.cmSendMETAR.setEnabled(allowed);
    panel.cmSendMETREP.setEnabled(allowed);
}

void remindOfTrend(Workstation& station) {
    if (station.links.SvyazSinoptOK) return; // the forecaster sends it
    station.status.SetLabelMSG(MSGColors::Warning, Beep::Twice, "Уточните текущий TREND");
    station.panel.SSTab1.setIndex(page::Metar);
}

void proposeReports(Workstation& station) {
    FormirMetar(station, ReportKind::Routine, true);
    station.sounds.PlayWav("formMetar.wav");
    // Sending waits for openTerm(), which forms the reports anew a minute later.
    allowSending(station.panel, false);
    station.panel.txtMetar.setBackColor(color::Yellow);
    station.panel.txtMetRep.setBackColor(color::Yellow);
    setRoutineReportsDue(station.reports, true);
}

// Formed again from the latest values, for sending.
void openTerm(Workstation& station) {
    FormirMetar(station, ReportKind::Routine, true);
    station.sounds.PlayWav("sendMetar.wav");
    allowSending(station.panel, true);
    keepVapourPressureOfTerm(station);
}

void closeTerm(Workstation& station) {
    station.panel.txtMetar.setLocked(true);
    station.panel.txtMetar.setBackColor(color::LightGrey);
    setRoutineReportsDue(station.reports, false);
}

} // namespace

void armTimetable(Workstation& station) {
    const int minute = minuteOfHalfHour(station.now());
    // The span reaches across the term: at 12:29 and 12:31 the reports are due, at 12:32 no
    // longer.
    setRoutineReportsDue(station.reports, minute < ChecksBegin || minute >= Forming);
}

void runTimetable(Workstation& station) {
    switch (minuteOfHalfHour(station.TekVremya)) {
    case TrendReminder: return remindOfTrend(station);
    case FormingReminder: return station.sounds.PlayWav("formMetar.wav");
    case Forming: return proposeReports(station);
    case Term: return openTerm(station);
    case ChecksBegin: return closeTerm(station);
    default: return;
    }
}

void restartSequenceLetters(Workstation& station) {
    const bool atTerm = minuteOfHalfHour(station.TekVremya) == Term;
    LinkState& links = station.links;
    // A letter outside First to Last is restarted at once; a valid one waits for the term.
    for (SequenceLetter* letter : {&links.SchetRRR, &links.SchetCCC, &links.SchetCCCSpur10})
        if (atTerm || letter->code < SequenceLetter::First || letter->code > SequenceLetter::Last) *letter = {};
}

} // namespace nuvra::observer
