/*
 * Prints Qt values and times readably in GoogleTest's failure messages, through overloads that
 * argument-dependent lookup finds in the namespace of their type, and gives tests a parser for
 * times and a matcher for contents.
 */
#pragma once

#include "platform/date_time.h"

#include <QColor>
#include <QDateTime>

#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << QString{text}.replace('\r', "\\r").replace('\n', "\\n").toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << bytes.left(200).toHex(' ').toStdString();
}

inline void PrintTo(const QColor& color, std::ostream* out) {
    *out << color.name().toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

namespace nuvra {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

inline void PrintTo(DateTime time, std::ostream* out) {
    *out << time.toString("yyyy-MM-dd hh:mm:ss.zzz");
}

/// From "2031-03-14 09:28:00".
inline DateTime at(const QString& text) {
    // Characters 0 to 9 are the date and those from 11 on the time; the one between is not
    // checked. Bad text fails the test, yet a value is still returned.
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    const QTime time = QTime::fromString(text.mid(11), Qt::ISODate);
    if (!date.isValid() || !time.isValid()) ADD_FAILURE() << "not a date and time: " << text.toStdString();
    return {date, time};
}

MATCHER_P(Holds, part, "") {
    return arg.contains(part);
}

} // namespace nuvra
