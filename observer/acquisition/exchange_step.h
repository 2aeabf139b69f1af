#pragma once

#include "platform/device_exchange.h"

#include <functional>

// What the decoders of wind and cloud-base instruments do alike with the outcome of a kit's exchange.
namespace nuvra::observer {

/// What a decoder tells the poll round.
enum class Outcome {
    Idle = 0,    ///< nothing to hand on
    Running = 1, ///< the exchange goes on
    Reading = 2, ///< an answer was read and taken
    Refused = 3, ///< the exchange failed, or its answer was refused
};

/// How one decoder differs in the shared step.
struct ExchangeRow {
    int buffer; ///< characters of the answer read
    /// Whether a failed command of this number is asked for again.
    bool (*requeues)(int command);
    /// Whether, after a failed command of this number, the next outcome is taken at once.
    bool (*looksFurther)(int command);
};

/// The decoders' rows. Those of instruments to come join them.
namespace exchange_rows {
inline constexpr ExchangeRow Mark60{32, [](int command) { return command == 1; },
                                    [](int command) { return command >= 2; }};
} // namespace exchange_rows

/// Takes the outcome of the device's exchange: collects failed runs and runs of other commands, and hands the
/// measurement's answer to `decode`. Every run that it looks at is collected before it returns.
Outcome exchangeStep(DeviceExchange& exchange, int device, const ExchangeRow& row,
                     const std::function<Outcome(const QByteArray& answer)>& decode);

} // namespace nuvra::observer
