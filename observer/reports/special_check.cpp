/*
 * Checks the cloud, visibility, RVR, gust and crosswind of the working end against the SPECIAL
 * brackets and proposes a SPECIAL when a criterion is met. decideSpecial works on copies of the
 * counters, and ProvSPECIAL stores them back before it shows, sounds or forms anything. A kind
 * whose tables are off is not compared with its bracket, yet a change of ceiling is still judged.
 * visibility() must run before rvr(), which uses the flag it sets.
 */
#include "observer/reports/special_check.h"

#include "common/colors.h"
#include "common/leading_number.h"
#include "observer/reports/report_forming.h"
#include "observer/reports/report_values.h"
#include "observer/reports/threshold_compare.h"

namespace nuvra::observer {
namespace {

constexpr float Armed = 9;
constexpr double LowCloud = 300;

/// The counter of a SPECIAL improvement: a minute on the other side arms it again, and once it has run down the
/// improvement is met in every minute that stays on the improving side.
bool countImprovement(float& counter, bool improving) {
    if (!improving) {
        counter = Armed;
        return false;
    }
    // From 9, nine improving minutes bring the counter to 0 and the tenth is the first to be met.
    // The counter then stays at 0, so unlike in the SPECI check the improvement is met again each
    // minute until the value falls back.
    if (counter > 0) {
        --counter;
        return false;
    }
    return true;
}

class SpecialCheck {
public:
    explicit SpecialCheck(const Workstation& station) : m_station{station}, m_reports{station.reports} {
        for (int kind = 0; kind < special_kind::Count; ++kind)
            m_outcome.counters[kind] = m_reports.TekPorogSPECIAL[kind].Schetchik;
    }

    SpecialOutcome decide() {
        cloud();
        visibility();
        rvr();
        windSpeed();
        crossWind();
        return m_outcome;
    }

private:
    /// A kind whose tables are off has no brackets to compare with.
    bool inUse(special_kind::Index kind) const { return m_station.thresholds.PorogSPECIAL[kind].day[0] != 0; }
    const PorogParaSPECIAL& bracket(special_kind::Index kind) const { return m_reports.TekPorogSPECIAL[kind]; }
    float& counter(special_kind::Index kind) { return m_outcome.counters[kind]; }

    void cloud() {
        const double base = GetNGOKursa(m_station);
        // An unknown base leaves the counter where it stands, whereas an unknown visibility arms
        // its counter again.
        if (base == 1 || missing(static_cast<int>(base))) return;
        const bool ceiling = m_station.manual.FlagPotolok;
        float& count = counter(special_kind::Ngo);
        // Judged before inUse() because it needs only the ceiling flags and the base, so it works
        // with the cloud tables off.
        if ((base > 10 || base == 0) && ceiling != m_reports.LastPotolok) {
            if (base >= LowCloud) return;
            // The counter is shared with the improvement of the base below. When the ceiling has
            // gone it runs down here, and the change is met once it is found at 0.
            if (ceiling)
                m_outcome.meet("Увеличение количества облаков");
            else if (count > 0)
                --count;
            else
                m_outcome.meet("Уменьшение количества облаков");
            return;
        }
        if (!ceiling || !inUse(special_kind::Ngo)) return;
        const PorogParaSPECIAL& limits = bracket(special_kind::Ngo);
        // The box numbers are those of SpecialRows in the threshold reader: 5 crosswind, 6 cloud
        // base, 7 RVR, 8 visibility, 9 wind. The two places must change together, or the wrong box
        // is marked.
        if ((base >= 10 || base == 0) && less(base, limits.PorogUhudsh))
            m_outcome.meet("Уменьшение ВНГО(ВВ)", {ThresholdBox::Worse, 6});
        if (countImprovement(count, notLess(base, limits.PorogUluchsh)))
            m_outcome.meet("Увеличение ВНГО(ВВ)", {ThresholdBox::Better, 6});
    }

    void visibility() {
        const float least = GetMinMDVPorog(m_station);
        const auto value = static_cast<int>(least);
        if (missing(value)) {
            counter(special_kind::Mdv) = Armed;
            return;
        }
        double metres = least;
        if (value == MDVAboveMax) {
            metres = m_station.settings.MaxValMDV + 1;
        } else if (value == 0 || value == MDVZero) {
            // A visibility of 0 compares as 1 metre, but only the below-limit codes that follow
            // lead to a look at the runway's own visibility.
            metres = 1;
        } else if (value == MDVBelowLimit || value == MDVBelowRuchMin) {
            metres = 1;
            const int runway = GetMDVVpp(m_station);
            m_belowLimit = runway == MDVBelowRuchMin || runway == MDVBelowLimit;
        }
        // Tested only now, so that rvr() still learns of a runway below the limit when the
        // visibility itself has no thresholds.
        if (!inUse(special_kind::Mdv)) return;
        const PorogParaSPECIAL& limits = bracket(special_kind::Mdv);
        if (metres >= 1 && less(metres, limits.PorogUhudsh)) m_outcome.meet("Уменьшение МДВ", {ThresholdBox::Worse, 8});
        if (countImprovement(counter(special_kind::Mdv), notLess(metres, limits.PorogUluchsh)))
            m_outcome.meet("Увеличение МДВ", {ThresholdBox::Better, 8});
    }

