/*
 * Looks up the RVR in a column of fixed values chosen by day phase and lights step. CalcRVRTable
 * rounds the visibility down to 50 m, picks the column, then reads one entry or averages two
 * neighbours for an odd 50 m. The columns differ in length, so they are handled as spans and the
 * end is checked before a neighbour is read. No state is kept: the result depends on the three
 * arguments alone.
 */
#include "common/no_value.h"
#include "observer/processing/rvr.h"

#include <array>
#include <cmath>
#include <span>

// The RVR that a single light seen at a visibility gives, for each lights step at twilight and at night.
namespace nuvra::observer {
namespace {

using Table = std::span<const qint16>;

// Entry j is the RVR at a visibility of (j + 1) × 100 m. Twilight by the stage list's steps 1 to 6.
constexpr auto Twilight1 = std::to_array<qint16>({75, 150, 250, 300, 450, 650, 750, 900});
constexpr auto Twilight2 = std::to_array<qint16>({100, 200, 300, 400, 650, 800, 900, 1100, 1200, 1400, 1500, 1700});
constexpr auto Twilight3 = std::to_array<qint16>(
    {100, 200, 350, 550, 750, 900, 1100, 1300, 1500, 1700, 1900, 2100, 2300, 2600, 2800, 3100, 3300, 3600, 3900, 4200});
constexpr auto Twilight4 = std::to_array<qint16>({100, 200, 300, 400, 500, 600, 650});
constexpr auto Twilight5 = std::to_array<qint16>(
    {100, 200, 350, 450, 550, 700, 800, 900, 1100, 1200, 1300, 1500, 1600, 1700, 1900, 2000, 2200, 2300, 2500, 2600});
constexpr auto Twilight6 = std::to_array<qint16>(
    {125, 250, 400, 550, 700, 800, 1000, 1200, 1300, 1500, 1700, 1900, 2100, 2300, 2500, 2700, 2900, 3100, 3500, 3600});

// Night by the stage list's steps 1 to 7, to 2200 m each.
constexpr auto Night1 = std::to_array<qint16>({100,  200,  300,  450,  650,  800,  900,  1100, 1200, 1300, 1500,
                                               1600, 1800, 1900, 2100, 2200, 2400, 2600, 2700, 2900, 3100, 3200});
// 2700 at 1700 m keeps the column rising between 2600 and 2900.
constexpr auto Night2 = std::to_array<qint16>({125,  250,  350,  550,  700,  900,  1000, 1200, 1300, 1500, 1700,
                                               1900, 2000, 2200, 2400, 2600, 2700, 2900, 3100, 3300, 3500, 3800});
constexpr auto Night3 = std::to_array<qint16>({125,  250,  400,  600,  800,  1000, 1200, 1300, 1500, 1700, 1900,
                                               2100, 2300, 2500, 2700, 2900, 3200, 3400, 3600, 3900, 4100, 4400});
constexpr auto Night4 = std::to_array<qint16>({125,  250,  350,  500,  600,  750,  900,  1000, 1100, 1200, 1400,
                                               1500, 1600, 1800, 1900, 2100, 2200, 2300, 2500, 2600, 2800, 2900});
constexpr auto Night5 = std::to_array<qint16>({125,  250,  400,  550,  650,  800,  1000, 1100, 1300, 1400, 1600,
                                               1700, 1900, 2100, 2200, 2400, 2600, 2700, 2900, 3100, 3200, 3400});
constexpr auto Night6 = std::to_array<qint16>({125,  300,  450,  600,  750,  900,  1100, 1300, 1400, 1600, 1800,
                                               2000, 2200, 2400, 2600, 2800, 3000, 3200, 3400, 3600, 3800, 4000});
constexpr auto Night7 = std::to_array<qint16>({250,  300,  350,  450,  550,  750,  800,  1000, 1100, 1200, 1200,
                                               1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2100, 2200});

// Position k holds the column of step k + 1. Each span carries its own column's length, 7 to 20
// entries at twilight and 22 at night, and that length decides where the lookup ends. Step 7 has a
// column at night only.
constexpr std::array<Table, 6> TwilightTables{Twilight1, Twilight2, Twilight3, Twilight4, Twilight5, Twilight6};
constexpr std::array<Table, 7> NightTables{Night1, Night2, Night3, Night4, Night5, Night6, Night7};

} // namespace

double CalcRVRTable(float V, DayPhase phase, int step) {
    // V = 470 gives cut 450, index 3 and halfStep true; twilight step 1 then gives the mean of 300
    // and 450, which is 375.
    const double cut = std::floor(static_cast<double>(V) / 50) * 50; // to a whole 50 m below
    const double index = std::trunc(cut / 100) - 1;                  // of the entry for the whole 100 m below
    const bool halfStep = std::fmod(cut, 100) != 0;
    if (index < 0) return step == lights::OMI ? RVRBelow200 : 0;
    if (step == lights::Off && (phase == DayPhase::Day || phase == DayPhase::Twilight || phase == DayPhase::Night))
        return NoData;

    Table table;
    if (phase == DayPhase::Twilight && step >= 1 && step <= std::ssize(TwilightTables))
        table = TwilightTables[step - 1];
    else if (phase == DayPhase::Night && step >= 1 && step <= std::ssize(NightTables))
        table = NightTables[step - 1];
    else
        return 0;

    // A column has been chosen by now, so the size is not 0 and the subtraction cannot wrap.
    const auto last = static_cast<double>(table.size() - 1);
    // Past the column's end the visibility itself, cut to 50 m, stands for the RVR: twilight step
    // 1 ends at 800 m, so 900 m gives 900. A NaN passes the test for a negative index and has to
    // leave here, before the cast.
    if (index > last || std::isnan(index)) return cut;
    const auto i = static_cast<std::size_t>(index);
    // The last entry has no successor to average with, so it also serves the 50 m above it: at
    // twilight step 1, 850 m gives 900 as 800 m does.
    if (index == last || !halfStep) return table[i];
    return (table[i] + table[i + 1]) / 2.0;
}

} // namespace nuvra::observer
