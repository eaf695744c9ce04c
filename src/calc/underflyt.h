#pragma once

#include <string_view>

namespace Rekning::Detalj {

// For an unsigned number text (digits, point, exponent; at least one mantissa
// digit) whose value lies outside the normal long double range: false when it
// is too large; otherwise true, with Verdi the value correctly rounded to a
// denormal or to 0.
bool LesUnderflyt(std::string_view Tekst, long double& Verdi);

}  // namespace Rekning::Detalj
