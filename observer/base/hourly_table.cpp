/*
 * Decodes a month file into hour records, overwriting the empty ones that the default constructor
 * has made, from the first on.
 */
#include "observer/base/hourly_table.h"

#include "platform/code_page.h"

#include <QDataStream>

#include <algorithm>

namespace nuvra::observer {
namespace {

QString readText(QDataStream& in, int width) {
    QByteArray bytes{width, ' '};
    in.readRawData(bytes.data(), width);
    return decode(bytes);
}

// The reads must follow the file's order and add up to RecordBytes, 108, or every later record
// would shift.
ChasZapis readRecord(QDataStream& in) {
    ChasZapis r;
    in >> r.T >> r.Vlazhn >> r.MDV >> r.RVR >> r.NGO >> r.Davl >> r.VeterSr >> r.VeterMax >> r.Napr;
    r.Oblaka = readText(in, 6);
    r.Yavl = readText(in, 14);
    in >> r.Est >> r.Rezerv1 >> r.QFF >> r.Rezerv2 >> r.Osadki >> r.TMin >> r.TMax >> r.Rezerv3;
    r.Rezerv4 = readText(in, 6);
    r.Rezerv5 = readText(in, 6);
    r.Rezerv6 = readText(in, 6);
    r.Rezerv7 = readText(in, 14);
    return r;
}

} // namespace

HourlyTable::HourlyTable(const QByteArray& monthFile) : HourlyTable{} {
    QDataStream in{monthFile};
    in.setByteOrder(QDataStream::LittleEndian);
    // Without this QDataStream would read 8 bytes for each float instead of 4.
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    // Whole records only: 250 bytes give 2, and the last 34 are ignored.
    std::generate_n(m_records.begin(), std::min<qsizetype>(monthFile.size() / RecordBytes, Records),
                    [&in] { return readRecord(in); });
}

} // namespace nuvra::observer
