/*
 * Fits the main window to one aerodrome: the runway courses, the quantities of the minute table,
 * and the pages and buttons that the settings leave on offer. setUpPanel runs four steps that do
 * not build on each other; they read Settings and never change them. The season is settled by the
 * date passed in, and nothing here looks at the calendar again.
 */
#include "observer/core/panel_setup.h"

#include "common/bearing.h"
#include "common/number_text.h"

namespace nuvra::observer {
namespace {

void showRunwayEnds(Panel& panel, const Settings& settings) {
    for (const End end : Ends) {
        const int course = settings.course(end);
        panel.OptionKurs.setItemText(numberOf(end) - 1, masked(course, "000"));
        // The sum can leave the circle, as 355 + 10 = 365, hence intoCircle. M_Deviac corrects the
        // drawn strip alone; the list and the captions keep the course as configured.
        panel.Winder1[end].set(&Rose::StripDir, intoCircle(course + settings.M_Deviac));
        panel.placeName[placeOf(end)].setCaption("ВПП " + designator(course));
    }
    panel.placeName[Place::Middle].setCaption("Середина");
}

/// From October to March the runway's state stands out as an entry that is expected.
void markRunwayStateSeason(Label& runwayState, QDate today) {
    // The season runs over the new year, so the month tests are joined by "or": 31 March is still
    // in, 1 April is out.
    const bool winter = today.month() >= 10 || today.month() <= 3;
    runwayState.setOpaque(winter);
    runwayState.setForeColor(winter ? color::Black : color::LightCyan);
}

QStringList minuteTableQuantities(const Settings& settings) {
    const QString first = ' ' + designator(settings.course(End::First));
    const QString second = ' ' + designator(settings.course(End::Second));

    QStringList items;
    for (const QString& end : {first, second})
        items << "ddd" + end << "ff" + end << "ffm" + end << "cvm" + end << "lvm" + end;
    items << "МДВр";
    // A QString, since two plain literals could not be joined with " сер".
    for (const QString quantity : {"МДВ", "RVR"})
        items << quantity + first << quantity + " сер" << quantity + second;
    items += {"Явления", "Облака", "ВНГОр", "ВНГО" + first, "ВНГО" + second};
    items += {"Облака Слой 2", "ВНГО Слой 2", "Облака Слой 3", "ВНГО Слой 3"};
    items += {"T°C", "Td°C", "f%", "QNH", "QFE" + first, "QFE" + second};
    return items;
}

void hideWhatIsNotOffered(Panel& panel, const Settings& settings) {
    for (const int index : {page::Speci, page::Synop, page::HourlyTable, page::ThreeHourTable})
        panel.SSTab1.setItemVisible(index, false);
    panel.TabReport.setItemVisible(report_page::OtherTelegrams, settings.VidPosilkiSvodki != HandOver::TelegraphPC);
    panel.TabReport.setItemVisible(report_page::SpecialThresholds, !settings.Special_P.isEmpty());
    panel.cbMRLTel.setVisible(settings.MRLTelDirectory.has_value());
    panel.cbMRLTel.setEnabled(settings.MRLTelDirectory.has_value());
    // TimeOfDayCalc is empty when the settings gave no usable table, so the frame appears just
    // when the day phase is left to the observer.
    panel.frTOD.setVisible(!settings.TimeOfDayCalc);
}

} // namespace

void setUpPanel(Panel& panel, const Settings& settings, QDate today) {
    showRunwayEnds(panel, settings);
    markRunwayStateSeason(panel.L_HNDL[by_hand::RunwayState], today);
    panel.archive.minutes.lData.setItems(minuteTableQuantities(settings));
    hideWhatIsNotOffered(panel, settings);
}

} // namespace nuvra::observer
