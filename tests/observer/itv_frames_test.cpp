/*
 * Exercises the checksum and number readers of two ITV protocols and the conversion of a platinum
 * thermometer's resistance to Celsius. Both checksums skip a lead character and add up pairs of
 * characters as bytes; the accepted totals here, 512 and 256, are multiples of 256. The old
 * protocol writes digits above 9 with the characters that follow '9' in ASCII, the new one with
 * ordinary hexadecimal. The float readers return an empty optional for text they refuse, while the
 * platinum conversion tells its failures through a status.
 */
#include "observer/acquisition/itv_frames.h"
#include "observer/acquisition/platinum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace nuvra::observer {
namespace {

// '<' stands twelve places after '0' and so means C, which makes the pair "<7" 0xC7. With "<8" the
// sum is 513 and the frame is refused.
TEST(ItvFrames, OldProtocolChecksItsNibblePairs) {
    // 00 01 66 11 41 80 00 00 C7 add up to 512.
    EXPECT_TRUE(ProvKadrITV("\\0001661141800000<7"));
    EXPECT_TRUE(ProvKadrITV("\\0001661141800000<7X")); // a last single character is not summed
    EXPECT_FALSE(ProvKadrITV("\\0001661141800000<8"));
    EXPECT_FALSE(ProvKadrITV("/0001661141800000<7"));
    // The one full pair sums to 0, yet so short a frame is refused.
    EXPECT_FALSE(ProvKadrITV("\\000"));
    EXPECT_EQ(NibblesToByte("<7"), 0xC7);
    EXPECT_EQ(NibblesToByte("??"), 0xFF);
    // A lone character fills the high half of the byte, the low half being 0.
    EXPECT_EQ(NibblesToByte("4"), 0x40);
}

// The first byte carries the sign in its top bit and a power of two offset by 0x40; the fraction
// follows. "42:00000" is 42 A0 00 00, so 0xA0/256 · 2^2 = 2.5.
TEST(ItvFrames, OldProtocolValues) {
    EXPECT_EQ(ITVToSingle("41800000"), 1.0f);
    EXPECT_EQ(ITVToSingle("<1800000"), -1.0f);
    EXPECT_EQ(ITVToSingle("42:00000"), 2.5f);
    // 0xA0/256 · 2^-2 and 0x8C/256 · 2^7
    EXPECT_EQ(ITVToSingle("3>:00000"), 0.15625f);
    EXPECT_EQ(ITVToSingle("478<0000"), 70.0f);
    EXPECT_FALSE(ITVToSingle("??800000"));
    EXPECT_FALSE(ITVToSingle("4180000"));
    EXPECT_FALSE(ITVToSingle("418000000"));
}

TEST(ItvFrames, NewProtocolSumsHexadecimalPairsOnly) {
    EXPECT_TRUE(ProvSumHex(":0102FD"));
    EXPECT_TRUE(ProvSumHex(":0102FDZ"));
    EXPECT_TRUE(ProvSumHex(":0102fd"));
    EXPECT_FALSE(ProvSumHex(":0102FE"));
    EXPECT_FALSE(ProvSumHex(":01G2FC")); // "G2" read as 0 would pass
    // Reading the space as 0 would give 01 + 02 + FD = 256 and let the frame pass.
    EXPECT_FALSE(ProvSumHex(": 102FD"));
    EXPECT_TRUE(ProvSumHex(":"));
}

TEST(ItvFrames, NewProtocolValues) {
    EXPECT_EQ(HexToSingle("3F800000"), 1.0f);
    EXPECT_EQ(HexToSingle("C1200000"), -10.0f);
    EXPECT_EQ(HexToSingle("41B40000"), 22.5f);
    EXPECT_EQ(HexToSingle("41b40000"), 22.5f);
    EXPECT_FALSE(HexToSingle("??B40000"));
    EXPECT_FALSE(HexToSingle("41B4000"));
    EXPECT_FALSE(HexToSingle("41B400000"));
    EXPECT_FALSE(HexToSingle("41B4000G"));
    EXPECT_FALSE(HexToSingle("-1B40000"));
    // Infinity and NaN are valid bit patterns and come back as values, not as a refusal.
    EXPECT_EQ(HexToSingle("7F800000"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(*HexToSingle("7FC00000")));
    EXPECT_EQ(hexNumber("FFFF"), 0xFFFF);
    EXPECT_FALSE(hexNumber(""));
    EXPECT_FALSE(hexNumber("1 "));
}

// C counts below zero only: at 200 °C, 1 + 200·A + 40000·B alone gives the 1.75856 expected here.
TEST(Platinum, InvertsTheStandardCurve) {
    const float A = 3.9083e-3f, B = -5.775e-7f, C = -4.183e-12f;
    const struct {
        float R;
        float celsius;
        float within;
    } cases[] = {
        {100.0f, 0.00015f, 0.00002f}, {138.5055f, 100.0f, 0.001f}, {80.3063f, -50.0f, 0.001f},
        {119.397f, 49.9996f, 0.001f}, {175.856f, 200.0f, 0.002f},  {60.2558f, -100.0f, 0.002f},
    };
    for (const auto& c : cases) {
        const PlatinumReading reading = CalcTempPt(c.R, A, B, C, 100);
        ASSERT_TRUE(reading.ok()) << c.R;
        EXPECT_NEAR(reading.celsius, c.celsius, c.within) << c.R;
    }
    // A thermometer of 50 Ω at 0 °C: the same curve at half the resistance.
    EXPECT_NEAR(CalcTempPt(69.25275f, A, B, C, 50).celsius, 100.0f, 0.001f);
}

TEST(Platinum, TellsWrongCoefficientsFromAReadingThatDoesNotSettle) {
    EXPECT_EQ(CalcTempPt(100, 0, 0, 0, 100).status, PlatinumReading::Status::WrongCoefficients);
    EXPECT_EQ(CalcTempPt(100, 3.9083e-3f, 0, 0, 0).status, PlatinumReading::Status::WrongCoefficients);
    // With so large a B the iteration runs away for any resistance but R0's.
    EXPECT_EQ(CalcTempPt(200, 3.9083e-3f, 1, 0, 100).status, PlatinumReading::Status::OutOfRange);
    // An open circuit: far beyond the curve, the iteration runs away.
    EXPECT_EQ(CalcTempPt(1e9f, 3.9083e-3f, -5.775e-7f, -4.183e-12f, 100).status, PlatinumReading::Status::OutOfRange);
    EXPECT_EQ(CalcTempPt(std::numeric_limits<float>::infinity(), 3.9083e-3f, -5.775e-7f, 0, 100).status,
              PlatinumReading::Status::OutOfRange);
}

} // namespace
} // namespace nuvra::observer
