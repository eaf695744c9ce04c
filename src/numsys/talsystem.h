#pragma once
// Binary texts of 64-bit doubles.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Talsystem {

constexpr int32_t Totalssystemet = 1301;
constexpr int32_t Titalssystemet = 1302;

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
// significant one are cut off. None for any other character, a second
// point or an exponent above 1023; below -1022 gives 0.
std::optional<double> TotalTilTital(std::string_view tekst);

}  // namespace Talsystem
