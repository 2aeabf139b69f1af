/*
 * Tests the simulator on real pseudo-terminals, with links in a sandbox folder that a program
 * opens like serial ports. Unlike an in-memory line on a manual clock, this runs on the system
 * clock, so a test waits in the event loop until the bytes have come. The links are followed from
 * their making to their removal, also where a stale link or a file is in the way. The world tests
 * then start the whole sample station, or see it refuse faulty settings.
 */
#include "platform/system_clock.h"
#include "simulator/world/mark60.h"
#include "simulator/world/pseudo_terminal.h"
#include "simulator/world/world.h"
#include "tests/simulator/simulator_rig.h"
#include "tests/support/test_platform.h"

#include <QFileInfo>
#include <QTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace nuvra::simulator {
namespace {

/// A program's serial port on a link, opened as a real port is.
class LinkedPort {
public:
    // O_NOCTTY keeps the terminal from becoming the test's controlling one, and O_NONBLOCK lets a
    // read return at once when nothing has come. Raw mode turns off the terminal's own echo and
    // its change of carriage returns into newlines, either of which would alter the bytes under
    // test.
    explicit LinkedPort(const QString& link) : m_fd{::open(QFile::encodeName(link), O_RDWR | O_NOCTTY | O_NONBLOCK)} {
        EXPECT_GE(m_fd, 0) << link;
        termios settings{};
        tcgetattr(m_fd, &settings);
        cfmakeraw(&settings);
        tcsetattr(m_fd, TCSANOW, &settings);
    }
    ~LinkedPort() { ::close(m_fd); }
    Q_DISABLE_COPY_MOVE(LinkedPort)

    void send(const QByteArray& bytes) const { EXPECT_EQ(::write(m_fd, bytes.data(), bytes.size()), bytes.size()); }

    // Gives back what came within 20 s, which may be less or more than `count`. qWaitFor runs the
    // event loop between tries, so a simulator in the same thread can answer. An empty line makes
    // read return -1, which counts as 0 bytes.
    QByteArray receive(qsizetype count) const {
        QByteArray received;
        std::ignore = QTest::qWaitFor(
            [&] {
                std::array<char, 4096> chunk{};
                received.append(chunk.data(), std::max<ssize_t>(::read(m_fd, chunk.data(), chunk.size()), 0));
                return received.size() >= count;
            },
            20'000);
        return received;
    }

private:
    int m_fd;
};

// Answers in capitals, so that its words cannot be mistaken for an echo of the terminal itself.
class Echo final : public FarEnd {
public:
    void hear(const QByteArray& bytes) override { say(bytes.toUpper()); }
};

TEST(PseudoTerminal, PassesBytesBothWaysAndTakesItsLinkAlong) {
    const Sandbox files;
    const QString link = files.path("links/COM3");
    // QFile::link makes no folders, so this file brings links/ into being first.
    files.write("links/COM4", "");
    ASSERT_TRUE(QFile::link("/dev/pts/nowhere", link)); // left by a simulator that was killed

    SystemClock clock{SystemClock::Reach::ThisProgram};
    Echo echo;
    {
        auto terminal = PseudoTerminal::make(clock, link, baud(9600), echo);
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<PseudoTerminal>>(terminal)) << std::get<QString>(terminal);
        EXPECT_TRUE(QFileInfo{link}.symLinkTarget().startsWith("/dev/pts/"));
        const LinkedPort program{link};
        program.send("/a\r");
        EXPECT_EQ(program.receive(3), "/A\r");
    }
    // Both questions are needed: exists follows a link and is false for one that leads nowhere,
    // while isSymLink sees such a link but no plain file.
    EXPECT_FALSE(QFileInfo{link}.isSymLink());
    EXPECT_FALSE(QFileInfo::exists(link));
}

TEST(PseudoTerminal, LeavesAFileInTheWayOfItsLinkAlone) {
    const Sandbox files;
    const QString path = files.write("links/COM3", "a file of someone's");
    SystemClock clock{SystemClock::Reach::ThisProgram};
    Echo echo;
    const auto terminal = PseudoTerminal::make(clock, path, baud(9600), echo);
    // A stale link is replaced, as in the test before, but a real file leads to a refusal and
    // keeps its contents.
    ASSERT_TRUE(std::holds_alternative<QString>(terminal));
    EXPECT_EQ(files.read("links/COM3"), "a file of someone's");
}

TEST(World, TheSampleMakesTheLinksOfItsInstrumentsAndItsSharedLine) {
    const Sandbox files;
    files.copySample("simulator");
    SystemClock clock{SystemClock::Reach::ThisProgram};
    const QStringList names{"COM3",  "COM4",  "COM5",  "COM7",  "COM10", "COM11", "COM15",   "COM16",
                            "COM17", "COM18", "COM19", "COM20", "COM2",  "COM1",  "display", "forecaster"};
    {
        auto world = World::make(clock, files.path("simulator.ini"));
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<World>>(world)) << std::get<QString>(world);
        QStringList links;
        for (const QString& name : names)
            links += files.path("links/" + name);
        EXPECT_THAT(std::get<0>(world)->links(), testing::UnorderedElementsAreArray(links));

        const LinkedPort wind{files.path("links/COM5")};
        wind.send("/A\r");
        const QByteArray answer = wind.receive(11);
        ASSERT_EQ(answer.size(), 11);
        EXPECT_TRUE(answer.startsWith("/A"));
        // The sample's wind is not fixed here, so the frame is checked by its length, its start
        // and its own check byte.
        EXPECT_EQ(answer[9], Mark60::checkByte(answer.left(9)));

        // These two links are the ends of one shared line: what is written to either comes out of
        // the other.
        const LinkedPort observer{files.path("links/COM1")};
        const LinkedPort forecaster{files.path("links/forecaster")};
        observer.send("{<frame>}");
        EXPECT_EQ(forecaster.receive(9), "{<frame>}");
        forecaster.send("[OK;]");
        EXPECT_EQ(observer.receive(5), "[OK;]");
    }
    for (const QString& name : names)
        EXPECT_FALSE(QFileInfo{files.path("links/" + name)}.isSymLink()) << name;
}

