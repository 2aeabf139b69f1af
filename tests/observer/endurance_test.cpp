#include "tests/support/full_station.h"
#include "tests/support/testing.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <optional>
#include <unistd.h>

// The full station left running for a long time on the hand-turned clock, through midnights and a month's end, its
// instruments failing and coming back: every 15-second batch stored in its day's file, a METAR formed and sent at
// every term, and neither memory nor open files growing once the program has settled.
namespace nuvra::observer {
namespace {

using namespace std::chrono_literals;

// Under the address sanitizer freed memory waits in its quarantine, so that the resident size grows with every block
// freed and the allocator's figures are the sanitizer's: there only the open files are measured.
#ifdef __SANITIZE_ADDRESS__
constexpr bool MemoryMeasured = false;
#else
constexpr bool MemoryMeasured = true;
#endif

/// The weather of `minutes` from the world's start: every three hours the wind veers, a fog bank, low cloud and rain
/// come and go, and each kit of the station is silent or garbled for a spell.
QString changingStory(int minutes) {
    QString story = "seed 31\n";
    for (int minute = 0, step = 0; minute <= minutes + 180; minute += 180, ++step) {
        const bool foggy = step % 4 == 1;
        const bool front = step % 4 == 2;
        for (const int end : {1, 2})
            story += QString{"wind %1 %2 %3 %4 %5\n"}
                         .arg(minute)
                         .arg(end)
                         .arg(150 + 40 * (step % 5) + 5 * end)
                         .arg(front ? 11.0 : 3.5 + step % 3)
                         .arg(front ? 6.0 : 1.5);
        for (int place = 0; place < 3; ++place) {
            story += QString{"visibility %1 %2 %3\n"}.arg(minute).arg(place).arg(foggy ? 350 + 150 * place : 8000);
            story += QString{"cloud %1 %2 %3\n"}.arg(minute).arg(place).arg(front ? 120 + 30 * place : 1500);
        }
        story += QString{"pressure %1 %2\nair %1 %3 %4\nrain %1 %5\nsoil %1 %6 8\n"}
                     .arg(minute)
                     .arg(1005 + 8 * ((step % 6) - 3))
                     .arg(step % 2 ? 4.5 : 12.0)
                     .arg(foggy ? 98 : 70)
                     .arg(front ? 5.0 : 0.0)
                     .arg(step % 2 ? 2.0 : 9.0);
    }
    const QStringList kits = fullStationKits();
    const int spell = std::min(20, minutes / 6);
    for (int i = 0; i < kits.size(); ++i) {
        const int from = 17 + i * std::max(0, minutes - spell - 17) / static_cast<int>(kits.size());
        story += QString{"%1 %2 %3 %4\n"}.arg(i % 3 == 2 ? "garble" : "silence", kits[i]).arg(from).arg(from + spell);
    }
    return story;
}

qint64 residentKiB() {
    QFile statm{"/proc/self/statm"};
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toLongLong() * sysconf(_SC_PAGESIZE) / 1024 : -1;
}

/// What the allocator has handed out and not had back, where resident memory also counts what it keeps for later.
qint64 heapKiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<qint64>((heap.uordblks + heap.hblkhd) / 1024);
}

qsizetype openFiles() {
    return QDir{"/proc/self/fd"}.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}

QString dayOf(QDate date) {
    return date.toString("yyyy_MM/dd_MM");
}

/// The full station run from `start` to `end`, the operator sending the METAR at each term; at every `mark` after
/// the first the figures of the span are taken.
class LongRun {
public:
    struct Figures {
        DateTime at;
        double seconds;          ///< wall time of the span since the mark before
        double processorSeconds; ///< the process's processor time over it
        qint64 residentKiB;
        qint64 heapKiB;
        qsizetype openFiles;
    };

    LongRun(const QString& start, const QString& end) : m_start{at(start)}, m_end{at(end)}, rig{start} {
        makeFullStation(rig);
        rig.setStory(changingStory(static_cast<int>((m_end - m_start) / 1min)));
    }

    /// With `printing`, a line for each mark as it is taken.
    void run(Duration mark, bool printing = false) {
        m_mark = mark;
        if (printing)
            std::printf("%-16s %8s %8s %8s %10s %10s %5s\n", "mark", "wall, s", "cpu, s", "batches", "RSS, KiB",
                        "heap, KiB", "fds");
        ASSERT_TRUE(rig.start());
        QElapsedTimer wall;
        wall.start();
        std::clock_t processor = std::clock();
        DateTime nextTerm = m_start.startOf(30min) + 30min;
        DateTime nextMark = m_start.startOf(mark) + mark + 5min;
        for (;;) {
            const DateTime next = std::min(nextTerm + 5s, nextMark);
            if (next > m_end) break;
            rig.clock.advanceTo(next);
            if (next == nextTerm + 5s) {
                if (terms > 0) checkTaken(nextTerm - 30min);
                if (rig.panel().cmSendMETAR.isEnabled()) rig.panel().cmSendMETAR.click();
                ++terms;
                nextTerm = nextTerm + 30min;
                // The sounds played are no concern of this run, and a week's record of them would be growth that it
                // measures.
                rig.speaker.heard.clear();
            }
            if (next == nextMark) {
                const std::clock_t now = std::clock();
                figures.push_back({nextMark, wall.restart() / 1000.0, double(now - processor) / CLOCKS_PER_SEC,
                                   residentKiB(), heapKiB(), openFiles()});
                processor = now;
                if (printing) print(figures.back());
                nextMark = nextMark + mark;
            }
        }
        rig.clock.advanceTo(m_end);
        if (terms > 0) checkTaken(nextTerm - 30min);
    }

