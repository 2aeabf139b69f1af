/*
 * Turns a report kind into the texts that the observer finds in the report boxes. FormirMetar()
 * sets the captions and the reminder, then hands over to FormirTextMetar(), which picks the
 * composers for the kind. Each composer receives a finished heading, and its result goes to a
 * panel box and to the journal. The time in captions and headings comes from TekVremya, rounded to
 * a half-hour term for a routine report only.
 */
#include "observer/reports/report_forming.h"

#include "common/colors.h"
#include "observer/reports/met_report_text.h"
#include "observer/reports/metar_text.h"
#include "observer/reports/report_values.h"
#include "observer/reports/report_words.h"

namespace nuvra::observer {
namespace {

/// The moment that the texts of the kind report: the half-hour term of a routine report, else the cycle's time.
DateTime reportTime(const Workstation& station, ReportKind kind) {
    // On the 5th at 23:57:00 a routine report is headed 060000Z, because the term may fall on the
    // next day; a SPECI or SPECIAL at the same moment keeps 052357Z.
    return kind == ReportKind::Routine ? routineTerm(station.TekVremya) : station.TekVremya;
}

/// What follows the report's name: the location indicator and the day, hour and minute.
QString header(const Workstation& station, ReportKind kind) {
    return station.settings.NameAp + " " + reportTime(station, kind).toString("ddhhmm") + "Z ";
}

// The reason is journalled when the text itself holds the word, so a routine text without it gets
// the first entry alone.
void journalProposal(Workstation& station, const QString& text, const QString& word, const Label& reason) {
    station.journal.ZapisGurnal("Предложено " + text);
    if (holdsWord(text, word)) station.journal.ZapisGurnal("Причина формирования " + word + ": " + reason.caption());
}

void formMetReport(Workstation& station, ReportKind kind) {
    const QString name = kind == ReportKind::Routine ? "MET REPORT " : "SPECIAL ";
    const MergedRemarks report = composeMetReport(station, name + header(station, kind));
    // The composer returns two texts: one for the box and one for the journal, so the journal
    // entry need not equal what the box shows.
    station.panel.txtMetRep.setText(report.box);
    journalProposal(station, report.proposed, "SPECIAL", station.panel.lbSPLmotiv);
}

void formMetar(Workstation& station, ReportKind kind) {
    const QString name = kind == ReportKind::Routine ? "METAR " : "SPECI ";
    const QString text = composeMetar(station, name + header(station, kind));
    station.panel.txtMetar.setText(text);
    // A text without the word METAR leaves TxtOpoz as it was, so forming a SPECI does not replace
    // the METAR kept there.
    if (holdsWord(text, "METAR")) station.panel.TxtOpoz.setText(text);
    journalProposal(station, text, "SPECI", station.panel.LabelPrS);
}

} // namespace

void FormirMetar(Workstation& station, ReportKind kind, bool remind) {
    Panel& panel = station.panel;
    // Reminders differ only in their text; all are silent warnings on the status line.
    const auto reminder = [&](const QString& text) { station.status.SetLabelMSG(MSGColors::Warning, Beep::No, text); };
    switch (kind) {
    case ReportKind::Routine: {
        const QString term = routineTerm(station.TekVremya).toString("hh'час.'mm'мин'");
        reminder("Сформируйте текущее сообщение METAR за " + term);
        panel.LabelSROK[0].setCaption("METAR cрок " + term);
        panel.LabelSROK[1].setCaption("MET REPORT cрок " + term);
        break;
    }
    case ReportKind::Speci: {
        const QString time = station.TekVremya.toString("hh' час 'mm' мин'");
        if (remind) reminder("Проверьте необходимость формирования сообщения SPECI в " + time);
        panel.LabelSROK[0].setCaption("SPECI время " + time);
        panel.LabelSROK[1].setCaption("SPECIAL время " + time);
        break;
    }
    case ReportKind::Special: {
        // A SPECIAL concerns the MET REPORT box alone, so that box is coloured and LabelSROK[0],
        // the caption of the METAR side, is left untouched.
        panel.txtMetRep.setBackColor(color::PaleCyan);
        const QString time = station.TekVremya.toString("hh' час 'mm' мин'");
        if (remind) reminder("Проверьте необходимость формирования сообщения SPECIAL в " + time);
        panel.LabelSROK[1].setCaption("SPECIAL время " + time);
        break;
    }
    }
    FormirTextMetar(station, kind);
}

void FormirTextMetar(Workstation& station, ReportKind kind) {
    // Routine passes both tests, Speci fails the first and Special the second. For a routine
    // report the MET REPORT is therefore proposed and journalled ahead of the METAR.
    if (kind != ReportKind::Speci) formMetReport(station, kind);
    if (kind != ReportKind::Special) formMetar(station, kind);
}

} // namespace nuvra::observer
