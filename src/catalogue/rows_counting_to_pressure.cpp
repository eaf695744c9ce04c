// Counting words, temperature in kelvin, time in seconds, pressure in pascals.
// Within a category the rows run from the largest unit to the smallest.

#include "catalogue/rows.h"

namespace catalogue {

namespace {

// The fahrenheit zero point in kelvin, 459.67 x 5/9, taken from the freezing point
// (273.15 K at 32 F) so that 0 and 100 celsius meet 32 and 212 fahrenheit.
constexpr long double FahrenheitTillegg = 273.15L - 32 * (5.0L / 9);

constexpr Row kCountingToPressureRows[] = {
    // Talord
    {801, "storgross", 1728.0L},
    // Barrel of herrings, about 1000 fish (The Domestic Encyclopaedia, "Barrel").
    {802, "barrel", 1000.0L, Eng},
    {803, "balle", 4800.0L},  // bale of paper: 10 ris of 480 sheets; true value, out of size order
    {804, "ris", 480.0L},  // old ream: 20 bøker of 24 sheets
    {805, "gross", 144.0L},
    {806, "ol", 80.0L, Dan},  // Danish ol: 4 snese
    {807, "keg", 60.0L, Eng},  // keg, reckoned as 60; no published definition found
    {808, "skokk", 60.0L},
    {809, "bok", 24.0L},  // book of writing paper: 24 sheets
    {810, "snes", 20.0L},
    {811, "dusin", 12.0L},
    {812, "tylft", 12.0L},
    {813, "deger", 10.0L},
    {814, "one||||stk", 1.0L},
    // Temperatur
    {901, "celsius||||C", 1.0L, Int, 0, 273.15L},
    {902, "kelvin||||K", 1.0L},
    {903, "fahrenheit||||F", 5.0L / 9, Int, 0, FahrenheitTillegg},
    {904, "réaumur||||R", 1.25L, Int, 0, 273.15L},
    {905, "rankine", 5.0L / 9},
    // Tid
    // The Julian year of astronomy: 365.25 days of 86400 s (IAU Style Manual, 1989,
    // recommendations concerning units; the day: SI Brochure, 9th edition, table 8).
    {1007, "juliansk år||julianske år||a", 31557600.0L},
    {1008, "normalår", 31536000.0L},  // common year of the Gregorian calendar: 365 days (ISO 8601-1:2019)
    {1001, "veke||veker||v", 604800.0L},
    {1002, "døger||||d", 86400.0L},
    {1003, "time||timar||h", 3600.0L},
    {1004, "minutt||||min", 60.0L},
    {1005, "sekund||||s", 1.0L},
    {1006, "millisekund||||ms", 0.001L},
    // micro 10^-6, nano 10^-9, pico 10^-12 (SI Brochure, 9th edition, table 7)
    {1009, "mikrosekund||||µs", 1.0e-6L},
    {1010, "nanosekund||||ns", 1.0e-9L},
    {1011, "pikosekund||||ps", 1.0e-12L},
    // Trykk
    {1101, "atmosfære (standard)||||atm", 101325.0L},
    {1102, "bar", 100000.0L},
    {1103, "kilogram/kvadratcentimeter|kilogram/centimeter ²|||kg/kvadratcm|kg/cm ²", 98066.5L},
    {1104, "atmosfære (teknisk)||||at", 98066.5L},
    {1105, "pund/kvadrattomme|pund/tomme ²|||psi", 0.45359237L * 9.80665L / (0.0254L * 0.0254L)},
    {1106, "kilopascal||||kPa", 1000.0L},
    {1107, "torr", 101325.0L / 760},
    {1108, "mmHg", 133.322387415L},  // true value, out of size order
    {1109, "hektopascal||||hPa", 100.0L},
    {1110, "millibar||||mbar", 100.0L},
    {1111, "kilogram/kvadratmeter|kilogram/meter ²|||kg/kvadratm|kg/m ²", 9.80665L},
    {1112, "pascal||||Pa", 1.0L},
};

}  // namespace

std::span<const Row> rowsCountingToPressure() { return kCountingToPressureRows; }

}  // namespace catalogue
