#pragma once
// Decimal digit strings of long double magnitudes, shared by the renderings.

#include <array>
#include <cstdint>
#include <string>

namespace Rekning::Detalj {

// The digits d0 d1 d2 ... of a magnitude d0.d1d2... x 10^Eksponent; every
// position at or beyond Tal reads as 0.
struct Sifferrekkje {
    std::array<char, 24> Siffer{};
    int Tal = 0;
    int Eksponent = 0;

    char Ved(int i) const { return i < Tal ? Siffer[i] : '0'; }
};

// Fixed form of a magnitude below 10: its units digit and 17 decimals.
Sifferrekkje FastSiffer(long double Storleik);
// Its 18 significant digits.
Sifferrekkje SignifikanteSiffer(long double Storleik);

// Keeps the first Behald digits, rounding half up on the first digit cut
// off; a carry out of the first digit makes it 1 and raises the exponent.
void RundAv(Sifferrekkje& S, int Behald);

// Fills Ut with spaces up to the larger of Lengd and w characters, keeping
// its storage, and returns where a right-aligned text of Lengd characters starts.
char* Felt(std::string& Ut, int Lengd, int w);

// Exponent notation of x with n significant digits taken from S (the digits
// of |x|) into Ut: sign or space, d.ddd, "E", sign, four exponent digits,
// with spaces on the left up to w characters.
void Eksponentform(std::string& Ut, const Sifferrekkje& S, bool Negativ, int n, int w);

// TalTilTekst into Ut, reusing its storage.
void SkrivTal(std::string& Ut, long double x, int32_t w, int32_t d);

// Whether |x| is 10^36 or more, where fixed notation gives way to exponent notation.
bool ErForStorForFast(long double x);

}  // namespace Rekning::Detalj
