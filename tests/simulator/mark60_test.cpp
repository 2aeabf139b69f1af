/*
 * Drives a simulated МАРК-60 wind kit over an in-memory serial line and compares its answers byte
 * by byte with worked frames. A test writes a command to the program's port, turns the manual
 * clock and reads what came back in the meantime. The wind comes from a short story text, whose
 * minutes count from the clock's start at 10:00:00. Further tests hold the sample station's
 * description files against the kit and check that devices sharing a bus do not answer for one
 * another.
 */
#include "simulator/world/instrument_bus.h"
#include "simulator/world/mark60.h"
#include "tests/simulator/simulator_rig.h"

#include <QFile>
#include <QRegularExpression>

namespace nuvra::simulator {
namespace {

using namespace std::chrono_literals;

/// A МАРК-60 kit on COM3 at 4800 baud, measuring a steady wind of 270° at 12.3 m/s on runway end 1.
struct Mark60Rig {
    explicit Mark60Rig(const QString& more = {}) : story{storyOf("wind 0 1 270 12.3 0\nwind 0 2 4 0.04 0\n" + more)} {}

    /// What the kit answers within a second.
    QByteArray ask(const QByteArray& command) { return program.ask(command, clock); }

    ManualClock clock{at("2031-03-14 10:00:00")};
    Story story;
    Weather weather{story, clock.uptime()};
    Mark60 kit{clock, weather, "WIND1M", 1};
    MemoryLines lines{clock};
    bool attached = (lines.attach(3, kit, baud(4800)), true);
    ProgramPort program{lines, 3, clock};
};

TEST(Mark60, AnswersAMeasurementWithTheWindAndItsCheckByte) {
    Mark60Rig rig;
    // "/A123270" and the state 0x07: 47 + 65 + 49 + 50 + 51 + 50 + 55 + 48 + 7 = 422, whose low byte is 0xA6.
    EXPECT_EQ(rig.ask("/A\r"), QByteArray{"/A123270\x07\xA6."});
    // Later than the 6 ms of the request and earlier than a reader's time-out; after the 23 ms of its 11 bytes.
    const Duration answered = rig.program.received.pieces.back().at;
    // At 4800 baud and 10 bits a byte, the 3 bytes of the request take 6.25 ms and the 11 of the
    // answer 22.9 ms, so the last byte is due after 29.1 ms at the earliest.
    EXPECT_GE(answered, 6ms + 23ms);
    EXPECT_LE(answered, 200ms);
}

TEST(Mark60, EncodesSpeedAndDirectionInItsDigits) {
    struct Case {
        double speed, direction;
        QByteArray digits;
    };
    // Speed goes out as three digits of tenths, direction as three digits of whole degrees. 7.25
    // m/s is 72.5 tenths and rounds up to 073; 0.4° rounds to 0, which is written as 360; 150 m/s
    // does not fit and stops at 999.
    for (const Case& wind : {Case{0, 0, "000360"}, Case{0.04, 360, "000360"}, Case{0.05, 0.4, "001360"},
                             Case{7.25, 1, "073001"}, Case{99.94, 359.6, "999360"}, Case{150, 180, "999180"}}) {
        const QByteArray answer = Mark60::measurement(wind.speed, wind.direction, false, false);
        ASSERT_EQ(answer.size(), 11);
        EXPECT_EQ(answer.mid(2, 6), wind.digits) << wind.speed << " " << wind.direction;
        unsigned sum = 0;
        for (const char byte : answer.left(9))
            sum += static_cast<unsigned char>(byte);
        EXPECT_EQ(static_cast<unsigned char>(answer[9]), sum % 256);
    }
}

TEST(Mark60, SwitchesItsHeatersAndReportsTheirCurrents) {
    Mark60Rig rig;
    struct Step {
        QByteArray command, echo;
        char state; // bits 0 to 2 sound; 3 and 6 the high-frequency heater, 4 the low-frequency one
    };
    // The steps share one kit, so each state builds on the one before: 0x07 with bits 3 and 6 is
    // 0x4F, bit 4 makes it 0x5F, and without bits 3 and 6 it is 0x17.
    for (const Step& step : {Step{"/B1\r", "/B1\r", 0x4F}, Step{"/C1\r", "/C1\r", 0x5F}, Step{"/B0\r", "/B0\r", 0x17},
                             Step{"/C0\r", "/C0\r", 0x07}}) {
        EXPECT_EQ(rig.ask(step.command), step.echo);
        const QByteArray answer = rig.ask("/A\r");
        ASSERT_EQ(answer.size(), 11);
        EXPECT_EQ(answer[8], step.state) << step.command.toStdString();
        EXPECT_EQ(answer[9], Mark60::checkByte(answer.left(9)));
    }
}

TEST(Mark60, HearsCommandsInPiecesAndIgnoresWhatIsNotItsOwn) {
    Mark60Rig rig;
    EXPECT_EQ(rig.ask("/X\r"), QByteArray{});
    EXPECT_EQ(rig.ask("A\r"), QByteArray{});
    EXPECT_EQ(rig.ask("/B2\r"), QByteArray{});
    rig.program.received.pieces.clear();
    // The slash after the noise opens the command; its letter and carriage return come in later
    // writes, so the kit has to remember a command it has only half heard.
    rig.program.write("noise/");
    rig.clock.advance(5ms);
    rig.program.write("A");
    rig.clock.advance(5ms);
    rig.program.write("\r");
    rig.clock.advance(1s);
    EXPECT_EQ(rig.program.received.all(), QByteArray{"/A123270\x07\xA6."});
}

TEST(Mark60, SilenceAndGarbleHoldOnlyOverTheirSpans) {
    Mark60Rig rig{"silence WIND1M 1 2\ngarble WIND1M 3 4\n"};
    const QByteArray good{"/A123270\x07\xA6."};
    EXPECT_EQ(rig.ask("/A\r"), good);

    rig.clock.advanceTo(at("2031-03-14 10:01:00"));
    // Each ask turns the clock by one second, so these 59 and the heater command after them fill
    // the silent minute exactly.
    for (int second = 0; second < 59; ++second)
        EXPECT_EQ(rig.ask("/A\r"), QByteArray{});
    EXPECT_EQ(rig.ask("/B1\r"), QByteArray{}); // a silent kit does not obey either
    rig.clock.advanceTo(at("2031-03-14 10:02:00"));
    // The state byte is still 0x07; had the kit obeyed /B1 in its silence, it would now be 0x4F.
    EXPECT_EQ(rig.ask("/A\r"), good);

    rig.clock.advanceTo(at("2031-03-14 10:03:00"));
    // Damage is sorted by length: shorter than 11 bytes, as long but altered, or longer. Each kind
    // has to turn up at least once in 59 answers.
    int cut = 0, spoilt = 0, noisy = 0;
    for (int second = 0; second < 59; ++second) {
        const QByteArray answer = rig.ask("/A\r");
        EXPECT_NE(answer, good);
        if (answer.size() < good.size()) ++cut;
        if (answer.size() == good.size()) ++spoilt;
        if (answer.size() > good.size()) ++noisy;
    }
    EXPECT_GT(cut, 0);
    EXPECT_GT(spoilt, 0);
    EXPECT_GT(noisy, 0);
    rig.clock.advanceTo(at("2031-03-14 10:04:00"));
    EXPECT_EQ(rig.ask("/A\r"), good);
}

TEST(Mark60, AnswersEveryCommandOfTheSampleStationsDescriptionsInTheirShape) {
    const std::map<QString, QByteArray> ports{{"WIND1M", "3"}, {"WIND1R", "4"}, {"WIND2M", "5"}};
    for (const auto& [kit, port] : ports) {
        QFile file{SAMPLE_STATION "/observer/IZMERIT/" + kit + ".KOM"};
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << kit;
        const QByteArray description = file.readAll();
        EXPECT_TRUE(description.contains("\nPort=" + port + "\n") && description.contains("\nBaud=4800\n")) << kit;

        Mark60Rig rig;
        // The text is read as Latin-1, one character per byte, so the size of the third capture is
        // a count of bytes.
        const QRegularExpression frame{"\nSend=&H([0-9A-F]+)\n.*\nAnswer=&H([0-9A-F]{2})([^&\n]*)&H([0-9A-F]{2})\n"};
        int commands = 0;
        for (QRegularExpressionMatchIterator frames = frame.globalMatch(QString::fromLatin1(description));
             frames.hasNext(); ++commands) {
            const QRegularExpressionMatch match = frames.next();
            const QByteArray answer = rig.ask(QByteArray::fromHex(match.captured(1).toLatin1()));
            ASSERT_EQ(answer.size(), match.captured(3).size() + 2) << kit << " command " << commands;
            EXPECT_EQ(answer.front(), QByteArray::fromHex(match.captured(2).toLatin1())[0]);
            EXPECT_EQ(answer.back(), QByteArray::fromHex(match.captured(4).toLatin1())[0]);
            // The first two answers begin with A and the leading 1 of 12.3 m/s; the later ones
            // must carry the described text itself.
            EXPECT_EQ(answer.mid(1, 2), commands < 2 ? "A1" : match.captured(3).toLatin1()) << kit << commands;
        }
        // Without this count, a description that the pattern does not match would pass with
        // nothing checked.
        EXPECT_EQ(commands, 6) << kit;
    }
}

TEST(InstrumentBus, EachDeviceAnswersWhatIsMeantForIt) {
    // A device that answers only requests with its own address.
    class Addressed final : public FarEnd {
    public:
        explicit Addressed(char address) : m_address{address} {}
        void hear(const QByteArray& bytes) override {
            for (const char byte : bytes)
                if (byte == m_address) say(QByteArray{"I am "} + m_address);
        }

    private:
        char m_address;
    };

    ManualClock clock{at("2031-03-14 10:00:00")};
    InstrumentBus bus;
    bus.add(std::make_unique<Addressed>('1'));
    bus.add(std::make_unique<Addressed>('2'));
    MemoryLines lines{clock};
    lines.attach(8, bus, baud(9600));
    ProgramPort program{lines, 8, clock};

    // The exact comparison below catches a second voice as well as a missing one: device 1 must
    // add nothing to what device 2 says.
    program.write("2");
    clock.advance(1s);
    EXPECT_EQ(program.received.all(), "I am 2");
}

} // namespace
} // namespace nuvra::simulator
