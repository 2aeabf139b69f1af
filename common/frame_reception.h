#pragma once

#include <QByteArray>

#include <functional>

// The receiving end of the data frame, as both display programs have it: the line's bytes gather in a buffer, and
// at the first frame end the frame is cut out, checked and handed on. Anything else is dropped without a word.
namespace nuvra {

class FrameReception {
public:
    static constexpr qsizetype DisplayLimit = 3000; ///< MaxBuf: room for the longest legal frame

    /// `onReceive` gets each frame whose KS is right, from "{<" to ">}".
    FrameReception(qsizetype MaxBuf, std::function<void(const QByteArray& frame)> onReceive);

    /// The bytes of one receive event.
    void receive(QByteArrayView bytes);

    /// Whether the frame's check character is right: the low byte of the sum of the payload's bytes.
    static bool ProvKSKadra(QByteArrayView frame);

private:
    void strReader();

    qsizetype m_MaxBuf;
    std::function<void(const QByteArray&)> m_onReceive;
    QByteArray CommerBuf; // received and not yet handled
};

} // namespace nuvra
