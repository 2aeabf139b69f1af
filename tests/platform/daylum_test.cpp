/*
 * Checks the daily table of twilight and day times: which phase a moment falls into, and which
 * date an unusable table is blamed on. Each test builds a full leap year's table in which just 29
 * February varies, and gets back either a Daylum or a TableError.
 */
#include "platform/daylum.h"
#include "tests/support/test_platform.h"

namespace nuvra {
namespace {

/// A table of like days but for 29 February, which gets `leapDay` as its line.
Daylum::Result tableWith(const QString& leapDay) {
    QString table = "; comment\n\n";
    for (QDate date{2024, 1, 1}; date.year() == 2024; date = date.addDays(1))
        table += (date == QDate{2024, 2, 29} ? leapDay : date.toString("dd.MM") + " 05:00 06:00 18:00 19:00") + "\r\n";
    // The temporary Sandbox lives until the end of this full expression, so the file still exists
    // while the table is read.
    return Daylum::CreateTimeOfDayCalc(Sandbox{}.write("table", table.toUtf8()));
}

} // namespace

TEST(Daylum, TellsThePhase) {
    using enum TimeOfDay;
    // The four times begin morning twilight, day, evening twilight and night. Each beginning
    // belongs to the new phase: 04:59:59 is night, 05:00:00 twilight.
    constexpr auto Ordinary = "29.02 07:00 08:00 16:00 17:00";
    // Day runs from 21:00 over midnight to 09:00, so 02:00 is day and noon is night.
    constexpr auto DayOverMidnight = "29.02 20:00 21:00 09:00 10:00";
    const std::vector<std::tuple<QString, QString, TimeOfDay>> cases{
        {Ordinary, "2031-03-01 04:59:59", Night},
        {Ordinary, "2031-03-01 05:00:00", MorningTwilight},
        {Ordinary, "2031-03-01 06:00:00", Day},
        {Ordinary, "2031-03-01 18:00:00", EveningTwilight},
        {Ordinary, "2031-03-01 19:00:00", Night},
        {Ordinary, "2032-02-29 06:30:00", Night},
        {DayOverMidnight, "2032-02-29 02:00:00", Day},
        {DayOverMidnight, "2032-02-29 12:00:00", Night},
        {"29.02 00:30 02:00 23:00 00:30", "2032-02-29 00:10:00", EveningTwilight},
        {"29.02 00:00 00:00 24:00 24:00", "2032-02-29 23:59:59", Day},
    };
    for (const auto& [line, time, phase] : cases)
        EXPECT_EQ(std::get<Daylum>(tableWith(line)).CalcTimeOfDay(at(time)), phase) << line << " at " << time;
}

TEST(Daylum, NamesTheFaultyDate) {
    // In turn: the date is missing, a time is missing, minute 61, day before its twilight, and the
    // date given twice.
    for (const char* line : {"", "29.02 05:00 06:00 18:00", "29.02 05:00 06:61 18:00 19:00",
                             "29.02 06:00 05:00 18:00 19:00", "29.02 1:00 2:00 3:00 4:00\n29.02 1:00 2:00 3:00 4:00"}) {
        // If the table were accepted, std::get would throw and the test would fail.
        const auto error = std::get<Daylum::TableError>(tableWith(line));
        EXPECT_EQ(std::pair(error.month, error.day), std::pair(2, 29)) << line;
    }
}

} // namespace nuvra
