#pragma once

#include "observer/base/workstation.h"

#include <QString>

#include <array>

// The groups of the MET REPORT and the SPECIAL, each a function from the values that it reports to its text.
namespace nuvra::observer {

/// The 2-minute wind of one runway end as the local report takes it. Directions magnetic.
struct LocalWindInput {
    QString speed;         ///< caption of the 2-minute mean speed; empty without a value
    QString direction;     ///< of its direction, true degrees
    int deviation = 0;     ///< magnetic deviation, taken off the direction
    int anticlockwise = 0; ///< the sector's ends, magnetic
    int clockwise = 0;
    float highest = 0; ///< the highest and lowest speed of the samples
    float lowest = 0;
    int sector = 0;       ///< the sector's width; 0 below 60°
    bool missing = false; ///< the end has no wind to report, so calm is not to be believed
};

/// The wind of one end after "TDZ " or "END ", with its trailing blank.
QString localWind(const LocalWindInput& wind);

/// A visibility of one place: metres, or a code. `lowerLimit` is the least visibility that the kits measure.
QString visibilityText(int visibility, float lowerLimit);

/// An RVR of one place from its caption; empty for an empty caption.
QString rvrText(const QString& caption);

/// The present weather from its caption, with intensity words; empty when there is none.
QString weatherWords(const QString& caption);

/// An upper cloud layer: its code and height cut to 30 m; empty without a code.
QString upperLayerText(const QString& code, float height);

/// The clouds: layer 1 from its code as shown and the working end's cloud base n, then the upper layers.
QString cloudGroup(const QString& layer1, int base, const QString& layer2, float height2, const QString& layer3,
                   float height3);

/// Temperature, dew point, QNH and QFE from their captions; a caption without a number gives slashes.
QString airGroup(const QString& temperature, const QString& dewPoint, const QString& qnh, const QString& qfe);

/// The remark box merged into the report: what the box shows and what the journal is told.
struct MergedRemarks {
    QString box;
    QString proposed; ///< without what follows the remark box's "*", untrimmed
};

MergedRemarks mergeRemarks(const QString& report, const QString& remarks);

/// The MET REPORT or SPECIAL that follows `header`, from the station's values and captions. Fills ZnachMetRep, which
/// is reset first.
MergedRemarks composeMetReport(Workstation& station, const QString& header);

} // namespace nuvra::observer
