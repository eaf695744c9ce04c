#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "calc/rekning.h"

using namespace Rekning;

namespace {

TEST(TekstTilTal, AcceptedTexts) {
    const struct {
        std::string text;
        long double expected;
    } cases[] = {
        {"  12", 12.0L}, {"+12", 12.0L},    {"-12", -12.0L},
        {".5", 0.5L},    {"5.", 5.0L},      {"1E3", 1000.0L},
        {"1e-3", 1e-3L}, {"1e+3", 1000.0L}, {"-.5e1", -5.0L},
        {"007", 7.0L},   {".", 0.0L},       {"e5", 0.0L},
        {"-.", 0.0L},    {"+E-7", 0.0L},    {"0e999999999999999999999", 0.0L},
        {"0.1", 0.1L},   {"2.675", 2.675L}, {"1.18973149535723176502e4932", std::numeric_limits<long double>::max()},
    };
    for (const auto& r : cases) {
        const auto value = TekstTilTal(r.text);
        ASSERT_TRUE(value.has_value()) << r.text;
        EXPECT_EQ(*value, r.expected) << r.text;
    }
}

TEST(TekstTilTal, RejectedTexts) {
    const char* cases[] = {
        "",       "   ",     "-",    "+",    "- 1",   "1 ",    "1.5 ",
        "1.2,5",  "1.2.3",   "1e",   "1e+",  "E",     "--1",   "+-1",
        "0x10",   "inf",     "nan",  "1e5x", "\t1",   "1e5.0", "1.18973149535723176503e4933",
        "1e5000", "-1e5000", "1,5.", ",.5",  "1,2,3", "1,5 ",  "1;5",
        "1e3,5",
    };
    for (const char* t : cases) EXPECT_EQ(TekstTilTal(t), std::nullopt) << '"' << t << '"';
}

// A comma in a text without a point reads as the decimal point, with every
// rule of the point: the same value as the text written with the point.
TEST(TekstTilTal, AcceptsADecimalCommaWhereThePointIsAccepted) {
    const std::pair<const char*, const char*> cases[] = {
        {"2,5", "2.5"}, {"-0,5E3", "-0.5E3"}, {",5", ".5"},
        {"5,", "5."},   {",", "."},           {"  +1,25e-1", "  +1.25e-1"},
        {"0,1", "0.1"}, {"2,675", "2.675"},   {"-1,5e-4940", "-1.5e-4940"},
    };
    for (const auto& [comma, point] : cases) {
        const auto withPoint = TekstTilTal(point);
        ASSERT_TRUE(withPoint.has_value()) << point;
        EXPECT_EQ(TekstTilTal(comma), withPoint) << comma;
    }
}

TEST(MedDesimalpunkt, CopiesOnlyATextWithACommaAndNoPoint) {
    std::string kopi;
    EXPECT_EQ(MedDesimalpunkt("1,5", kopi), "1.5");
    EXPECT_EQ(MedDesimalpunkt("1,2,3", kopi), "1.2.3");
    const std::string_view utan = "1.5";
    EXPECT_EQ(MedDesimalpunkt(utan, kopi).data(), utan.data());
    const std::string_view begge = "1.2,5";
    EXPECT_EQ(MedDesimalpunkt(begge, kopi).data(), begge.data());
}

TEST(TekstTilTal, SmallestMagnitudesRoundToDenormalsOrZero) {
    const long double smallest = std::numeric_limits<long double>::denorm_min();
    const struct {
        std::string text;
        long double expected;
    } cases[] = {
        {"3.6e-4951", smallest},
        {"-3.6e-4951", -smallest},
        {"1.82e-4951", 0.0L},
        {"1.83e-4951", smallest},
        {"1e-4940", std::ldexp(27433340514.0L, -16445)},
        {"0.0000000000000000000000000000000000000001e-4900", std::ldexp(27433340514.0L, -16445)},
        {"-1000000000000000000000e-4961", -std::ldexp(27433340514.0L, -16445)},
        {"1e-5000", 0.0L},
        {"1e-99999999999999999999999", 0.0L},
        {"3.36210314311209350626e-4932", std::numeric_limits<long double>::min()},
        {"3.3621031431120935059e-4932", std::ldexp(9223372036854775807.0L, -16445)},
    };
    for (const auto& r : cases) {
        const auto value = TekstTilTal(r.text);
        ASSERT_TRUE(value.has_value()) << r.text;
        EXPECT_EQ(*value, r.expected) << r.text;
        EXPECT_EQ(std::signbit(*value), r.text[0] == '-') << r.text;
    }
}

// Exact digits of (2k + 1) / 2 times the smallest denormal, to be read with
// the exponent -16446: the digits of the smallest denormal times 10k + 5.
std::string halfwayDigits(unsigned k) {
    std::string text(20000, ' ');
    const auto res = std::to_chars(text.data(), text.data() + text.size(),
                                   std::numeric_limits<long double>::denorm_min(), std::chars_format::fixed, 16445);
    text.resize(static_cast<size_t>(res.ptr - text.data()));
    std::string digits = text.substr(text.find_first_not_of("0."));
    unsigned carry = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        const unsigned v = static_cast<unsigned>(*it - '0') * (10 * k + 5) + carry;
        *it = static_cast<char>('0' + v % 10);
        carry = v / 10;
    }
    return (carry > 0 ? std::to_string(carry) : "") + digits;
}

