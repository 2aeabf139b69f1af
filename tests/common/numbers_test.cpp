/*
 * Tables of values check the number helpers: writing by a mask, rounding, reading a number from
 * the start of a text, the bearing of a vector and the designator of a runway.
 */
#include "common/bearing.h"
#include "common/leading_number.h"
#include "common/number_text.h"
#include "common/rounding.h"
#include "common/runway.h"
#include "tests/support/testing.h"

#include <cmath>

namespace nuvra {

TEST(Masks, WriteDigitsAndRoundHalvesAwayFromZero) {
    // A 0 in the mask forces a digit and a # does not, unless it follows a 0 before the point; the
    // point is written even with no digit after it. 1.005 is stored slightly below its decimal
    // value, yet gives 1.01. NaN and infinity give an empty text.
    const std::vector<std::tuple<double, const char*, QString>> cases{
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {7, "000", "007"},
        {-7, "000", "-007"},
        {12345, "00", "12345"},
        {0, "####", ""},
        {0.4, "####", ""},
        {0.5, "####", "1"},
        {0, "#0.0", "0.0"},
        {-0.04, "#0.0", "0.0"},
        {0.05, "#0.0", "0.1"},
        {0.0004, "0.00", "0.00"},
        {9.95, "#0.0", "10.0"},
        {1013.96, "###0.0", "1014.0"},
        {1.005, "0.00", "1.01"},
        {50, "##0.##", "50."},
        {50.1, "##0.##", "50.1"},
        {0, "##0.##", "0."},
        {3, "#0.0#", "3.0"},
        {3.456, "#0.0#", "3.46"},
        {4.5, "000#.##", "0004.5"},
        {-1000, "##000.0", "-1000.0"},
        {5, "00.", "05."},
        {1e20, "0", "100000000000000000000"},
        {NAN, "0.0", ""},
        {INFINITY, "0", ""},
    };
    for (const auto& [value, mask, text] : cases)
        EXPECT_EQ(masked(value, mask), text) << value << " as " << mask;
}

TEST(Masks, ASingleCountsAsTheDecimalThatItStandsFor) {
    // 2.675F is about 2.67499995, which taken as it stands would round to 2.67.
    EXPECT_EQ(masked(2.675F, "0.00"), "2.68");
    EXPECT_EQ(masked(1013.35F, "###0.0"), "1013.4");
    EXPECT_EQ(roundToMask(8.2F, "#0.0"), 8.2);
    EXPECT_EQ(plain(0.1F), "0.1");
    EXPECT_EQ(plain(6000.0F), "6000");
    EXPECT_EQ(plain(-0.0), "0");
}

TEST(Rounding, StoresHalvesToEvenAndRoundsDownTowardsMinusInfinity) {
    for (const auto& [value, whole] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.51, 3}, {1e30, INT_MAX}})
        EXPECT_EQ(roundHalfEven(value), whole) << value;
    // The second argument is the step, 1 if left out: -1009 in steps of 25 goes down to -1025, not
    // up to -1000.
    EXPECT_EQ(roundDown(799.9, 50), 750);
    EXPECT_EQ(roundDown(800, 100), 800);
    EXPECT_EQ(roundDown(-0.5), -1);
    EXPECT_EQ(roundDown(-1009, 25), -1025);
    EXPECT_EQ(roundDown(NAN), -1000);
}

TEST(LeadingNumber, StopsAtTheFirstCharacterThatCannotContinueIt) {
    // Four hexadecimal digits count as a signed 16-bit number, so FFFF is -1, while 0FFFF gives
    // 65535. A value too big, like 1e999, counts as no number.
    const std::vector<std::pair<QString, std::optional<double>>> cases{
        {"6.5 м/с", 6.5}, {"  245°", 245},    {"0,5", 0},    {"-.5x", -0.5},      {"+3.", 3},
        {"1.2.3", 1.2},   {"1.5E-2", 0.015},  {"7E", 7},     {"300 45", 300},     {"&H1f", 31},
        {"&HFFFF", -1},   {"&H0FFFF", 65535}, {"", {}},      {"VRB", {}},         {"<10", {}},
        {"-", {}},        {"&HZ", {}},        {"1e999", {}}, {"&H123456789", {}},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(findLeadingNumber(text), number) << text;
        EXPECT_EQ(leadingNumber(text), number.value_or(0)) << text;
    }
    // Unlike findLeadingNumber, this one passes over blanks and tabs inside the number.
    EXPECT_EQ(findAnswerNumber(" - 1\t2.5m"), -12.5);
}

TEST(Bearing, OfAVectorInEachQuadrant) {
    const float root3 = std::sqrt(3.0F);
    // Degrees run clockwise from north. The last vector lies a hair west of north: adding 360 to
    // its tiny negative angle would give about 360, not the 0 wanted here.
    const std::vector<std::array<float, 3>> cases{{0, 0, 0},        {0, 1, 0},     {1, 1, 45},   {1, 0, 90},
                                                  {root3, -1, 120}, {0, -1, 180},  {-1, 0, 270}, {-1, -root3, 210},
                                                  {-1, root3, 330}, {-1e-9F, 1, 0}};
    for (const auto& [east, north, degrees] : cases)
        EXPECT_NEAR(GetVectorDir(east, north), degrees, 1e-4) << east << ", " << north;
}

TEST(Runway, DesignatorIsTheRoundedTensWithNorthAs36) {
    // 245 gives 24.5 and rounds up to 25; 4 gives 0, which is written 36.
    for (const auto& [course, text] :
         {std::pair{70, "07"}, {245, "25"}, {355, "36"}, {4, "36"}, {0, "36"}, {360, "36"}})
        EXPECT_EQ(designator(course), text) << course;
}

} // namespace nuvra
