#pragma once
// Result formatting and the number texts.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Rekning {

// Thrown when a conversion leaves the range of its number format; the
// program shows the language's overflow message and goes on.
class Flyttalsoverflyt : public std::overflow_error {
public:
    Flyttalsoverflyt() : std::overflow_error("floating-point overflow") {}
};

// The width that results are rendered in, and the most decimals that "Auto"
// shows.
constexpr int32_t Breidd = 26;
constexpr int32_t AutoDesimalar = 12;

// The result text of x by the result form: decimal form (desimalform) or
// standard form, and the text of the decimals field (desiTekst). In decimal
// form a result whose digits are all zero has no sign; standard form keeps it.
std::string FormaterResultat(long double x, bool desimalform, const std::string& desiTekst);

// Trailing zeros, then a trailing point; the single text "0" stays.
void FjernSluttnullar(std::string& tekst);
// Leading zeros, keeping at least one character.
void FjernFramnullar(std::string& tekst);
// Leading spaces.
void FjernMellomrom(std::string& tekst);
// The minus sign of a text whose digits are all zero: "-0" and "-0.00" read
// as 0, as the reader expects.
void FjernNullforteikn(std::string& tekst);

// Turns the decimals count of standard form with "Auto" into the number of
// digits after the first one, from the 12-decimal rendering tekst.
void TelSiffer(int32_t& tal, const std::string& tekst);

// Shortens an exponent text "...E+0003" to "...E+3"; autoDesimalar also drops
// trailing zeros and the point of the mantissa, utanDesimalar drops its point
// and the digit after it.
void KortEksponent(std::string& tekst, bool utanDesimalar, bool autoDesimalar);

// A value text with its decimal comma read as the point: in a text without a
// point each comma becomes one, in a copy made in kopi; a text with both, or
// without a comma, is returned as it is (its reader then rejects a comma).
std::string_view MedDesimalpunkt(std::string_view tekst, std::string& kopi);

// The value of a value text (a decimal comma read as the point), correctly
// rounded; none for a text that is not a number or whose value lies beyond
// the range of long double.
std::optional<long double> TekstTilTal(std::string_view tekst);

// The integer of a decimals text; never fails, saturates at the int32_t ends.
int32_t TekstTilHeiltal(std::string_view tekst);

// The integer at the start of a text, read like TekstTilHeiltal as far as
// its characters fit, but with its sign whether or not the text goes on.
int32_t HeiltalFramst(std::string_view tekst);

// x in fixed notation with d decimals (d >= 0) or in exponent notation
// (d < 0), right-aligned in a field of at least w characters.
std::string TalTilTekst(long double x, int32_t w, int32_t d);

}  // namespace Rekning
