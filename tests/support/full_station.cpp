/*
 * Gives the sandboxed sample its reserve channels by rewriting both sides' settings: the observer
 * gets a second source and a description file for each channel, the simulator a device that
 * answers at the address asked there. One table row feeds both sides, which keeps them in step.
 * The edits come before start() because that builds the simulated world from simulator.ini.
 */
#include "tests/support/full_station.h"

namespace nuvra::observer {
namespace {

struct ReserveChannel {
    const char* section;     ///< of the observer's settings
    const char* kind;        ///< Istochnik_dannih2
    const char* file;        ///< description files, without M or R
    const char* measures;    ///< in the simulator's settings
    const char* mainAddress; ///< two digits
    const char* address;
    const char* extra; ///< the simulator's own lines of the device
};

constexpr ReserveChannel Reserves[] = {
    {"DATCHIK_ITV0", "ИТВ_Тв", "TEMP_", "temperature", "01", "04", ""},
    {"DATCHIK_ITV1", "ИТВ_Вл", "HUM_", "humidity", "02", "05", ""},
    {"DATCHIK_ITV2", "ИТВ_Ос", "RAIN_", "rain", "03", "06", "Step=0.2\n"},
};

/// The bytes "#nnM" and CR in the description files' hexadecimal notation.
QByteArray requestOf(const char* address) {
    // For "04" the bytes 23 30 34 4D 0D give "&H2330344D0D"; the case matters, since the main
    // request is searched for as exact text.
    return "&H" + ("#" + QByteArray{address} + "M\r").toHex().toUpper();
}

} // namespace

void makeFullStation(ObserverRig& rig) {
    QByteArray simulator = rig.files.read("simulator/simulator.ini");
    const QByteArray line = "Devices=TEMP_M,HUM_M,RAIN_M";
    // A replace that finds nothing changes nothing silently, so without this check the reserves
    // would just be absent from the device list.
    if (!simulator.contains(line)) ADD_FAILURE() << "the sample's ИТВ line has changed";
    simulator.replace(line, line + ",TEMP_R,HUM_R,RAIN_R");
    for (const ReserveChannel& channel : Reserves) {
        rig.set("Istochnik_dannih2", channel.kind, channel.section);
        QByteArray description = rig.files.read(QString{"IZMERIT/%1M.KOM"}.arg(channel.file));
        const QByteArray mainRequest = requestOf(channel.mainAddress);
        if (!description.contains(mainRequest)) ADD_FAILURE() << channel.file << " asks in another way";
        description.replace(mainRequest, requestOf(channel.address));
        rig.files.write(QString{"IZMERIT/%1R.KOM"}.arg(channel.file), description);
        // Must equal the name added to Devices above, such as TEMP_R.
        const QString name = QString{channel.file} + "R";
        simulator += QString{"\n[%1]\nKind=ИТВ\nMeasures=%2\nProtocol=new\nAddress=%3\n%4"}
                         .arg(name, channel.measures, channel.address, channel.extra)
                         .toUtf8();
    }
    // The same 0.2 as the Step in the rain gauge's table row; change both together.
    rig.set("K_T_B1R", "0.2", "DATCHIK_ITV2");
    rig.files.write("simulator/simulator.ini", simulator);
}

QStringList fullStationKits() {
    QStringList kits{"WIND1M", "WIND1R", "WIND2M", "WIND2R", "NGO0M", "NGO0R",   "NGO1M", "NGO1R",
                     "NGO2M",  "NGO2R",  "VIS0M",  "VIS0R",  "VIS1M", "FI1UNIT", "BAR_M", "BAR_R",
                     "TEMP_M", "HUM_M",  "RAIN_M", "TEMP_R", "HUM_R", "RAIN_R"};
    // With the 22 names above, SOIL1 to SOIL13 make 35.
    for (int sensor = 1; sensor <= 13; ++sensor)
        kits += QString{"SOIL%1"}.arg(sensor);
    return kits;
}

} // namespace nuvra::observer
