/*
 * Puts the local report together as one line of text. composeMetReport takes the groups in a fixed
 * order, wind, visibility with RVR, weather, cloud, temperature and pressure, then adds the free
 * texts and merges in the remarks. On the way it records the figures behind the text in
 * station.reports.ZnachMetRep. The functions that word a group work on plain values and captions,
 * while the local helpers gather those from the station. Doubled blanks between the groups are
 * collapsed before the remarks come in.
 */
#include "observer/reports/met_report_text.h"

#include "common/leading_number.h"
#include "common/number_text.h"
#include "common/rounding.h"
#include "observer/processing/wind_statistics.h"
#include "observer/reports/report_values.h"
#include "observer/reports/report_words.h"
#include "observer/reports/threshold_compare.h"

#include <cmath>

namespace nuvra::observer {
namespace {

End otherEnd(End end) {
    return end == End::First ? End::Second : End::First;
}

/// A direction cut to its ten degrees and written "240/"; below 5° it counts as a full turn, so north is "360/".
QString tenDegrees(int degrees) {
    // Adding 5 before the cut rounds to the nearest ten: 244 gives 240/, 245 gives 250/. localWind
    // may pass a negative direction, which the added turn also brings back: -5 becomes 355 and
    // ends as 360/.
    if (degrees < 5) degrees += 360;
    return masked(roundDown(degrees + 5, 10), "000") + "/";
}

/// A temperature in whole degrees after `word`, "MS" for below zero; a half below zero goes towards zero.
QString degreesText(const QString& word, const QString& caption) {
    const std::optional<double> value = captionNumber(caption);
    if (!value) return word + "//";
    if (*value >= 0) return word + masked(*value, "00");
    // The 0.01 pushes a half towards zero: -2.5 becomes 2.49 and is written MS02, while -2.6 gives
    // MS03. The sign is set before rounding, so -0.3 is MS00.
    return word + "MS" + masked(std::abs(*value + 0.01), "00");
}

QString pressureText(const QString& word, const QString& caption) {
    const std::optional<double> value = captionNumber(caption);
    // Cut and not rounded, so 1013.9 is reported as 1013.
    return word + (value ? masked(roundDown(*value), "0000") : QString{"////"}) + "HPA ";
}

LocalWindInput windOf(const Workstation& station, End end, bool missing) {
    const Panel& panel = station.panel;
    const WindStatistics statistics = currentWindStatistics(station.processing.VeterStat[end], station.now());
    // The list is matched to the members of LocalWindInput by position, and several neighbours are
    // numbers, so a changed order could compile and still misreport.
    return {panel.L_Vsr2m[end].caption(),
            panel.L_Fsr2m[end].caption(),
            station.settings.M_Deviac,
            statistics.FMin,
            statistics.FMax,
            statistics.VMax,
            statistics.VMin,
            statistics.FRange,
            missing};
}

bool inRange(int value, int low, int high) {
    return value >= low && value <= high;
}

/// The visibility of each place, and what it asks of the report.
struct PlaceVisibility {
    ByPlace<int> visibility = ByPlace<int>::filledWith(NoData);
    bool perPlace = false;  ///< low or missing somewhere: each place is reported
    bool rvrWanted = false; ///< low enough for RVR
};

PlaceVisibility placeVisibility(const Workstation& station, Place working) {
    const CurrentValues& now = station.TekZnach;
    PlaceVisibility seen;
    // A typed visibility is one value for the working end; the other places keep NoData and appear
    // as slashes if each place is reported.
    if (station.manual.RuchMDVMode) {
        const int typed = now.MDV_Ruch;
        if (typed == NotDetermined) {
            seen.perPlace = seen.rvrWanted = true;
        } else {
            seen.visibility[working] = typed;
            seen.perPlace = typed == MDVBelowRuchMin || inRange(typed, 0, 800);
            seen.rvrWanted = typed == MDVBelowRuchMin || inRange(typed, 0, 2000);
        }
        return seen;
    }
    for (const Place place : Places) {
        // Without a chosen sensor the place counts as NoData, which asks for a report of each
        // place but not for RVR. Values of 1200, 3000 and 2500 do the opposite: one visibility is
        // reported, and RVR is wanted, as 1200 lies within 1499.
        const Selection kit = station.sensors.ActiveMDV[place];
        const int v = kit ? now.MDVZnach[place][*kit] : NoData;
        seen.visibility[place] = v;
        const bool belowLimit = v == MDVZero || v == MDVBelowLimit;
        seen.perPlace = seen.perPlace || belowLimit || v == NoData || inRange(v, 0, 800);
        seen.rvrWanted = seen.rvrWanted || belowLimit || inRange(v, 0, 1499);
    }
    return seen;
}

/// Visibility of each place and, when it is low, the RVR of each place.
QString visibilityAndRvr(Workstation& station, MetRepValues& values) {
    const Panel& panel = station.panel;
    const CurrentValues& now = station.TekZnach;
    const Place working = placeOf(station.RabKurs);
    const Place other = placeOf(otherEnd(station.RabKurs));
    // Bound by position, so the names must follow the member order of PlaceVisibility.
    const auto [visibility, perPlace, rvrWanted] = placeVisibility(station, working);
    values.MinMDV = roundHalfEven(GetMinMDVPorog(station));
    values.MDVVpp = GetMDVVpp(station);

    const float limit = station.settings.MinMDV;
    QString text = "VIS ";
    if (perPlace) {
        text += "RWY " + station.RabStart + " TDZ " + visibilityText(visibility[working], limit) + " MID " +
                visibilityText(visibility[Place::Middle], limit) + " END " + visibilityText(visibility[other], limit) +
                " ";
    } else {
        text += visibilityText(visibility[working], limit) + " ";
    }

    if (rvrWanted && station.lighting.StupenOgni > lights::Off) {
        // the working end's RVR is left out without a value, the others' shown as missing
        const auto place = [&](Place p) {
            const QString rvr = rvrText(panel.L_RVR[p].caption());
            return rvr.isEmpty() ? QString{"////M "} : rvr;
        };
        const QString touchdown = rvrText(panel.L_RVR[working].caption());
        text += "RVR RWY " + station.RabStart + " " + (touchdown.isEmpty() ? QString{} : "TDZ " + touchdown) + "MID " +
                place(Place::Middle) + "END " + place(other);
    }
    const Selection kit = station.sensors.ActiveMDV[working];
    values.RVR = station.manual.RuchMDVMode || !kit ? now.RVR_Ruch : now.RVRZnach[working][*kit];
    return text;
}

QString clouds(Workstation& station, MetRepValues& values) {
    const End end = station.RabKurs;
    const ManualEntries& manual = station.manual;
    // NoData stays when manual mode is off and no sensor is chosen, and cloudGroup then writes
    // slashes.
    int base = NoData;
    if (manual.RuchNGOMode) {
        base = station.TekZnach.NGO_Ruch[end];
    } else if (const Selection kit = station.sensors.ActiveNGO[placeOf(end)]) {
        base = station.TekZnach.NGOMin2m[end][*kit];
    }
    values.NGO = roundHalfEven(GetNGOKursa(station));
    values.Potolok = manual.FlagPotolok ? -1 : 0;
    return cloudGroup(station.panel.L_HNDL[by_hand::Layer1].caption().trimmed(), base, manual.Obl2, manual.NGO2,
                      manual.Obl3, manual.NGO3);
}

} // namespace

QString localWind(const LocalWindInput& wind) {
    const double V = leadingNumber(wind.speed);
    // An absent speed must not pass for calm. The missing flag counts only here: from 1.2 up the
    // speed is reported whatever the flag says.
    if (V < 1.2) return wind.missing || wind.speed.trimmed().isEmpty() ? "/////MPS " : "CALM ";

    const int direction = roundHalfEven(leadingNumber(wind.direction) - wind.deviation) % 360;
    const QString D = tenDegrees(direction);
    const QString between = "VRB BTN " + tenDegrees(wind.anticlockwise) + " AND " + tenDegrees(wind.clockwise);
    const QString Sp = masked(V, "0") + "MPS ";
    const QString MM = "MAX" + masked(wind.highest, "00") + " MNM" + masked(wind.lowest, "00") + " ";
    // Compared in whole tenths, so that float error does not decide at the limit: 9.5 over 5.0 is
    // 95 - 50 = 45 and counts as gusty.
    const bool gusty = tenths(wind.highest) - tenths(V) >= 45;

    // The sector decides the form: below 60° the mean direction, from 180° VRB alone, and between
    // them the limits of the sector, with the mean direction only above 2 m/s.
    if (wind.sector < 60) return D + Sp + (gusty ? MM : QString{});
    if (wind.sector >= 180) return "VRB" + Sp + (gusty ? " " + MM : QString{});
    // Direction 240, speed 5 and a sector of 70° from 200 to 270 give 240/5MPS VRB BTN 200/ AND
    // 270/.
    if (V > 2) return D + Sp + between + " " + (gusty ? " " + MM : QString{});
    return between + Sp + (gusty ? MM : QString{});
}

QString visibilityText(int visibility, float lowerLimit) {
    switch (visibility) {
    case NoData: return "////M";
    case MDVAboveMax:
    case 9999: return "10KM";
    case MDVBelowLimit:
    case MDVBelowRuchMin:
    // A value under the range is 0M only for a lower limit of exactly 20 or 50; with another limit
    // it is written as slashes.
    case MDVZero: return lowerLimit == 20 || lowerLimit == 50 ? "0M" : "////M";
    // 4999 is 4999M and 5000 is 5KM. The floating divisor keeps the fraction that an integer
    // division would drop.
    default: return visibility < 5000 ? plain(visibility) + "M" : plain(visibility / 1000.0) + "KM";
    }
}

QString rvrText(const QString& caption) {
    const QString c = caption.trimmed();
    if (c.isEmpty()) return {};
    if (holdsWord(c, "BLW")) return c + "M ";
    if (const qsizetype above = c.indexOf('>'); above >= 0) return "ABV " + c.mid(above + 1) + "M ";
    // This caption brings its own M, and the last line would add a second.
    if (holdsWord(c, "////M")) return c + " ";
    return c + "M ";
}

QString weatherWords(const QString& caption) {
    static const QStringList moderate{"SH", "SN", "RA", "TS", "SS", "DS", "GS"};
    QString text;
    // At most three words are taken. -RA BR becomes FBL RA BR, and SHRA becomes MOD SHRA since its
    // first two letters are in the list.
    const QStringList words = caption.trimmed().split(' ', Qt::SkipEmptyParts).mid(0, 3);
    for (const QString& word : words) {
        QString result = word;
        if (word.startsWith('-')) {
            result = "FBL " + word.mid(1);
        } else if (word.startsWith('+')) {
            result = "HVY " + word.mid(1);
        } else if (moderate.contains(word.left(2), Qt::CaseInsensitive)) {
            result = "MOD " + word;
        }
        if (!isWord(result, "VCTS")) text += result + " ";
    }
    return text;
}

QString upperLayerText(const QString& code, float height) {
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty()) return {};
    return trimmed + " " + plain(roundDown(height, 30)) + "M ";
}

