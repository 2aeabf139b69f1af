/*
 * Runs simulated soil thermometers and an М63 wind kit against the observer's own decoders, so
 * that a value put into the story has to come back out of the bytes on the line. Each rig joins a
 * story, its weather, the instruments and an in-memory line on a manual clock; a test asks a
 * command and then compares or decodes the answer. The sample station's description files serve as
 * a second measure, for the length and the outer bytes of the answers.
 */
#include "observer/acquisition/m63.h"
#include "observer/acquisition/soil.h"
#include "simulator/world/instrument_bus.h"
#include "simulator/world/m63.h"
#include "simulator/world/soil_thermometer.h"
#include "tests/simulator/simulator_rig.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>

namespace nuvra::simulator {
namespace {

using namespace std::chrono_literals;

constexpr SoilThermometer::Coefficients Standard{3.9083e-3, -5.775e-7, -4.183e-12, 100};

/// Three thermometers on one line at 9600 baud, in ground at -10 °C on its surface and 8.4 °C at 3.2 m.
struct SoilRig : BusRig {
    SoilRig() : BusRig{storyOf("wind 0 1 0 0 0\nsoil 0 -10 8.4\n"), 20, 9600} {
        bus.add(
            std::make_unique<SoilThermometer>(clock, weather, "SOIL1", 1, 0, Standard, SoilThermometer::Protocol::New));
        bus.add(
            std::make_unique<SoilThermometer>(clock, weather, "SOIL2", 2, 0, Standard, SoilThermometer::Protocol::Old));
        // The depth is in centimetres: 320 is the 3.2 m at which the ground has 8.4 °C.
        bus.add(std::make_unique<SoilThermometer>(clock, weather, "SOIL13", 13, 320, Standard,
                                                  SoilThermometer::Protocol::New));
    }
};

TEST(SoilThermometer, ItsResistanceFollowsTheCallendarVanDusenEquation) {
    EXPECT_DOUBLE_EQ(SoilThermometer::resistance(0, Standard), 100);
    EXPECT_NEAR(SoilThermometer::resistance(100, Standard), 138.5055, 1e-4);
    // Below zero the equation has a further term: 100·(1 - 0.195415 - 0.001444 - 0.000078) =
    // 80.3063. Without the last part it would give 80.3141, far outside the tolerance.
    EXPECT_NEAR(SoilThermometer::resistance(-50, Standard), 80.3063, 1e-4);
}

TEST(SoilThermometer, EachAnswersItsAddressInItsProtocolAndTheDecoderReadsTheGround) {
    SoilRig rig;
    // These are the coefficients of Standard as floats. The decoder gets back to -10 °C only if it
    // undoes the equation with the numbers the thermometer used.
    const observer::SoilSensor sensor{.A = 3.9083e-3F, .B = -5.775e-7F, .C = -4.183e-12F, .R0 = 100};
    const QByteArray first = rig.ask("#01\r");
    ASSERT_EQ(first.size(), 16);
    EXPECT_TRUE(first.startsWith(":0100"));
    EXPECT_TRUE(first.endsWith('\r'));
    const auto newReading = observer::decodeSoilAnswer(first, observer::ItvProtocol::New, sensor);
    ASSERT_EQ(newReading.kind, observer::SoilAnswer::Kind::Value);
    EXPECT_NEAR(newReading.celsius, -10, 0.01);

    const QByteArray second = rig.ask("#02\r");
    ASSERT_EQ(second.size(), 20);
    EXPECT_TRUE(second.startsWith("\\00016611"));
    const auto oldReading = observer::decodeSoilAnswer(second, observer::ItvProtocol::Old, sensor);
    ASSERT_EQ(oldReading.kind, observer::SoilAnswer::Kind::Value);
    EXPECT_NEAR(oldReading.celsius, -10, 0.01);

    // 8.4 + (-10 - 8.4)·e^(-320/40) = 8.394 °C.
    const auto deep = observer::decodeSoilAnswer(rig.ask("#13\r"), observer::ItvProtocol::New, sensor);
    EXPECT_NEAR(deep.celsius, 8.4 - 18.4 * std::exp(-8.0), 0.01);
    EXPECT_EQ(rig.ask("#14\r"), "") << "no such address";
    // An address has two digits, so a lone 1 is not taken for 01.
    EXPECT_EQ(rig.ask("#1\r"), "");
}

/// An М63 as the sample's reserve kit of runway end 2, in a steady wind.
struct M63Rig {
    explicit M63Rig(const QString& wind) : story{storyOf(wind)} {}
    QByteArray ask(const QByteArray& command) { return program.ask(command, clock); }

