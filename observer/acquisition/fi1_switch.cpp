/*
 * Works out which places the ФИ-1 unit measures on the reserve base, and queues that choice as one
 * request for all of them.
 */
#include "observer/acquisition/fi1_switch.h"

namespace nuvra::observer {
namespace {

int bitOf(Place place) {
    return 1 << numberOf(place);
}

} // namespace

int fi1BaseMask(const SensorTables& tables) {
    int mask = 0;
    for (const Place place : Places) {
        const ByKit<IzmeritSlot>& kits = tables.DatchikMDV[place];
        if (kits[Kit::Reserve].Tip != IzmTip::FI1) continue;
        // With the first end's main kit no ФИ-1 and the second end working on its reserve kit,
        // bits 1 and 2 give a mask of 6.
        if (kits[Kit::Main].Tip != IzmTip::FI1 || tables.ActiveMDV[place] == Kit::Reserve) mask |= bitOf(place);
    }
    return mask;
}

int fi1ServiceMask(const SensorTables& tables, Place serviced) {
    return fi1BaseMask(tables) & ~bitOf(serviced);
}

bool switchFI1Bases(const SensorTables& tables, DeviceExchange& exchange, int mask) {
    const IzmeritSlot& unit = tables.DatchikMDV[Place::SecondEnd][Kit::Reserve];
    if (unit.Tip != IzmTip::FI1 || unit.hDevice == 0) return false;
    exchange.kdAddRequest(unit.hDevice, FI1SwitchCommand, mask);
    return true;
}

} // namespace nuvra::observer