    // The hand-entered RVR takes precedence over the kits. With no kit selected the result is
    // NoData, on which rvr() stops and leaves its counter unchanged.
    int rvrOfWorkingEnd() const {
        if (m_station.manual.RuchMDVMode) return m_station.TekZnach.RVR_Ruch;
        const Place place = placeOf(m_station.RabKurs);
        const Selection kit = m_station.sensors.ActiveMDV[place];
        return kit ? m_station.TekZnach.RVRZnach[place][*kit] : NoData;
    }

    void rvr() {
        const int value = rvrOfWorkingEnd();
        if (missing(value) || !inUse(special_kind::Rvr)) return;
        // With m_belowLimit set, a measured 800 compares as 1 and so counts as a worsening against
        // a threshold of 550.
        const int metres = comparedRvr(value, m_belowLimit);
        const PorogParaSPECIAL& limits = bracket(special_kind::Rvr);
        if (less(metres, limits.PorogUhudsh)) m_outcome.meet("Уменьшение RVR", {ThresholdBox::Worse, 7});
        if (countImprovement(counter(special_kind::Rvr), notLess(metres, limits.PorogUluchsh)))
            m_outcome.meet("Увеличение RVR", {ThresholdBox::Better, 7});
    }

    void windSpeed() {
        const QString& caption = m_station.panel.L_VMax10m.caption();
        if (caption.isEmpty() || !inUse(special_kind::Wind)) return;
        // The gust is rounded before it is compared: 14.5 becomes 15 and meets a threshold of 15,
        // 14.4 becomes 14 and does not.
        const int gust = roundHalfUp(leadingNumber(caption));
        const PorogParaSPECIAL& limits = bracket(special_kind::Wind);
        // Wind runs the other way from the heights and distances above: worse is at or over the
        // threshold, better is strictly under it.
        if (notLess(gust, limits.PorogUhudsh)) m_outcome.meet("Увеличение скорости ветра", {ThresholdBox::Worse, 9});
        if (countImprovement(counter(special_kind::Wind), less(gust, limits.PorogUluchsh)))
            m_outcome.meet("Уменьшение скорости ветра", {ThresholdBox::Better, 9});
    }

    void crossWind() {
        const End end = m_station.RabKurs;
        const Selection kit = m_station.sensors.ActiveWIND[end];
        if (!kit) {
            // Set to 0 and not to Armed, so once a kit is selected again a speed under the better
            // threshold is met at once, without a countdown.
            counter(special_kind::CrossWind) = 0;
            return;
        }
        const float cross = m_station.TekZnach.VeterZnach[end][*kit].vpmax2m;
        if (cross == NoData || !inUse(special_kind::CrossWind)) return;
        // The sign is dropped after the rounding, so -7.5 compares as 7 while 7.5 compares as 8.
        const int speed = std::abs(roundHalfUp(cross));
        const PorogParaSPECIAL& limits = bracket(special_kind::CrossWind);
        if (notLess(speed, limits.PorogUhudsh))
            m_outcome.meet("Увеличение скорости бокового ветра", {ThresholdBox::Worse, 5});
        if (countImprovement(counter(special_kind::CrossWind), less(speed, limits.PorogUluchsh)))
            m_outcome.meet("Уменьшение скорости бокового ветра", {ThresholdBox::Better, 5});
    }

    const Workstation& m_station;
    const ReportState& m_reports;
    SpecialOutcome m_outcome;
    bool m_belowLimit = false;
};

} // namespace

SpecialOutcome decideSpecial(const Workstation& station) {
    return SpecialCheck{station}.decide();
}

void ProvSPECIAL(Workstation& station) {
    const SpecialOutcome outcome = decideSpecial(station);
    // Written back even when nothing is met, or the countdowns would stand still.
    for (int kind = 0; kind < special_kind::Count; ++kind)
        station.reports.TekPorogSPECIAL[kind].Schetchik = outcome.counters[kind];
    if (!outcome.met()) return;

    Panel& panel = station.panel;
    showProposal(panel, outcome, panel.lbSPLmotiv, panel.txtMetRep);
    station.sounds.PlayWav("predlSpecial.wav");
    panel.cmSendMETREP.setEnabled(true);
    FormirMetar(station, ReportKind::Special, true);
}

} // namespace nuvra::observer