QString cloudGroup(const QString& layer1, int base, const QString& layer2, float height2, const QString& layer3,
                   float height3) {
    const bool cloudless = isCloudless(layer1);
    const bool aboveRange = base == NGOAbove1000 || base == NGOAbove2000 || base == NGOAbove7500;
    const QString amount = layer1.left(3).trimmed();
    const QString type = layer1.size() > 3 ? layer1.mid(3) : QString{};

    QString text;
    if (isWord(layer1, "VV")) {
        text = "CLD OBSC VER VIS ";
    } else if (!cloudless && aboveRange) {
        // a base above the sensor's range: no cloud that matters, unless the layer is a CB or TCU
        text = type.isEmpty() ? QString{"CLD NSC "} : "CLD " + amount + type + " ////M ";
    } else {
        text = "CLD " + amount + type + " ";
    }
    // No layer to report, so the base and the upper layers are skipped as well.
    if (cloudless) return text;

    if (base == NoData) {
        text += "////M ";
    } else if (base == NGOBelowMin) {
        text += "0M ";
    } else if (!aboveRange) {
        // From 150 down the base is given exactly, above it cut to a multiple of 30: 145 stays
        // 145M, 200 becomes 180M.
        text += plain(base > 150 ? roundDown(base, 30) : base) + "M ";
    }
    return text + upperLayerText(layer2, height2) + upperLayerText(layer3, height3);
}

