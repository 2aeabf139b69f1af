/*
 * Checks how the journal behaves while its day file cannot be written. Records made during an
 * outage wait in memory under their own times, the fault notice queued among them, and are written
 * in order once a later record finds the file writable. What still waits when the program is
 * destroyed gets one last try. The rig's clock starts at 10:15:00 and moves only when a test
 * advances it.
 */
#include "tests/support/observer_rig.h"

namespace nuvra::observer {
namespace {

constexpr auto Today = "2031_03/14_03";
constexpr auto TodaysFile = "BASE/2031_03/14_03/GUR14_03.GUR";
constexpr auto DayPhaseRecord = "10:15:00 Автоматически установлено время суток - ДЕНЬ";

MATCHER_P(IsFaultOfFileAt, time, "") {
    return arg.startsWith(QString{time} + " Неисправность: нет записи в файл ") && arg.endsWith("GUR14_03.GUR");
}

} // namespace

TEST(Journal, AnOutageIsToldOnceAndItsRecordsFollowInOrderWithTheirOwnTimes) {
    ObserverRig rig;
    rig.files.obstruct(TodaysFile);
    ASSERT_TRUE(rig.start());
    rig.clock.advance(3s);
    // CR and LF each become a space, hence the two spaces in the expected record; the '=' written
    // below becomes '·'.
    rig.station().journal.ZapisGurnal("METAR\r\nUKNN");

    rig.clock.advance(1s);
    // The caption keeps the time of the first failure, although another record has failed since.
    EXPECT_THAT(rig.panel().LabelMSG.caption(), IsFaultOfFileAt("10:15:00"));
    EXPECT_EQ(rig.panel().LabelMSG.backColor(), color::Red);
    EXPECT_EQ(rig.speaker.heard.count("beep"), 2);

    rig.files.remove(TodaysFile);
    // This write also brings out the waiting records, which go to the file ahead of it.
    rig.station().journal.ZapisGurnal("a=b");
    EXPECT_THAT(rig.journal(Today), ElementsAre("10:15:00 Начали работу с системой", IsFaultOfFileAt("10:15:00"),
                                                DayPhaseRecord, "10:15:03 METAR  UKNN", "10:15:04 a·b"));

    rig.panel().CommClsMsg.click();
    // The earlier outage ended with a successful write, so this one is announced anew, with its
    // own time.
    rig.files.obstruct(TodaysFile);
    rig.station().journal.ZapisGurnal("again");
    EXPECT_THAT(rig.panel().LabelMSG.caption(), IsFaultOfFileAt("10:15:04"));
}

TEST(Journal, WhatWaitsIsTriedOnceMoreAsTheProgramEnds) {
    ObserverRig rig;
    rig.files.obstruct(TodaysFile);
    ASSERT_TRUE(rig.start());
    rig.clock.advance(2s);
    rig.person->saysYes = true;
    rig.panel().CommandExit.click();
    rig.clock.advance(3s); // the visibility kits' last switch leaves first
    ASSERT_EQ(rig.ending, Observer::Ending::InOrder);
    // The ordinary end could not write either, so the records are still held by the program
    // object.
    EXPECT_THAT(rig.journal(Today), IsEmpty());

    rig.files.remove(TodaysFile);
    // Destroying the program makes the last attempt; the closing record keeps 10:15:02, the time
    // of the click.
    rig.program.reset();
    EXPECT_THAT(rig.journal(Today), ElementsAre("10:15:00 Начали работу с системой", IsFaultOfFileAt("10:15:00"),
                                                DayPhaseRecord, "10:15:02 Окончили работу с системой"));
}

} // namespace nuvra::observer