    /// The METAR of `term` is among the telegrams that the telegraph PC took lately; else the term is noted as lost.
    void checkTaken(DateTime term) {
        const QString group = "METAR UKNN " + term.toString("ddhhmm") + "Z ";
        const QStringList& taken = rig.world->telegraphs().at(0)->taken();
        if (std::ranges::none_of(taken, [&](const QString& telegram) { return telegram.contains(group); }))
            lostMetars += group;
    }

    /// The 15-second batches stored in their day's file from `from` on, over `span`.
    int batches(DateTime from, Duration span) const {
        const QString sql =
            QString{"SELECT count(DISTINCT Vremya) || '/' || count(*) FROM OsnZnacheniya WHERE "
                    "Vremya >= '%1' AND Vremya < '%2'"}
                .arg(from.toString("yyyy-MM-dd hh:mm:ss"), (from + span).toString("yyyy-MM-dd hh:mm:ss"));
        const QStringList counts = rig.rows(dayOf(from.date()), sql).value(0).split('/');
        EXPECT_EQ(counts.value(0), counts.value(1))
            << "a batch stored twice near " << from.toString("hh:mm").toStdString();
        return counts.value(0).toInt();
    }

    /// Every whole span of the run holds its batches, and every term's METAR reached the telegraph PC.
    void expectNothingLost(Duration whole) const {
        for (DateTime from = m_start.startOf(whole) + whole; from + whole <= m_end; from = from + whole)
            EXPECT_EQ(batches(from, whole), whole / 15s) << from.toString("yyyy-MM-dd hh:mm").toStdString();
        EXPECT_THAT(lostMetars, IsEmpty());
    }

    /// After the mark at `settled`, the resident memory grows by at most `residentSlackKiB`, the allocator's holding
    /// by at most `heapSlackKiB` where one is given, and the open files not at all.
    void expectNoGrowth(const QString& settled, qint64 residentSlackKiB,
                        std::optional<qint64> heapSlackKiB = std::nullopt) const {
        const auto base = std::ranges::find(figures, at(settled), &Figures::at);
        ASSERT_NE(base, figures.end());
        ASSERT_NE(base + 1, figures.end());
        for (const Figures& later : std::span{base + 1, figures.end()}) {
            const std::string when = later.at.toString("dd hh:mm").toStdString();
            if (MemoryMeasured) {
                EXPECT_LE(later.residentKiB, base->residentKiB + residentSlackKiB) << when;
                if (heapSlackKiB) {
                    EXPECT_LE(later.heapKiB, base->heapKiB + *heapSlackKiB) << when;
                }
            }
            EXPECT_LE(later.openFiles, base->openFiles) << when;
        }
    }

    /// The wall and processor time since the mark before, the batches of the span that ended five minutes before the
    /// mark, and the resident memory and open files at the mark.
    void print(const Figures& mark) const {
        std::printf("%-16s %8.2f %8.2f %8d %10lld %10lld %5lld\n", qPrintable(mark.at.toString("yyyy-MM-dd hh:mm")),
                    mark.seconds, mark.processorSeconds, batches(mark.at - 5min - m_mark, m_mark),
                    static_cast<long long>(mark.residentKiB), static_cast<long long>(mark.heapKiB),
                    static_cast<long long>(mark.openFiles));
        std::fflush(stdout);
    }

    DateTime m_start;
    DateTime m_end;
    Duration m_mark{};
    ObserverRig rig;
    int terms = 0;          ///< at which the operator sent the METAR
    QStringList lostMetars; ///< the groups of the METARs that never reached the telegraph PC
    std::vector<Figures> figures;
};

// The short form, with the tests: an hour and a half across midnight and the month's end.
TEST(Endurance, HalfHoursAcrossAMonthsEndLoseNothingAndLeakNothing) {
    LongRun run{"2031-03-31 23:10:00", "2031-04-01 00:40:00"};
    run.run(10min);
    run.expectNothingLost(30min);
    EXPECT_EQ(run.terms, 3);
    // The first new day and month settle the program. The new day's database then fills its page cache, a few
    // hundred KiB in this half-hour, from what the allocator freed after the midnight's copy of the last three
    // hours, so that the resident size stays where it was; the slack is for pages of code first run after it.
    run.expectNoGrowth("2031-04-01 00:05:00", 512);
    EXPECT_TRUE(QFile::exists(run.rig.files.path(ObserverRig::databaseOf("2031_04/01_04"))));
}

// Seven days and a little, so that each of the seven is whole; the figures are taken after the first day.
// scripts/endurance runs it.
TEST(Endurance, DISABLED_SevenDaysAcrossAMonthsEndLoseNothingAndLeakNothing) {
    LongRun run{"2031-03-27 23:45:00", "2031-04-04 00:06:00"};
    run.run(24h, true);
    run.expectNothingLost(24h);
    EXPECT_EQ(run.terms, 7 * 48 + 1);
    // After the first day the allocator's holding at five past midnight rose by 50 and 56 KiB in two runs: about
    // 25 KiB of it is the simulated telegraph PC filling its record of the newest hundred telegrams, and the rest, a
    // few KiB a day, is traced to no one allocation. The slack is twice the larger figure. The resident size follows
    // the allocator's arena rather than what it holds: the midnight's copy of the last three hours needs some 5 MiB
    // for a moment, the arena grows once more, by about 2 MiB, at the second midnight, and its pages become resident
    // as they are used again, 1.6 and 1.8 MiB in the week in those runs.
    run.expectNoGrowth("2031-03-29 00:05:00", 3072, 128);
}

} // namespace
} // namespace nuvra::observer