QString airGroup(const QString& temperature, const QString& dewPoint, const QString& qnh, const QString& qfe) {
    return degreesText(" T", temperature) + " " + degreesText("DP", dewPoint) + " " + pressureText("QNH ", qnh) +
           pressureText("QFE ", qfe);
}

MergedRemarks mergeRemarks(const QString& report, const QString& remarks) {
    if (remarks.isEmpty()) return {report, report};
    const qsizetype rmk = report.indexOf("RMK", 0, Qt::CaseInsensitive);
    const bool boxHasRmk = holdsWord(remarks, "RMK");
    const qsizetype star = remarks.indexOf('*');
    // The asterisk and what follows it go only into the first of the two results; the second never
    // holds them.
    const QString own = star >= 0 ? remarks.left(star).trimmed() : remarks.trimmed();
    const QString tail = star >= 0 ? remarks.mid(star) : QString{};

    // Remarks without RMK join only a report that has one, and then only without an asterisk;
    // otherwise the report stays as it is.
    QString merged = report;
    if (boxHasRmk && rmk >= 0) {
        // The 4 skips the report's own RMK and the character after it, so the word is not doubled:
        // the box's remarks come first, then the report's former ones.
        merged = report.left(rmk) + " " + own + " " + report.mid(rmk + 4);
    } else if (boxHasRmk) {
        merged = star >= 0 ? report + " " + own + " " : report + " " + own;
    } else if (rmk >= 0 && star < 0) {
        merged = report + " " + own;
    }
    if (star >= 0) return {merged + " " + tail, merged};
    return {boxHasRmk && rmk >= 0 ? merged : merged.trimmed(), merged};
}

