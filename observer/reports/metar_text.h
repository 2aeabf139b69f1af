#pragma once

#include "observer/base/workstation.h"

#include <QString>

// The groups of the METAR and the SPECI, each a function from the values that it reports to its text. Every group
// ends with a blank unless it is empty.
namespace nuvra::observer {

/// The 10-minute wind captions and the sector of directions of the working end, magnetic.
struct MetarWindInput {
    QString speed;     ///< caption of the 10-minute mean speed
    QString direction; ///< of its direction, true degrees
    QString highest;   ///< of the highest speed of the 10 minutes
    int anticlockwise = 0;
    int clockwise = 0;
    int deviation = 0; ///< magnetic deviation, added to make the sector true
};

struct MetarWind {
    QString group; ///< the wind and, when the direction varies, its variation
    float VeterSr = 0;
    float VeterPorog = 0; ///< the highest speed when it is a gust, else the mean
};

MetarWind metarWind(const MetarWindInput& wind);

/// The visibility group of a 10-minute visibility in metres or a code. An RVR group may follow only when
/// `rvrMayFollow`.
struct MetarVisibility {
    QString group;
    bool rvrMayFollow = false;
};

MetarVisibility metarVisibility(int tenMinute);

/// What the RVR group of the working end is made of.
struct MetarRvrInput {
    QString designator;    ///< of the working end
    QString rvrCaption;    ///< the 10-minute RVR as shown: "M50", ">2000", a number or empty
    QString changeCaption; ///< its change: "ув." or "ум." and the amount, or " - нет"
    int RVR10 = NoData;
    int RVRMin10 = NoData;
    int RVRMax10 = NoData;
};

struct MetarRvr {
    QString group;
    int reported = NoData; ///< RVRBelow200 for "M0200", else the value written
};

MetarRvr metarRvr(const MetarRvrInput& rvr);

/// A cloud height in metres as the code gives it: hundreds of feet in 30 m steps, above 3000 m in 300 m steps.
QString cloudHeightCode(double metres);

/// Layer 1 from its code ("BKNCB ") and the working end's cloud base; empty for an empty code. `hasHeight` tells
/// whether the layer had a height, so that upper layers may follow.
struct MetarFirstLayer {
    QString group;
    bool hasHeight = false;
};

MetarFirstLayer metarFirstLayer(const QString& code, float base);

/// An upper layer from its caption (a height and its code, as the cloud entry writes it); empty when it has no code or
/// lies below `below`. `height` receives the layer's height.
QString metarUpperLayer(const QString& caption, double below, double& height);

/// Temperature and dew point; empty while the temperature or the humidity has no value.
QString metarTemperature(float Tv, int Vv, const QString& dewPointCaption);

/// QNH; empty unless the caption holds more than 900 hPa.
QString metarPressure(const QString& qnhCaption);

/// The METAR or SPECI that follows `header`, from the station's values and captions. Fills ZnachMetar, which is reset
/// first.
QString composeMetar(Workstation& station, const QString& header);

} // namespace nuvra::observer
