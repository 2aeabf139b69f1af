/*
 * Checks timers on a clock moved by hand and on the real one. With ManualClock, time passes only
 * through advance(), which runs the due handlers before it returns, so the tests need no waiting;
 * the SystemClock test waits in Qt's event loop.
 */
#include "platform/system_clock.h"
#include "tests/support/test_platform.h"

#include <QTest>

namespace nuvra {

TEST(ManualClock, TimersTickInOrderAtTheirOwnMoments) {
    ManualClock clock{at("2031-12-31 23:59:58")};
    QStringList ticks;
    Timer repeating{clock, [&] { ticks += "repeating " + clock.now().toString("yyyy ss.zzz"); }};
    Timer once{clock, [&] { ticks += "once " + clock.now().toString("yyyy ss.zzz"); }};
    repeating.start(1s);
    once.startOnce(1500ms);

    // Within one advance the clock stops at each due moment, so a handler reads its own time:
    // 59.000, 59.500, then 00.000 in the new year. The last half second brings no tick.
    clock.advance(2500ms);
    repeating.stop();
    clock.advance(1h);

    EXPECT_THAT(ticks, ElementsAre("repeating 2031 59.000", "once 2031 59.500", "repeating 2032 00.000"));
}

TEST(ManualClock, SettingTheTimeDisturbsNeitherTimersNorUptime) {
    ManualClock clock{at("2031-03-14 10:00:00")};
    int ticks = 0;
    Timer timer{clock, [&] { ++ticks; }};
    timer.start(1s);

    // Setting the time back changes only the reading. Timers and uptime count the time advanced,
    // here 2 s and so two ticks.
    clock.setNow(at("2030-01-01 00:00:00"));
    clock.advance(2s);

    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(clock.uptime(), 2s);
    EXPECT_EQ(clock.now(), at("2030-01-01 00:00:02"));
}

TEST(Timer, IsNotReenteredWhileItsHandlerRuns) {
    ManualClock clock{at("2031-03-14 10:00:00")};
    int ticks = 0;
    Timer timer{clock, [&] {
                    // The handler itself moves the clock by five periods. Ticks falling due
                    // meanwhile must not call it again from within.
                    if (++ticks == 1) clock.advance(5s);
                }};
    timer.start(1s);
    clock.advance(1s);
    EXPECT_EQ(ticks, 1);
}

TEST(SystemClock, SettingItMovesOnlyTheProgramsOwnTime) {
    SystemClock clock{SystemClock::Reach::ThisProgram};
    const DateTime target = clock.now() + 1000h;
    clock.setNow(target);

    bool ticked = false;
    Timer timer{clock, [&] { ticked = true; }};
    timer.startOnce(1ms);

    EXPECT_TRUE(QTest::qWaitFor([&] { return ticked; }));
    EXPECT_LT(std::chrono::abs(clock.now() - target), 2h);
    // A second clock still shows the real time, about 1000 hours behind, so the setting is kept as
    // an offset in the first object alone. The wide margins absorb slow runs.
    EXPECT_GT(target - SystemClock{SystemClock::Reach::ThisProgram}.now(), 990h);
}

} // namespace nuvra
