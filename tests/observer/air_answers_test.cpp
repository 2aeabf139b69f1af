/*
 * Feeds built and literal instrument answers to the barometer, temperature, humidity and rain
 * decoders and checks the verdict, the value and the state left behind. Two helpers close a frame
 * with a correct checksum or, given an offset, with one that is wrong by that amount, so a table
 * row can ask for a good or a refused frame. Rain amounts also depend on a counter that lives from
 * one answer to the next, so the order of calls matters there. The last test sends generated
 * answers through the same decoders and checks only limits that hold for whatever input arrives.
 */
#include "observer/acquisition/air_answers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace nuvra::observer {
namespace {

using Verdict = ItvLine::Verdict;

/// A new-protocol answer: ":", the pairs, the pair that makes their sum 0 modulo 256, CR.
QByteArray newAnswer(const QByteArray& pairs, int offset = 0) {
    // The sum runs over the values of the hexadecimal pairs, not over the characters. For
    // "001141B40000" it is 0x11 + 0x41 + 0xB4 = 262.
    int sum = 0;
    for (qsizetype at = 0; at + 1 < pairs.size(); at += 2)
        sum += pairs.mid(at, 2).toInt(nullptr, 16);
    // In C++ the result of % keeps the sign, so -262 % 256 is -6; adding 256 and reducing again
    // gives 250, the pair "FA". With offset 1 the pair is "FB", the total becomes 1, and the
    // decoder has to refuse the frame.
    return ':' + pairs + QByteArray::number(((offset - sum) % 256 + 256) % 256, 16).rightJustified(2, '0').toUpper() +
           '\r';
}

/// An old-protocol answer: "\0001", the nibble characters, the pair that makes the sum 0 modulo 256.
QByteArray oldAnswer(const QByteArray& nibbles, int offset = 0) {
    const QByteArray body = "\\0001" + nibbles;
    int sum = 0;
    // Starts at 1 because the leading backslash does not count. A character carries four bits as
    // its code modulo 16, so ':' to '?' follow '9' as 10 to 15.
    for (qsizetype at = 1; at + 1 < body.size(); at += 2)
        sum += (body[at] % 16) * 16 + body[at + 1] % 16;
    // For "661141800000" the sum with the leading 00 and 01 is 313, which leaves 199, that is 12
    // and 7, written "<7". A row further down spells out that same frame by hand, which checks
    // this helper against a literal.
    const int check = ((offset - sum) % 256 + 256) % 256;
    return body + char('0' + check / 16) + char('0' + check % 16);
}

// The character after '#' is the state, and the six digits after it are the pressure in
// hundredths: 018B82 is 101250, hence 1012.5. The limits 650 and 1100 themselves are accepted.
TEST(Bar1Answers, StateCharacterAndSixHexadecimalDigits) {
    const struct {
        QByteArray answer;
        // Also set for a readable number outside the limits: 1B1C is 6940, so 69.4 is reported
        // together with outOfRange while taken stays false.
        std::optional<float> pressure;
        bool taken;
        // Expected for state 1 and for a lone '#', both without a pressure. Broken or missing
        // digits leave all three flags false instead.
        bool untrusted;
        bool outOfRange;
    } cases[] = {
        {"#0018B82\r", 1012.5f, true, false, false},       {"#0018b82\r", 1012.5f, true, false, false},
        {"#000FDE8\r", 650.0f, true, false, false},        {"#001ADB0\r", 1100.0f, true, false, false},
        {"#001ADB1\r", 1100.01f, false, false, true},      {"#0001B1C\r", 69.4f, false, false, true},
        {"#1018B82\r", std::nullopt, false, true, false},  {"#", std::nullopt, false, true, false},
        {"#0018G82\r", std::nullopt, false, false, false}, // garbage, not a plausible pressure
        {"#0 18B82\r", std::nullopt, false, false, false}, {"#0018B", std::nullopt, false, false, false},
    };
    for (const auto& c : cases) {
        const BarLine line = ReadKadrBAR1(c.answer);
        EXPECT_EQ(line.pressure, c.pressure) << c.answer.constData();
        EXPECT_EQ(line.taken, c.taken) << c.answer.constData();
        EXPECT_EQ(line.untrusted, c.untrusted) << c.answer.constData();
        EXPECT_EQ(line.outOfRange, c.outOfRange) << c.answer.constData();
    }
}

// The limits differ by channel. Channel 0 takes -45 to 50; channel 1 refuses 4.9 and 105.1 but
// takes readings between 100 and 105 and reports them as 100.
TEST(ItvAnswers, TemperatureAndHumidityInBothProtocols) {
    AirKit plain; // A 0, B 1, C 0, R0 0: the raw value itself
    AirKit platinum;
    // With a nonzero K_T_R0 the same three fields are the coefficients of a platinum resistance
    // curve instead of a polynomial. The third one matters only below zero: at -40 it shifts the
    // result by about 0.01, ten times the tolerance used below, so that row fails if the term is
    // dropped.
    platinum.K_T1 = {3.9083e-3f, -5.775e-7f, -4.183e-12f};
    platinum.K_T_R0 = 100;
    // Its row sends 100 Ω, an ordinary resistance for this thermometer, so the verdict can come
    // only from the zero coefficient.
    AirKit wrong = platinum;
    wrong.K_T1.A = 0;
    AirKit scaled;
    // The row for this kit sends 40000000, which is 2.0, and expects 0.5·4 + 2·2 − 1 = 5.
    scaled.K_T1 = {0.5f, 2, -1}; // 0.5·x² + 2x − 1

    const struct {
        int channel;
        // In the new protocol the eight digits after "0011" are an IEEE 754 single, high byte
        // first: 41B40000 is 1.40625 · 2⁴ = 22.5.
        QByteArray answer;
        // The old protocol codes numbers differently: a sign bit, seven bits of exponent offset by
        // 0x40, then a 24-bit fraction. So 42:00000, which is 42A00000, gives 0.625 · 2² = 2.5,
        // and 41800000 is 1.0 here, not the 16.0 it would be in the new protocol.
        bool isNew;
        const AirKit& kit;
        Verdict verdict;
        // Compared only when the verdict is Value; the zeros in the other rows are fillers.
        float value;
    } cases[] = {
        {0, newAnswer("001141B40000"), true, plain, Verdict::Value, 22.5f},
        {0, newAnswer("0011C1200000"), true, plain, Verdict::Value, -10.0f},
        {0, newAnswer("001142480000"), true, plain, Verdict::Value, 50.0f},
        {0, newAnswer("001142480A3D"), true, plain, Verdict::Unusable, 0}, // 50.01
        {0, newAnswer("0011C2340000"), true, plain, Verdict::Value, -45.0f},
        {0, newAnswer("0011C2346666"), true, plain, Verdict::Unusable, 0}, // -45.1
        {0, newAnswer("001140000000"), true, scaled, Verdict::Value, 5.0f},
        {1, newAnswer("001142CE0000"), true, plain, Verdict::Value, 100.0f}, // 103 handed on as 100
        {1, newAnswer("001142D20000"), true, plain, Verdict::Value, 100.0f}, // 105
        {1, newAnswer("001142D23333"), true, plain, Verdict::Unusable, 0},   // 105.1
        {1, newAnswer("0011409CCCCD"), true, plain, Verdict::Unusable, 0},   // 4.9
        {1, newAnswer("001142A00000"), true, plain, Verdict::Value, 80.0f},
        {0, newAnswer("0011FF000000"), true, plain, Verdict::Unusable, 0},
        {0, newAnswer("00117F800000"), true, plain, Verdict::Unusable, 0}, // infinity, as "FF"
        {0, newAnswer("00117FC00000"), true, plain, Verdict::Unusable, 0}, // NaN
        {0, newAnswer("001141B40000", 1), true, plain, Verdict::FrameRefused, 0},
        {0, newAnswer("001141B4"), true, plain, Verdict::FrameRefused, 0},
        {0, ":0011??B4000066\r", true, plain, Verdict::FrameRefused, 0},
        {0, ":0011", true, plain, Verdict::FrameRefused, 0},
        {0, "", true, plain, Verdict::FrameRefused, 0},
        // A pair that is not hexadecimal is refused, not read as 0: ":00" "11" "4G" ... with a sum right for 0.
        {0, ":00114GB4000047\r", true, plain, Verdict::FrameRefused, 0},
        // Resistances of a platinum thermometer: 119.397 Ω, 84.2707 Ω, 80.3063 Ω, an open circuit, wrong coefficients.
        {0, newAnswer("001142EECB44"), true, platinum, Verdict::Value, 49.9996f},
        {0, newAnswer("001142A88A99"), true, platinum, Verdict::Value, -40.0f},
        {0, newAnswer("001142A09CD3"), true, platinum, Verdict::Unusable, 0}, // -50 °C
        {0, newAnswer("00114E6E6B28"), true, platinum, Verdict::Unusable, 0},
        {0, newAnswer("001142C80000"), true, wrong, Verdict::WrongCoefficients, 0},
        {0, oldAnswer("661141800000"), false, plain, Verdict::Value, 1.0f},
        {0, "\\0001661141800000<7", false, plain, Verdict::Value, 1.0f},
        {0, oldAnswer("6611<1800000"), false, plain, Verdict::Value, -1.0f},
        {0, oldAnswer("661142:00000"), false, plain, Verdict::Value, 2.5f},
        {1, oldAnswer("6611478<0000"), false, plain, Verdict::Value, 70.0f},
        {0, oldAnswer("661141800000", 1), false, plain, Verdict::FrameRefused, 0},
        {0, oldAnswer("661241800000"), false, plain, Verdict::FrameRefused, 0},
        {0, oldAnswer("6611??800000"), false, plain, Verdict::FrameRefused, 0},
        {0, oldAnswer("66114180"), false, plain, Verdict::FrameRefused, 0},
        {0, "/0001661141800000<7", false, plain, Verdict::FrameRefused, 0},
    };
    for (const auto& c : cases) {
        PrecipitationCounter counter;
        const DateTime now{QDate{2031, 3, 14}, QTime{10, 15}};
        const ItvLine line = c.isNew ? ReadKadrITVNew(c.channel, c.answer, c.kit, counter, now)
                                     : ReadKadrITV(c.channel, c.answer, c.kit, counter, now);
        EXPECT_EQ(line.verdict, c.verdict) << c.answer.constData();
        if (c.verdict == Verdict::Value) {
            EXPECT_NEAR(line.value, c.value, 0.001f) << c.answer.constData();
        }
    }
}

// The decoder returns 103 as 100 and rejects 50.01, yet the face must show both as measured. It is
// filled from the returned line, so the line has to carry the raw reading even when its verdict is
// Unusable.
TEST(ItvAnswers, TheFaceShowsWhatWasMeasuredBeforeTheRangeChecks) {
    PrecipitationCounter counter;
    ItvFace face;
    const AirKit plain;
    const ItvLine humid = ReadKadrITVNew(1, newAnswer("001142CE0000"), plain, counter, {});
    showItvLine(face, 1, humid);
    EXPECT_EQ(face.lbR, "103.0000");
    EXPECT_EQ(face.lbH, "103.0");
    EXPECT_EQ(face.VvForm5, 103.0f);
    const ItvLine hot = ReadKadrITVNew(0, newAnswer("001142480A3D"), plain, counter, {});
    ASSERT_EQ(hot.verdict, Verdict::Unusable);
    showItvLine(face, 0, hot);
    EXPECT_EQ(face.lbT, "50.01");
    EXPECT_EQ(face.lbR, "50.0100");
    // The raw field lbR is shared and now holds the temperature's reading, but the humidity field
    // keeps its own last value.
    EXPECT_EQ(face.lbH, "103.0");
}

// After "6630" come a signed 16-bit count and one state byte: 007D is 125 and FFFF is -1. In the
// old protocol "00?:" is 00FA. Another code in place of 6630, a bad checksum or a frame without
// its state pair gives no count.
TEST(RainCounter, CountsInBothProtocols) {
    EXPECT_EQ(readRainCount(newAnswer("00006630007D00"), ItvProtocol::New)->count, 125);
    EXPECT_EQ(readRainCount(newAnswer("00006630FFFF00"), ItvProtocol::New)->count, -1);
    EXPECT_EQ(readRainCount(newAnswer("00006630800003"), ItvProtocol::New)->state, 3);
    EXPECT_EQ(readRainCount(oldAnswer("663000?:00"), ItvProtocol::Old)->count, 0xFA);
    EXPECT_EQ(readRainCount(oldAnswer("6630?;<=0>"), ItvProtocol::Old)->count, qint16(0xFBCD));
    EXPECT_EQ(readRainCount(oldAnswer("663000000>"), ItvProtocol::Old)->state, 0x0E);
    EXPECT_FALSE(readRainCount(newAnswer("00006611007D00"), ItvProtocol::New));
    EXPECT_FALSE(readRainCount(newAnswer("00006630007D00", 1), ItvProtocol::New));
    EXPECT_FALSE(readRainCount(oldAnswer("6630007D00", 1), ItvProtocol::Old));
    EXPECT_FALSE(readRainCount(newAnswer("0000663000"), ItvProtocol::New));
    EXPECT_FALSE(readRainCount(":00006630007D", ItvProtocol::New));
}

TEST(RainCounter, TheFirstCountSetsTheBaselineAndTheDifferenceIsSixteenBits) {
    const DateTime lossTime{QDate{2031, 3, 14}, QTime{10, 0}};
    // These two times lie on either side of the limit after which a loss of contact makes the
    // missing rain unknown.
    const DateTime soon = lossTime + Duration{20min}, late = lossTime + Duration{31min};
    const struct {
        // The difference is taken in 16 bits and then read as signed, so 32767 to -32768 is one
        // step, 0.2, while 125 to 60 is -65 and adds nothing. A forward difference counts even
        // after a long loss: 120 to 125 gives 5 · 0.2 = 1.0 in both cases.
        std::optional<qint16> last; ///< none: the first count
        qint16 count;
        int state;
        bool lostAt;
        DateTime now;
        float amount;
    } cases[] = {
        {std::nullopt, 120, 0, false, soon, 0},
        {std::nullopt, 120, 0, true, late, RainLost},
        {120, 125, 0, false, soon, 1.0f},
        {120, 125, 0, true, late, 1.0f},
        {125, 60, 0, false, soon, 0},
        {125, 60, 0, true, soon, 0},
        {125, 60, 0, true, late, RainLost},
        {125, 124, 0, false, soon, 0}, // a small drop is no wrap of 65536
        {32767, -32768, 0, false, soon, 0.2f},
        {-1, 0, 0, false, soon, 0.2f},
        {120, 125, 1, false, soon, 0},
        {120, 125, 1, true, late, RainLost},
        {0, 32767, 0, false, soon, 32767 * 0.2f},
    };
    for (const auto& c : cases) {
        PrecipitationCounter counter;
        counter.hasLast = c.last.has_value();
        counter.last = c.last.value_or(0);
        counter.lost = c.lostAt;
        counter.lossTime = lossTime;
        EXPECT_FLOAT_EQ(rainAmount(counter, {c.count, c.state}, 0.2f, c.now), c.amount) << c.count;
        // The baseline moves and the loss ends on every count, also where the state is nonzero or
        // the amount is RainLost; otherwise the next difference would include the same steps
        // again.
        EXPECT_EQ(counter.last, c.count);
        EXPECT_TRUE(counter.hasLast);
        EXPECT_FALSE(counter.lost);
    }
}

TEST(RainCounter, AnAnswerGoesThroughTheDecoderAsAnAmount) {
    PrecipitationCounter counter;
    AirKit gauge;
    gauge.K_T1.B = 0.2f;
    const DateTime now{QDate{2031, 3, 14}, QTime{10, 15}};
    // 0x78 is 120 and only sets the baseline, so this call has to come first. The next answer,
    // 125, then gives five steps of K_T1.B.
    EXPECT_EQ(ReadKadrITVNew(2, newAnswer("00006630007800"), gauge, counter, now).value, 0);
    const ItvLine line = ReadKadrITVNew(2, newAnswer("00006630007D00"), gauge, counter, now);
    EXPECT_EQ(line.verdict, Verdict::Value);
    EXPECT_FLOAT_EQ(line.value, 1.0f);
    // Both protocols work on the same counter: 0x7F is 127, two steps after the 125 that came in a
    // new-protocol frame.
    EXPECT_EQ(ReadKadrITV(2, oldAnswer("6630007?00"), gauge, counter, now).value, 2 * 0.2f);
    EXPECT_EQ(ReadKadrITVNew(2, newAnswer("00006630009000", 1), gauge, counter, now).verdict, Verdict::FrameRefused);
    EXPECT_EQ(counter.last, 0x7F) << "a refused answer leaves the counter";
}

// Answers of any length and content, among them the valid ones cut short or run on: every decoder gives a verdict
// and reads nothing beyond the answer.
TEST(AirAnswers, RandomTruncatedAndOverlongAnswersAreDecodedSafely) {
    // A fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 random{20260514};
    const QByteArray valid[] = {"#0018B82\r", newAnswer("001141B40000"), newAnswer("00006630007D00"),
                                oldAnswer("661141800000"), oldAnswer("6630007D00")};
    const QByteArray alphabet = "0123456789:;<=>?ABCDEFabcdefG\\#\r ";
    AirKit platinum;
    platinum.K_T1 = {3.9083e-3f, -5.775e-7f, -4.183e-12f};
    platinum.K_T_R0 = 100;
    PrecipitationCounter counter;
    for (int round = 0; round < 20000; ++round) {
        QByteArray answer;
        const int kind = round % 3;
        if (kind == 0) { // a valid answer cut short or run on
            // Five frames and alternating parity repeat every ten such rounds, so each frame
            // occurs both merely cut and cut with copies appended.
            const QByteArray& base = valid[round / 3 % std::size(valid)];
            answer = base.left(std::uniform_int_distribution{0, int(base.size())}(random));
            if (round % 2) answer += base.repeated(std::uniform_int_distribution{1, 8}(random));
        } else {
            const int length = std::uniform_int_distribution{0, kind == 1 ? 24 : 70}(random);
            for (int n = 0; n < length; ++n)
                answer += kind == 1 ? alphabet[std::uniform_int_distribution{0, int(alphabet.size()) - 1}(random)]
                                    : char(std::uniform_int_distribution{0, 255}(random));
        }
        const BarLine bar = ReadKadrBAR1(answer);
        if (bar.taken) {
            EXPECT_GE(*bar.pressure, 650);
            EXPECT_LE(*bar.pressure, 1100);
        }
        for (int channel = 0; channel < 3; ++channel) {
            for (const AirKit& kit : {AirKit{}, platinum}) {
                const ItvLine newLine = ReadKadrITVNew(channel, answer, kit, counter, {});
                const ItvLine oldLine = ReadKadrITV(channel, answer, kit, counter, {});
                for (const ItvLine& line : {newLine, oldLine}) {
                    // Channel 2 still has to decode without harm, but its amounts depend on the
                    // shared counter, so the limits below do not apply to it.
                    if (line.verdict != ItvLine::Verdict::Value || channel == 2) continue;
                    EXPECT_TRUE(std::isfinite(line.value));
                    EXPECT_GE(line.value, channel == 0 ? -45 : 5);
                    EXPECT_LE(line.value, channel == 0 ? 50 : 100);
                }
            }
        }
    }
}

} // namespace
} // namespace nuvra::observer
