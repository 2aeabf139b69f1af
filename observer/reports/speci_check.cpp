/*
 * Compares the present wind, visibility, RVR and cloud with the last report sent and with the
 * SPECI brackets, and proposes a SPECI when a criterion is met. A worsening counts at once, while
 * a better visibility, RVR or cloud base must last through a countdown carried from minute to
 * minute. decideSpeci works on copies of the counters and leaves the station as it is; ProvSPECI
 * stores them back and only then shows, sounds and forms the reports. The visibility step must run
 * before the RVR step, which reads a flag that it leaves.
 */
#include "observer/reports/speci_check.h"

#include "common/colors.h"
#include "common/leading_number.h"
#include "observer/reports/report_forming.h"
#include "observer/reports/report_values.h"
#include "observer/reports/threshold_compare.h"

namespace nuvra::observer {
namespace {

constexpr int Armed = 9;
constexpr int NoReportSent = -99;
/// Where a base below it no longer makes a ceiling that counts, in metres.
constexpr double LowCloud = 300;
/// A cloud base above the greatest code.
constexpr int AboveBase = 7501;

/// The counter of an improvement that has not yet come: while it runs, a value on the improving side counts it
/// down, and it is met when the counter reaches 0; any other minute starts it again. A dormant counter (0) stays so.
bool countImprovement(int& counter, bool improving) {
    if (counter == 0) return false;
    if (!improving) {
        counter = Armed;
        return false;
    }
    // From 9, eight improving minutes return false and the ninth returns true. The 0 it leaves
    // then blocks further calls, so one improvement is met once and not in each minute it lasts.
    return --counter <= 0;
}

/// A value that is missing says nothing: a running count starts again.
void restart(int& counter) {
    // A counter at 0 is left alone: arming it here would let an improvement already met be met
    // again.
    if (counter > 0) counter = Armed;
}

// Serves a single decision: the constructor copies the counters and decide() runs them down, so a
// second decide() on the same object would count the minute twice.
class SpeciCheck {
public:
    explicit SpeciCheck(const Workstation& station) : m_station{station}, m_reports{station.reports} {
        for (int kind = 0; kind < speci_kind::Count; ++kind)
            m_outcome.counters[kind] = m_reports.TekPorogSPECI[kind].Schetchik;
    }

    SpeciOutcome decide() {
        windDirection();
        windSpeed();
        visibility();
        rvr();
        cloud();
        return m_outcome;
    }

private:
    const PorogPara& bracket(speci_kind::Index kind) const { return m_reports.TekPorogSPECI[kind]; }
    int& counter(speci_kind::Index kind) { return m_outcome.counters[kind]; }

    void windDirection() {
        const Panel& panel = m_station.panel;
        if (panel.L_Fsr10m.caption().isEmpty() || panel.L_Vsr10m.caption().isEmpty()) return;
        // Without a wind kit at the working end, or a direction from a sent report, there is no
        // turn to measure.
        if (!m_station.sensors.ActiveWIND[m_station.RabKurs] || m_reports.NaprMetarOtpr == NoReportSent) return;
        const double direction = leadingNumber(panel.L_Fsr10m.caption());
        const double speed = leadingNumber(panel.L_Vsr10m.caption());
        // The 900 is two full turns plus 180. It keeps the sum positive for directions from 0 to
        // 360, since % keeps the sign, and puts equal directions at 180. Sent 350 and present 20
        // give 1230, then 150, which lies 30 from 180: the true turn across north.
        const long long turn = std::llround(m_reports.NaprMetarOtpr - direction + 900) % 360;
        const long long angle = std::abs(turn - 180);
        // A speed of exactly 4.5 is enough, a turn of exactly 60 is not.
        if (notLess(speed, 4.5) && angle > 60) {
            m_outcome.meet("Изменение направления ветра ", {ThresholdBox::Limit, 0});
            // One criterion marks two boxes, so the second is added without another call of meet.
            m_outcome.boxes.push_back({ThresholdBox::Limit, 1});
        }
    }

    void windSpeed() {
        const Panel& panel = m_station.panel;
        const MetarValues& sent = m_reports.ZnachMetarOtpr;
        if (sent.VeterSr == NoData || panel.L_Vsr10m.caption().isEmpty()) return;
        // Without the SPECI wind thresholds no SPECI is proposed for the wind speed, as the start has told.
        if (m_station.thresholds.PorogSPECIVeter.size() <= 2) return;
        const long long speed = tenths(leadingNumber(panel.L_Vsr10m.caption()));
        const long long change = speed - tenths(sent.VeterSr);
        if (change >= 50) m_outcome.meet("Увеличение скорости ветра");
        if (change <= -50) m_outcome.meet("Уменьшение скорости ветра");
        if (panel.L_VMax10m.caption().isEmpty()) return;
        const long long gust = tenths(leadingNumber(panel.L_VMax10m.caption()));
        // All three must hold: the gust is 5 above the present mean, one of the two means is high
        // enough, and the gust is 5 above the sent VeterPorog. Mean 6.5, gust 11.5 and VeterPorog
        // 6.5 just meet it; a gust of 11.4 gives 49 tenths and does not.
        if (gust - speed >= 50 && (speed >= 65 || tenths(sent.VeterSr) >= 70) && gust - tenths(sent.VeterPorog) >= 50)
            m_outcome.meet("Увеличение порывов ветра");
    }

