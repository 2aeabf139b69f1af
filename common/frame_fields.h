#pragma once

#include "platform/date_time.h"

#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

// Reading a data frame as both display programs read it: the payload cut field by field at ";", then the tagged
// items MR, MP, MPR and SN.
namespace nuvra {

/// A frame that cannot be read on: a field without its ";", or text where a number must be.
class FrameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The payload, cut field by field: each field is the text up to its ";".
class Fields {
public:
    explicit Fields(QString payload) : m_rest{std::move(payload)} {}

    /// Throws FrameError when no ";" is left.
    QString next();
    /// Drops a field unread.
    void skip() { next(); }
    /// The text up to the next ":", for the items behind the fields; the rest then starts behind it. None when no
    /// ":" is left.
    std::optional<QString> nextTag();
    /// What follows the fields taken so far.
    const QString& rest() const { return m_rest; }

private:
    QString m_rest;
};

/// The payload of a frame from "{<" to ">}": without those and without its check character.
QString payloadOf(const QString& frame);

/// A field that holds nothing but blanks.
bool isBlank(QStringView field);

/// Field 1, "dd.mm.yyyy hh:nn:ss" by the observer's clock. Throws FrameError for anything else. A clock reading has
/// no time zone, so a local hour that a change to summer time skips is read as any other.
DateTime readStamp(const QString& field);

/// Field 2, the working course. Throws FrameError for one that is not a number.
int readCourse(const QString& field);

/// Calls `take` with the tag and the value of each item of the rest of a payload, in order. Throws FrameError at an
/// item without its ";", after the items before it.
void forEachItem(Fields& items, const std::function<void(const QString& tag, const QString& value)>& take);

/// Whether every step of the frame will find what it needs: a time stamp, a course, 38 fields and whole items. A
/// frame that fails is no sign of a live link.
bool isWholeFrame(const QString& payload);

} // namespace nuvra
