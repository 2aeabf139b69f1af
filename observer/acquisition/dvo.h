#pragma once

#include "observer/acquisition/cloud_face.h"
#include "observer/base/sensors.h"

#include <functional>

// The ДВО cloud-base meter: among the frames of its measurement, frame 3 says whether a cloud is there (a reading
// below -0.045 is one) and frame 4 gives the reading that its calibration turns into the height.
namespace nuvra::observer {

/// Decodes one measurement. `heightPart` gives frame 4's answer, asked for only when there is a cloud. An answer
/// without a number in the field that counts is refused, without a message.
CloudReading ReadKadrDVO(const QByteArray& presencePart, const std::function<QByteArray()>& heightPart,
                         const Calibration& calibration);

} // namespace nuvra::observer
