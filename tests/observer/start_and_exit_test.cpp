/*
 * Tests the program from its start to its end: the exit button with its question, the system's
 * request to end, a second copy, a restart and the built executable itself. A start and an orderly
 * exit are traced in the day's journal and in the SystemWork table, where a row ends in 1 for a
 * start and 0 for an exit. All tests but the last run the observer inside the test on the rig's
 * simulated clock, which begins at 10:15:00; the last one starts real processes in real time.
 */
#include "platform/system_clock.h"
#include "tests/support/observer_rig.h"
#include "tests/support/system_requests.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <csignal>

namespace nuvra::observer {
namespace {

// The day's folder under BASE, year_month/day_month, for the rig's 14.03.2031.
constexpr auto Today = "2031_03/14_03";
// The shell's convention for a process ended by a signal, 128 plus its number: 143 for SIGTERM and
// 130 for SIGINT.
constexpr int Term = 128 + SIGTERM;
constexpr int Interrupt = 128 + SIGINT;

/// The second end's reserve visibility kit is an ФИ-1 on line 8, whose switch unit hears which places measure on
/// their reserve bases; it answers nothing here.
void withSwitchedReserveKit(ObserverRig& rig) {
    // Called before start(), so that the settings and the instrument's file are there when the
    // kits are switched. Going to the reserve base sends R2, and going back to the main base sends
    // M2.
    rig.set("Kolizmerit", "2", "DATCHIK_MDV2");
    rig.set("Istochnik_dannih1", "Imit", "DATCHIK_MDV2");
    rig.set("Istochnik_dannih2", "ФИ-1", "DATCHIK_MDV2");
    rig.files.write("IZMERIT/MDV2R.KOM", "Port=8,Baud=1200,Bits=8,DTR=0\n"
                                         "KOM=0\nKADR=0\nSend=?\nAnswer=!1234X\nPause1=100\nENDKADR\nENDKOM\n"
                                         "KOM=1\nKADR=0\nSend=R2\nAnswer=!OKX\nPause1=100\nDEL=3\nENDKADR\n"
                                         "KADR=1\nSend=M2\nAnswer=!OKX\nPause1=100\nDEL=-3\nENDKADR\nENDKOM\n");
    rig.ports.wires[8] = {};
}

} // namespace

TEST(StartAndExit, TheSampleStartsWithoutANoticeAndEndsOnlyOnYes) {
    ObserverRig rig;
    ASSERT_TRUE(rig.start());
    EXPECT_THAT(rig.person->read, IsEmpty());

    rig.runUntil("2031-03-14 10:15:07");
    EXPECT_EQ(rig.panel().DaTime.caption(), "14.03.2031 10:15:07");
    // The operator does not say yes here, so the question is asked and the program runs on.
    rig.panel().CommandExit.click();
    EXPECT_THAT(rig.person->read, ElementsAre("Вы действительно хотите завершить работу НУВРА?"));
    EXPECT_EQ(rig.ending, std::nullopt);

    rig.runUntil("2031-03-14 10:15:09");
    rig.person->saysYes = true;
    rig.panel().CommandExit.click();
    // A program still running would move the time in Nuvra.sys during this further minute;
    // everything written has to stay at 10:15:09, the second of the yes.
    rig.clock.advance(1min);

    EXPECT_EQ(rig.ending, Observer::Ending::InOrder);
    EXPECT_EQ(rig.files.read("drive_c/Nuvra.sys"), "\"14.03.2031 10:15:09\"\r\n");
    EXPECT_THAT(rig.journal(Today), ElementsAre("10:15:00 Начали работу с системой",
                                                "10:15:00 Автоматически установлено время суток - ДЕНЬ",
                                                "10:15:09 Окончили работу с системой"));
    EXPECT_THAT(rig.rows(Today, "SELECT * FROM SystemWork"),
                ElementsAre("2031-03-14 10:15:00|1", "2031-03-14 10:15:09|0"));
    EXPECT_THAT(rig.rows(Today, "SELECT * FROM Kurs"), ElementsAre("2031-03-14 10:15:00|250"));
}

TEST(StartAndExit, TheVisibilityKitsAreSwitchedAtStartAndBackToTheirMainBasesBeforeTheEnd) {
    ObserverRig rig;
    withSwitchedReserveKit(rig);
    ASSERT_TRUE(rig.start());
    rig.clock.advance(1s);
    EXPECT_EQ(rig.ports.wires[8].sent, "R2"); // only the reserve kit of the second end is an ФИ-1

    rig.clock.advance(2s);
    rig.person->saysYes = true;
    // Drops what was sent since the start, so that the M2 found below must come from the exit.
    rig.ports.wires[8].sent.clear();
    rig.panel().CommandExit.click();
    EXPECT_EQ(rig.ending, std::nullopt); // until the request has left
    rig.clock.advance(3s);
    EXPECT_THAT(rig.ports.wires[8].sent, Holds("M2"));
    EXPECT_EQ(rig.ending, Observer::Ending::InOrder);
}

TEST(StartAndExit, TheSystemsRequestEndsAsTheYesDoesWithoutTheQuestionWhateverWindowIsOpen) {
    ObserverRig rig;
    ASSERT_TRUE(rig.start());
    // Needs the program that start() has made, hence after it.
    SystemRequests system{*rig.program};
    rig.runUntil("2031-03-14 10:15:07");
    // With another window active the exit button does nothing, but the system's request must still
    // end the program.
    rig.panel().L_Vsr2m[End::First].click(); // the wind kits' window, over the main window
    ASSERT_TRUE(rig.program->dialogs().form2.isActive());

    system.request(Term);
    rig.clock.advance(3s); // for the visibility kits' switch to leave, as after the yes

    EXPECT_THAT(rig.person->read, IsEmpty());
    EXPECT_EQ(rig.ending, Observer::Ending::InOrder);
    EXPECT_EQ(system.loopEnds, std::vector{Term});
    EXPECT_THAT(rig.journal(Today), ElementsAre("10:15:00 Начали работу с системой",
                                                "10:15:00 Автоматически установлено время суток - ДЕНЬ",
                                                "10:15:07 Окончили работу с системой"));
    EXPECT_THAT(rig.rows(Today, "SELECT * FROM SystemWork"),
                ElementsAre("2031-03-14 10:15:00|1", "2031-03-14 10:15:07|0"));
}

TEST(StartAndExit, ARequestWaitsForTheLastInstrumentRequestAsTheExitButtonDoesAndASecondEndsAtOnce) {
    for (const bool second : {false, true}) {
        ObserverRig rig;
        withSwitchedReserveKit(rig);
        ASSERT_TRUE(rig.start());
        SystemRequests system{*rig.program};
        rig.clock.advance(3s);

        system.request(Term);
        EXPECT_EQ(rig.ending, std::nullopt); // until the kit's switch has left
        EXPECT_THAT(system.loopEnds, IsEmpty());
        if (second) {
            // The event loop ends at once, so the exit that waits writes nothing.
            system.request(Interrupt);
            // The loop ends with the second request's own code, 130, and the exit begun by the
            // first is cut off before its journal and table rows.
            EXPECT_EQ(system.loopEnds, std::vector{Interrupt});
            EXPECT_EQ(rig.journal(Today).last(), "10:15:00 Автоматически установлено время суток - ДЕНЬ");
            EXPECT_THAT(rig.rows(Today, "SELECT * FROM SystemWork"), ElementsAre("2031-03-14 10:15:00|1"));
            continue;
        }
        rig.clock.advance(3s);
        EXPECT_EQ(system.loopEnds, std::vector{Term});
        // mid(9) cuts off the time, eight characters and a space, as the second of the exit
        // depends on when the switch has left.
        EXPECT_EQ(rig.journal(Today).last().mid(9), "Окончили работу с системой");
        const QStringList rows = rig.rows(Today, "SELECT * FROM SystemWork");
        ASSERT_THAT(rows, SizeIs(2));
        EXPECT_EQ(rows[0], "2031-03-14 10:15:00|1");
        EXPECT_TRUE(rows[1].endsWith("|0")) << rows[1];
    }
}

TEST(StartAndExit, ARequestWhileTheExitQuestionWaitsEndsOnceWhateverTheAnswer) {
    ObserverRig rig;
    ASSERT_TRUE(rig.start());
    SystemRequests system{*rig.program};
    // Nobody answers, so the question stays open until the timer's own reply.
    rig.person->present = false;
    // Has to be queued before the click, which does not return while the question is open; the
    // timer then fires inside that wait. Both the request and the yes ask for the exit, and it
    // must be carried out once.
    QTimer::singleShot(0, [&] { // while the question holds the exit button's click
        EXPECT_THAT(rig.person->read, ElementsAre("Вы действительно хотите завершить работу НУВРА?"));
        system.request(Term);
        rig.station().notices.reply(true); // the observer's yes comes after the request
    });
    rig.panel().CommandExit.click();
    rig.clock.advance(3s);

    EXPECT_EQ(system.loopEnds, std::vector{Term});
    EXPECT_THAT(rig.journal(Today).filter("Окончили работу"), ElementsAre("10:15:00 Окончили работу с системой"));
    EXPECT_THAT(rig.rows(Today, "SELECT * FROM SystemWork"),
                ElementsAre("2031-03-14 10:15:00|1", "2031-03-14 10:15:00|0"));
}

TEST(StartAndExit, WhileAnotherWindowIsActiveTheExitButtonDoesNothing) {
    ObserverRig rig;
    ASSERT_TRUE(rig.start());
    // A yes is ready, so a question let through would end the program.
    rig.person->saysYes = true;
    rig.station().windows.opened("Form2");
    rig.panel().CommandExit.click();
    rig.clock.advance(2s);

    EXPECT_THAT(rig.person->read, IsEmpty());
    EXPECT_EQ(rig.ending, std::nullopt);
    EXPECT_EQ(rig.panel().DaTime.caption(), "14.03.2031 10:15:02");
    EXPECT_THAT(rig.journal(Today), SizeIs(2)); // the start and its day phase
}

TEST(StartAndExit, ASecondCopyIsRefusedAndARestartGoesOnWithTheDaysFiles) {
    ObserverRig rig;
    ASSERT_TRUE(rig.start());
    {
        // Shares the platform of the first copy, which is still running, so Main() refuses. The
        // block destroys the second copy before the restart.
        Observer second{rig.platform()};
        const Operator person{second.station().notices};
        EXPECT_FALSE(second.Main());
        EXPECT_THAT(person.messageBoxes, ElementsAre("Программа уже запущена!"));
    }
    rig.clock.advance(5s);
    // The first run wrote no exit, so the table shows two starts in a row, and the restart adds to
    // the same day's files.
    ASSERT_TRUE(rig.start());

    EXPECT_THAT(rig.journal(Today), SizeIs(4)); // each start and its day phase
    EXPECT_THAT(rig.rows(Today, "SELECT * FROM SystemWork"),
                ElementsAre("2031-03-14 10:15:00|1", "2031-03-14 10:15:05|1"));
}

TEST(StartAndExit, TheExecutableRunsAloneInAFolderOutlivesAKillAndEndsInOrderWhenAsked) {
    ObserverRig rig;
    ASSERT_TRUE(QFile::copy(NUVRA2_EXECUTABLE, rig.files.path("Nuvra2")));
    // Its instruments and its shared line, on pseudo-terminals as a simulated station has them.
    SystemClock clock{SystemClock::Reach::ThisProgram};
    // Held to the end of the test, since both runs of the program talk to these instruments.
    auto world = simulator::World::make(clock, rig.files.path("simulator/simulator.ini"));
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<simulator::World>>(world));
    rig.files.write("platform.ini",
                    "[Ports]\nCOM1=simulator/links/COM1\nCOM2=simulator/links/COM2\nCOM3=simulator/links/COM3\n"
                    "COM4=simulator/links/COM4\nCOM5=simulator/links/COM5\nCOM7=simulator/links/COM7\n"
                    "COM10=simulator/links/COM10\nCOM11=simulator/links/COM11\n"
                    "COM15=simulator/links/COM15\nCOM16=simulator/links/COM16\nCOM17=simulator/links/COM17\n"
                    "COM18=simulator/links/COM18\nCOM19=simulator/links/COM19\nCOM20=simulator/links/COM20\n");

