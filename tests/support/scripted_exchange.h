/*
 * Stands in for the device exchange without any port or timing. Orders to a device become lines of
 * text, and the two readers answer from the front of a per-device queue that the test fills. A run
 * stays at the front, and reads the same each time, until kdKillCurrentKadr() takes it off or
 * discardAll() drops the whole queue.
 */
#pragma once

#include "platform/device_exchange.h"

#include <QRegularExpression>
#include <QStringList>

#include <deque>
#include <map>
#include <set>

namespace nuvra {

/// A device exchange that only does what a test tells it. Every call is written down as text; registration always
/// succeeds unless its name is in `refused`; each device reports the runs that the test has put into `runs`.
class ScriptedExchange final : public DeviceExchange {
public:
    struct Run {
        int state = Finished;
        int command = 0;
        int parameter = 0;
        std::vector<QByteArray> answers; ///< by frame
    };

    /// "kdCreateComplex(\\.\COM3,1200,0,8,0,0,0)", "kdAddRequest(1,0,0)", ... in the order made.
    QStringList calls;
    // A refused call is still written into `calls`. kdKillCurrentKadr() gives 1 even when it is
    // named here.
    std::set<QString> refused;           ///< names of calls that give 0
    std::map<int, std::deque<Run>> runs; ///< by device: the oldest is reported first

    int kdCreateComplex(const QString& portName, int baud, int parity, int bits, int stops, int rts, int dtr) override {
        // Device numbers count up from 1, and a refused creation uses none up: if the first call
        // is refused and the second succeeds, they give 0 and then 1.
        return record("kdCreateComplex", {portName, n(baud), n(parity), n(bits), n(stops), n(rts), n(dtr)})
                   ? ++m_devices
                   : 0;
    }
    int kdAddMutex(int device, const QString& resource) override { return record("kdAddMutex", {n(device), resource}); }
    int kdStartNewKadr(int device, int command, const QByteArray& send, int sendCount, char start, int one, char end,
                       int endCheck, int answerLength, int pause1, int oneTwenty, int pause2, int longPause,
                       int endValue, int zero) override {
        // The frame is written as hex. The start and end characters go through quint8, so that
        // '\xFF' appears as 255 even where char is signed.
        return record("kdStartNewKadr", {n(device), n(command), QString::fromLatin1(send.toHex()), n(sendCount),
                                         n(quint8(start)), n(one), n(quint8(end)), n(endCheck), n(answerLength),
                                         n(pause1), n(oneTwenty), n(pause2), n(longPause), n(endValue), n(zero)});
    }
    int kdSetErrorKadr(int device, int command, int jump) override {
        return record("kdSetErrorKadr", {n(device), n(command), n(jump)});
    }
    int kdSetAdvanced(int device, int command, int condition) override {
        return record("kdSetAdvanced", {n(device), n(command), n(condition)});
    }
    int kdSetMutexBehaviour(int device, int command, int holds, int unused) override {
        return record("kdSetMutexBehaviour", {n(device), n(command), n(holds), n(unused)});
    }
    int kdSetFlagBehaviour(int device, int command, int take, int priority, int release) override {
        return record("kdSetFlagBehaviour", {n(device), n(command), n(take), n(priority), n(release)});
    }

    int kdAddRequest(int device, int command, int parameter) override {
        // A request to device 0, the number that a failed creation gives, is recorded but gives 0.
        return record("kdAddRequest", {n(device), n(command), n(parameter)}) && device != 0;
    }
    Performed kdGetPerformedCommand(int device) const override {
        // Only looks at the oldest run and leaves it in place; the look itself is not written into
        // `calls`.
        const auto found = runs.find(device);
        if (found == runs.end() || found->second.empty()) return {};
        const Run& run = found->second.front();
        return {.state = run.state, .command = run.command, .parameter = run.parameter};
    }
    QByteArray kdGetResultKadr(int device, int frame, int bufferSize) const override {
        const auto found = runs.find(device);
        if (found == runs.end() || found->second.empty()) return {};
        const auto& answers = found->second.front().answers;
        // A frame number outside the answers gives empty bytes, and a long answer is cut: 10 bytes
        // with a bufferSize of 4 give the first 4.
        return frame >= 0 && frame < int(answers.size()) ? answers[frame].left(bufferSize) : QByteArray{};
    }
    int kdKillCurrentKadr(int device) override {
        record("kdKillCurrentKadr", {n(device)});
        // Uncovers the device's next run, which the readers report from now on.
        if (auto found = runs.find(device); found != runs.end() && !found->second.empty()) found->second.pop_front();
        return 1;
    }
    int kdClosePortSimple(int device) override { return record("kdClosePortSimple", {n(device)}); }

    void discardAll(int device) override {
        record("discardAll", {n(device)});
        runs.erase(device);
    }
    bool isBusy() const override { return false; }

    /// The calls of one name, in order.
    QStringList callsOf(const QString& name) const { return calls.filter(QRegularExpression{'^' + name + "\\("}); }

private:
    static QString n(int value) { return QString::number(value); }

    // Gives true unless the name is refused; the callers' int results turn that into 1 or 0.
    bool record(const QString& name, const QStringList& arguments) {
        calls += name + '(' + arguments.join(',') + ')';
        return !refused.contains(name);
    }

    int m_devices = 0;
};

} // namespace nuvra