TEST(TekstTilTal, DenormalTiesRoundToEven) {
    const long double smallest = std::numeric_limits<long double>::denorm_min();
    EXPECT_EQ(TekstTilTal(halfwayDigits(0) + "e-16446"), 0.0L);
    EXPECT_EQ(TekstTilTal(halfwayDigits(1) + "e-16446"), 2 * smallest);
    EXPECT_EQ(TekstTilTal(halfwayDigits(2) + "e-16446"), 2 * smallest);
    EXPECT_EQ(TekstTilTal(halfwayDigits(3) + "e-16446"), 4 * smallest);
    EXPECT_EQ(TekstTilTal(halfwayDigits(2) + "0000e-16450"), 2 * smallest);
    // A digit beyond the exact half tips it upwards.
    EXPECT_EQ(TekstTilTal(halfwayDigits(2) + "0001e-16450"), 3 * smallest);
    EXPECT_EQ(TekstTilTal(halfwayDigits(0) + "0001e-16450"), smallest);
}

TEST(TekstTilHeiltal, Examples) {
    const struct {
        std::string text;
        int32_t expected;
    } cases[] = {
        {"3", 3},     {" 4", 4},    {"-3", -3},  {"12abc", 12}, {"-3x", 3},    {"abc", 0}, {"auto", 0}, {"$A", 10},
        {"0x10", 16}, {"0X1f", 31}, {"x10", 16}, {"X10", 16},   {"", 0},       {"   ", 0}, {"+7", 7},   {"-", 0},
        {"-0x10", 0}, {"+$A", 0},   {"0", 0},    {"0xg", 0},    {"$fFz", 255}, {"1 2", 1},
    };
    for (const auto& r : cases) EXPECT_EQ(TekstTilHeiltal(r.text), r.expected) << '"' << r.text << '"';
}

TEST(TekstTilHeiltal, SaturatesAtThe32BitEnds) {
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    constexpr int32_t min = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(TekstTilHeiltal("2147483647"), max);
    EXPECT_EQ(TekstTilHeiltal("2147483648"), max);
    EXPECT_EQ(TekstTilHeiltal("-2147483648"), min);
    EXPECT_EQ(TekstTilHeiltal("-2147483649"), min);
    EXPECT_EQ(TekstTilHeiltal("99999999999999999999999999999"), max);
    EXPECT_EQ(TekstTilHeiltal("-99999999999999999999999999999"), min);
    EXPECT_EQ(TekstTilHeiltal("-99999999999999999999999999999x"), max);
    EXPECT_EQ(TekstTilHeiltal("$FFFFFFFF"), max);
    EXPECT_EQ(TekstTilHeiltal("$FFFFFFFFFFFFFFFFFFFFFFFF"), max);
}

