#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calc/rekning.h"

using Rekning::TalTilTekst;

namespace {

struct Rendering {
    long double x;
    int32_t w;
    int32_t d;
    std::string expected;
};

std::string padded(size_t n, const std::string& text) { return std::string(n, ' ') + text; }

TEST(TalTilTekst, ExampleTable) {
    const Rendering cases[] = {
        {1234.5L, 26, 12, padded(9, "1234.500000000000")},
        {0.00125L, 26, 12, padded(12, "0.001250000000")},
        {1.0L / 3.0L, 26, 20, padded(4, "0.33333333333333333000")},
        {2.0L / 3.0L, 26, 0, padded(25, "1")},
        {-1e-20L, 26, 12, padded(11, "-0.000000000000")},
        {1e40L, 26, 12, padded(1, "1.00000000000000000E+0040")},
        {1234.5L, 13, -1, padded(1, "1.2345E+0003")},
        {-1234.5L, 13, -1, "-1.2345E+0003"},
        {0.00125L, 9, -1, padded(1, "1.3E-0003")},
        {0.0L, 9, -1, padded(1, "0.0E+0000")},
    };
    for (const auto& r : cases)
        EXPECT_EQ(TalTilTekst(r.x, r.w, r.d), r.expected)
            << "x=" << static_cast<double>(r.x) << " w=" << r.w << " d=" << r.d;
}

TEST(TalTilTekst, DisplayRoundingAfterCorrectlyRoundedDigits) {
    // The long double nearest 2.675 lies below it, but its 17-decimal digit
    // string is 2.67500000000000000, which rounds half up.
    EXPECT_EQ(TalTilTekst(2.675L, 0, 2), "2.68");
    EXPECT_EQ(TalTilTekst(0.125L, 0, 2), "0.13");
    EXPECT_EQ(TalTilTekst(-0.125L, 0, 2), "-0.13");
    EXPECT_EQ(TalTilTekst(0.124999L, 0, 2), "0.12");
}

TEST(TalTilTekst, CarryAddsLeadingDigit) {
    const Rendering cases[] = {
        {9.96L, 10, -1, padded(0, " 1.0E+0001")},
        {9.96L, 0, 1, "10.0"},
        {99.96L, 0, 1, "100.0"},
        {-999.5L, 0, 0, "-1000"},
        {9.999999999999999999L, 0, 3, "10.000"},
        {0.0996L, 10, -1, " 1.0E-0001"},
        {0.5L, 0, 0, "1"},
        {0.49L, 0, 0, "0"},
    };
    for (const auto& r : cases) EXPECT_EQ(TalTilTekst(r.x, r.w, r.d), r.expected) << static_cast<double>(r.x);
}

TEST(TalTilTekst, DigitsBeyondTheDigitStringAreZero) {
    // 18 significant digits for |x| >= 10, 17 decimals below 10.
    EXPECT_EQ(TalTilTekst(1234.5678901234567891L, 0, 20), "1234.56789012345679000000");
    EXPECT_EQ(TalTilTekst(1.0L / 3.0L, 0, 19), "0.3333333333333333300");
    EXPECT_EQ(TalTilTekst(1.0e-18L, 0, 20), "0.00000000000000000000");
    const std::string text = TalTilTekst(1.0L / 7.0L, 0, 300);
    ASSERT_EQ(text.size(), 2u + 216u);
    EXPECT_EQ(text.substr(0, 19), "0.14285714285714286");
    EXPECT_EQ(text.find_first_not_of('0', 19), std::string::npos);
}

TEST(TalTilTekst, LargeIntegersInFixedNotation) {
    EXPECT_EQ(TalTilTekst(1e30L, 0, 2), "1" + std::string(30, '0') + ".00");
    EXPECT_EQ(TalTilTekst(123456789012345678901.0L, 0, 0), "123456789012345679000");
}

TEST(TalTilTekst, FixedGivesWayToExponentAtTenToTheThirtySix) {
    // 1e36L is just below 10^36 and is still written in fixed notation.
    const long double Under = 1e36L;
    const long double Over = std::nextafter(Under, std::numeric_limits<long double>::infinity());
    EXPECT_EQ(TalTilTekst(Under, 0, 0), "1" + std::string(36, '0'));
    EXPECT_EQ(TalTilTekst(Over, 26, 0), " 1.00000000000000000E+0036");
    EXPECT_EQ(TalTilTekst(Over, 0, 0), " 1.0E+0036");
    EXPECT_EQ(TalTilTekst(-Over, 30, 5), "    -1.00000000000000000E+0036");
}

TEST(TalTilTekst, NegativeSignKeptWhenAllDigitsAreZero) {
    EXPECT_EQ(TalTilTekst(-1e-20L, 0, 0), "-0");
    EXPECT_EQ(TalTilTekst(-0.0L, 0, 1), "0.0");
}

TEST(TalTilTekst, WidthLimits) {
    EXPECT_EQ(TalTilTekst(1.0L, 1000, 0).size(), 255u);
    EXPECT_EQ(TalTilTekst(1.0L, -5, 0), "1");
    EXPECT_EQ(TalTilTekst(1.0L, std::numeric_limits<int32_t>::min(), -1), " 1.0E+0000");
    EXPECT_EQ(TalTilTekst(1.0L, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()).size(), 255u);
    // Exponent notation never shows more than 18 digits, however wide the field.
    EXPECT_EQ(TalTilTekst(1.0L / 3.0L, 40, -1), std::string(14, ' ') + " 3.33333333333333333E-0001");
    EXPECT_EQ(TalTilTekst(1.0L, 0, std::numeric_limits<int32_t>::max()).size(), 2u + 216u);
}

TEST(TalTilTekst, ExtremeMagnitudes) {
    EXPECT_EQ(TalTilTekst(std::numeric_limits<long double>::max(), 26, -1), " 1.18973149535723177E+4932");
    EXPECT_EQ(TalTilTekst(std::numeric_limits<long double>::denorm_min(), 26, -1), " 3.64519953188247460E-4951");
    EXPECT_EQ(TalTilTekst(-std::numeric_limits<long double>::denorm_min(), 0, 3), "-0.000");
}

TEST(TalTilTekst, NotANumberAndInfinities) {
    EXPECT_EQ(TalTilTekst(std::numeric_limits<long double>::quiet_NaN(), 6, 2), "   Nan");
    EXPECT_EQ(TalTilTekst(std::numeric_limits<long double>::infinity(), 6, -1), "  +Inf");
    EXPECT_EQ(TalTilTekst(-std::numeric_limits<long double>::infinity(), 0, 3), "-Inf");
}

}  // namespace
