/*
 * Registers the maker of one wind device, keyed in upper case because the look-up upper-cases
 * Kind; a missing RunwayEnd counts as 0 and gets a refusal text.
 */
#include "simulator/world/device_kinds.h"
#include "simulator/world/mark60.h"

namespace nuvra::simulator {

void addWindKinds(DeviceKinds& kinds) {
    kinds["МАРК-60"] = [](const DeviceContext& context) -> std::variant<std::unique_ptr<FarEnd>, QString> {
        const int runwayEnd = context.settings.integer(context.name, "RunwayEnd").value_or(0);
        if (runwayEnd != 1 && runwayEnd != 2) return QString{"[%1] needs a RunwayEnd of 1 or 2"}.arg(context.name);
        return std::make_unique<Mark60>(context.clock, context.weather, context.name, runwayEnd);
    };
}

} // namespace nuvra::simulator
