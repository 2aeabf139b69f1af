/*
 * Holds sent bytes in a queue and hands them on once the line would have carried them. send()
 * notes when the first byte sets off, schedule() sets the timer for the next piece, and deliver()
 * passes on what the clock allows. The start moves on by whole characters, so a late timer does
 * not slow the line.
 */
#include "simulator/world/paced_line.h"

#include <algorithm>

namespace nuvra::simulator {

using namespace std::chrono_literals;

qint64 PacedLine::characterTime(const LineSettings& settings) {
    // In half bits, so that one and a half stop bits stay whole.
    const int stopHalves = settings.stopBits == StopBits::One ? 2 : settings.stopBits == StopBits::Two ? 4 : 3;
    // With 9600 baud, 8 data bits, no parity and one stop bit this is 2 * 9 + 2 = 20 half bits,
    // and the time rounds up to 1042 microseconds.
    const int halves = 2 * (1 + settings.dataBits + (settings.parity == Parity::None ? 0 : 1)) + stopHalves;
    return (halves * 1'000'000LL + 2LL * settings.baud - 1) / (2LL * std::max(settings.baud, 1));
}

PacedLine::PacedLine(Clock& clock, const LineSettings& settings, Receiver receiver)
    : m_clock{clock}, m_receiver{std::move(receiver)}, m_timer{clock, [this] { deliver(); }},
      m_characterMicros{characterTime(settings)}, m_pieceLength{std::max<qint64>(1, 20'000 / m_characterMicros)} {}

qint64 PacedLine::nowMicros() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(m_clock.uptime()).count();
}

void PacedLine::send(const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    // A new queue cannot set off before the last byte delivered has passed.
    if (m_queue.isEmpty()) m_headStarts = std::max(nowMicros(), m_lineFree);
    m_queue += bytes;
    if (!m_timer.isRunning()) schedule();
}

void PacedLine::clear() {
    m_queue.clear();
    m_timer.stop();
}

void PacedLine::deliver() {
    const qint64 arrived = std::min<qint64>((nowMicros() - m_headStarts) / m_characterMicros, m_queue.size());
    if (arrived > 0) {
        const QByteArray piece = m_queue.left(arrived);
        m_queue.remove(0, arrived);
        m_headStarts += arrived * m_characterMicros;
        m_lineFree = m_headStarts;
        m_receiver(piece); // may send more
    }
    // A send() from within the receiver may already have started the timer.
    if (!m_queue.isEmpty() && !m_timer.isRunning()) schedule();
}

void PacedLine::schedule() {
    const qint64 bytes = std::min<qint64>(m_pieceLength, m_queue.size());
    const qint64 due = m_headStarts + bytes * m_characterMicros;
    // Rounds up to whole milliseconds, so that the timer is not set for a moment before the piece
    // is due.
    const qint64 delay = std::max<qint64>(1, (due - nowMicros() + 999) / 1000);
    m_timer.startOnce(Duration{delay});
}

} // namespace nuvra::simulator
