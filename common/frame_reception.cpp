#include "common/frame_reception.h"

#include <cstdint>

namespace nuvra {
namespace {

constexpr QByteArrayView FrameStart = "{<";
constexpr QByteArrayView FrameEnd = ">}";

} // namespace

FrameReception::FrameReception(qsizetype MaxBuf, std::function<void(const QByteArray&)> onReceive)
    : m_MaxBuf{MaxBuf}, m_onReceive{std::move(onReceive)} {}

// The bytes stay bytes: a check character may be any of the 256, and no code page may change one.
void FrameReception::receive(QByteArrayView bytes) {
    CommerBuf += bytes;
    if (CommerBuf.contains(FrameEnd)) strReader();
    if (CommerBuf.size() > m_MaxBuf) CommerBuf.clear();
}

// The buffer is emptied before the frame is handled, so bytes that arrive meanwhile start a buffer of their own.
void FrameReception::strReader() {
    const QByteArray taken = std::exchange(CommerBuf, {});
    const qsizetype start = taken.indexOf(FrameStart);
    const qsizetype end = taken.indexOf(FrameEnd);
    if (start < 0 || end < 0 || end <= start) return; // an end before any start: the tail of a frame missed
    const QByteArray frame = taken.mid(start, end + FrameEnd.size() - start);
    if (ProvKSKadra(frame)) m_onReceive(frame);
}

bool FrameReception::ProvKSKadra(QByteArrayView frame) {
    // "{<", the payload, KS, ">}": the payload runs from the third byte to the fourth from last.
    if (frame.size() < FrameStart.size() + 1 + FrameEnd.size()) return false;
    const QByteArrayView payload =
        frame.sliced(FrameStart.size(), frame.size() - FrameStart.size() - 1 - FrameEnd.size());
    std::uint32_t sum = 0;
    for (const char byte : payload)
        sum += static_cast<std::uint8_t>(byte);
    // An empty payload is no frame, whatever its check character.
    return !payload.isEmpty() && static_cast<std::uint8_t>(frame[frame.size() - 3]) == (sum & 0xFF);
}

} // namespace nuvra
