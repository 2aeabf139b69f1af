#pragma once

#include "platform/date_time.h"

#include <array>
#include <optional>
#include <variant>

namespace nuvra {

enum class TimeOfDay { MorningTwilight = 0, Day = 1, EveningTwilight = 2, Night = 3 };

/// Tells day, twilight and night from a table of the aerodrome.
///
/// The table has one line for each of the 366 dates, in any order: "DD.MM dawn sunrise sunset dusk", the times as hh:mm
/// by the station's clock. A time smaller than the one before it lies after midnight. ";" starts a comment.
class Daylum {
public:
    struct FileNotFound {};
    /// The date of the first faulty line, or the first date without a line.
    struct TableError {
        int month;
        int day;
    };
    using Result = std::variant<Daylum, FileNotFound, TableError>;

    static Result CreateTimeOfDayCalc(const QString& path);

    TimeOfDay CalcTimeOfDay(DateTime time) const;

private:
    /// Dawn, sunrise, sunset and dusk since midnight, ascending, the last at most 24 hours after the first.
    using Events = std::array<std::chrono::minutes, 4>;

    static std::optional<Events> parseEvents(const QStringList& times);

    std::vector<Events> m_days; // by day of a leap year
};

} // namespace nuvra
