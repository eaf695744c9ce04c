#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "calc/rekning.h"
#include "numsys/talsystem.h"

using namespace Talsystem;

namespace {

std::string trimmed(double x) {
    std::string text = TitalTilTotal(x);
    Rekning::FjernSluttnullar(text);
    return text;
}

TEST(Bitar, SignExponentAndFractionBits) {
    EXPECT_TRUE(ErNegativ(-2.5));
    EXPECT_TRUE(ErNegativ(-0.0));
    EXPECT_FALSE(ErNegativ(0.0));
    EXPECT_EQ(Eksponent(1.0), 0);
    EXPECT_EQ(Eksponent(5.0), 2);
    EXPECT_EQ(Eksponent(0.375), -2);
    EXPECT_EQ(Eksponent(0.0), -1023);
    EXPECT_EQ(Eksponent(std::numeric_limits<double>::max()), 1023);
    // 1.375 = 1.011 in binary.
    EXPECT_EQ(HentBit(0, 1.375), 0);
    EXPECT_EQ(HentBit(1, 1.375), 1);
    EXPECT_EQ(HentBit(2, 1.375), 1);
    EXPECT_EQ(HentBit(3, 1.375), 0);
    EXPECT_EQ(HentBit(51, 1.0 + std::ldexp(1.0, -52)), 1);
    EXPECT_EQ(HentBit(52, -std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(HentBit(-1, -std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Bitar, BuildingADouble) {
    double x = 0.0;
    SetjeBit(x, 1);
    SetjeBit(x, 2);
    SetjeBit(x, 52);
    SetjeBit(x, -1);
    SetjeEksponent(x, 3);
    EXPECT_EQ(x, 11.0);
    SetjeForteikn(x);
    EXPECT_EQ(x, -11.0);
    double y = 0.0;
    SetjeEksponent(y, -1022);
    EXPECT_EQ(y, std::numeric_limits<double>::min());
    double z = 0.0;
    SetjeBit(z, 51);
    EXPECT_EQ(z, std::numeric_limits<double>::denorm_min());
}

TEST(TitalTilTotal, KeepsTheTrailingZerosOfTheFraction) {
    EXPECT_EQ(TitalTilTotal(5.0), "101." + std::string(50, '0'));
    EXPECT_EQ(TitalTilTotal(0.0), "0");
    EXPECT_EQ(TitalTilTotal(-0.0), "0");
}

TEST(TitalTilTotal, TrimmedTexts) {
    const struct {
        double x;
        std::string expected;
    } cases[] = {
        {5.0, "101"},
        {0.75, "0.11"},
        {0.5, "0.1"},
        {-2.5, "-10.1"},
        {7.0, "111"},
        {0.1, "0.0001100110011001100110011001100110011001100110011001101"},
        {-10.1, "-1010.0001100110011001100110011001100110011001100110011"},
        {1.0 / 3.0, "0.010101010101010101010101010101010101010101010101010101"},
        {std::ldexp(1.0, 60), "1" + std::string(60, '0')},
        {123.456, "1111011.0111010010111100011010100111111011111001110111"},
        {std::numeric_limits<double>::min(), "0." + std::string(1021, '0') + "1"},
        {std::numeric_limits<double>::max(), std::string(53, '1') + std::string(971, '0')},
    };
    for (const auto& r : cases) EXPECT_EQ(trimmed(r.x), r.expected) << r.x;
}

TEST(TitalTilTotal, SubnormalsGiveTheirExactText) {
    EXPECT_EQ(trimmed(std::numeric_limits<double>::denorm_min()), "0." + std::string(1073, '0') + "1");
    EXPECT_EQ(trimmed(-3 * std::numeric_limits<double>::denorm_min()), "-0." + std::string(1072, '0') + "11");
    const double largest = std::numeric_limits<double>::min() - std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(trimmed(largest), "0." + std::string(1022, '0') + std::string(52, '1'));
}

TEST(TotalTilTital, Examples) {
    const struct {
        std::string text;
        double expected;
    } cases[] = {
        {"101", 5.0},
        {"10.1", 2.5},
        {".1", 0.5},
        {"0.011", 0.375},
        {"11.11", 3.75},
        {"-101", -5.0},
        {"000", 0.0},
        {"-0", 0.0},
        {"", 0.0},
        {"-", 0.0},
        {".", 0.0},
        {"1.", 1.0},
        {"-.1", -0.5},
        {std::string(56, '1'), 72057594037927928.0},
        {"1" + std::string(1023, '0'), std::ldexp(1.0, 1023)},
        {"0." + std::string(1021, '0') + "1", std::numeric_limits<double>::min()},
        {"1111011.0111010010111100011010100111111011111001110111", 123.456},
        // A comma in a text without a point stands for it.
        {"10,1", 2.5},
        {",1", 0.5},
        {"-11,11", -3.75},
        {"1,", 1.0},
    };
    for (const auto& r : cases) {
        const auto x = TotalTilTital(r.text);
        ASSERT_TRUE(x.has_value()) << r.text;
        EXPECT_EQ(*x, r.expected) << r.text;
        EXPECT_FALSE(std::signbit(*x) && *x == 0.0) << r.text;
    }
}

TEST(TotalTilTital, Errors) {
    const char* cases[] = {"1.1.1", "2",     "+1", " 101",  "1e1",   "101 ",  "--1", "1-",
                           "..",    "-1.0.", "12", "1,0,1", "1.0,1", "1,0.1", ",."};
    for (const char* t : cases) EXPECT_EQ(TotalTilTital(t), std::nullopt) << t;
}

TEST(TotalTilTital, ExponentLimits) {
    // 1025 digits up to the point: 2^1024 does not fit.
    EXPECT_EQ(TotalTilTital("1" + std::string(1024, '0')), std::nullopt);
    EXPECT_EQ(TotalTilTital("-" + std::string(1025, '1') + ".1"), std::nullopt);
    // Below the smallest normal exponent the value is 0, without an error.
    EXPECT_EQ(TotalTilTital("0." + std::string(1022, '0') + "1"), 0.0);
    EXPECT_EQ(TotalTilTital("-0." + std::string(5000, '0') + "11"), 0.0);
    EXPECT_EQ(TotalTilTital(std::string(1024, '1')), std::numeric_limits<double>::max());
}

TEST(TotalTilTital, DigitsBeyondThe53rdAreCutNotRounded) {
    EXPECT_EQ(TotalTilTital("1" + std::string(52, '0') + "1"), std::ldexp(1.0, 53));
    EXPECT_EQ(TotalTilTital("0.0" + std::string(54, '1')), std::ldexp(1.0, -1) - std::ldexp(1.0, -54));
}

TEST(TotalTilTital, RoundTripThroughBinary) {
    const double cases[] = {
        1.0,
        3.0,
        1e15,
        9007199254740992.0,
        0.1,
        -123.456,
        1e300,
        -1e-300,
        std::numeric_limits<double>::min(),
        std::numeric_limits<double>::max(),
    };
    for (const double x : cases) EXPECT_EQ(TotalTilTital(TitalTilTotal(x)), x) << x;
}

}  // namespace
