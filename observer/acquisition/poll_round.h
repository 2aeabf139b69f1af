#pragma once

#include "observer/acquisition/air_polls.h"
#include "observer/acquisition/cloud_face.h"
#include "observer/acquisition/exchange_step.h"
#include "observer/acquisition/frame_logs.h"
#include "observer/acquisition/m63.h"
#include "observer/acquisition/mark60.h"
#include "observer/acquisition/peleng.h"
#include "observer/acquisition/soil.h"
#include "observer/acquisition/visibility_face.h"
#include "observer/base/workstation.h"

#include <functional>
#include <map>

// The poll round ("opros"): once a second every kit in use is asked what its last exchange gave, its link is watched,
// and its next measurement is asked for when its period is over.
namespace nuvra::observer {

class PollRound : public QObject {
    Q_OBJECT

public:
    PollRound(Workstation& station, DeviceExchange& exchange);
    ~PollRound() override;

    /// One pass: wind, cloud base, visibility, pressure, the ИТВ, then the soil's sensors 1 and 2.
    void POS_All_Datch();
    void OprosVeter();
    void OprosNGO();
    void OprosMDV();

    // The links of the kits ("svyaz"): restored, lost.
    void SetSvyazVeter(End end, Kit kit);
    void ResetSvyazVeter(End end, Kit kit);
    void SetSvyazNGO(Place place, Kit kit);
    void ResetSvyazNGO(Place place, Kit kit);
    void SetSvyazMDV(Place place, Kit kit);
    void ResetSvyazMDV(Place place, Kit kit);

    /// What the wind windows show of a МАРК-60 kit.
    const Mark60Face& mark60Face(End end, Kit kit) const { return m_mark60Faces[end][kit]; }
    /// What the wind windows show of an М63 kit.
    const M63Face& m63Face(End end, Kit kit) const { return m_m63Faces[end][kit]; }
    /// The state bits of the last line of either kit of the end.
    const Mark60State& mark60State(End end) const { return m_mark60State[end]; }

    /// What the visibility windows show of a kit.
    const VisibilityFace& visibilityFace(Place place, Kit kit) const { return m_visibilityFaces[place][kit]; }
    /// The ПЕЛЕНГ lines, which the visibility sections set up.
    PelengLines& peleng() { return *m_peleng; }

    /// What the cloud-base windows show of a kit.
    const CloudFace& cloudFace(Place place, Kit kit) const { return m_cloudFaces[place][kit]; }
    /// The heater rows of the last ПРОМИНЬ answer of the place.
    const ProminHeater& prominHeater(Place place) const { return m_prominHeater[place]; }

    FrameLogs& logs() { return m_logs; }
    /// The barometer and the ИТВ.
    AirPolls& air() { return m_air; }
    /// The soil thermometers, whose sensors 1 and 2 each pass reads last.
    SoilSensors& soil() { return m_soil; }

signals:
    /// A wind kit's sample, or NoData in both for a failed exchange.
    void windSample(nuvra::End end, nuvra::Kit kit, float speed, float direction);
    /// A МАРК-60 kit's face has changed.
    void mark60Shown(nuvra::End end, nuvra::Kit kit);
    /// A cloud-base kit's face, or its place's heater rows, have changed.
    void cloudShown(nuvra::Place place, nuvra::Kit kit);
    /// A visibility kit's face has changed.
    void visibilityShown(nuvra::Place place, nuvra::Kit kit);
    /// An М63 kit's face has changed.
    void m63Shown(nuvra::End end, nuvra::Kit kit);

private:
    struct Group;
    struct Sample {
        float first = NoData;
        float second = NoData;
    };

    void poll(Group& group);
    void step(Group& group, int place, Kit kit, bool resumed);
    void countFailure(Group& group, int place, Kit kit);
    Outcome decodeMark60(End end, Kit kit, Sample& sample);
    Outcome decodeCloud(Place place, Kit kit, Sample& sample);
    /// A ceilometer's answer read as its type reads it, each frame logged where the settings ask; `p` and `k` number
    /// the place and the kit in the log's name.
    CloudReading readCloud(const IzmeritSlot& slot, const AnswerParts& answer, int p, int k);
    Outcome decodeFI1(Place place, Kit kit, Sample& sample);
    Outcome decodeVV1(Place place, Kit kit, Sample& sample);
    Outcome decodeM63(End end, Kit kit, Sample& sample);
    QString timeOfPass() const { return m_station.TekVremya.toString("hh:mm:ss") + ' '; }

    Workstation& m_station;
    DeviceExchange& m_exchange;
    FrameLogs m_logs;
    std::unique_ptr<Group> m_wind, m_clouds, m_visibility;
    ByEnd<ByKit<Mark60Face>> m_mark60Faces;
    ByEnd<Mark60State> m_mark60State{};
    ByPlace<ByKit<CloudFace>> m_cloudFaces;
    ByPlace<ProminHeater> m_prominHeater;
    AirPolls m_air;
    ByPlace<ByKit<VisibilityFace>> m_visibilityFaces;
    std::unique_ptr<PelengLines> m_peleng;
    ByEnd<ByKit<M63Face>> m_m63Faces;
    SoilSensors m_soil;
};

} // namespace nuvra::observer
