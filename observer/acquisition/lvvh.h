#pragma once

#include "observer/acquisition/cloud_face.h"

// The ЛВВХ ceilometer's line, positions from 1: a fault flag at 9, the detection status at 10, three heights of
// five digits from 11, six state bytes from 26 and, at 33, the exclusive-or of positions 1 to 32.
namespace nuvra::observer {

/// Decodes one answer. `kitName` ends the texts of a refusal.
CloudReading ReadKadrLVVH(const QByteArray& answer, const QString& kitName);

} // namespace nuvra::observer
