#include "forecaster/archive.h"

#include "common/day_folders.h"
#include "platform/files.h"

namespace nuvra::forecaster {

QString file3AMPath(const Folder& PathArh, DateTime windowStart) {
    return dayFolder(PathArh, windowStart.date()).file(windowStart.toString("dd_hh") + ".3AM");
}

QString fileTCHPath(const Folder& PathArh, QDate day) {
    return monthFolder(PathArh, day).file("ALLmonth.TCH");
}

DateTime windowStart(DateTime t) {
    return t.startOf(3h);
}

int MinutIndex(DateTime t) {
    return 60 * (t.hour() % 3) + t.minute();
}

int ChasIndex(DateTime t) {
    return (t.date().day() - 1) * 24 + t.hour() + 1;
}

std::optional<Buf3Chasa> readFile3AM(const QString& path) {
    constexpr qint64 length = std::tuple_size_v<Buf3Chasa> * MinZapisSinopt::Length;
    const std::optional<QByteArray> bytes = readFile(path, length);
    if (!bytes || bytes->size() < length) return std::nullopt;
    Buf3Chasa ring;
    for (qsizetype slot = 0; slot < std::ssize(ring); ++slot)
        ring[slot] = MinZapisSinopt::fromBytes(bytes->sliced(slot * MinZapisSinopt::Length, MinZapisSinopt::Length));
    return ring;
}

Archive::Archive(const Folder& PathArh) : m_PathArh{PathArh} {}

const ChasZapisSinopt* Archive::hourRecord(DateTime hour, DateTime now) const {
    const QDate month{now.date().year(), now.date().month(), 1};
    const QDate monthOfHour{hour.date().year(), hour.date().month(), 1};
    if (monthOfHour == month) return &m_ChasTablicaSinopt.at(ChasIndex(hour));
    if (monthOfHour == month.addMonths(-1)) return &m_ChasTablicaSinoptPred.at(ChasIndex(hour));
    return nullptr;
}

} // namespace nuvra::forecaster
