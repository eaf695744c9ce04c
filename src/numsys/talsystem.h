#pragma once
// Binary texts of 64-bit doubles and the number-system cases of the recalculation.

#include <cstdint>
#include <string>
#include <string_view>

namespace Talsystem {

constexpr int32_t Totalssystemet = 1301;
constexpr int32_t Titalssystemet = 1302;

// The number-system case of the recalculation from unit fraId to unit tilId
// for the value text of the main window, already read as verdi: writes the
// result field (the language's error text for a text that is no binary
// number) and, except for a binary text with a character above "1", the
// settings file. Throws Rekning::Flyttalsoverflyt when verdi lies beyond
// the range of double on the way to a binary text.
void ReknUtTalsystem(int32_t fraId, int32_t tilId, long double verdi);

// The fraction bits of a double.
constexpr int32_t BrokBitar = 52;

// Fraction bit j (0..51) is the bit of weight 2^-(j+1) right after the leading 1.
bool ErNegativ(double x);
// The exponent field minus 1023.
int32_t Eksponent(double x);
// Fraction bit j of x, 0 or 1; 0 for j outside 0..51.
int HentBit(int32_t j, double x);

// The binary text of a finite double, with the trailing zeros of its fraction.
std::string TitalTilTotal(double x);

// Building a double from +0: the sign bit, the exponent (into an empty
// exponent field) and fraction bits (j outside 0..51 is ignored).
void SetjeForteikn(double& x);
void SetjeEksponent(double& x, int32_t e);
void SetjeBit(double& x, int32_t j);

// The double of a binary text ("-", "0", "1", one "." or, in a text
// without a point, one "," in its place); digits beyond the 53rd
// significant one are cut off. feil is set, and +0 returned, for any other
// character, a second point or an exponent above 1023; below -1022 gives 0.
double TotalTilTital(std::string_view tekst, bool& feil);

}  // namespace Talsystem