    void visibility() {
        const int value = m_station.Znach10Min.MDV10;
        if (missing(value)) {
            restart(counter(speci_kind::Mdv));
            return;
        }
        int metres = value;
        if (value == MDVAboveMax) {
            // One more than the greatest value, so that it still compares above a threshold set at
            // that value.
            metres = static_cast<int>(m_station.settings.MaxValMDV) + 1;
        } else if (value == 0 || value == MDVZero || value == MDVBelowLimit || value == MDVBelowRuchMin) {
            // The least visibility: the RVR is then the least too if the runway's own visibility is below the limit.
            metres = 1;
            const int runway = GetMDVVpp(m_station);
            m_belowLimit = runway == MDVBelowRuchMin || runway == MDVBelowLimit;
        }
        const PorogPara& limits = bracket(speci_kind::Mdv);
        // The test for at least 1 keeps a remaining negative code from passing as a worsening.
        if (metres >= 1 && less(metres, limits.PorogUhudsh))
            m_outcome.meet("Уменьшение МДВ", {ThresholdBox::Worse, speci_kind::Mdv});
        // The visibility must lie strictly above the threshold, while RVR and cloud base improve
        // as soon as they reach it.
        if (countImprovement(counter(speci_kind::Mdv), less(limits.PorogUluchsh, metres)))
            m_outcome.meet("10-ти мин. увеличение МДВ", {ThresholdBox::Better, speci_kind::Mdv});
    }

    void rvr() {
        const int value = m_station.Znach10Min.RVR10;
        if (missing(value)) {
            restart(counter(speci_kind::Rvr));
            return;
        }
        const int metres = comparedRvr(value, m_belowLimit);
        const PorogPara& limits = bracket(speci_kind::Rvr);
        if (metres != 0 && less(metres, limits.PorogUhudsh))
            m_outcome.meet("Уменьшение RVR", {ThresholdBox::Worse, speci_kind::Rvr});
        if (countImprovement(counter(speci_kind::Rvr), notLess(metres, limits.PorogUluchsh)))
            m_outcome.meet("10-ти мин. увеличение RVR", {ThresholdBox::Better, speci_kind::Rvr});
    }

    void cloud() {
        double base = GetNGOKursa(m_station);
        if (missing(static_cast<int>(base))) { // a height entered by hand as unknown
            restart(counter(speci_kind::Ngo));
            return;
        }
        // The codes become heights that rank correctly in plain comparisons: 7501 for the three
        // above-range codes, 0 for the one below.
        if (base == NGOAbove1000 || base == NGOAbove2000 || base == NGOAbove7500)
            base = AboveBase;
        else if (base == NGOBelowMin)
            base = 0;
        const bool usable = base > 10 || base == 0;
        const bool ceiling = m_station.manual.FlagPotolok;
        int& count = counter(speci_kind::Ngo);
        // A changed ceiling replaces the bracket comparison for this minute, as every way through
        // this block returns.
        if (usable && ceiling != m_reports.LastPotolok) {
            if (base >= LowCloud) return;
            // A new ceiling is met at once. A vanished one runs down the counter that the
            // improvement of the base also uses: from 9, nine minutes pass and the tenth meets it.
            if (ceiling)
                m_outcome.meet("Увеличение количества облаков");
            else if (count > 0)
                --count;
            else
                m_outcome.meet("Уменьшение количества облаков");
            return;
        }
        if (!ceiling) return;
        const PorogPara& limits = bracket(speci_kind::Ngo);
        if (usable && less(base, limits.PorogUhudsh))
            m_outcome.meet("Уменьшение ВНГО(ВВ)", {ThresholdBox::Worse, speci_kind::Ngo});
        if (countImprovement(count, notLess(base, limits.PorogUluchsh)))
            m_outcome.meet("10-ти мин. увеличение ВНГО", {ThresholdBox::Better, speci_kind::Ngo});
    }

    const Workstation& m_station;
    const ReportState& m_reports;
    SpeciOutcome m_outcome;
    bool m_belowLimit = false; ///< the runway's visibility is below the limit, and so is its RVR
};

} // namespace

SpeciOutcome decideSpeci(const Workstation& station) {
    return SpeciCheck{station}.decide();
}

void ProvSPECI(Workstation& station, bool withSpecial) {
    const SpeciOutcome outcome = decideSpeci(station);
    // Stored before the early return, because a countdown must also advance in minutes that meet
    // nothing.
    for (int kind = 0; kind < speci_kind::Count; ++kind)
        station.reports.TekPorogSPECI[kind].Schetchik = outcome.counters[kind];
    if (!outcome.met()) return;

    Panel& panel = station.panel;
    showProposal(panel, outcome, panel.LabelPrS, panel.txtMetar);
    panel.txtMetRep.setBackColor(color::PaleCyan);
    station.sounds.PlayWav("predlSpeci.wav");
    // Read after showProposal has been given LabelPrS, so that both labels carry the same text.
    panel.lbSPLmotiv.setCaption(panel.LabelPrS.caption());
    if (withSpecial) FormirMetar(station, ReportKind::Special, false);
    FormirMetar(station, ReportKind::Speci, true);
}

} // namespace nuvra::observer
