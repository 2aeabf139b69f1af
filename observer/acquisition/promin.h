#pragma once

#include "observer/acquisition/cloud_face.h"

// The ПРОМИНЬ cloud-base meter's frame, between "<" and ">": 18 characters, then the error code, the height, a
// field not used and the heater state, separated by "_", a separator and two hexadecimal digits of the sum of the
// frame's characters before the separator.
namespace nuvra::observer {

/// Decodes one answer. `kitName` goes into the texts of a refusal.
CloudReading ReadKadrPromin(const QByteArray& answer, const QString& kitName);

/// The heater rows of a heater state: bit 0 on, bit 1 the circuit is sound. None for a state beyond 3.
std::optional<ProminHeater> prominHeaterRows(int state);

} // namespace nuvra::observer
