/*
 * Packs the present sensor values into sensor.dat, where a value is known only by its position.
 * record() picks the kits in use at the synoptic runway end, writes the fields one after another
 * and pads the rest; ZapisSensorDat() replaces the file with the result. start() has to come
 * first: until then the path is empty and the visibility limit is 0.
 */
#include "observer/core/sensor_snapshot.h"

#include "common/rounding.h"
#include "platform/files.h"

#include <QDataStream>
#include <QIODevice>

namespace nuvra::observer {

SensorSnapshot::SensorSnapshot(Workstation& station) : m_station{station} {}

QByteArray SensorSnapshot::record() const {
    const Workstation& station = m_station;
    const End end = station.settings.Kurs_Synop;
    const Place place = placeOf(end);
    const SensorTables& sensors = station.sensors;
    const CurrentValues& values = station.TekZnach;
    const SoilValues& soil = station.soil;

    // Without a kit in use there is no value: an older one must not pass for this moment's.
    const WindValues wind = sensors.ActiveWIND[end] ? values.VeterZnach[end][*sensors.ActiveWIND[end]] : WindValues{};
    // An empty selection must not be dereferenced; it goes into the record as NoData.
    const auto selected = [](const ByKit<int>& byKit, Selection kit) { return kit ? byKit[*kit] : NoData; };
    const qint32 visibility = selected(values.MDVZnach[place], sensors.ActiveMDV[place]);
    const qint32 cloudBase = selected(values.NGOMin2m[end], sensors.ActiveNGO[place]);

    QByteArray bytes;
    QDataStream out{&bytes, QIODevice::WriteOnly};
    out.setByteOrder(QDataStream::LittleEndian);
    // By default QDataStream widens a float to 8 bytes, which would shift the fields after it.
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    const auto single = [&out](float value) { out << value; };
    const auto int16 = [&out](int value) { out << static_cast<qint16>(value); };

    // Order and width are the format, without alignment: Fsr2m starts at byte 8, after two floats,
    // and Vscal2m at byte 10.
    single(wind.Vsr2m);
    single(wind.Vmax2m);
    int16(wind.Fsr2m);
    single(wind.Vscal2m);
    int16(roundHalfEven(wind.Fed2m));
    int16(values.Vv);
    single(values.Tv);
    single(soil.PochvaZnach[1]);
    single(soil.PochvaMin2);
    single(soil.PochvaZnach[0]);
    single(soil.PochvaMax1);
    single(soil.PochvaMin1);
    out << visibility;
    int16(roundHalfEven(m_minMdvOfSettings));
    out << cloudBase;
    for (std::size_t sensor = 2; sensor < SoilValues::Sensors; ++sensor)
        single(soil.PochvaZnach[sensor]);
    out << qint32{0};
    single(values.PAtm);
    // Fills up to 136 bytes but cannot shorten a longer record, so an added field has to fit into
    // this padding.
    bytes.append(Bytes - bytes.size(), '\0');
    return bytes;
}

void SensorSnapshot::start() {
    m_path = m_station.settings.PathWork.file("sensor.dat");
    m_minMdvOfSettings = m_station.settings.MinMDV;
}

void SensorSnapshot::ZapisSensorDat() {
    m_outage.attempted(replaceFile(m_path, record(), Durability::Cached), "нет записи в файл " + m_path);
}

} // namespace nuvra::observer
