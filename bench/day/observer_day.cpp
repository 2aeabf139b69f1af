// A whole observer of the full station lives through a day on the hand-turned clock, the operator sending the
// METAR at every term. Each pass of the main cycle is timed, and the figures are printed beside their targets.
//
// A pass is timed as the clock's last millisecond up to the tick that brings it, so its figure also holds whatever
// else falls due in that millisecond (an instrument's answer arriving, say): it is an upper bound.

#include "bench/application.h"
#include "tests/support/full_station.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <span>
#include <vector>

namespace nuvra::observer {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Pass {
    DateTime at;
    double wall;      ///< s
    double processor; ///< s of this thread
};

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const auto rank = static_cast<std::size_t>(std::lround(fraction * static_cast<double>(values.size() - 1)));
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(rank));
    return values[rank];
}

void line(const char* what, double value, const char* unit, double target, const char* note = "") {
    std::printf("%-44s %10.3f %-3s  target %7.3g %-3s %s%s\n", what, value, unit, target, unit,
                value <= target ? "met" : "MISSED", note);
}

int run() {
    bench::needApplication();
    // Half an hour before the day, so that the program has settled and its day's first pass is a day's roll; the
    // day ends at a month's end, whose midnight also rolls the month.
    const DateTime dayStart = at("2031-03-31 00:00:00");
    const DateTime dayEnd = dayStart + 24h;
    ObserverRig rig{"2031-03-30 23:30:00"};
    makeFullStation(rig);
    rig.setStory(QString::fromUtf8(rig.files.read("simulator/story.txt")));
    if (!rig.start()) {
        std::fprintf(stderr, "the observer did not start\n");
        return 1;
    }
    rig.clock.advanceTo(dayStart - 10s);

    // The cycle's timer ticks every 20 ms from some moment; each second's pass comes with its first tick.
    DateTime tick = rig.clock.now();
    for (const DateTime was = rig.station().TekVremya; rig.station().TekVremya == was; tick = rig.clock.now())
        rig.clock.advance(1ms);

    std::vector<Pass> passes;
    passes.reserve(86400);
    DateTime nextTerm = dayStart + 5s; // the operator sends the term's METAR five seconds after it
    const auto dayBegan = std::chrono::steady_clock::now();
    const double processorBegan = processSeconds();
    for (DateTime second = dayStart; second <= dayEnd; second = second + 1s) {
        while (tick < second)
            tick = tick + 20ms;
        rig.clock.advanceTo(tick - 1ms);
        const auto wallBefore = std::chrono::steady_clock::now();
        const double processorBefore = threadSeconds();
        rig.clock.advanceTo(tick);
        passes.push_back({second, Seconds(std::chrono::steady_clock::now() - wallBefore).count(),
                          threadSeconds() - processorBefore});
        if (rig.station().TekVremya.startOf(1s) != second) {
            std::fprintf(stderr, "the pass of %s did not come with its tick\n",
                         qPrintable(second.toString("hh:mm:ss")));
            return 1;
        }
        if (second == nextTerm) {
            if (rig.panel().cmSendMETAR.isEnabled()) rig.panel().cmSendMETAR.click();
            nextTerm = nextTerm + 30min;
        }
    }
    const double dayWall = Seconds(std::chrono::steady_clock::now() - dayBegan).count();
    const double dayProcessor = processSeconds() - processorBegan;

    std::vector<double> wall, processor;
    double firstHour = 0, lastHour = 0, firstHourProcessor = 0, lastHourProcessor = 0;
    const Pass* midnightDay = nullptr;
    const Pass* midnightMonth = nullptr;
    for (const Pass& pass : passes) {
        if (pass.at == dayStart) {
            midnightDay = &pass;
            continue;
        }
        if (pass.at == dayEnd) {
            midnightMonth = &pass;
            continue;
        }
        wall.push_back(pass.wall);
        processor.push_back(pass.processor);
        if (pass.at < dayStart + 1h) firstHour += pass.wall, firstHourProcessor += pass.processor;
        if (pass.at >= dayEnd - 1h) lastHour += pass.wall, lastHourProcessor += pass.processor;
    }

    std::printf("The observer of the full station over %s, %zu passes (wall time; processor time of the thread "
                "beside it)\n",
                qPrintable(dayStart.toString("yyyy-MM-dd")), passes.size());
    std::vector<Pass> slowest = passes;
    std::ranges::partial_sort(slowest, slowest.begin() + 5, std::greater{}, &Pass::wall);
    std::printf("The slowest passes:");
    for (const Pass& pass : std::span{slowest}.first(5))
        std::printf(" %s %.1f ms (processor %.1f ms);", qPrintable(pass.at.toString("hh:mm:ss")), 1e3 * pass.wall,
                    1e3 * pass.processor);
    std::printf("\n");
    line("pass, median", 1e3 * percentile(wall, 0.5), "ms", 5);
    line("pass, 99th percentile", 1e3 * percentile(wall, 0.99), "ms", 5);
    line("pass, 99.9th percentile", 1e3 * percentile(wall, 0.999), "ms", 5);
    line("pass, 99.9th percentile of processor time", 1e3 * percentile(processor, 0.999), "ms", 5);
    line("pass, slowest but the midnights", 1e3 * *std::ranges::max_element(wall), "ms", 100);
    line("midnight pass, new day", 1e3 * midnightDay->wall, "ms", 100);
    line("midnight pass, new day and month", 1e3 * midnightMonth->wall, "ms", 100);
    line("last hour against the first", lastHour / firstHour, "x", 1.2);
    line("last hour against the first, processor time", lastHourProcessor / firstHourProcessor, "x", 1.2);
    line("simulated day", dayWall, "s", 30);
    line("simulated day, processor time", dayProcessor, "s", 30);
    std::fflush(stdout);
    return 0;
}

} // namespace
} // namespace nuvra::observer

int main() {
    return nuvra::observer::run();
}