TEST(World, RefusesFaultySettingsAndLeavesNoLinks) {
    struct Case {
        const char* change;
        const char* refusal;
    };
    for (const Case& faulty : {
             Case{"[Simulator]\nStory=none.txt\n", "none.txt, cannot read "},
             Case{"[WIND2R]\nKind=Флюгер\n", "[WIND2R] is of a kind that is not simulated: \"Флюгер\""},
             Case{"[WIND2R]\nRunwayEnd=3\n", "[WIND2R] needs a RunwayEnd of 1 or 2"},
             Case{"[COM7]\nDevices=WIND1M\n", "WIND1M stands on two lines"},
             Case{"[COM7]\nBaud=0\n", "[COM7] needs a Baud"},
             Case{"[SharedLine]\nForecaster=\n", "[SharedLine] needs Forecaster"},
         }) {
        const Sandbox files;
        files.copySample("simulator");
        // The change goes in front of the sample's settings, so a section may appear twice; the
        // cases rely on the value that comes first. Each case has a sandbox of its own, so no link
        // of an earlier one can be left over.
        files.write("simulator.ini", QByteArray{faulty.change} + files.read("simulator.ini"));
        SystemClock clock{SystemClock::Reach::ThisProgram};
        const auto world = World::make(clock, files.path("simulator.ini"));
        ASSERT_TRUE(std::holds_alternative<QString>(world)) << faulty.change;
        EXPECT_TRUE(std::get<QString>(world).startsWith(faulty.refusal)) << std::get<QString>(world);
        EXPECT_FALSE(QFileInfo{files.path("links/COM3")}.isSymLink()) << faulty.change;
    }

    const Sandbox files;
    files.copySample("simulator");
    // The line is well formed and only its kit is unknown, which shows when the story is held
    // against the kits on the lines. The refusal therefore names the kit and not a line number.
    files.write("story.txt", files.read("story.txt") + "silence WIND3M 1 2\n");
    SystemClock clock{SystemClock::Reach::ThisProgram};
    const auto world = World::make(clock, files.path("simulator.ini"));
    ASSERT_TRUE(std::holds_alternative<QString>(world));
    EXPECT_EQ(std::get<QString>(world), "story.txt names the kit WIND3M, which is on no line");
}

} // namespace
} // namespace nuvra::simulator
