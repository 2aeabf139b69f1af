/*
 * Places each reported value between two thresholds: PorogUhudsh, met when conditions get worse,
 * and PorogUluchsh, met when they improve. The SPECI side works from ZnachMetar with plain lists,
 * the SPECIAL side from ZnachMetRep with day and night tables. Each calculation ends by calling
 * its display function, and on the SPECI side that function also sets the counters, so it must
 * follow every change of a bracket. Start-up, lights switched off and the delete buttons set
 * brackets directly and then call the display.
 */
#include "observer/reports/brackets.h"

#include "common/colors.h"
#include "common/number_text.h"
#include "observer/reports/threshold_compare.h"

namespace nuvra::observer {
namespace {

constexpr float Armed = 9;
// Slot 0 of a table holds the index of its closing entry and slot 1 the leading sentinel, so the
// thresholds proper start here and table[i - 1] exists for each i searched.
constexpr int FirstSpecialValue = 2;

/// What the brackets take for a cloud base without a ceiling, or none at all.
constexpr int NoCeiling = 7500;

/// The SPECI list of each kind, by speci_kind.
const QList<qint32>& speciList(const Thresholds& thresholds, int kind) {
    switch (kind) {
    case speci_kind::Wind: return thresholds.PorogSPECIVeter;
    case speci_kind::Mdv: return thresholds.PorogSPECIMDV;
    case speci_kind::Rvr: return thresholds.PorogSPECIRVR;
    default: return thresholds.PorogSPECINGO;
    }
}

/// A falling list: the highest threshold not above the value towards deterioration, the next one up towards
/// improvement. Nothing matches only a value below the closing sentinel.
void bracketFalling(PorogPara& bracket, const QList<qint32>& list, int value) {
    // With 3000, 1500 and 800 between the sentinels, 2000 gives 1500 for deterioration and 3000
    // for improvement, and so does 1500 itself. Without a match the bracket keeps what the caller
    // put there.
    for (qsizetype i = 1; i < list.size(); ++i) {
        if (value >= list[i]) {
            bracket.PorogUhudsh = static_cast<float>(list[i]);
            bracket.PorogUluchsh = static_cast<float>(list[i - 1]);
            return;
        }
    }
}

/// A visibility as the brackets take it: above the range, or none, is above the greatest; below the limit or zero
/// is 0.
struct Visibility {
    int metres;
    bool belowLimit; ///< the runway's visibility is below what can be measured or entered
};

bool belowLimitCode(int value) {
    return value == MDVBelowLimit || value == MDVBelowRuchMin;
}

// The codes must be sorted out before the value can pass as metres. `value` may be the least of
// several places, so the flag is taken from `runway` alone: a low visibility elsewhere gives 0
// metres but leaves the RVR to its own reading.
Visibility visibilityOf(int value, int runway, int aboveRange) {
    if (value == MDVAboveMax || missing(value)) return {aboveRange, false};
    if (belowLimitCode(value)) return {0, belowLimitCode(runway)};
    if (value == MDVZero) return {0, false};
    return {value, false};
}

/// RVR below the range of the instrument or of the METAR's groups.
bool belowRange(int rvr) {
    return rvr == RVRBelow200 || rvr == RVRBelow50 || rvr == RVRBelowLimit;
}

/// 0 is an RVR below the range, as the SPECI check also takes it, not one above every threshold.
int speciRvrOf(int rvr, bool belowLimit) {
    // When the runway's visibility is below the limit, any RVR that is present counts as the
    // lowest, whatever it reads.
    if (belowLimit) return missing(rvr) ? AboveRvr : 0;
    if (belowRange(rvr) || rvr == 0) return 0;
    // The codes for below the range have to be caught before this line, which puts every other
    // negative value above all thresholds.
    return rvr < 0 ? AboveRvr : rvr;
}

// Differs from speciRvrOf in one point: an RVR of 1 also counts as below the range.
int specialRvrOf(int rvr, bool belowLimit) {
    if (belowLimit) return missing(rvr) ? AboveRvr : 0;
    if (belowRange(rvr) || rvr == 0 || rvr == 1) return 0;
    return rvr < 0 ? AboveRvr : rvr;
}

void clearBox(TextBox& box) {
    box.setText({});
    box.setBackColor(color::LightGrey);
}

// A closing index of 0 means that the table has no entries to search.
bool inUse(const SpecialTable& table) {
    return table[0] != 0;
}

const SpecialTable& tableOf(const Workstation& station, int kind) {
    const SpecialTables& tables = station.thresholds.PorogSPECIAL.at(static_cast<std::size_t>(kind));
    return station.reports.DenSPECIAL ? tables.day : tables.night;
}

/// A rising table: the first threshold above the value towards deterioration, the one before towards improvement.
void bracketRising(PorogParaSPECIAL& bracket, const SpecialTable& table, int value) {
    // The counter is armed even when the search finds no threshold and the bracket stays as it
    // was.
    bracket.Schetchik = Armed;
    const int closing = static_cast<int>(table[0]);
    for (int i = FirstSpecialValue; i <= closing; ++i) {
        // With thresholds 10 and 15, a value of 12 passes 10 and stops at 15, so 15 is the
        // deterioration and 10 the improvement.
        if (less(value, table[i])) {
            bracket.PorogUhudsh = table[i];
            bracket.PorogUluchsh = table[i - 1];
            return;
        }
    }
}

/// A falling table: the first threshold not above the value towards deterioration, the one before towards
/// improvement.
void bracketFalling(PorogParaSPECIAL& bracket, const SpecialTable& table, int value) {
    // Same search as in the SPECI overload, but over a table that carries its own closing index
    // and with the counter armed here instead of by the display. With 1500 and 800, a value of
    // 1000 gives 800 and 1500.
    bracket.Schetchik = Armed;
    const int closing = static_cast<int>(table[0]);
    for (int i = FirstSpecialValue; i <= closing; ++i) {
        if (notLess(value, table[i])) {
            bracket.PorogUhudsh = table[i];
            bracket.PorogUluchsh = table[i - 1];
            return;
        }
    }
}

QString shown(float threshold) {
    return plain(threshold);
}

} // namespace

void OpredPorogSPECI(Workstation& station) {
    const Thresholds& thresholds = station.thresholds;
    ReportState& reports = station.reports;
    const MetarValues& metar = reports.ZnachMetar;
    auto& brackets = reports.TekPorogSPECI;

    for (int kind = 0; kind < speci_kind::Count; ++kind) {
        const QList<qint32>& list = speciList(thresholds, kind);
        PorogPara& bracket = brackets[kind];
        const bool rising = kind == speci_kind::Wind;
        // These starting values remain only where the searches below find nothing. Both entries
        // are read unchecked, so each list needs at least two.
        bracket.PorogUhudsh = static_cast<float>(rising ? list[1] : list[0]);
        bracket.PorogUluchsh = static_cast<float>(rising ? list[0] : list[1]);
    }

    // Wind: the last threshold that the gust reaches.
    const QList<qint32>& wind = thresholds.PorogSPECIVeter;
    const int gust = roundHalfUp(metar.VeterPorog);
    // There is no early exit: each threshold reached overwrites the one before, so the list must
    // rise. With 10, 15 and 20, a gust of 16 ends with 20 and 15. The bound keeps wind[i + 1]
    // inside the list.
    for (qsizetype i = 0; i + 1 < wind.size(); ++i) {
        if (gust >= wind[i]) {
            brackets[speci_kind::Wind].PorogUhudsh = static_cast<float>(wind[i + 1]);
            brackets[speci_kind::Wind].PorogUluchsh = static_cast<float>(wind[i]);
        }
    }

    // One metre more than the maximum puts a visibility above the range past a threshold equal to
    // that maximum: with 6000 it becomes 6001.
    const int aboveRange = static_cast<int>(station.settings.MaxValMDV) + 1;
    const Visibility visibility = visibilityOf(metar.MDV, metar.MDVVpp, aboveRange);
    bracketFalling(brackets[speci_kind::Mdv], thresholds.PorogSPECIMDV, visibility.metres);

    PorogPara& rvr = brackets[speci_kind::Rvr];
    // With the lights off the reported RVR is ignored and the bracket returns to its best state,
    // the one resetRvrBrackets also sets.
    if (station.lighting.StupenOgni == lights::Off) {
        rvr.PorogUhudsh = static_cast<float>(thresholds.PorogSPECIRVR[1]);
        rvr.PorogUluchsh = static_cast<float>(thresholds.PorogSPECIRVR[0]);
    } else {
        bracketFalling(rvr, thresholds.PorogSPECIRVR, speciRvrOf(metar.RVR, visibility.belowLimit));
    }

    // Both the SPECI and the SPECIAL calculation write this flag, so it reflects whichever ran
    // last.
    reports.LastPotolok = metar.Potolok != 0;
    // The absence of a ceiling is tested before the code for a base below the minimum, so a very
    // low base without a ceiling still counts as NoCeiling, not as 0.
    int base = metar.NGO;
    if (base == 1 || missing(base) || base == NGOAbove1000 || base == NGOAbove2000 || base == NGOAbove7500 ||
        metar.Potolok == 0)
        base = NoCeiling;
    else if (base == NGOBelowMin)
        base = 0;
    bracketFalling(brackets[speci_kind::Ngo], thresholds.PorogSPECINGO, base);

    OtobrPorogSPECI(station);
}

// Besides filling the boxes, this sets the counters of all SPECI kinds again, so a call made for
// one kind also restarts the others.
void OtobrPorogSPECI(Workstation& station) {
    Panel& panel = station.panel;
    auto& brackets = station.reports.TekPorogSPECI;
    for (TextBox& box : panel.TextP1)
        box.setBackColor(color::LightGrey);
    for (int kind = 0; kind < speci_kind::Count; ++kind) {
        clearBox(panel.TextPB[kind]);
        clearBox(panel.TextPG[kind]);
    }
    // The cloud-base counter also times a decrease in the cloud amount, so it is armed whatever is shown: that
    // decrease is always proposed in the tenth minute.
    for (int kind = 0; kind < speci_kind::Count; ++kind)
        brackets[kind].Schetchik = kind == speci_kind::Ngo ? static_cast<int>(Armed) : 0;

    for (int kind = 0; kind < speci_kind::Count; ++kind) {
        // Without the flag the cloud-base boxes stay empty, though the bracket itself is kept and
        // its counter is already armed.
        if (kind == speci_kind::Ngo && !station.manual.FlagPotolok) continue;
        const QList<qint32>& list = speciList(station.thresholds, kind);
        PorogPara& bracket = brackets[kind];
        // The first and last entries are sentinels and are skipped, so a bracket end that rests on
        // one leaves its box empty.
        for (qsizetype i = 1; i + 1 < list.size(); ++i) {
            // Exact comparison of floats works here because the bracket was filled from the same
            // list by the same conversion.
            if (static_cast<float>(list[i]) == bracket.PorogUhudsh)
                panel.TextPB[kind].setText(QString::number(list[i]));
            if (static_cast<float>(list[i]) == bracket.PorogUluchsh) {
                panel.TextPG[kind].setText(QString::number(list[i]));
                // Only a real improvement threshold arms the counter; in the best state there is
                // nothing to improve to and it stays 0.
                bracket.Schetchik = static_cast<int>(Armed);
            }
        }
    }
}

void OpredPorogSPECIAL(Workstation& station) {
    ReportState& reports = station.reports;
    const MetRepValues& report = reports.ZnachMetRep;
    auto& brackets = reports.TekPorogSPECIAL;
    const auto table = [&station](int kind) -> const SpecialTable* {
        // For a table not in use the null pointer makes the steps below skip that kind, which
        // keeps its old bracket and counter.
        const SpecialTable& chosen = tableOf(station, kind);
        return inUse(chosen) ? &chosen : nullptr;
    };

    // The reported cross wind loses its side before it is rounded; the check rounds first.
    if (const SpecialTable* cross = table(special_kind::CrossWind); cross && report.VeterBok != NoData)
        bracketRising(brackets[special_kind::CrossWind], *cross, roundHalfUp(std::abs(report.VeterBok)));
    if (const SpecialTable* wind = table(special_kind::Wind))
        bracketRising(brackets[special_kind::Wind], *wind, roundHalfUp(report.VeterMax));

    // Unlike the SPECI side, a visibility above the range is taken as the maximum itself, without
    // the extra metre.
    const int greatest = static_cast<int>(station.settings.MaxValMDV);
    const Visibility visibility = visibilityOf(report.MinMDV, report.MDVVpp, greatest);
    if (const SpecialTable* mdv = table(special_kind::Mdv))
        bracketFalling(brackets[special_kind::Mdv], *mdv, visibility.metres);
    // With the lights off the bracket is left alone; resetRvrBrackets has its turn when they are
    // switched off.
    if (const SpecialTable* rvr = table(special_kind::Rvr); rvr && station.lighting.StupenOgni != lights::Off)
        bracketFalling(brackets[special_kind::Rvr], *rvr, specialRvrOf(report.RVR, visibility.belowLimit));

    reports.LastPotolok = report.Potolok != 0;
    if (const SpecialTable* ngo = table(special_kind::Ngo)) {
        const int base = report.NGO == 1 || missing(report.NGO) || report.Potolok == 0 ? NoCeiling : report.NGO;
        bracketFalling(brackets[special_kind::Ngo], *ngo, base);
    }

    OtobrPorogSPECIAL(station);
}

void OtobrPorogSPECIAL(Workstation& station) {
    Panel& panel = station.panel;
    for (int box = 5; box <= 9; ++box) {
        clearBox(panel.TextPG[box]);
        clearBox(panel.TextPB[box]);
    }
    struct Row {
        special_kind::Index kind;
        int box;
    };
    // In these rising tables the low sentinel lies on the improvement side and the high one on the
    // deterioration side. An end that rests on a sentinel is not shown.
    for (const auto& [kind, box] : {Row{special_kind::CrossWind, 5}, Row{special_kind::Wind, 9}}) {
        if (!inUse(station.thresholds.PorogSPECIAL[kind].day)) continue;
        const PorogParaSPECIAL& bracket = station.reports.TekPorogSPECIAL[kind];
        if (bracket.PorogUluchsh > sentinel::Lowest) panel.TextPG[box].setText(shown(bracket.PorogUluchsh));
        if (bracket.PorogUhudsh < 9000) panel.TextPB[box].setText(shown(bracket.PorogUhudsh));
    }
    // In the falling tables the sentinels change sides, hence the opposite tests.
    for (const auto& [kind, box] : {Row{special_kind::Mdv, 8}, Row{special_kind::Rvr, 7}, Row{special_kind::Ngo, 6}}) {
        if (!inUse(station.thresholds.PorogSPECIAL[kind].day)) continue;
        if (kind == special_kind::Ngo && !station.manual.FlagPotolok) continue;
        const PorogParaSPECIAL& bracket = station.reports.TekPorogSPECIAL[kind];
        if (bracket.PorogUluchsh < 90000) panel.TextPG[box].setText(shown(bracket.PorogUluchsh));
        if (bracket.PorogUhudsh > sentinel::Lowest) panel.TextPB[box].setText(shown(bracket.PorogUhudsh));
    }
}

// Puts each kind into its best state, with the leading sentinel for improvement and the first
// threshold for deterioration. Tables not in use are copied too, but the display skips them.
void startSpecialBrackets(Workstation& station) {
    station.reports.DenSPECIAL = true;
    for (int kind = 0; kind < special_kind::Count; ++kind) {
        const SpecialTable& day = station.thresholds.PorogSPECIAL[kind].day;
        PorogParaSPECIAL& bracket = station.reports.TekPorogSPECIAL[kind];
        bracket.PorogUluchsh = day[1];
        bracket.PorogUhudsh = day[2];
    }
    OtobrPorogSPECIAL(station);
}

void resetRvrBrackets(Workstation& station) {
    const QList<qint32>& list = station.thresholds.PorogSPECIRVR;
    PorogPara& speci = station.reports.TekPorogSPECI[speci_kind::Rvr];
    // The leading sentinel is entry 0 in a SPECI list but entry 1 in a SPECIAL table, whose slot 0
    // holds the closing index. Hence 1 and 0 here, but 2 and 1 below.
    speci.PorogUhudsh = static_cast<float>(list[1]);
    speci.PorogUluchsh = static_cast<float>(list[0]);
    OtobrPorogSPECI(station);

    const SpecialTable& day = station.thresholds.PorogSPECIAL[special_kind::Rvr].day;
    PorogParaSPECIAL& special = station.reports.TekPorogSPECIAL[special_kind::Rvr];
    special.PorogUluchsh = day[1];
    special.PorogUhudsh = day[2];
    OtobrPorogSPECIAL(station);
}

// The first speci_kind::Count buttons delete deterioration thresholds and the next as many
// improvement ones: with four kinds, index 6 is the improvement of kind 2. The end moves to a
// sentinel, so its box empties, until OpredPorogSPECI next works the bracket out.
void ComDELporog(Workstation& station, int index) {
    if (index < 0 || index >= 2 * speci_kind::Count) return;
    const int kind = index % speci_kind::Count;
    const QList<qint32>& list = speciList(station.thresholds, kind);
    PorogPara& bracket = station.reports.TekPorogSPECI.at(static_cast<std::size_t>(kind));
    // A list's closing sentinel lies on the side of deterioration, its leading one on that of improvement.
    if (index < speci_kind::Count)
        bracket.PorogUhudsh = static_cast<float>(list.back());
    else
        bracket.PorogUluchsh = static_cast<float>(list.front());
    OtobrPorogSPECI(station);
}

void connectBrackets(Workstation& station) {
    ReportEvents& events = station.reportEvents;
    // The handlers hold `station` by reference, so it must outlive these connections.
    QObject::connect(&events, &ReportEvents::specialBracketsDue, &events, [&station] { OpredPorogSPECIAL(station); });
    QObject::connect(&events, &ReportEvents::lightsSwitchedOff, &events, [&station] { resetRvrBrackets(station); });
    for (int index = 0; index < std::ssize(station.panel.ComDELporog); ++index) {
        Button& button = station.panel.ComDELporog[index];
        // `index` is captured by value, as the loop variable is gone by the time a button is
        // clicked.
        QObject::connect(&button, &Button::clicked, &button, [&station, index] { ComDELporog(station, index); });
    }
}

} // namespace nuvra::observer
