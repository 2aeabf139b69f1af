#pragma once

#include "observer/acquisition/air_answers.h"
#include "observer/acquisition/exchange_step.h"
#include "observer/base/workstation.h"

#include <QObject>

#include <random>

// The polls of the barometer and of the ИТВ's three channels: only the selected kit is asked; its answer goes to
// processing, its link is watched with a fault flag of the decoder, and simulated kits give readings of their own.
namespace nuvra::observer {

class AirPolls : public QObject {
    Q_OBJECT

public:
    AirPolls(Workstation& station, DeviceExchange& exchange);

    void OprosBAR();
    /// Air temperature, humidity and precipitation, in this order.
    void OprosITV();

    /// The outcome of the selected barometer kit's exchange, and the pressure of a reading.
    Outcome decodeBar(Kit kit, float& pressure);
    /// The same for an ИТВ channel, by the protocol that "Type_ITV" sets.
    Outcome decodeItv(int channel, float& value);

    const ItvFace& itvFace() const { return m_itvFace; }

signals:
    /// The ИТВ's face has changed with an answer of the channel.
    void itvShown(int channel);
    /// An amount of precipitation has been added to this hour's sum.
    void precipitationStored();

private:
    struct Target;

    void step(const Target& target);
    /// The link or the readings have come back: told once, and the value shown again.
    void restore(const Target& target);
    /// Whether a poll that is due finds the link lost, told as it is found: a bad checksum, or a fourth failure.
    bool lostNow(const Target& target, bool asked);
    void loseLink(const Target& target);
    /// A poll that is due: the link judged, and the kit asked again, or a simulated kit's value taken.
    void pollAgain(const Target& target, const AirKit& slot, bool asked);
    void handOn(const Target& target, float value);
    float simulated(const Target& target);
    void setLook(const Target& target, bool lost);
    QString timeOfPass() const { return m_station.TekVremya.toString("hh:mm:ss") + ' '; }

    Workstation& m_station;
    DeviceExchange& m_exchange;
    ItvFace m_itvFace;
    /// The kit asked in the last pass, for the barometer and each channel, from the first pass on: one that comes
    /// back has its stale outcome dropped.
    std::array<std::optional<Selection>, 1 + itv_channel::Count> m_polled{};
    std::mt19937 m_random{std::random_device{}()};
};

} // namespace nuvra::observer
