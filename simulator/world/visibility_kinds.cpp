/*
 * Registers how three kinds of visibility device are built from their settings. Each entry checks
 * what its device needs and returns either the device or a sentence naming the faulty section. The
 * ranges are checked here because the constructors take their numbers as given.
 */
#include "simulator/world/device_kinds.h"
#include "simulator/world/visibility_meters.h"

namespace nuvra::simulator {

namespace {

using Made = std::variant<std::unique_ptr<FarEnd>, QString>;

// A missing Place becomes -1 and fails the same range test as 3 would, so callers have one case to
// report.
std::optional<int> placeOf(const DeviceContext& context) {
    const int place = context.settings.integer(context.name, "Place").value_or(-1);
    return place >= 0 && place <= 2 ? std::optional{place} : std::nullopt;
}

} // namespace

void addVisibilityKinds(DeviceKinds& kinds) {
    // No Place is read: this unit serves all three, and each command names its own.
    kinds["ФИ-1"] = [](const DeviceContext& context) -> Made {
        return std::make_unique<FI1Unit>(context.clock, context.weather, context.name);
    };
    kinds["ВВ-1"] = [](const DeviceContext& context) -> Made {
        const auto place = placeOf(context);
        if (!place) return QString{"[%1] needs a Place of 0, 1 or 2"}.arg(context.name);
        const int address = context.settings.integer(context.name, "Address").value_or(-1);
        // 0 is a valid address, hence the default of -1. Above 999 the padded address would
        // outgrow its three digits and shift the fields behind it.
        if (address < 0 || address > 999) return QString{"[%1] needs an Address of 0 to 999"}.arg(context.name);
        return std::make_unique<VV1Meter>(context.clock, context.weather, context.name, *place, address);
    };
    kinds["ПЕЛЕНГ"] = [](const DeviceContext& context) -> Made {
        const auto place = placeOf(context);
        if (!place) return QString{"[%1] needs a Place of 0, 1 or 2"}.arg(context.name);
        // The default of 0 lies outside the range, so a missing Channel is refused, while a
        // missing Period means 5 seconds.
        const int channel = context.settings.integer(context.name, "Channel").value_or(0);
        if (channel < 1 || channel > 4) return QString{"[%1] needs a Channel of 1 to 4"}.arg(context.name);
        const int period = context.settings.integer(context.name, "Period").value_or(5);
        if (period != 5 && period != 15) return QString{"[%1] sends every 5 or 15 seconds"}.arg(context.name);
        const QString base = context.settings.text(context.name, "Base").toLower();
        if (base != "near" && base != "far") return QString{"[%1] needs a Base of near or far"}.arg(context.name);
        return std::make_unique<PelengMeter>(context.clock, context.weather, context.name, *place, channel,
                                             base == "far", period == 15);
    };
}

} // namespace nuvra::simulator
