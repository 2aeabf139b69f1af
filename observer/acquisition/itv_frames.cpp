/*
 * Checks and decodes the answers of two protocols. Both checks add up character pairs after the
 * first character, and both value decoders share the test for a missing value; they differ in how
 * a pair becomes a byte.
 */
#include "observer/acquisition/itv_frames.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace nuvra::observer {

namespace {
int nibble(QByteArrayView text, qsizetype at) {
    // The character ":" has code 58, and 58 modulo 16 is 10.
    return at < text.size() ? quint8(text[at]) % 16 : 0;
}

bool noValue(QByteArrayView text) {
    return text.size() != 8 || text.first(2) == "??";
}
} // namespace

int NibblesToByte(QByteArrayView pair) {
    return nibble(pair, 0) * 16 + nibble(pair, 1);
}

bool ProvKadrITV(QByteArrayView text) {
    if (!text.startsWith(QByteArrayView{"\\0001"})) return false;
    int sum = 0;
    for (qsizetype at = 1; at + 1 < text.size(); at += 2)
        sum += NibblesToByte(text.sliced(at, 2));
    return sum % 256 == 0;
}

std::optional<float> ITVToSingle(QByteArrayView text) {
    if (noValue(text)) return std::nullopt;
    const int b1 = NibblesToByte(text.sliced(0, 2));
    const double fraction = NibblesToByte(text.sliced(2, 2)) / 256.0 + NibblesToByte(text.sliced(4, 2)) / 65536.0 +
                            NibblesToByte(text.sliced(6, 2)) / 16777216.0;
    // "41800000" has first byte 65, so exponent 1, and fraction 128/256, which gives 1.0;
    // "<1800000" sets bit 7 as well and gives -1.0.
    const double value = std::ldexp(fraction, b1 % 128 - 64);
    return float(b1 & 0x80 ? -value : value);
}

std::optional<int> hexNumber(QByteArrayView text) {
    if (text.isEmpty()) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

bool ProvSumHex(QByteArrayView text) {
    std::uint32_t sum = 0;
    for (qsizetype at = 1; at + 1 < text.size(); at += 2) {
        const auto pair = hexNumber(text.sliced(at, 2));
        if (!pair) return false;
        sum += std::uint32_t(*pair);
    }
    return sum % 256 == 0;
}

std::optional<float> HexToSingle(QByteArrayView text) {
    if (noValue(text)) return std::nullopt;
    // Read in two halves, since eight digits can exceed an int: "3F800000" gives 3F80 and 0000,
    // joined to the bits of 1.0.
    const auto bits = hexNumber(text.first(4));
    const auto low = hexNumber(text.sliced(4));
    if (!bits || !low) return std::nullopt;
    return std::bit_cast<float>(std::uint32_t(*bits) << 16 | std::uint32_t(*low));
}

} // namespace nuvra::observer
