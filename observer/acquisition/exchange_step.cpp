#include "observer/acquisition/exchange_step.h"

namespace nuvra::observer {

// Failed runs that are taken in one call, one after another: every one of them was queued by a window, and their
// queue is short.
constexpr int FailedRunsAtOnce = 8;

Outcome exchangeStep(DeviceExchange& exchange, int device, const ExchangeRow& row,
                     const std::function<Outcome(const QByteArray& answer)>& decode) {
    for (int looks = 0; looks < FailedRunsAtOnce; ++looks) {
        const DeviceExchange::Performed run = exchange.kdGetPerformedCommand(device);
        if (run.state >= DeviceExchange::Failed) {
            if (row.requeues(run.command)) exchange.kdAddRequest(device, run.command, run.parameter);
            exchange.kdKillCurrentKadr(device);
            if (row.looksFurther(run.command)) continue;
            return Outcome::Refused;
        }
        if (run.state != DeviceExchange::Finished)
            return run.state == DeviceExchange::Running ? Outcome::Running : Outcome::Idle;
        if (run.command != 0) {
            if (run.command != 1) (void)exchange.kdGetResultKadr(device, 0, row.buffer);
            exchange.kdKillCurrentKadr(device);
            return Outcome::Idle;
        }
        const Outcome outcome = decode(exchange.kdGetResultKadr(device, 0, row.buffer));
        exchange.kdKillCurrentKadr(device);
        return outcome;
    }
    return Outcome::Idle;
}

} // namespace nuvra::observer