MergedRemarks composeMetReport(Workstation& station, const QString& header) {
    MetRepValues& values = station.reports.ZnachMetRep;
    // Cleared first: under CAVOK the visibility and cloud groups are not formed, and their figures
    // would otherwise remain from the previous report.
    values = MetRepValues{};
    const Panel& panel = station.panel;
    const End working = station.RabKurs;
    const End other = otherEnd(working);

    values.VeterMax = currentWindStatistics(station.processing.VeterStat[working], station.now()).VMax;
    const Selection windKit = station.sensors.ActiveWIND[working];
    values.VeterBok = windKit ? station.TekZnach.VeterZnach[working][*windKit].vpmax2m : NoData;
    QString text = header + "WIND RWY " + station.RabStart + " TDZ " + localWind(windOf(station, working, false));
    text += "END " + localWind(windOf(station, other, !station.sensors.ProvSvyazVeter(other)));

    if (isWord(station.TekZnach.yavl.trimmed(), "CAVOK")) {
        text += "CAVOK ";
    } else {
        text += visibilityAndRvr(station, values);
        text += weatherWords(panel.L_HNDL[by_hand::Weather].caption());
        text += clouds(station, values);
    }
    text += airGroup(panel.L_ITV[itv::Temperature].caption(), panel.L_TROSY.caption(), panel.L_QNH.caption(),
                     panel.L_QFE[working].caption());

    if (!panel.MessaSvodka.text().isEmpty()) text += panel.MessaSvodka.text() + " ";
    if (!panel.l_RE.caption().isEmpty()) text += "RE" + panel.l_RE.caption() + " ";
    text += panel.TextTrendMetrep.text().trimmed();
    // Blanks are collapsed before the merge, so those typed inside the remarks are kept.
    return mergeRemarks(collapseBlanks(text), panel.txtRMK.text());
}

} // namespace nuvra::observer
