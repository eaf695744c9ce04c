// Data units in bytes, power in watts, energy in joules, speed in km/h.
// Within a category the rows run from the largest unit to the smallest.

#include "catalogue/rows.h"

namespace catalogue {

namespace {

constexpr Row kDataToSpeedRows[] = {
    // Data
    // A binary multiple and the decimal one of the same prefix stand side by side: kibi is 2^10,
    // mebi 2^20 ... yobi 2^80 (IEC 80000-13:2008, prefixes for binary multiples); kilo is 10^3,
    // mega 10^6 ... yotta 10^24 (SI Brochure, 9th edition, table 7). A byte is 8 bits
    // (IEC 80000-13:2008, byte), so each bit unit is an eighth of the byte unit of its prefix.
    // The names built in keep the prefixes without "bi" for the binary units and mark the
    // decimal ones with "(SI)".
    {101, "yottabyte||yottabytar||YB", 0x1p80L},
    {119, "yottabyte (SI)||yottabytar (SI)||YB (SI)", 1.0e24L},
    {102, "yottabit||||Yb", 0x1p77L},
    {120, "yottabit (SI)||||Ybit (SI)", 1.25e23L},
    {103, "zettabyte||zettabytar||ZB", 0x1p70L},
    {121, "zettabyte (SI)||zettabytar (SI)||ZB (SI)", 1.0e21L},
    {104, "zettabit||||Zb", 0x1p67L},
    {122, "zettabit (SI)||||Zbit (SI)", 1.25e20L},
    {105, "exabyte||exabytar||EB", 0x1p60L},
    {123, "exabyte (SI)||exabytar (SI)||EB (SI)", 1.0e18L},
    {106, "exabit||||Eb", 0x1p57L},
    {124, "exabit (SI)||||Ebit (SI)", 1.25e17L},
    {107, "petabyte||petabytar||PB", 0x1p50L},
    {125, "petabyte (SI)||petabytar (SI)||PB (SI)", 1.0e15L},
    {108, "petabit||||Pb", 0x1p47L},
    {126, "petabit (SI)||||Pbit (SI)", 1.25e14L},
    {109, "terabyte||terabytar||TB", 0x1p40L},
    {127, "terabyte (SI)||terabytar (SI)||TB (SI)", 1.0e12L},
    {110, "terabit||||Tb", 0x1p37L},
    {128, "terabit (SI)||||Tbit (SI)", 1.25e11L},
    {111, "gigabyte||gigabytar||GB", 0x1p30L},
    {129, "gigabyte (SI)||gigabytar (SI)||GB (SI)", 1.0e9L},
    {112, "gigabit||||Gb", 0x1p27L},
    {130, "gigabit (SI)||||Gbit (SI)", 1.25e8L},
    {113, "megabyte||megabytar||MB", 0x1p20L},
    {131, "megabyte (SI)||megabytar (SI)||MB (SI)", 1.0e6L},
    {114, "megabit||||Mb", 0x1p17L},
    {132, "megabit (SI)||||Mbit (SI)", 125000.0L},
    {115, "kilobyte||kilobytar||kB", 0x1p10L},
    {133, "kilobyte (SI)||kilobytar (SI)||kB (SI)", 1000.0L},
    {116, "kilobit||||kb", 0x1p7L},
    {134, "kilobit (SI)||||kbit (SI)", 125.0L},
    {117, "byte||bytar||B", 0x1p0L},
    {118, "bit||||b", 0x1p-3L},
    // Effekt
    {201, "terawatt||||TW", 1.0e12L},
    {202, "gigawatt||||GW", 1.0e9L},
    {203, "megawatt||||MW", 1.0e6L},
    {204, "kilokalori/sekund||kilokaloriar/sekund||kcal/s", 4184.0L},
    {205, "kilowatt||||kW", 1000.0L},
    {206, "hestekraft||hestekrefter||hk", 735.499L, Nor},  // metric horsepower: 735.499 W
    {207, "horsekraft||horsekrefter||hp", 745.7L},  // mechanical horsepower: 745.7 W
    {208, "kalori/sekund||kaloriar/sekund||cal/s", 4.184L},
    {209, "joule/sekund||||J/s", 1.0L},
    {210, "watt||||W", 1.0L},
    {211, "joule/time||||J/h", 1.0L / 3600},
    {212, "erg/sekund||||erg/s", 1.0e-7L},
    // Energi
    {301, "terawattime||terawattimar||TWh", 3.6e15L},
    {302, "tonn TNT||||t TNT",
     4.184e9L},  // TNT equivalent by convention: 4.184 GJ per tonne; true value, out of size order
    {303, "gigawattime||gigawattimar||GWh", 3.6e12L},
    {304, "kilogram TNT||||kg TNT", 4.184e6L},  // TNT equivalent by convention: 4.184 MJ per kilogram
    {305, "megakalori||megakaloriar||Mcal", 4.184e6L},
    {306, "kilowattime||kilowattimar||kWh", 3600000.0L},
    {307, "megajoule||||MJ", 1.0e6L},
    {308, "gigawattsekund||||GWs", 1.0e9L},  // true value, out of size order
    // Kilogram of standard steam (Normaldampf), reckoned as 640 kcal(IT); no published definition found; true
    // value, out of size order.
    {309, "normaldamp", 640 * 4186.8L},
    {310, "literatmosfære||literatmosfærar||l atm", 101.325L},  // true value, out of size order
    {311, "gram TNT||||g TNT", 4184.0L},  // TNT equivalent by convention: 4184 J per gram
    {312, "kilokalori||kilokaloriar||kcal", 4184.0L},
    {313, "wattime||wattimar||Wh", 3600.0L},
    {314, "kilojoule||||kJ", 1000.0L},
    {315, "kilowattsekund||||kWs", 1000.0L},
    {316, "kilopondmeter||||kpm", 9.80665L},
    {317, "kalori||kaloriar||cal", 4.184L},
    {318, "joule||||J", 1.0L},
    {319, "wattsekund||||Ws", 1.0L},
    {320, "erg", 1.0e-7L},
    // Elementary charge times one volt: exactly 1.602176634e-19 J since 2019 (SI Brochure, 9th edition, table 8).
    {321, "elektronvolt||||eV", 1.602176634e-19L},
    // Fart
    {401, "lysfart i vakuum", 1079252848.8L},
    {402, "meter/sekund||||m/s", 3.6L},
    {403, "knop", 1.852L},
    {404, "mile/time||miles/time||mph", 1.609344L},
    {405, "fot/sekund||||ft/s", 0.31375L * 3.6L, Nor},  // Norwegian fot of 0.31375 m
    {406, "fot/sekund||||ft/s", 0.3048L * 3.6L, Sto, USA},
    {407, "kilometer/time||||km/h", 1.0L},
    {408, "tomme/sekund||tommar/sekund||tomme/s||tommar/s", 0.02969L * 3.6L, Sve},  // Swedish decimal tum of 0.02969 m
    {409, "tomme/sekund||tommar/sekund||tomme/s||tommar/s", 0.31375L / 12 * 3.6L, Nor,
     Dan},  // Norwegian tomme, 1/12 fot
    {410, "tomme/sekund||tommar/sekund||tomme/s||tommar/s", 0.0254L * 3.6L, Sto, USA},
    {411, "centimeter/sekund||||cm/s", 0.036L},
};

}  // namespace

std::span<const Row> rowsDataToSpeed() { return kDataToSpeedRows; }

}  // namespace catalogue
