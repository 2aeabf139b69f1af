/*
 * Runs serial lines held in memory on a manual clock and checks when bytes arrive as well as which
 * ones. MemoryLines joins a far end, attached under a port number with a rate, to the port that a
 * program opens under that number. SharedLine connects three such sets of lines, so that what one
 * program writes is heard by others. The tests of pace write first, then advance the clock and
 * look at what has come, piece by piece.
 */
#include "simulator/world/shared_line.h"
#include "tests/simulator/simulator_rig.h"

namespace nuvra::simulator {
namespace {

using namespace std::chrono_literals;

/// No byte arrives before its last bit has passed: byte n of a burst takes n × `bits` bit times.
void expectPaced(const Arrivals& arrivals, Duration sent, int rate, int bits = 10) {
    qsizetype count = 0;
    for (const Arrivals::Piece& piece : arrivals.pieces) {
        // The piece is counted before the check, so its time is held against its last byte, the
        // strictest one.
        count += piece.bytes.size();
        // Both sides are multiplied out to stay in whole numbers: 48 bytes of 10 bits at 4800 baud
        // need 100 ms, as 100 × 4800 = 48 × 10 × 1000.
        EXPECT_GE((piece.at - sent).count() * rate, count * bits * 1000) << count << " bytes at " << piece.at.count();
    }
}

TEST(MemoryLines, PaceWhatTheProgramWritesAndWhatTheFarEndSays) {
    ManualClock clock{at("2031-03-14 10:00:00")};
    MemoryLines lines{clock};
    Listener instrument{clock};
    lines.attach(3, instrument, baud(4800));
    ProgramPort program{lines, 3, clock};

    const QByteArray request(48, 'r'); // 100 ms at 4800 baud
    program.write(request);
    EXPECT_EQ(program.port().bytesWaitingToLeave(), 48);
    clock.advance(99ms);
    EXPECT_LT(instrument.heard.all().size(), 48);
    EXPECT_GT(program.port().bytesWaitingToLeave(), 0);
    clock.advance(2ms);
    EXPECT_EQ(instrument.heard.all(), request);
    EXPECT_EQ(program.port().bytesWaitingToLeave(), 0);
    expectPaced(instrument.heard, 0ms, 4800);
    // Everything arriving in one late block would satisfy expectPaced, so the number of pieces
    // shows that the bytes came bit by bit.
    EXPECT_GT(instrument.heard.pieces.size(), 2U);

    // Written while the line is still busy, bytes queue behind the earlier ones.
    const Duration sent = clock.uptime();
    instrument.speak(QByteArray(12, 'a'));
    instrument.speak(QByteArray(12, 'b'));
    // The 24 bytes need 50 ms. Both bursts are measured from one start, so if the second
    // overlapped the first, its bytes would come too early for expectPaced.
    clock.advance(60ms);
    EXPECT_EQ(program.received.all(), QByteArray(12, 'a') + QByteArray(12, 'b'));
    expectPaced(program.received, sent, 4800);
}

TEST(MemoryLines, ShowOnlyAttachedLinesAndOneOpenPortEach) {
    ManualClock clock{at("2031-03-14 10:00:00")};
    MemoryLines lines{clock};
    Listener instrument{clock};
    lines.attach(3, instrument, baud(4800));

    // A port can be asked for where no line is attached; it is open that fails.
    EXPECT_FALSE(lines.port(4)->open());
    const std::unique_ptr<SerialPort> first = lines.port(3);
    const std::unique_ptr<SerialPort> second = lines.port(3);
    EXPECT_TRUE(first->open());
    EXPECT_FALSE(second->open());

    // What is said while no port is open is lost.
    first->close();
    instrument.speak("lost");
    EXPECT_TRUE(second->open());
    QByteArray received;
    QObject::connect(second.get(), &SerialPort::received, [&](const QByteArray& bytes) { received += bytes; });
    // Four bytes need under 9 ms at 4800 baud, so anything still on its way would have arrived
    // within this second.
    clock.advance(1s);
    EXPECT_EQ(received, QByteArray{});
}

TEST(MemoryLines, TellAPortThatItsLineHasGone) {
    ManualClock clock{at("2031-03-14 10:00:00")};
    Listener instrument{clock};
    // Held by pointer so that the lines can be destroyed while the port lives on.
    auto lines = std::make_unique<MemoryLines>(clock);
    lines->attach(3, instrument, baud(4800));
    const std::unique_ptr<SerialPort> port = lines->port(3);
    ASSERT_TRUE(port->open());
    bool vanished = false;
    QObject::connect(port.get(), &SerialPort::vanished, [&] { vanished = true; });
    lines.reset();
    EXPECT_TRUE(vanished);
    // The port outlives its lines: what is written now is dropped and must not stay counted as
    // waiting.
    port->write("nobody");
    EXPECT_EQ(port->bytesWaitingToLeave(), 0);
}

/// The three programs on the shared line, each on its own computer.
struct SharedLineRig {
    ManualClock clock{at("2031-03-14 10:00:00")};
    SharedLine line;
    MemoryLines observerLines{clock}, displayLines{clock}, forecasterLines{clock};
    // Attaches the three lines as a side effect of initialising a member. Members are initialised
    // in the order of declaration, so this has to stay after the lines and before the ports that
    // use them.
    bool attached =
        (observerLines.attach(1, line.observer(), baud(1200)), displayLines.attach(2, line.display(), baud(1200)),
         forecasterLines.attach(7, line.forecaster(), baud(1200)), true);
    ProgramPort observer{observerLines, 1, clock};
    ProgramPort display{displayLines, 2, clock};
    ProgramPort forecaster{forecasterLines, 7, clock};
};

TEST(SharedLine, CarriesTheObserversFrameToBothListenersAtItsPace) {
    SharedLineRig rig;
    const QByteArray frame = QByteArray(5, '\xFF') + "{<12.05.2031 10:00:00;360;>}" + QByteArray(2, '\xFF');
    rig.observer.write(frame);
    // The frame has 35 bytes, about 292 ms at 1200 baud, so two seconds are ample.
    rig.clock.advance(2s);

    for (const ProgramPort* listener : {&rig.display, &rig.forecaster}) {
        EXPECT_EQ(listener->received.all(), frame);
        expectPaced(listener->received, 0ms, 1200);
        EXPECT_GT(listener->received.pieces.size(), 1U);
    }
    // The observer does not hear its own frame.
    EXPECT_EQ(rig.observer.received.all(), QByteArray{});
}

TEST(SharedLine, CarriesTheForecastersReplyToTheObserverAlone) {
    SharedLineRig rig;
    const QByteArray reply = QByteArray(5, '\xFF') + "[OK;TM:NOSIG;TMR:;]" + '\x98' + QByteArray(3, '\xFF');
    rig.forecaster.write(reply);
    // Written along with the reply, this must neither reach the observer nor mix with what it
    // receives.
    rig.display.write("the display has nothing to say");
    rig.clock.advance(2s);

    EXPECT_EQ(rig.observer.received.all(), reply);
    expectPaced(rig.observer.received, 0ms, 1200);
    EXPECT_EQ(rig.display.received.all(), QByteArray{});
    EXPECT_EQ(rig.forecaster.received.all(), QByteArray{});
}

} // namespace
} // namespace nuvra::simulator
