#pragma once

#include "platform/device_exchange.h"

#include <functional>

// What the decoders do alike with the outcome of a kit's exchange: collect failed runs and runs of other commands,
// and hand the measurement's answers to the decoder of the instrument.
namespace nuvra::observer {

/// What a decoder tells the poll round.
enum class Outcome {
    Idle = 0,    ///< nothing to hand on
    Running = 1, ///< the exchange goes on
    Reading = 2, ///< an answer was read and taken
    Refused = 3, ///< the exchange failed, or its answer was refused
};

/// How one decoder differs in the shared step. Command 0 is the measurement; the others are the control commands
/// that the windows send.
struct ExchangeRow {
    int buffer; ///< characters of an answer read
    /// Whether a failed control command of this number is asked for again. It may count, and give notice.
    std::function<bool(int command)> requeues;
    /// Whether, after a failed control command of this number, the next outcome is taken at once.
    std::function<bool(int command)> looksFurther;
    /// Whether, after a finished control command, the next outcome is taken at once instead of giving
    /// `controlFinished`.
    bool looksPastControl = false;
    Outcome controlFinished = Outcome::Idle;
};

/// The decoders' rows. A failed measurement is never asked for again here: that is the poll round's.
namespace exchange_rows {
inline bool never(int) {
    return false;
}
inline bool anyControl(int command) {
    return command != 0;
}
inline const ExchangeRow Mark60{32, [](int command) { return command == 1; }, [](int command) { return command >= 2; }};
/// М63, ДВО, ЛВВХ, ПРОМИНЬ.
inline ExchangeRow askingAgain(int buffer) {
    return {buffer, anyControl, never};
}
inline const ExchangeRow DVO = askingAgain(32);
inline const ExchangeRow LVVH = askingAgain(128);
inline const ExchangeRow Promin = askingAgain(128);
/// ФИ-1, ВВ-1: a control command's run is collected and the next one looked at.
inline const ExchangeRow Transmissometer{32, never, anyControl, true};
} // namespace exchange_rows

/// The answers of the measurement's frames, each at most the row's buffer long, as the exchange gives them.
class AnswerParts {
public:
    AnswerParts(const DeviceExchange& exchange, int device, int buffer)
        : m_exchange{exchange}, m_device{device}, m_buffer{buffer} {}

    QByteArray operator()(int frame) const { return m_exchange.kdGetResultKadr(m_device, frame, m_buffer); }
    /// Filled with blanks to the buffer's length, as the instruments' layouts count their positions.
    QByteArray padded(int frame) const;

private:
    const DeviceExchange& m_exchange;
    int m_device;
    int m_buffer;
};

/// Takes the outcome of the device's exchange and hands the measurement's answers to `decode`. Every run that it
/// looks at is collected before it returns, the measurement's after `decode`.
Outcome exchangeStep(DeviceExchange& exchange, int device, const ExchangeRow& row,
                     const std::function<Outcome(const AnswerParts& answer)>& decode);

} // namespace nuvra::observer