    ManualClock clock{at("2031-03-14 10:00:00")};
    Story story;
    Weather weather{story, clock.uptime()};
    M63 kit{clock, weather, "WIND2R", 2, 1};
    MemoryLines lines{clock};
    bool attached = (lines.attach(7, kit, baud(4800)), true);
    ProgramPort program{lines, 7, clock};
};

TEST(M63Instrument, ItsThreeAnswersGiveTheWindBackThroughTheDecoder) {
    // The directions lie in different halves of the circle: the reed switch answers 1 at 250° and
    // 0 at 90°, and Flag180 below is set to the same digit for the decoder.
    for (const auto& [direction, reed] : {std::pair{250.0, "G0001\r"}, std::pair{90.0, "G0000\r"}}) {
        M63Rig rig{QString{"wind 0 2 %1 6.5 0\n"}.arg(direction)};
        const QByteArray speed = rig.ask("V\r");
        EXPECT_EQ(speed, "V0065\r");
        const QByteArray vane = rig.ask("D\r");
        const QByteArray switches = rig.ask("G\r");
        EXPECT_EQ(switches, reed);
        observer::IzmeritSlot slot;
        // The factor 0.1 turns tenths into whole units, as in V0065: 65 · 0.1 = 6.5 m/s.
        slot.K_T1 = {0, 0.1F, 0};
        slot.K_T2 = {0, 0.1F, 0};
        slot.GerKon = 1;
        slot.Flag180 = direction > 180 ? 1 : 0;
        const observer::M63Line line =
            observer::ReadKadrM63(speed, vane, switches, End::Second, Kit::Reserve, slot, 1.0F);
        ASSERT_TRUE(line.reading);
        EXPECT_FLOAT_EQ(line.reading->speed, 6.5F);
        EXPECT_FLOAT_EQ(line.reading->direction, float(direction));
    }
}

TEST(M63Instrument, HearsOnlyItsOwnLetters) {
    M63Rig rig{"wind 0 2 90 6.5 0\n"};
    EXPECT_EQ(rig.ask("X\r"), "");
    EXPECT_EQ(rig.ask("VV\r"), "");
    EXPECT_EQ(rig.ask("/A\r"), "");
}

/// The frames of a description file of the sample: what each sends, and the start byte, the count of bytes between
/// and the end byte of its answer.
struct SampleFrame {
    QByteArray send;
    char start;
    qsizetype between;
    char end;
};

std::vector<SampleFrame> framesOf(const QString& kom) {
    QFile file{SAMPLE_STATION "/observer/IZMERIT/" + kom};
    // EXPECT rather than ASSERT, which returns without a value and so does not compile in a
    // function that gives one back. A file that cannot be opened yields an empty list.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << kom.toStdString();
    const QRegularExpression frame{"\nSend=&H([0-9A-F]+)\n(?:.*\n)?Answer=&H([0-9A-F]{2})([^&\n]*)&H([0-9A-F]{2})\n"};
    std::vector<SampleFrame> frames;
    for (auto found = frame.globalMatch(QString::fromLatin1(file.readAll())); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        // Taking byte [0] is sound because the pattern demands exactly two hex digits for the
        // start and for the end byte.
        frames.push_back({QByteArray::fromHex(match.captured(1).toLatin1()),
                          QByteArray::fromHex(match.captured(2).toLatin1())[0], match.captured(3).size(),
                          QByteArray::fromHex(match.captured(4).toLatin1())[0]});
    }
    return frames;
}

// A failed ASSERT leaves only this function, so the caller goes on to its next frame. The size is
// checked first because front and back need a byte to look at.
void expectShape(const QByteArray& answer, const SampleFrame& frame) {
    ASSERT_EQ(answer.size(), frame.between + 2) << answer.toStdString();
    EXPECT_EQ(answer.front(), frame.start);
    EXPECT_EQ(answer.back(), frame.end);
}

TEST(M63Instrument, AnswersTheSampleDescriptionsFramesInTheirShape) {
    M63Rig rig{"wind 0 2 250 6.5 0\n"};
    const std::vector<SampleFrame> frames = framesOf("WIND2R.KOM");
    ASSERT_EQ(frames.size(), 3U);
    for (const SampleFrame& frame : frames)
        expectShape(rig.ask(frame.send), frame);
}

TEST(SoilThermometer, EachAnswersItsSampleDescriptionInItsShape) {
    SoilRig rig;
    for (const int n : {1, 13}) {
        const std::vector<SampleFrame> frames = framesOf(QString{"PochvaDatch/Datch%1.KOM"}.arg(n));
        ASSERT_EQ(frames.size(), 1U);
        expectShape(rig.ask(frames[0].send), frames[0]);
    }
    // For these only the request is compared, as the rig carries none of 3 to 12. The number is
    // padded to two digits: 2 gives #02 and 12 gives #12, each closed by a carriage return.
    for (int n = 2; n <= 12; ++n)
        EXPECT_EQ(framesOf(QString{"PochvaDatch/Datch%1.KOM"}.arg(n))[0].send,
                  QString{"#%1\r"}.arg(n, 2, 10, QChar{'0'}).toLatin1());
}

} // namespace
} // namespace nuvra::simulator
