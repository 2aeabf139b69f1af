/*
 * Registers the cloud meters through one template, since they differ only in their class. The
 * maker checks the place and address in the settings before it builds the meter.
 */
#include "simulator/world/cloud_meters.h"
#include "simulator/world/device_kinds.h"

namespace nuvra::simulator {

namespace {

template <typename Meter>
DeviceMaker meterOf() {
    return [](const DeviceContext& context) -> std::variant<std::unique_ptr<FarEnd>, QString> {
        // The fallbacks, -1 here and 0 for the address, lie outside the permitted ranges, so a
        // missing value is refused like a wrong one.
        const int place = context.settings.integer(context.name, "Place").value_or(-1);
        if (place < 0 || place > 2) return QString{"[%1] needs a Place of 0, 1 or 2"}.arg(context.name);
        const int address = context.settings.integer(context.name, "Address").value_or(0);
        if (address < 1 || address > 9) return QString{"[%1] needs an Address of 1 to 9"}.arg(context.name);
        return std::make_unique<Meter>(context.clock, context.weather, context.name, place, address);
    };
}

} // namespace

void addCloudKinds(DeviceKinds& kinds) {
    kinds["ДВО"] = meterOf<DvoMeter>();
    kinds["ЛВВХ"] = meterOf<LvvhMeter>();
    kinds["ПРОМИНЬ"] = meterOf<ProminMeter>();
}

} // namespace nuvra::simulator
