#include "platform/system_clock.h"
#include "tests/support/observer_rig.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>

namespace nuvra::observer {
namespace {

constexpr auto Today = "2031_03/14_03";

} // namespace

TEST(StartAndExit, TheSampleStartsWithoutANoticeAndEndsOnlyOnYes) {
    ObserverRig rig;
    ASSERT_TRUE(rig.start());
    EXPECT_THAT(rig.person->read, IsEmpty());

    rig.runUntil("2031-03-14 10:15:07");
    EXPECT_EQ(rig.panel().DaTime.caption(), "14.03.2031 10:15:07");
    rig.panel().CommandExit.click();
    EXPECT_THAT(rig.person->read, ElementsAre("Вы действительно хотите завершить работу НУВРА?"));
    EXPECT_EQ(rig.ending, std::nullopt);

    rig.runUntil("2031-03-14 10:15:09");
    rig.person->saysYes = true;
    rig.panel().CommandExit.click();
    rig.clock.advance(1min);

    EXPECT_EQ(rig.ending, Observer::Ending::ByOperator);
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
    rig.set("Kolizmerit", "2", "DATCHIK_MDV2");
    rig.set("Istochnik_dannih1", "Imit", "DATCHIK_MDV2");
    rig.set("Istochnik_dannih2", "ФИ-1", "DATCHIK_MDV2");
    // The switch unit hears which places measure on their reserve bases; it answers nothing here.
    rig.files.write("IZMERIT/MDV2R.KOM", "Port=8,Baud=1200,Bits=8,DTR=0\n"
                                         "KOM=0\nKADR=0\nSend=?\nAnswer=!1234X\nPause1=100\nENDKADR\nENDKOM\n"
                                         "KOM=1\nKADR=0\nSend=R2\nAnswer=!OKX\nPause1=100\nDEL=3\nENDKADR\n"
                                         "KADR=1\nSend=M2\nAnswer=!OKX\nPause1=100\nDEL=-3\nENDKADR\nENDKOM\n");
    rig.ports.wires[8] = {};
    ASSERT_TRUE(rig.start());
    rig.clock.advance(1s);
    EXPECT_EQ(rig.ports.wires[8].sent, "R2"); // only the reserve kit of the second end is an ФИ-1

    rig.clock.advance(2s);
    rig.person->saysYes = true;
    rig.ports.wires[8].sent.clear();
    rig.panel().CommandExit.click();
    EXPECT_EQ(rig.ending, std::nullopt); // until the request has left
    rig.clock.advance(3s);
    EXPECT_THAT(rig.ports.wires[8].sent, Holds("M2"));
    EXPECT_EQ(rig.ending, Observer::Ending::ByOperator);
}

TEST(StartAndExit, WhileAnotherWindowIsActiveTheExitButtonDoesNothing) {
    ObserverRig rig;
    ASSERT_TRUE(rig.start());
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
        Observer second{rig.platform()};
        const Operator person{second.station().notices};
        EXPECT_FALSE(second.Main());
        EXPECT_THAT(person.messageBoxes, ElementsAre("Программа уже запущена!"));
    }
    rig.clock.advance(5s);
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
    for (QDate date{2024, 1, 1}; date.year() == 2024; date = date.addDays(1))
        polarDay += date.toString("dd.MM").toLatin1() + "  00:00  00:00    24:00   24:00\n";
    rig.files.write("daylum.txt", polarDay);

    for (int run = 1; run <= 2; ++run) {
        rig.files.remove("drive_c");
        QProcess program;
        program.start(rig.files.path("Nuvra2"), {});
        QSet<QByteArray> beats{""};
        EXPECT_TRUE(QTest::qWaitFor([&] { return (beats += rig.files.read("drive_c/Nuvra.sys")).size() >= 3; }, 60'000))
            << "run " << run << ": " << program.readAllStandardError().toStdString();
        if (run == 1) {
            program.kill(); // as a power cut
            program.waitForFinished();
            continue;
        }
        program.terminate(); // as a shutdown: the program closes its files and returns, with no exit row
        ASSERT_TRUE(program.waitForFinished(10'000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 128 + SIGTERM);
    }
}

} // namespace nuvra::observer
