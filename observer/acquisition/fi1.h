#pragma once

#include "observer/base/sensors.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The ФИ-1 transmissometer: the unit answers a measurement in two frames, the transparency of the air path and the
// base in use, each a number from the second character on.
namespace nuvra::observer {

struct FI1Reading {
    bool taken = false;     ///< both numbers were there
    float transparency = 0; ///< 1 for a clear path
    bool shortBase = false; ///< the base value is above 3: the visibility is a fifth of the long base's
    float visibility = 0;   ///< m
    /// What the raw log gets: the visibility and the first 9 characters of the first answer; empty when the
    /// visibility is not worked out from the transparency.
    QByteArray logVisibility, logAnswer;
    QString transparencyText, visibilityText, baseText;
};

/// Decodes the two answers with the kit's calibrations of transparency and of base.
FI1Reading ReadKadrFI1(const QByteArray& transparencyAnswer, const QByteArray& baseAnswer,
                       const Calibration& transparency, const Calibration& base);

} // namespace nuvra::observer