TEST(Fjern, Sluttnullar) {
    const std::pair<std::string, std::string> cases[] = {
        {"1234.500000000000", "1234.5"},
        {"0.000", "0"},
        {"-0.000", "-0"},
        {"10.000", "10"},
        {"0", "0"},
        {"00", "0"},
        {"", ""},
        {"1.05", "1.05"},
        {"12.", "12"},
    };
    for (auto [text, expected] : cases) {
        FjernSluttnullar(text);
        EXPECT_EQ(text, expected);
    }
}

TEST(Fjern, Framnullar) {
    const std::pair<std::string, std::string> cases[] = {
        {"007", "7"},     {"0", "0"},       {"00", "0"}, {"0.5", ".5"},
        {"-007", "-007"}, {" 007", " 007"}, {"", ""},    {"000.", "."},
    };
    for (auto [text, expected] : cases) {
        FjernFramnullar(text);
        EXPECT_EQ(text, expected);
    }
}

TEST(Fjern, Mellomrom) {
    const std::pair<std::string, std::string> cases[] = {
        {"   12 ", "12 "}, {"12", "12"}, {"   ", ""}, {"", ""}, {" \t1", "\t1"},
    };
    for (auto [text, expected] : cases) {
        FjernMellomrom(text);
        EXPECT_EQ(text, expected);
    }
}

TEST(TelSiffer, Examples) {
    const struct {
        long double x;
        int32_t expected;
    } cases[] = {
        {1234.5L, 4}, {1949.0L, 3}, {1000.0L, 3}, {0.00125L, 5}, {0.0L, 0}, {-1234.5L, 5}, {1e40L, 11},
    };
    for (const auto& r : cases) {
        int32_t count = 12;
        TelSiffer(count, TalTilTekst(r.x, 26, 12));
        EXPECT_EQ(count, r.expected) << static_cast<double>(r.x);
    }
}

TEST(TelSiffer, SaturatesAndToleratesOddTexts) {
    int32_t count = std::numeric_limits<int32_t>::min();
    TelSiffer(count, "000");
    EXPECT_EQ(count, std::numeric_limits<int32_t>::min());
    count = 12;
    TelSiffer(count, "  +Inf");
    EXPECT_EQ(count, 15);
    count = 12;
    TelSiffer(count, "");
    EXPECT_EQ(count, 11);
}

TEST(KortEksponent, Steps) {
    const struct {
        std::string text;
        bool withoutDecimals;
        bool autoDecimals;
        std::string expected;
    } cases[] = {
        {"1.2345E+0003", false, false, "1.2345E+3"},
        {"1.2E-0020", false, false, "1.2E-20"},
        {"1.0E+0000", false, false, "1.0E+0"},
        {"1.0E+4932", false, false, "1.0E+4932"},
        {"1.23450E+0003", false, true, "1.2345E+3"},
        {"1.00000E+0003", false, true, "1E+3"},
        {"0.0E+0000", false, true, "0E+0"},
        {"-1.50E-0100", false, true, "-1.5E-100"},
        {"2.0E+0003", true, false, "2E+3"},
        {"-2.0E+0003", true, false, "-2E+3"},
        {"+Inf", true, true, "+Inf"},
        {"Nan", false, true, "Nan"},
        {"E", true, true, "E"},
        {"", true, true, ""},
    };
    for (auto r : cases) {
        KortEksponent(r.text, r.withoutDecimals, r.autoDecimals);
        EXPECT_EQ(r.text, r.expected);
    }
}

// An overflow is an overflow_error that the program catches by that type;
// the message it shows is the language's (core::Language::overflow).
TEST(Flyttalsoverflyt, IsAnOverflowError) {
    try {
        throw Flyttalsoverflyt();
    } catch (const std::overflow_error& e) {
        EXPECT_STRNE(e.what(), "");
        return;
    }
    ADD_FAILURE() << "not caught as std::overflow_error";
}

}  // namespace
