#pragma once

#include "platform/clock.h"
#include "platform/device_exchange.h"
#include "platform/serial_port.h"

#include <map>
#include <memory>
#include <vector>

namespace nuvra {

/// The device exchange on serial lines and the platform's clock.
class Kadrel final : public DeviceExchange {
    Q_OBJECT

public:
    static constexpr int Commands = 10;         ///< numbered 0 to 9
    static constexpr int FramesPerCommand = 10; ///< numbered 0 to 9
    static constexpr int QueueLimit = 16;       ///< requests that may wait for one device
    static constexpr int JumpLimit = 16;        ///< error jumps that one run may take
    static constexpr Duration RunLimit = 60s;   ///< no run lasts longer, waiting for its turn included
    static constexpr int ResultLimit = 8;       ///< finished runs kept for collection; beyond this the oldest go

    Kadrel(SerialPorts& ports, Clock& clock);
    ~Kadrel() override;
    Q_DISABLE_COPY_MOVE(Kadrel)

    int kdCreateComplex(const QString& portName, int baud, int parity, int bits, int stops, int rts, int dtr) override;
    int kdAddMutex(int handle, const QString& resource) override;
    int kdStartNewKadr(int handle, int command, const QByteArray& send, int sendCount, char start, int one, char end,
                       int endCheck, int answerLength, int pause1, int oneTwenty, int pause2, int longPause,
                       int endValue, int zero) override;
    int kdSetErrorKadr(int handle, int command, int jump) override;
    int kdSetAdvanced(int handle, int command, int condition) override;
    int kdSetMutexBehaviour(int handle, int command, int holds, int unused) override;
    int kdSetFlagBehaviour(int handle, int command, int take, int priority, int release) override;

    int kdAddRequest(int handle, int command, int parameter) override;
    Performed kdGetPerformedCommand(int handle) const override;
    QByteArray kdGetResultKadr(int handle, int frame, int bufferSize) const override;
    int kdKillCurrentKadr(int handle) override;
    int kdClosePortSimple(int handle) override;

    void discardAll(int handle) override;
    bool isBusy() const override;

    /// The frames of a command as registered, for whoever checks a description file.
    const std::vector<KadrFrame>* frames(int handle, int command) const;

private:
    class Line;
    class Device;
    struct Run;

    Device* device(int handle) const;
    Line& line(int number);

    // Taking turns.
    void schedule();
    /// The devices that may run a frame now, the prioritised first, then in the order that their runs were asked.
    std::vector<Device*> readyInTurn() const;
    /// The time-out timer, set for the soonest deadline of a run, or stopped when there is none.
    void armRunLimit();
    bool mayGo(const Device& device) const;
    void take(Device& device);
    void release(Device& device, bool resourceToo);
    bool prepare(Device& device);

    // One run, frame by frame.
    void begin(Device& device);
    void runFrame(Device& device);
    void hear(Device& device, const QByteArray& bytes);
    void answered(Device& device);
    void timedOut(Device& device);
    void afterFrame(Device& device, int next);
    void pauseOver(Device& device);
    void record(Device& device, int state);
    void finish(Device& device, int state);
    void abort(Device& device);
    void restOver(Device& device);
    void enforceRunLimit();

    SerialPorts& m_ports;
    Clock& m_clock;
    std::map<int, std::unique_ptr<Line>> m_lines;   // by COM number
    std::vector<std::unique_ptr<Device>> m_devices; // handle n is element n - 1
    std::map<QString, const Device*> m_holders;     // resource name: the device whose run holds it
    quint64 m_requests = 0;                         // numbers the requests in the order made
    std::unique_ptr<Timer> m_runLimit;
    bool m_scheduling = false;
    bool m_rescheduled = false;
    bool m_busy = false;
};

} // namespace nuvra
