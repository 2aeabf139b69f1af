#pragma once

#include "simulator/world/answering_device.h"

// The cloud-base meters. Each measures the story's cloud base over its place and answers only the requests that
// carry its address, so that several share a line.
namespace nuvra::simulator {

/// What the meters have alike: an address, a place, and the commands heard up to CR.
class CloudMeter : public AnsweringDevice {
public:
    void hear(const QByteArray& bytes) override;

protected:
    CloudMeter(Clock& clock, const Weather& weather, const QString& name, int place, int address);

    /// The story's height over the place, m; 0 for a sky without cloud.
    double height() const;
    /// Answers a command heard whole, without its CR; false when it is not one of this meter's.
    virtual bool obey(const QByteArray& command) = 0;

    int m_place;
    int m_address;

private:
    QByteArray m_heard;
};

/// ДВО: "$", the address and a frame number 0 to 4 with CR ask one reading, answered by "$", the reading and CR.
/// Frame 0 echoes the address, 1 gives the lamp's voltage, 2 the background, 3 the cloud's presence (below -0.045
/// when there is a cloud below 1000 m) and 4 the height in kilometres.
class DvoMeter final : public CloudMeter {
public:
    DvoMeter(Clock& clock, const Weather& weather, const QString& name, int place, int address);

    /// The answer of one frame to a cloud base of `height` m.
    static QByteArray reading(int frame, int address, double height);

private:
    bool obey(const QByteArray& command) override;
};

/// ЛВВХ: "CL", the address and CR ask a line: STX, "CL", the address and four blanks, the fault flag "0", the
/// detection status, three heights of five digits, the seven state bytes of a sound instrument and the exclusive-or
/// of all before it.
/// It sees up to 7500 m.
class LvvhMeter final : public CloudMeter {
public:
    LvvhMeter(Clock& clock, const Weather& weather, const QString& name, int place, int address);

    static QByteArray line(int address, double height);

private:
    bool obey(const QByteArray& command) override;
};

/// ПРОМИНЬ: "PR", the address and CR ask a frame: "<", "PRM", the address in two digits, a blank and the
/// measurement's number in twelve digits, then "0", the height (9999 for none within 2000 m), the signal and the
/// heater state 3, each after "_", a "_" and two hexadecimal digits of the sum of the characters before it, and ">".
class ProminMeter final : public CloudMeter {
public:
    ProminMeter(Clock& clock, const Weather& weather, const QString& name, int place, int address);

    static QByteArray frame(int address, long long number, double height);

private:
    bool obey(const QByteArray& command) override;

    long long m_measurements = 0;
};

} // namespace nuvra::simulator
