#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <chrono>
#include <compare>

namespace nuvra {

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;

/// A reading of the wall clock. It has no time zone: every day has 24 hours, and arithmetic is on what the clock shows.
class DateTime {
public:
    DateTime() = default;
    DateTime(QDate date, QTime time);

    QDate date() const;
    QTime time() const;
    int hour() const { return time().hour(); }
    int minute() const { return time().minute(); }
    int second() const { return time().second(); }

    /// The start of the period that holds this moment. `period` must divide a day.
    DateTime startOf(Duration period) const { return *this - m_sinceEpoch % period; }

    /// `format` is Qt's, as in "dd.MM.yyyy hh:mm:ss".
    QString toString(const QString& format) const;

    DateTime operator+(Duration span) const { return DateTime{m_sinceEpoch + span}; }
    DateTime operator-(Duration span) const { return DateTime{m_sinceEpoch - span}; }
    Duration operator-(DateTime earlier) const { return m_sinceEpoch - earlier.m_sinceEpoch; }
    // The checker takes the defaulted comparison's 0 for a null pointer.
    auto operator<=>(const DateTime&) const = default; // NOLINT(modernize-use-nullptr)

private:
    explicit DateTime(Duration sinceEpoch) : m_sinceEpoch{sinceEpoch} {}

    Duration m_sinceEpoch{}; // since Julian day 0, so never negative
};

} // namespace nuvra
