/*
 * Takes finished or failed runs off a device's exchange until one settles the outcome for the poll
 * round. Failed and control runs are dealt with here as the row directs, and a finished
 * measurement goes to the decoder.
 */
#include "observer/acquisition/exchange_step.h"

namespace nuvra::observer {

// Runs that are taken in one call, one after another: every one but the last was queued by a window, and their
// queue is short.
constexpr int RunsAtOnce = 8;

QByteArray AnswerParts::padded(int frame) const {
    QByteArray text = (*this)(frame);
    if (text.size() < m_buffer) text.append(m_buffer - text.size(), ' ');
    return text;
}

Outcome exchangeStep(DeviceExchange& exchange, int device, const ExchangeRow& row,
                     const std::function<Outcome(const AnswerParts& answer)>& decode) {
    for (int looks = 0; looks < RunsAtOnce; ++looks) {
        const DeviceExchange::Performed run = exchange.kdGetPerformedCommand(device);
        if (run.state >= DeviceExchange::Failed) {
            if (run.command != 0 && row.requeues(run.command))
                exchange.kdAddRequest(device, run.command, run.parameter);
            exchange.kdKillCurrentKadr(device);
            // With the Mark60 row, a failed command 1 is queued again and ends the step as
            // Refused; a failed command 2 is dropped and the next run looked at.
            if (run.command != 0 && row.looksFurther(run.command)) continue;
            return Outcome::Refused;
        }
        if (run.state != DeviceExchange::Finished)
            return run.state == DeviceExchange::Running ? Outcome::Running : Outcome::Idle;
        if (run.command != 0) {
            if (run.command != 1) (void)exchange.kdGetResultKadr(device, 0, row.buffer);
            exchange.kdKillCurrentKadr(device);
            if (row.looksPastControl) continue;
            return row.controlFinished;
        }
        const Outcome outcome = decode(AnswerParts{exchange, device, row.buffer});
        // Collected only after decoding, because AnswerParts fetches each frame from the exchange
        // when the decoder asks for it.
        exchange.kdKillCurrentKadr(device);
        return outcome;
    }
    return Outcome::Idle;
}

} // namespace nuvra::observer
