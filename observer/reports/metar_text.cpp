/*
 * Composes the text of a METAR or SPECI and records, beside it, the values that the text reports.
 * composeMetar appends the groups in their fixed order, taking the wind sector from the statistics
 * and nearly everything else from the panel's captions and the station's current values. The group
 * functions work on plain arguments alone; visibilityToClouds and composeMetar are the ones that
 * touch the station. An absent group is empty and carries no blank, and the final collapseBlanks
 * tidies what is left.
 */
#include "observer/reports/metar_text.h"

#include "common/leading_number.h"
#include "common/number_text.h"
#include "common/rounding.h"
#include "observer/processing/wind_statistics.h"
#include "observer/reports/report_values.h"
#include "observer/reports/report_words.h"
#include "observer/reports/threshold_compare.h"

namespace nuvra::observer {
namespace {

/// A sector end made true and moved on by 5°, in 1..360 after one turn.
int shiftedEnd(int magnetic, int deviation) {
    // The 5 turns the later cut to tens into rounding to the nearest ten: 350 + 10 + 5 gives 365,
    // taken as 5. Only one turn is taken off, and a sum below 1 passes unchanged.
    const int shifted = magnetic + deviation + 5;
    return shifted > 360 ? shifted - 360 : shifted;
}

/// A shifted sector end cut to its ten degrees, north as 360.
QString sectorEnd(int shifted) {
    // Adding 360 before the remainder brings an end below zero back into the circle. An end of 4
    // is cut to 0 and written as 360.
    const int degrees = (roundDown(shifted, 10) + 360) % 360;
    return masked(degrees == 0 ? 360 : degrees, "000");
}

/// A temperature in whole degrees, "M" for below zero; a half below zero goes towards zero.
QString degreesText(double value) {
    // The hundredth settles the halves: -2.5 becomes 2.49 and gives M02. The sign is judged before
    // rounding, so -0.3 gives M00.
    return value >= 0 ? masked(value, "00") : "M" + masked(-(value + 0.01), "00");
}

/// The code of an upper layer's caption: what follows its height, so that a height of two digits loses no letter.
QString codeAfterHeight(const QString& caption) {
    const QString text = caption.trimmed();
    qsizetype start = 0;
    while (start < text.size() && (text[start].isDigit() || text[start] == '.' || text[start] == '-'))
        ++start;
    return text.mid(start).trimmed();
}

/// Visibility, RVR, weather and clouds: what CAVOK leaves out.
QString visibilityToClouds(Workstation& station, MetarValues& values) {
    const Panel& panel = station.panel;
    const int visibility = station.Znach10Min.MDV10;
    const MetarVisibility vis = metarVisibility(visibility);
    if (visibility != NotDetermined) {
        values.MDV = visibility;
        values.MDVVpp = GetMDVVpp(station);
    }
    QString text = vis.group;

    if (vis.rvrMayFollow && station.lighting.StupenOgni > lights::Off) {
        const TenMinuteValues& ten = station.Znach10Min;
        const MetarRvr rvr = metarRvr(
            {station.RabStart, panel.L_RVRS.caption(), panel.L_DRVR.caption(), ten.RVR10, ten.RVRMin10, ten.RVRMax10});
        values.RVR = rvr.reported;
        text += rvr.group;
    }

    const QString weather = station.TekZnach.yavl.trimmed();
    if (!weather.isEmpty()) text += weather + " ";

    const QString& code = station.manual.KodObl;
    if (code.trimmed().isEmpty()) return text;
    const float base = GetNGOKursa(station);
    const MetarFirstLayer first = metarFirstLayer(code, base);
    text += first.group;
    // Without a height NGO and Potolok keep their reset values, and upper layers are not looked
    // at.
    if (!first.hasHeight) return text;
    values.NGO = roundHalfEven(base);
    values.Potolok = station.manual.FlagPotolok ? -1 : 0;

    double second = 0;
    const QString layer2 = metarUpperLayer(panel.L_HNDL[by_hand::Layer2].caption(), base, second);
    // Layer 3 is tried only after layer 2 gave a group, and must not lie below it: with layer 2 at
    // 900 m, a layer 3 at 750 m is dropped.
    if (layer2.isEmpty()) return text;
    double third = 0;
    return text + layer2 + metarUpperLayer(panel.L_HNDL[by_hand::Layer3].caption(), second, third);
}

} // namespace

MetarWind metarWind(const MetarWindInput& wind) {
    const double W = leadingNumber(wind.speed);
    const double X = leadingNumber(wind.highest);
    // Compared in tenths, so that the limit of 5 m/s is met exactly: 7.3 and 12.3 give 123 - 73 =
    // 50, a gust.
    const bool gust = tenths(X) - tenths(W) >= 50;
    MetarWind result{{}, static_cast<float>(W), static_cast<float>(gust ? X : W)};

    // Tested before calm, so that a wind without any value is not reported as 00000.
    if (wind.speed.trimmed().isEmpty() && wind.direction.trimmed().isEmpty() && wind.highest.trimmed().isEmpty()) {
        result.group = "/////MPS ";
        return result;
    }
    if (W < 1) {
        result.group = "00000MPS ";
        return result;
    }
    const int l = shiftedEnd(wind.anticlockwise, wind.deviation);
    const int r = shiftedEnd(wind.clockwise, wind.deviation);
    // The width going clockwise, also across north: from 340 to 50 it is 50 - 340 + 360 = 70.
    const int variation = (r - l + 360) % 360;
    const bool slow = W < 2;
    // A sector of 60° to 179° gives VRB only below 2 m/s; from 2 m/s it gives the V group after
    // the mean direction instead.
    const bool variable = variation >= 180 || (variation >= 60 && slow);

    const int direction = roundHalfEven(leadingNumber(wind.direction)) % 360;
    // 355 becomes 360 and 354 becomes 350; 0 to 4 are cut to 0, which is written as 360 because
    // 000 stands for calm.
    const int tens = roundDown(direction + 5, 10);
    result.group = (variable ? QString{"VRB"} : masked(tens == 0 ? 360 : tens, "000")) + masked(W, "#00");
    if (gust) result.group += "G" + masked(X, "#00");
    result.group += "MPS ";
    if (!variable && !slow && variation >= 60) result.group += sectorEnd(l) + "V" + sectorEnd(r) + " ";
    return result;
}

MetarVisibility metarVisibility(int tenMinute) {
    switch (tenMinute) {
    case NotDetermined:
    case NoData: return {"//// ", false};
    case MDVBelowLimit:
    case MDVBelowRuchMin:
    case MDVZero: return {"0000 ", true};
    case MDVAboveMax: return {"9999 ", false};
    default: return {masked(tenMinute, "0000") + " ", tenMinute < 1500};
    }
}

MetarRvr metarRvr(const MetarRvrInput& rvr) {
    // Skips the three characters before the amount; " - нет" leaves a word with no number in it.
    const double change = leadingNumber(rvr.changeCaption.mid(3));
    MetarRvr result{"R" + rvr.designator + "/"};
    double value = 0;
    bool bounded = false; // "M" below the range or "P" above it
    const bool below = startsWithWord(rvr.rvrCaption, "M");
    if (below) {
        value = leadingNumber(rvr.rvrCaption.mid(1));
        result.group += "M";
        bounded = true;
    } else {
        value = rvr.RVR10;
        if (value > 2000 || value <= RVRMoreThan) {
            result.group += "P";
            value = 2000;
            bounded = true;
        }
    }
    result.reported = below && value == 200 ? RVRBelow200 : roundHalfEven(value);

    if (value == 0 || value == NoData) {
        result.group += "////";
    } else if (change < 100 || bounded) {
        result.group += masked(value, "0000");
    } else {
        // From a change of 100 m the extremes replace the single value, as in 0600V0900; a change
        // of 50 to 99 shows only in the letter below.
        result.group += masked(rvr.RVRMin10, "0000") + "V" +
                        (rvr.RVRMax10 >= 2001 ? QString{"P2000"} : masked(rvr.RVRMax10, "0000"));
    }
    if (change >= 50) {
        result.group += startsWithWord(rvr.changeCaption, "ув") ? "U " : "D ";
    } else {
        result.group += value != 0 ? "N " : "/ ";
    }
    return result;
}

QString cloudHeightCode(double metres) {
    // 450 m gives 015, 3000 m gives 100 and 3500 m gives 110: the coarser steps leave the last
    // digit at 0.
    if (metres < 3000) return masked(roundDown(metres / 30), "000");
    if (metres < 30000) return masked(roundDown(metres / 300), "00") + "0";
    return "999";
}

MetarFirstLayer metarFirstLayer(const QString& code, float base) {
    const QString whole = code.trimmed();
    if (whole.isEmpty()) return {};
    const QString amount = code.left(3).trimmed();
    if (isCloudless(whole)) return {amount + " ", false};
    // 1 is no cloud base; a negative one is a height entered by hand that is missing
    const QString height = base == 1 || base < 0 ? QString{"///"} : cloudHeightCode(base);
    // The first three characters are the amount and the rest the cloud's type, so "BKNCB " at 450
    // m becomes BKN015CB.
    return {amount + height + code.mid(3).trimmed() + " ", true};
}

QString metarUpperLayer(const QString& caption, double below, double& height) {
    height = leadingNumber(caption.trimmed());
    const QString code = codeAfterHeight(caption);
    if (code.isEmpty() || height < below) return {};
    return code.left(3).trimmed() + cloudHeightCode(height) + code.mid(3).trimmed() + " ";
}

QString metarTemperature(float Tv, int Vv, const QString& dewPointCaption) {
    if (!(Tv > NoData && Vv > 0)) return {};
    return degreesText(Tv) + "/" + degreesText(leadingNumber(dewPointCaption)) + " ";
}

QString metarPressure(const QString& qnhCaption) {
    const double qnh = leadingNumber(qnhCaption);
    if (!(qnh > 900)) return {};
    return "Q" + masked(roundDown(qnh), "0000") + " ";
}

QString composeMetar(Workstation& station, const QString& header) {
    MetarValues& values = station.reports.ZnachMetar;
    values = MetarValues{};
    const Panel& panel = station.panel;

    const WindStatistics sector = currentWindStatistics(station.processing.VeterStat[station.RabKurs], station.now());
    const MetarWind wind = metarWind({panel.L_Vsr10m.caption(), panel.L_Fsr10m.caption(), panel.L_VMax10m.caption(),
                                      sector.FMin, sector.FMax, station.settings.M_Deviac});
    values.VeterSr = wind.VeterSr;
    values.VeterPorog = wind.VeterPorog;
    QString text = header + wind.group;

    // CAVOK is entered as the present weather; the values of visibility, RVR and clouds then stay
    // at their defaults.
    if (isWord(station.TekZnach.yavl.trimmed(), "CAVOK")) {
        text += "CAVOK ";
    } else {
        text += visibilityToClouds(station, values);
    }
    text += metarTemperature(station.TekZnach.Tv, station.TekZnach.Vv, panel.L_TROSY.caption());
    text += metarPressure(panel.L_QNH.caption());
    if (!panel.l_RE.caption().isEmpty()) text += "RE" + panel.l_RE.caption() + " ";
    const QString shear = panel.L_SDVIG_Vetra.caption().trimmed();
    if (!shear.isEmpty()) text += shear + " ";
    text += panel.L_HNDL[by_hand::RunwayState].caption().trimmed() + " ";
    text += panel.TextTrend.text().trimmed();
    return collapseBlanks(text);
}

} // namespace nuvra::observer
