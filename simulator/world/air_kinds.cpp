/*
 * Registers the makers of the barometer and of the measuring channel under their kind names. A
 * maker reads its device's section of the settings and checks each required value in turn. The
 * first one that is missing or wrong ends it with a message naming the section; otherwise it
 * returns the finished device.
 */
#include "simulator/world/air_instruments.h"
#include "simulator/world/device_kinds.h"

namespace nuvra::simulator {

namespace {
using Made = std::variant<std::unique_ptr<FarEnd>, QString>;

// Nothing for an empty text and for one that is no number alike, so callers cannot tell the two
// apart.
std::optional<double> number(const DeviceContext& context, const QString& key) {
    const QString text = context.settings.text(context.name, key).trimmed();
    if (text.isEmpty()) return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional{value} : std::nullopt;
}
} // namespace

void addAirKinds(DeviceKinds& kinds) {
    kinds["БАР1"] = [](const DeviceContext& context) -> Made {
        // A missing address becomes -1, which the range check refuses together with the wrong
        // ones.
        const int address = context.settings.integer(context.name, "Address").value_or(-1);
        if (address < 0 || address > 9) return QString{"[%1] needs an Address of 0 to 9"}.arg(context.name);
        return std::make_unique<Bar1>(context.clock, context.weather, context.name, address);
    };
    kinds["ИТВ"] = [](const DeviceContext& context) -> Made {
        Itv::Setup setup;
        const QString quantity = context.settings.text(context.name, "Measures").trimmed().toLower();
        if (quantity == "temperature")
            setup.quantity = Itv::Quantity::Temperature;
        else if (quantity == "humidity")
            setup.quantity = Itv::Quantity::Humidity;
        else if (quantity == "rain")
            setup.quantity = Itv::Quantity::Rain;
        else
            return QString{"[%1] needs Measures: temperature, humidity or rain"}.arg(context.name);
        const QString protocol = context.settings.text(context.name, "Protocol").trimmed().toLower();
        if (protocol != "old" && protocol != "new")
            return QString{"[%1] needs a Protocol: old or new"}.arg(context.name);
        // Only "old" and "new" get this far, so whatever is not old is new.
        setup.protocol = protocol == "old" ? Itv::Protocol::Old : Itv::Protocol::New;
        setup.address = context.settings.integer(context.name, "Address").value_or(-1);
        if (setup.address < 0 || setup.address > 99)
            return QString{"[%1] needs an Address of 0 to 99"}.arg(context.name);
        // R0 is optional: without a readable one the thermometer sends degrees.
        setup.r0 = number(context, "R0").value_or(0);
        if (setup.quantity == Itv::Quantity::Rain) {
            setup.mmPerCount = number(context, "Step").value_or(0);
            if (!(setup.mmPerCount > 0)) return QString{"[%1] needs a Step above 0, mm per count"}.arg(context.name);
        }
        return std::make_unique<Itv>(context.clock, context.weather, context.name, setup);
    };
}

} // namespace nuvra::simulator
