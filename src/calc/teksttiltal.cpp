#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "calc/rekning.h"
#include "platform/clocale.h"

namespace Rekning {

namespace {

bool ErSiffer(std::string_view t, size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; }

size_t HoppOverSiffer(std::string_view t, size_t i) {
    while (ErSiffer(t, i)) ++i;
    return i;
}

// End of the exponent part that starts at i, or npos when it lacks digits.
size_t HoppOverEksponent(std::string_view t, size_t i) {
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    return ErSiffer(t, i) ? HoppOverSiffer(t, i) : std::string_view::npos;
}

// Whether t (after spaces and sign) is digits, an optional point with digits,
// an optional exponent and nothing more; siffer tells whether the mantissa
// holds a digit.
bool ErTal(std::string_view t, bool& siffer) {
    size_t i = HoppOverSiffer(t, 0);
    if (i < t.size() && t[i] == '.') i = HoppOverSiffer(t, i + 1);
    siffer = i > 1 || (i == 1 && t[0] != '.');
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) i = HoppOverEksponent(t, i + 1);
    return i == t.size();
}

// A value below the normal range (from_chars reports it out of range), read
// by the C library's correctly rounded conversion in the "C" locale: a
// denormal or 0. False when the value is too large instead.
bool LesUnderflyt(std::string_view tekst, long double& verdi) {
    const locale_t cLocale = plat::cLocale();
    if (cLocale == locale_t{}) return false;
    const std::string kopi(tekst);
    const long double lest = strtold_l(kopi.c_str(), nullptr, cLocale);
    if (std::isinf(lest)) return false;
    verdi = lest;
    return true;
}

}  // namespace

std::string_view MedDesimalpunkt(std::string_view tekst, std::string& kopi) {
    if (tekst.find(',') == std::string_view::npos || tekst.find('.') != std::string_view::npos) return tekst;
    kopi.assign(tekst);
    std::replace(kopi.begin(), kopi.end(), ',', '.');
    return kopi;
}

std::optional<long double> TekstTilTal(std::string_view tekst) {
    std::string kopi;
    tekst = MedDesimalpunkt(tekst, kopi);
    tekst.remove_prefix(std::min(tekst.find_first_not_of(' '), tekst.size()));
    const bool minus = tekst.starts_with('-');
    if (minus || tekst.starts_with('+')) tekst.remove_prefix(1);
    bool siffer = false;
    if (tekst.empty() || !ErTal(tekst, siffer)) return std::nullopt;
    long double verdi = 0.0L;
    if (siffer) {
        const auto res = std::from_chars(tekst.data(), tekst.data() + tekst.size(), verdi);
        if (res.ec == std::errc::result_out_of_range && !LesUnderflyt(tekst, verdi)) return std::nullopt;
    }
    return minus ? -verdi : verdi;
}

}  // namespace Rekning