    // The real clock may stand at night, when the program would wait for the lights to be chosen: a polar day.
    QByteArray polarDay;
    // 2024 is a leap year, so the table has a row for 29.02 too, whatever day the test runs on.
    for (QDate date{2024, 1, 1}; date.year() == 2024; date = date.addDays(1))
        polarDay += date.toString("dd.MM").toLatin1() + "  00:00  00:00    24:00   24:00\n";
    rig.files.write("daylum.txt", polarDay);

    for (int run = 1; run <= 2; ++run) {
        // Without this the second run could count the killed run's time stamp as a beat of its
        // own.
        rig.files.remove("drive_c");
        QProcess program;
        program.start(rig.files.path("Nuvra2"), {});
        // Begins with the empty content of a file not yet written, so three entries mean two
        // different time stamps: the program has not just started but kept going.
        QSet<QByteArray> beats{""};
        EXPECT_TRUE(QTest::qWaitFor([&] { return (beats += rig.files.read("drive_c/Nuvra.sys")).size() >= 3; }, 60'000))
            << "run " << run << ": " << program.readAllStandardError().toStdString();
        if (run == 1) {
            program.kill(); // as a power cut
            program.waitForFinished();
            continue;
        }
        program.terminate(); // as a shutdown: the exit button's steps, without the question
        ASSERT_TRUE(program.waitForFinished(10'000));
        // A process killed by the signal would report CrashExit; NormalExit with 143 shows that it
        // handled the request and returned.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), Term);
    }

    // The killed run left only its start; the one asked to end wrote its exit as the exit button does.
    QStringList marks;
    QStringList records;
    QStringList days; // one, or two across a midnight
    // The day's folder is cut out of the path: BASE/2031_03/14_03/tesk2.mdb gives 2031_03/14_03.
    for (QDirIterator it{rig.files.path("BASE"), {"tesk2.mdb"}, QDir::Files, QDirIterator::Subdirectories};
         it.hasNext();)
        days += it.next().section('/', -3, -2);
    // The iterator promises no order; the names begin with year and month, so sorting puts the day
    // before midnight first and the marks come out in order of time.
    days.sort();
    for (const QString& day : days) {
        for (const QString& row : rig.rows(day, "SELECT * FROM SystemWork"))
            marks += row.section('|', 1);
        for (const QString& record : rig.journal(day).filter("работу с системой"))
            records += record.mid(9);
    }
    EXPECT_THAT(marks, ElementsAre("1", "1", "0"));
    EXPECT_THAT(records,
                ElementsAre("Начали работу с системой", "Начали работу с системой", "Окончили работу с системой"));
}

} // namespace nuvra::observer
