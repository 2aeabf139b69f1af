#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace nuvra {

/// One frame of a command: what is sent, what shape of answer is awaited, and what follows.
struct KadrFrame {
    QByteArray send;
    char start = 0;         ///< the answer begins with this byte; bytes before it are noise
    char end = 'X';         ///< the answer's last byte, when `endCheck` is set
    bool endCheck = false;  ///< whether the answer has an end byte
    int answerLength = 0;   ///< bytes between the start byte and the end byte, or after the start byte without one
    int pause1 = 0;         ///< ms: how long the answer may take
    int pause2 = 0;         ///< ms: the pause after the frame
    bool longPause = false; ///< the pause lets the other devices of the port and the resource have their turn
    int endValue = 0;       ///< not 0: the run ends after this frame
    int errorJump = 0;      ///< not 0: the frame to go on with when this one fails
    int enabling = 0;       ///< not 0: the frame runs only when bit |n|-1 of the parameter is set (n > 0) or clear
};

/// The device exchange: runs the numbered commands of each instrument on its serial line, between calls. No call
/// waits. Devices are registered once from their description files; afterwards a poll asks for a run, and the
/// answer decoder collects its outcome. Handles start at 1; for every call that returns an int, 0 means failure.
class DeviceExchange : public QObject {
    Q_OBJECT

public:
    /// What kdGetPerformedCommand reports.
    enum State { Idle = 0, Running = 1, Finished = 2, Failed = 3 };
    struct Performed {
        int state = Idle;
        int command = -1; ///< of the run that the state belongs to; -1 when idle
        int parameter = 0;
    };

    // Registration, in the order in which a description file is read.

    /// A device on the port "\\.\COMn". Parity 0, 1, 2 is none, odd, even; stops 0, 1, 2 is one, one and a half,
    /// two. Devices of one port share its line and take turns. 0 when the port cannot be opened or set.
    virtual int kdCreateComplex(const QString& portName, int baud, int parity, int bits, int stops, int rts,
                                int dtr) = 0;
    /// Makes the device one of those that share the named resource.
    virtual int kdAddMutex(int device, const QString& resource) = 0;
    /// Appends the next frame to the command, which must be the device's last or the next after it. `one`,
    /// `oneTwenty` and `zero` are the constants of the description file reader.
    virtual int kdStartNewKadr(int device, int command, const QByteArray& send, int sendCount, char start, int one,
                               char end, int endCheck, int answerLength, int pause1, int oneTwenty, int pause2,
                               int longPause, int endValue, int zero) = 0;
    /// The frame to go on with when the command's last frame fails: 1 to 9.
    virtual int kdSetErrorKadr(int device, int command, int jump) = 0;
    /// The condition of the command's last frame: bit |n|-1 of the parameter set (n > 0) or clear (n < 0).
    virtual int kdSetAdvanced(int device, int command, int condition) = 0;
    /// `holds` 1: the command's runs hold the device's resource.
    virtual int kdSetMutexBehaviour(int device, int command, int holds, int unused) = 0;
    /// Of the command's last frame: `take` 1 takes the resource there, `priority` 1 lets its runs go first, `release`
    /// 1 gives the resource up during the frame's long pause.
    virtual int kdSetFlagBehaviour(int device, int command, int take, int priority, int release) = 0;

    // The exchange.

    /// Queues one run of a command. Refused for an unknown device or command, and when the queue is full.
    virtual int kdAddRequest(int device, int command, int parameter) = 0;
    /// The oldest run that is not collected yet: finished or failed, or else running or waiting, or else idle.
    virtual Performed kdGetPerformedCommand(int device) const = 0;
    /// The answer of one frame of the run that kdGetPerformedCommand reports, start and end bytes included; at most
    /// `bufferSize` bytes. Empty when the frame did not run or did not answer.
    virtual QByteArray kdGetResultKadr(int device, int frame, int bufferSize) const = 0;
    /// Collects the run that kdGetPerformedCommand reports, ending it when it still runs or waits.
    virtual int kdKillCurrentKadr(int device) = 0;
    /// Ends the device's run and closes its port, to be opened again for the next run.
    virtual int kdClosePortSimple(int device) = 0;

    // Beyond the library's calls.

    /// Drops every run of the device: the queued, the running and the uncollected ones.
    virtual void discardAll(int device) = 0;
    /// True while some device has a run queued or running.
    virtual bool isBusy() const = 0;

signals:
    /// Every queue is empty and nothing runs.
    void settled();
};

} // namespace nuvra
