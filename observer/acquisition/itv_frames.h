#pragma once

#include <QByteArrayView>

#include <optional>

// The checks and number formats of the ИТВ's two answer protocols, which the soil thermometers speak too. The old
// protocol sends nibble characters ("0" to "9", ":" to "?" for 0 to 15) and a floating-point format of its own; the
// new one sends hexadecimal pairs and IEEE 754 singles.
namespace nuvra::observer {

/// A byte of two nibble characters: each counts its character code modulo 16. A missing character counts 0.
int NibblesToByte(QByteArrayView pair);

/// The old protocol's frame check: the answer starts with "\0001", and the nibble pairs from its second character on
/// (a last single character left out) add up to 0 modulo 256.
bool ProvKadrITV(QByteArrayView text);

/// The old protocol's value of 8 nibble characters: the first byte holds the sign (bit 7) and a binary exponent
/// biased by 64, the other three a fraction below 1. None for "??" or a length other than 8.
std::optional<float> ITVToSingle(QByteArrayView text);

/// The value of a text made only of hexadecimal digits, case ignored. None when it is empty or holds anything else.
std::optional<int> hexNumber(QByteArrayView text);

/// The new protocol's check: the hexadecimal pairs from the second character on (a last single character left out)
/// add up to 0 modulo 256. A pair that is not hexadecimal fails it.
bool ProvSumHex(QByteArrayView text);

/// The new protocol's value: the IEEE 754 single whose bytes are the four pairs, the first most significant. None
/// for "??", a length other than 8 or a character that is not a hexadecimal digit. Infinities and NaN are given as
/// they are: the decoders count them as the instrument's error "FF".
std::optional<float> HexToSingle(QByteArrayView text);

} // namespace nuvra::observer
