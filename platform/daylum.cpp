/*
 * Reads the aerodrome's table into one row per date of a leap year and classifies a moment by
 * comparing it with its date's row. Loading takes two passes: lines first go into slots by date,
 * where a bad or repeated one ends the load, then the slots are copied in calendar order, where a
 * gap ends it. A finished table therefore has a row for each date, 29 February included.
 */
#include "platform/daylum.h"

#include "platform/files.h"

#include <QStringList>

namespace nuvra {
namespace {

constexpr int LeapYear = 2000;
constexpr int DaysInTable = 366;

std::optional<std::chrono::minutes> parseTime(const QString& text) {
    // QTime stops short of 24:00, so the end of the day is taken before it would be refused.
    if (text == "24:00") return 24h;
    const QTime time = QTime::fromString(text, "h:mm");
    if (!time.isValid()) return std::nullopt;
    return time.hour() * 1h + time.minute() * 1min;
}

} // namespace

Daylum::Result Daylum::CreateTimeOfDayCalc(const QString& path) {
    const auto content = readEditedFile(path);
    if (!content) return FileNotFound{};

    std::vector<std::optional<Events>> found(DaysInTable);
    for (const QString& line : content->split('\n')) {
        const QStringList fields = line.section(';', 0, 0).simplified().split(' ', Qt::SkipEmptyParts);
        if (fields.isEmpty()) continue;
        const int day = fields[0].section('.', 0, 0).toInt();
        const int month = fields[0].section('.', 1).toInt();
        const QDate date{LeapYear, month, day};
        const auto events = parseEvents(fields.mid(1));
        // The date is checked first, because an invalid one has no slot to look into.
        if (!date.isValid() || !events || found[date.dayOfYear() - 1]) return TableError{month, day};
        found[date.dayOfYear() - 1] = events;
    }

    Daylum table;
    for (QDate date{LeapYear, 1, 1}; date.year() == LeapYear; date = date.addDays(1)) {
        const auto& events = found[date.dayOfYear() - 1];
        if (!events) return TableError{date.month(), date.day()};
        table.m_days.push_back(*events);
    }
    return table;
}

std::optional<Daylum::Events> Daylum::parseEvents(const QStringList& times) {
    Events events{};
    if (times.size() != std::ssize(events)) return std::nullopt;
    std::chrono::minutes previous{};
    for (int i = 0; i < times.size(); ++i) {
        const auto time = parseTime(times[i]);
        if (!time) return std::nullopt;
        events[i] = *time;
        // Times run on past midnight: a dusk of 0:30 after a sunset of 23:10 becomes 24:30.
        while (events[i] < previous)
            events[i] += 24h;
        previous = events[i];
    }
    if (events.back() - events.front() > 24h) return std::nullopt;
    return events;
}

TimeOfDay Daylum::CalcTimeOfDay(DateTime time) const {
    const QDate date{LeapYear, time.date().month(), time.date().day()};
    const auto& [dawn, sunrise, sunset, dusk] = m_days[date.dayOfYear() - 1];

    Duration moment = time - time.startOf(24h);
    // The hours before dawn belong to the evening before. With sunset 23:10 and dusk 24:30, 0:10
    // counts as 24:10 and is still evening twilight.
    if (moment < dawn) moment += 24h;
    if (moment < sunrise) return TimeOfDay::MorningTwilight;
    if (moment < sunset) return TimeOfDay::Day;
    if (moment < dusk) return TimeOfDay::EveningTwilight;
    return TimeOfDay::Night;
}

} // namespace nuvra
