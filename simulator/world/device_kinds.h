#pragma once

#include "platform/ini_file.h"
#include "simulator/world/far_end.h"
#include "simulator/world/story.h"

#include <functional>
#include <map>
#include <memory>
#include <variant>

namespace nuvra {
class Clock;
}

namespace nuvra::simulator {

/// What a device of the simulator's settings is made from: its section, named by the device, and the world's clock
/// and weather.
struct DeviceContext {
    Clock& clock;
    const Weather& weather;
    const IniFile& settings;
    QString name; ///< the device's section, in capitals: its name in the story
};

/// Makes a device of one kind, or tells why its section does not describe one.
using DeviceMaker = std::function<std::variant<std::unique_ptr<FarEnd>, QString>(const DeviceContext& context)>;

/// The kinds of device that the simulator plays, by the text of "Kind" in capitals.
using DeviceKinds = std::map<QString, DeviceMaker>;

// Each family of instruments adds its kinds.
void addWindKinds(DeviceKinds& kinds);
void addCloudKinds(DeviceKinds& kinds);
void addAirKinds(DeviceKinds& kinds);
void addVisibilityKinds(DeviceKinds& kinds);
void addSoilAndM63Kinds(DeviceKinds& kinds);

} // namespace nuvra::simulator
