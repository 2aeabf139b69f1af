/*
 * Reads a payload from front to back: Fields hands out the text before the next ";" or ":" and
 * drops it from what is left, so the order of calls decides which field is read. isWholeFrame()
 * runs the same readers over its own Fields and turns their FrameError into false.
 */
#include "common/frame_fields.h"

#include "common/data_frame.h"
#include "common/rounding.h"

#include <cmath>

namespace nuvra {

QString Fields::next() {
    const qsizetype end = m_rest.indexOf(';');
    if (end < 0) throw FrameError{"a field without its \";\""};
    QString field = m_rest.left(end);
    m_rest.remove(0, end + 1);
    return field;
}

std::optional<QString> Fields::nextTag() {
    const qsizetype end = m_rest.indexOf(':');
    if (end < 0) return std::nullopt;
    QString tag = m_rest.left(end);
    m_rest.remove(0, end + 1);
    return tag;
}

QString payloadOf(const QString& frame) {
    // Five characters go, "{<", the check character and ">}", so a frame of 12 leaves 7. The frame
    // must hold at least those five.
    return frame.mid(2, frame.size() - 5);
}

bool isBlank(QStringView field) {
    return field.trimmed().isEmpty();
}

DateTime readStamp(const QString& field) {
    const QDate date = QDate::fromString(field.left(10), "dd.MM.yyyy");
    // The blank between date and time stays with the time, and the pattern starts with one, so a
    // stamp without it is refused.
    const QTime time = QTime::fromString(field.mid(10), " hh:mm:ss");
    if (!date.isValid() || !time.isValid()) throw FrameError{"time stamp"};
    return {date, time};
}

int readCourse(const QString& field) {
    bool isNumber = false;
    const double course = field.trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(course) || std::abs(course) > 32767)
        throw FrameError{"a working course that is not a number"};
    return roundHalfEven(course);
}

void forEachItem(Fields& items, const std::function<void(const QString& tag, const QString& value)>& take) {
    while (const std::optional<QString> tag = items.nextTag()) {
        // Another tag has no value of its own: the text behind its ":" is searched for the next one.
        if (*tag == "MR" || *tag == "MP" || *tag == "MPR" || *tag == "SN") take(*tag, items.next());
    }
}

bool isWholeFrame(const QString& payload) {
    Fields fields{payload};
    try {
        readStamp(fields.next());
        (void)readCourse(fields.next());
        // Fields 1 and 2 are taken above, so 36 more must follow; skip() throws at the first one
        // missing.
        for (int field = 3; field <= data_frame::FieldCount; ++field)
            fields.skip();
        forEachItem(fields, [](const QString&, const QString&) {});
        return true;
    } catch (const FrameError&) {
        return false;
    }
}

} // namespace nuvra
