/*
 * Builds a soil thermometer or an M63 from a device's settings, or returns a sentence that says
 * which setting is wrong. Each maker checks its settings in turn and stops at the first bad one,
 * so no device comes from a half-read section. The last function enters both makers in the table
 * of kinds.
 */
#include "simulator/world/device_kinds.h"
#include "simulator/world/m63.h"
#include "simulator/world/soil_thermometer.h"

#include <array>
#include <cmath>

namespace nuvra::simulator {

namespace {

std::optional<double> number(const DeviceContext& context, const QString& key) {
    bool ok = false;
    const double value = context.settings.text(context.name, key).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional{value} : std::nullopt;
}

using Made = std::variant<std::unique_ptr<FarEnd>, QString>;

Made makeSoilThermometer(const DeviceContext& context) {
    // 0 is a real address, so a missing one becomes -1 and fails the check below.
    const int address = context.settings.integer(context.name, "Address").value_or(-1);
    if (address < 0 || address > 99) return QString{"[%1] needs an Address from 0 to 99"}.arg(context.name);
    SoilThermometer::Coefficients k{};
    double depth = 0;
    // Pairs each key with the variable it fills, so that one loop reads and checks all five.
    const auto keys = std::to_array<std::pair<const char*, double*>>(
        {{"Depth", &depth}, {"A", &k.A}, {"B", &k.B}, {"C", &k.C}, {"R0", &k.R0}});
    for (const auto& [key, field] : keys) {
        const auto value = number(context, key);
        if (!value) return QString{"[%1] needs a number for %2"}.arg(context.name, key);
        *field = *value;
    }
    // Letter case does not matter, and an empty Protocol means New.
    const QString protocol = context.settings.text(context.name, "Protocol").trimmed().toUpper();
    if (!protocol.isEmpty() && protocol != "OLD" && protocol != "NEW")
        return QString{"[%1] has a Protocol of Old or New"}.arg(context.name);
    return std::make_unique<SoilThermometer>(context.clock, context.weather, context.name, address, depth, k,
                                             protocol == "OLD" ? SoilThermometer::Protocol::Old
                                                               : SoilThermometer::Protocol::New);
}

Made makeM63(const DeviceContext& context) {
    // 0 is no runway end, so a missing setting is refused by the same check as a wrong one.
    const int runwayEnd = context.settings.integer(context.name, "RunwayEnd").value_or(0);
    if (runwayEnd != 1 && runwayEnd != 2) return QString{"[%1] needs a RunwayEnd of 1 or 2"}.arg(context.name);
    const int kit = context.settings.integer(context.name, "Kit").value_or(0);
    if (kit != 1 && kit != 2) return QString{"[%1] needs a Kit of 1 or 2"}.arg(context.name);
    // The digit of the reed switches: 8 and 4 for the kits of runway end 1, 2 and 1 for those of runway end 2.
    const int bit = 1 << ((runwayEnd == 1 ? 2 : 0) + (kit == 1 ? 1 : 0));
    // For runway end 1 and kit 2 the shift is 2 + 0, which makes the bit 4.
    return std::make_unique<M63>(context.clock, context.weather, context.name, runwayEnd, bit);
}

} // namespace

void addSoilAndM63Kinds(DeviceKinds& kinds) {
    // Both keys are written in Cyrillic letters, so a Latin M would make a different key.
    kinds["ТЕРМОМЕТР ПОЧВЫ"] = makeSoilThermometer;
    kinds["М63"] = makeM63;
}

} // namespace nuvra::simulator
