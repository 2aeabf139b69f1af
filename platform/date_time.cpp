#include "platform/date_time.h"

#include <QDateTime>

namespace nuvra {

DateTime::DateTime(QDate date, QTime time)
    : m_sinceEpoch{date.toJulianDay() * 24h + Duration{time.msecsSinceStartOfDay()}} {}

QDate DateTime::date() const {
    return QDate::fromJulianDay(m_sinceEpoch / 24h);
}

QTime DateTime::time() const {
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>((m_sinceEpoch % 24h).count()));
}

QString DateTime::toString(const QString& format) const {
    // UTC stands for "no zone" here: a local QDateTime would move the hour that summer time skips.
    return QDateTime{date(), time(), Qt::UTC}.toString(format);
}

} // namespace nuvra
